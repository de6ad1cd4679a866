/*
 * Sets up the pathways window and handles its menu, keys and help. FormCreate places and styles
 * the window, shows the school year and the centre name, and makes six empty balloon backgrounds.
 * It then clears the questionnaire flags, hides the questionnaire and help controls, and calls
 * LoadItinerariosData before loading the FP Grado Medio catalogue files. LoadItinerariosData reads
 * the question, area, title and family texts, finds their marker lines and sets the captions.
 * AlEntrar chooses which menu button an entry shows. Escape closes the studies panel before it
 * acts as the finish button, and Enter in the grid answers the current question.
 */
#include "questionnaires/itinerarios.h"

#include <algorithm>

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/textos.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/bitmap.h"
#include "platform/text.h"

TForm2* Form2 = nullptr;

using namespace platform;
using enlace::UI;

namespace {

// The help topics of this window: UI text numbers, 0 an empty line.
const ayuda::Tema* TemaAyuda(int topic) {
  // Each topic holds eight UI text numbers, and 0 leaves a line empty, so topic 20 has seven lines
  // and topic 31 has six.
  static const ayuda::Tema k20 = {22, 23, 24, 25, 26, 27, 28, 0};
  static const ayuda::Tema k31 = {207, 208, 209, 210, 211, 212, 0, 0};
  static const ayuda::Tema k32 = {213, 214, 215, 216, 217, 218, 219, 220};
  switch (topic) {
    case 20: return &k20;
    case 31: return &k31;
    case 32: return &k32;
    // Any other topic, 30 included, gives null.
    default: return nullptr;
  }
}

}  // namespace

// --------------------------------------------------------------- creation

int TForm2::TamanoNombreCentro(const std::string& nombre) {
  // Longer names get smaller letters: 50 characters give 16, 40 give 18, 30 give 20 and 10 give
  // 22. An empty name gives 0, so the size from PonEstilos stays.
  const std::size_t n = nombre.size();
  if (n > 45) return 16;
  if (n >= 36) return 18;
  if (n >= 26) return 20;
  if (n >= 1) return 22;
  return 0;
}

void TForm2::FormCreate(Component*) {
  Colocar();
  PonEstilos();
  // UI text 175, then the school year on a second line.
  LabelAno->SetCaption(UI[175].str() + "\n2022/23");
  // Trailing blanks are trimmed, so only the visible name decides the letter size.
  const std::string centro = enlace::TrimRightSpaces(enlace::NombreCentro);
  LabelNom->SetCaption(centro);
  // This must run after PonEstilos, which assigns LabelNom a whole size 14 font and would undo the
  // change.
  if (const int tamano = TamanoNombreCentro(centro)) LabelNom->Font.Size = tamano;

  // The FP Grado Medio window keeps its pilot balloon's background here; it
  // is made before any file is read, so a faulty file cannot leave it out.
  for (Bitmap** b : {&enlace::BmpItin1, &enlace::BmpItin2, &enlace::BmpItin3, &enlace::BmpItin4,
                     &enlace::BmpItin5, &enlace::BmpItin6})
    if (!*b) *b = new Bitmap();
  impr.AllowPrintToFile = true;
  impr.WarnIfNoPrinter = true;
  // The extended advice starts pending: MuestraPrimeraParte gives it once and clears this flag,
  // and only a new pupil sets it again.
  CuestionarioLleno = CuestionarioTerminado = CuestionarioAbierto = false;
  ConsejoAmpliadoPendiente = true;
  // These stay hidden until AlEntrar or EntraCuestionario show the ones they need.
  for (Control* c : std::initializer_list<Control*>{PanelMenu2, PanelCuestio, PanelCar, LabelAviso, payuda,
                                                    botCuestio, ListresCues, ImpResul, grabar, BotContinuar})
    c->Hide();

  LoadItinerariosData();
  enlace::LoadGMTitlesAtCentres(enlace::DataDir + "datluggmphp", enlace::ListasDeCentros(enlace::DataDir));
  enlace::LoadDatFpmFile(enlace::DataDir + "datfpmphp");
}

void TForm2::LoadItinerariosData() {
  // Cleared here; BotCuestio2Click and BotContinuarClick set it before opening the Grado Medio
  // window.
  enlace::DesdeCuestionarioGM = false;
  // The sub-menu overlaps the main menu's right edge by 20 pixels.
  PanelMenu2->SetLeft(PanelMenu->Left() + PanelMenu->Width() - 20);
  PanelItiner->SetBounds(0, 0, ClientWidth(), ClientHeight());
  degradeIti->SetBounds(0, 0, ClientWidth(), ClientHeight());

  const std::string carpeta = enlace::DataDir + enlace::LangSuffix;
  enlace::LoadLines60(carpeta + "cuestion", enlace::CuestionItems, PreguntasCount, 50);
  enlace::LoadLines75(carpeta + "cuesgm", enlace::CuesgmItems, enlace::CuesgmCount, 75);
  enlace::LoadLines60(carpeta + "itinerar", enlace::AreaNames, ItinerarCount, 54);
  enlace::LoadLines60(carpeta + "fp2", enlace::TitulosFPGM, enlace::TitulosFPGMCount, enlace::AnchoTitulo);
  enlace::LoadDashLines60(carpeta + "fp2", enlace::FamiliasFPGM, enlace::FamiliasFPGMCount, enlace::FamiliasFPGMLinea,
                          enlace::AnchoTitulo);
  enlace::LoadBlocks25(carpeta + "asignagm", enlace::AsignaturasGM, enlace::TitulosFPGMCount);
  // The count is clamped to 0..kMaxLista before it sizes Preguntas, giving one unanswered entry
  // per question at [q - 1].
  PreguntasCount = std::clamp(PreguntasCount, 0, enlace::kMaxLista);
  Preguntas.assign(static_cast<std::size_t>(PreguntasCount), itinerario::Pregunta{});

  const int familias = std::min(enlace::FamiliasFPGMCount, enlace::kMaxLista - 1);
  for (int f = 1; f <= familias; ++f)
    if (enlace::FamiliasFPGM[f].str().rfind('|', 0) == 0) {
      // This is the first family line that starts with '|'. It is stored one lower and keeps its
      // old value when no line matches.
      enlace::FamiliaMarcaGM = f - 1;
      break;
    }
  const int titulos = std::min(enlace::TitulosFPGMCount, enlace::kMaxLista);
  for (int t = 1; t <= titulos; ++t)
    if (enlace::TitulosFPGM[t].str().size() > 1 && enlace::TitulosFPGM[t].str()[1] == '|') {
      enlace::LineaMarcaGM1 = t;
      break;
    }
  for (int t = 1; t <= titulos; ++t)
    if (enlace::TitulosFPGM[t].str().size() > 1 && enlace::TitulosFPGM[t].str()[1] == '!') {
      enlace::LineaMarcaGM2 = t;
      break;
    }
  // The entry after the last family holds one past the last title line.
  if (familias >= 0) enlace::FamiliasFPGMLinea[static_cast<std::size_t>(familias) + 1] = enlace::TitulosFPGMCount + 1;

  itinerario::CodigosCuesgm codigos = itinerario::SeparaCuesgm(enlace::CuesgmCount, carpeta + "cuesgm");
  CuesgmCodigo1 = std::move(codigos.codigo1);
  CuesgmCodigo2 = std::move(codigos.codigo2);

  for (int k = 1; k <= 7; ++k) enlace::ModalidadesNames[k] = enlace::AreaNames[20 + k].str();

  SetCaption(UI[338].str() + "  " + enlace::NombreCentro);
  BotLOMCE->SetCaption(UI[437]);
  botCuestio->SetCaption(UI[52]);
  BitAcabarLogse->SetCaption(UI[82]);
  BotCuestio1->SetCaption(UI[76]);
  BotCuestio2->SetCaption(UI[77]);
  BotCuestio3->SetCaption(UI[91]);
  const std::pair<Button*, int> pistas[] = {{BotCuestio1, 3}, {BotCuestio2, 4}, {BotCuestio3, 75}};
  for (const auto& [boton, texto] : pistas) {
    boton->Hint = UI[texto].str();
    boton->ShowHint = true;
  }
  LabelAvisoTexto->SetCaption(UI[283]);

  for (int linea = 30; linea <= std::min(ItinerarCount, enlace::kMaxLista); ++linea)
    itinerario::TextosItinerario[linea - 29] = enlace::AreaNames[linea].str();
  ItinerarCount = itinerario::kCategoriasCount;
}

void TForm2::PonEstilos() {
  const enlace::TPaleta& p = enlace::Paleta;
  marco::PintaMarco({degradeIti, TilArr, TilIzq, TilDer});

  for (Label* l : {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8,
                   LabelAvisoTexto}) {
    // Each label keeps its own colour. ParentFont is cleared so the panel's font does not replace
    // this one.
    l->Font = platform::Font{"Arial", 10, l->Font.Color, 0};
    l->ParentFont = false;
  }
  for (Button* b : {botCuestio, BotLOMCE, BitAcabarLogse, BotCuestio1, BotCuestio2, BotCuestio3, BotResCues,
                    AcabarCues, ImpResul, grabar, BotContinuar, BotCerrar, BotImpTit}) {
    b->Font = platform::Font{"Arial", 10, clBlack, 0};
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (Panel* panel : {PanelMenu, PanelMenu2, PanelCuestio, PanelCar}) {
    panel->SetColor(p.ColorFondo);
    panel->Font.Name = "Arial";
  }
  for (Control* c : std::initializer_list<Control*>{Gcuestio, ListresCues, ListCar}) {
    c->Font = platform::Font{"Arial", 11, c->Font.Color, 0};
    c->ParentFont = false;
    c->SetColor(p.ColorLista);
  }
  // A fixed-width font replaces the Arial set in the loop above.
  ListresCues->Font.Name = "Courier New";
  SetColor(p.ColorLista);
  payuda->SetColor(p.ColorLista);
  LabelAviso->SetColor(p.ColorAviso);
  LabelAno->Font = platform::Font{"Arial", 33, p.ColorEtiqueta, fsBold};
  LabelNom->Font = platform::Font{"Arial", 14, p.ColorEtiqueta, fsBold};
  for (Label* l : {LabelAno, LabelNom}) l->ParentFont = false;
}

// ---------------------------------------------------------- navigation

void TForm2::AlEntrar(const navegacion::Entrada& entrada) {
  if (entrada.lomce) {
    BotLOMCE->Show();
    // Only the education-system button shows. A conCuestionario entry adds the questionnaire
    // button and leaves BotLOMCE as it was. Any other entry changes nothing.
    botCuestio->Hide();
    // The questionnaires' sub-menu belongs to the other entry.
    PanelMenu2->Hide();
  } else if (entrada.cuestionario) {
    BotLOMCE->Hide();
    botCuestio->Show();
  } else if (entrada.conCuestionario) {
    botCuestio->Show();
  }
}

void TForm2::BotItinerariosClick(Component*) {}

void TForm2::BotLOMCEClick(Component*) { navegacion::Abrir(navegacion::Destino::SistemaEducativo, {}, this); }

void TForm2::BitAcabarLogseClick(Component*) {
  // The help panel is hidden first, so it is not left showing when the window comes back.
  payuda->Hide();
  salida::VolverAtras(*this);
}

void TForm2::FormKeyDown(Component*, int& Key, TShiftState) {
  if (Key == VK_ESCAPE) {
    // An open studies panel takes the Escape alone. Otherwise Escape finishes the questionnaire,
    // but only while AcabarCues is the cancel button and is visible and enabled. Setting Key to 0
    // consumes the key.
    if (PanelCar->Visible()) {
      PanelCar->Hide();
      Key = 0;
    } else if (AcabarCues->Cancel() && AcabarCues->Visible() && AcabarCues->Enabled()) {
      Key = 0;
      AcabarCuesClick(AcabarCues);
    }
    return;
  }
  // Enter advances the answer of the focused grid's current row.
  if (Key == VK_RETURN && Gcuestio->Visible() && Gcuestio->Focused()) {
    Key = 0;
    GcuestioResponde(Gcuestio);
  }
}

// ------------------------------------------------------------------ help

void TForm2::FillAyudaLineas(int topic) { ayuda_->Muestra(TemaAyuda(topic)); }

void TForm2::ShowAyuda(int topic) { FillAyudaLineas(topic); }

void TForm2::TimerAyudaTimer(Component*) { ayuda_->Tick(); }
