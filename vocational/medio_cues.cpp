// The screens of the FP Grado Medio interests questionnaire inside the FP
// Grado Medio window: the headings, the interests under them, the titles that
// answer them shrinking into a small list beside the title's map, the help
// line that slides in, and the printed report under the pupil's name.
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/aviso.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "vocational/medio.h"

using namespace platform;
using enlace::UI;

namespace {

// The rows selected in a list, in order.
std::vector<int> Elegidas(const ListBox* lista) {
  std::vector<int> v;
  // Every row is walked, so an empty list, or one with nothing selected, gives an empty vector,
  // which BitFleGMdeClick answers with a beep.
  for (int i = 0; i < lista->Items.Count(); ++i)
    if (lista->Selected(i)) v.push_back(i);
  return v;
}

}  // namespace

// ---------------------------------------------------------------- opening

void TForm3::AbreCuestionario() {
  // Everything is hidden first, so the title or place screens, or a title left open by an earlier
  // pass, leave nothing on screen; the three flags then put the arrows back at the headings stage.
  OcultaCuestionario();
  InteresesGMListados = false;
  ModoTitulosGM = false;
  TituloCuestionarioAbierto = false;
  MuestraInicio(false);
  BotSalirCues->Show();
  BitFleGMde->Show();
  // From the headings there is nothing to go back to, so the back arrow stays hidden until the
  // interests are listed.
  BitFleGMiz->Hide();
  ListGM2->Hide();
  LlenaCabeceras();
  ListGM->Show();
  AyudaDesdeLaDerecha(UI[163].str());
}

void TForm3::LlenaCabeceras() {
  ListGM->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListGM->SetItemHeight(30);
  ListGM->Items.BeginUpdate();
  ListGM->Items.Clear();
  // CuesgmTitulos is read from index 1, so heading h lands on row h - 1; with kCabeceras at 11,
  // the last row, 10, is the place heading that BitFleGMdeClick tests at kCabeceraLugar - 1.
  for (int h = 1; h <= medio::kCabeceras; ++h) ListGM->Items.Add(enlace::CuesgmTitulos[h].str());
  ListGM->Items.EndUpdate();
}

void TForm3::AyudaDesdeLaDerecha(const std::string& texto) {
  LabAyuGM->SetCaption(texto);
  // The label and the small helicopter start 30 pixels short of the right edge, and TimerAyuTimer
  // then moves them left; the helicopter sits 5 pixels above the label, which sits 50 above
  // ListGM2.
  LabAyuGM->SetLeft(Width() - 30);
  LabAyuGM->SetTop(ListGM2->Top() - 50);
  HeliPeque->SetLeft(Width() - 30);
  HeliPeque->SetTop(LabAyuGM->Top() - 5);
  LabAyuGM->Show();
  TimerAyu->SetEnabled(true);
}

void TForm3::TimerAyuTimer(Component*) {
  // The width is taken from Left before the move, so after it the label ends 120 pixels from the
  // edge. With Width 800 and a start at 770, the widths are 1, 1, then 30 from the third tick on,
  // with Left at 650.
  LabAyuGM->SetWidth(std::max(Width() - 80 - LabAyuGM->Left(), 1));
  LabAyuGM->SetLeft(LabAyuGM->Left() - 40);
  HeliPeque->SetLeft(LabAyuGM->Left() - 85);
  LabAyuGM->Show();
  HeliPeque->Show();
  // The label stops once Left falls under 300: from 770 that is the 12th tick, at 290.
  if (LabAyuGM->Left() < 300) TimerAyu->SetEnabled(false);
}

void TForm3::OcultaCuestionario() {
  // The list also covers the title and place controls, since the questionnaire opens its titles on
  // those screens.
  for (Control* c : std::initializer_list<Control*>{BitFleGMde, BitFleGMiz, HeliPeque, PanelEstrellas, mapac, mapam,
                                                     listBarcelona, BotCerrar, PanelCarSel, PanelSelec, PanelSelTit,
                                                     listSelFP, reja, ListGM2, ListGM, BotSalirCues, LabAyuGM,
                                                     ListPeque, LabelPeque, BotImprimirCuesGM, PanelMapa, BotRequisitos,
                                                     BotPuesto, botAsig, BotImprimir, BotRetrocederFP, BotTodoFP,
                                                     ListSelLugFP, PanelImp})
    c->Hide();
  // A roll still under way would show the panel again.
  panelRollo(PanelSelec, 0);
  // Left running, TimerAyuTimer would show LabAyuGM and HeliPeque again, and TimerReduceTimer
  // would show ListGM, on their next tick.
  TimerAyu->SetEnabled(false);
  TimerReduce->SetEnabled(false);
  TimerEstrellas->SetEnabled(false);
  TimerParpadeo->SetEnabled(false);
}

// ------------------------------------------------------------ the arrows

void TForm3::BitFleGMdeClick(Component*) {
  LabAyuGM->Show();
  // FilaTitulo is emptied on every step forward and is refilled below only when titles are found.
  enlace::FilaTitulo.fill(0);
  // The place heading counts only while the headings show; chosen together with other headings, it
  // wins over them.
  if (!InteresesGMListados && ListGM->Selected(medio::kCabeceraLugar - 1)) {
    // The questionnaire ends in the search by place.
    for (Control* c : std::initializer_list<Control*>{BitFleGMde, ListGM, BotSalirCues, LabAyuGM, HeliPeque}) c->Hide();
    TimerAyu->SetEnabled(false);
    enlace::DesdeCuestionarioGM = false;
    botLug2Click(BitFleGMde);
    return;
  }
  if (!InteresesGMListados) {
    const std::vector<int> filas = Elegidas(ListGM);
    if (filas.empty()) {
      platform::MessageBeep();
      return;
    }
    BitFleGMiz->Show();
    // The report restarts from the heading rows before they are turned into codes.
    InformeGM.Empieza(filas);
    // Codes are kept rather than rows; FilasCabeceras turns them back into rows when the back
    // arrow rebuilds the headings.
    CabecerasGMElegidas = medio::CodigosCabeceras(filas);
    InteresesGMListados = true;
    AyudaDesdeLaDerecha(UI[164] + " " + UI[165]);
    InteresesGM = medio::ListaIntereses(CabecerasGMElegidas, enlace::CuesgmCount);
    ListGM->Hide();
    ListGM2->Show();
    ListGM2->Items.BeginUpdate();
    ListGM2->Items.Clear();
    // InteresesGM keeps the order of ListGM2's rows, so a selected row indexes it directly in the
    // next step.
    for (const medio::Interes& i : InteresesGM) ListGM2->Items.Add(i.texto);
    ListGM2->Items.EndUpdate();
    return;
  }
  const std::vector<int> filas = Elegidas(ListGM2);
  if (filas.empty()) {
    platform::MessageBeep();
    return;
  }
  TituloCuestionarioAbierto = false;
  ModoTitulosGM = true;
  AyudaDesdeLaDerecha(UI[189].str());
  std::vector<std::string> textos;
  std::vector<int> items;
  for (int f : filas) {
    // Rows beyond InteresesGM are skipped, so a selection can never index past it.
    if (f >= static_cast<int>(InteresesGM.size())) continue;
    textos.push_back(InteresesGM[f].texto);
    items.push_back(InteresesGM[f].item);
  }
  TitulosGM = medio::TitulosDeIntereses(items);
  InformeGM.Intereses(textos, TitulosGM);
  // FilaTitulo and ListaTemp are filled from index 1. Titles past kMaxFilaTitulo are left out of
  // both, although ListGM still lists all of them, and the index into ListaTemp is clamped to
  // kMaxLista.
  for (std::size_t k = 0; k < TitulosGM.size() && k + 1 <= enlace::kMaxFilaTitulo; ++k) {
    enlace::FilaTitulo[k + 1] = TitulosGM[k];
    enlace::ListaTemp[std::min<int>(static_cast<int>(k) + 1, enlace::kMaxLista)] = enlace::TitulosFPGM[TitulosGM[k]].str();
  }
  ListGM2->Hide();
  ListGM->Items.BeginUpdate();
  ListGM->Items.Clear();
  for (int t : TitulosGM) ListGM->Items.Add(enlace::TitulosFPGM[t].str());
  ListGM->Items.EndUpdate();
  ListGM->Show();
  // The titles are the last stage, so there is no step forward from here.
  BitFleGMde->Hide();
}

void TForm3::BitFleGMizClick(Component*) {
  BotImprimirCuesGM->Hide();
  LabAyuGM->Show();
  // There are three levels of back, tested from the deepest: an open title returns to the title
  // list, the title list returns to the interests, and the interests return to the headings.
  if (TituloCuestionarioAbierto) {
    QuitaGlobo();
    TituloCuestionarioAbierto = false;
    TimerReduce->SetEnabled(false);
    ReduccionPaso = 0;
    TimerEstrellas->SetEnabled(false);
    TimerParpadeo->SetEnabled(false);
    // TimerReduceTimer has shrunk and moved ListGM, so it takes ListGM2's bounds again.
    ListGM->SetBounds(ListGM2->Left(), ListGM2->Top(), ListGM2->Width(), ListGM2->Height());
    ListGM->Show();
    for (Control* c : std::initializer_list<Control*>{PanelSelTit, PanelCarSel, PanelSelec, listSelFP, mapac, mapam,
                                                       listBarcelona, BotCerrar, PanelEstrellas, PanelMapa, ListPeque,
                                                       LabelPeque, reja})
      c->Hide();
    return;
  }
  if (ModoTitulosGM && InteresesGMListados) {
    // Back to the interests, which keep their selection.
    BitFleGMde->Show();
    ListGM2->Show();
    ListGM->Hide();
    ModoTitulosGM = false;
    // ListGM gets the headings back, reselected from the codes, while it is hidden; ListGM2 is
    // shown with its rows and its selection as they were.
    LlenaCabeceras();
    for (int f : medio::FilasCabeceras(CabecerasGMElegidas)) ListGM->SetSelected(f, true);
    return;
  }
  // Back to the headings, chosen as they were.
  BitFleGMde->Show();
  BitFleGMiz->Hide();
  InteresesGMListados = false;
  ListGM2->Hide();
  LlenaCabeceras();
  for (int f : medio::FilasCabeceras(CabecerasGMElegidas)) ListGM->SetSelected(f, true);
  ListGM->Show();
}

// ------------------------------------------------------ titles found

void TForm3::ListGMClick(Component*) {
  TimerAyu->SetEnabled(false);
  // While ListGM shows the headings, clicks only select rows; they act only once ListGM lists
  // titles.
  if (!ModoTitulosGM) return;
  // With a title open, a click on ListGM works like a click on the small list.
  if (TituloCuestionarioAbierto) {
    ListPequeClick(ListGM);
    return;
  }
  const int fila = ListGM->ItemIndex();
  if (fila < 0 || fila >= static_cast<int>(TitulosGM.size())) return;
  const int t = TitulosGM[fila];
  TituloCuestionarioAbierto = true;
  TituloSelGM = t;
  enlace::ModoTitulo = true;
  enlace::ModoLugar = false;
  enlace::InitProvinceCodes();
  BotImprimirCuesGM->Show();
  LabAyuGM->SetCaption(enlace::TitulosFPGM[t].str());
  HeliPeque->Hide();
  enlace::TituloDesdeCuestionario = true;
  ListTitClick(ListGM);
  // ListPeque goes 60 pixels below the stars panel and its label 30 above it; TimerReduceTimer
  // shrinks ListGM until ListGM's top passes this line.
  ListPeque->SetTop(PanelEstrellas->Top() + PanelEstrellas->Height() + 60);
  LabelPeque->SetTop(ListPeque->Top() - 30);
  ReduccionPaso = 0;
  TimerReduce->SetEnabled(true);
}

void TForm3::TimerReduceTimer(Component*) {
  // The step grows by 2 on each tick, so ListGM moves down 2, 4, 6 pixels, n(n + 1) in all after n
  // ticks. Its width loses the step plus half of it, for example 6 + 3 = 9 on the third tick.
  ReduccionPaso += 2;
  ListGM->Show();
  ListGM->SetTop(ListGM->Top() + ReduccionPaso);
  ListGM->SetWidth(std::max(ListGM->Width() - (ReduccionPaso + ReduccionPaso / 2), 1));
  ListGM->SetHeight(std::max(ListGM->Height() - ReduccionPaso, 1));
  // ListGM keeps shrinking while its top is at or above ListPeque's; the first tick that carries
  // it past ends the shrink.
  if (ListGM->Top() <= ListPeque->Top()) return;
  TimerReduce->SetEnabled(false);
  ReduccionPaso = 0;
  ListGM->Hide();
  ListPeque->SetLeft(50);
  LabelPeque->SetLeft(70);
  ListPeque->Show();
  LabelPeque->Show();
  PanelSelTit->Show();
  PanelSelTit->SetCaption("");
  PanelCarSel->Show();
  PanelCarSel->SetCaption(enlace::TrimRightSpaces(enlace::TitulosFPGM[TituloSelGM]));
  listSelFP->Clear();
  listSelFP->Show();
  PanelEstrellas->Show();
  ListPeque->Items.BeginUpdate();
  ListPeque->Items.Clear();
  // ListPeque copies ListGM's rows, so its rows index TitulosGM in the same way.
  for (int i = 0; i < ListGM->Items.Count(); ++i) ListPeque->Items.Add(ListGM->Items[i]);
  ListPeque->Items.EndUpdate();
  enlace::ParpadeoPaso = 0;
  TimerParpadeo->SetEnabled(true);
  // ListGM, now hidden, is set back to ListGM2's bounds, one row taller.
  ListGM->SetBounds(ListGM2->Left(), ListGM2->Top(), ListGM2->Width(), ListGM2->Height() + ListGM->ItemHeight());
}

void TForm3::ListPequeClick(Component* Sender) {
  TimerAyu->SetEnabled(false);
  BotImprimirCuesGM->Hide();
  VaciaReja();
  // ListGMClick also calls this with ListGM, whose rows match ListPeque's, once a title is open.
  const ListBox* lista = Sender == ListGM ? ListGM : ListPeque;
  const int fila = lista->ItemIndex();
  // A click below the last row, or on no row, leaves the title shown unchanged.
  if (fila < 0 || fila >= static_cast<int>(TitulosGM.size())) return;
  TituloSelGM = TitulosGM[fila];
  PanelCarSel->Show();
  PanelCarSel->SetCaption(enlace::TrimRightSpaces(enlace::TitulosFPGM[TituloSelGM]));
  PanelSelTit->SetCaption("");
  listSelFP->Clear();
  enlace::TituloDesdeCuestionario = true;
  ListTitClick(lista == ListGM ? ListGM : ListPeque);
}

void TForm3::ListGMDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = ListGM->Canvas();
  c.FillRect(Rect);
  // Titles get ball 3 with their text at 20 pixels; headings get their text at 35 pixels and the
  // icon that IconoCabecera picks for the row.
  if (ModoTitulosGM) {
    ImageListBolas->Draw(c, Rect.Left + 2, Rect.Top, 3);
    c.TextOut(Rect.Left + 20, Rect.Top, ListGM->Items[Index]);
    return;
  }
  c.TextOut(Rect.Left + 35, Rect.Top + 2, ListGM->Items[Index]);
  ImageListIconos->Draw(c, Rect.Left + 2, Rect.Top, medio::IconoCabecera(Index));
}

void TForm3::ListPequeDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  // This is the same ball that ListGMDrawItem draws before the titles.
  DibujaConBola(ListPeque, Index, Rect, 3);
}

// ------------------------------------------------------------ report

void TForm3::BotImprimirCuesGMClick(Component*) {
  // The name is asked before every printout.
  if (!aviso::PedirNombre(enlace::AlumnoNombre, {})) return;
  // The buffer is prepared before the print dialog, so cancelling the dialog prints nothing.
  const int n = InformeGM.Prepara(enlace::AlumnoNombre.str());
  if (!impri->Execute()) return;
  enlace::PrintListing(enlace::ImpBuffer3, n, true, 10);
}

void TForm3::BotSalirCuesClick(Component*) {
  enlace::DesdeCuestionarioGM = false;
  // The name is cleared, so it does not carry over into another questionnaire.
  enlace::AlumnoNombre.Clear();
  degradeMapa2->Show();
  OcultaCuestionario();
  TituloCuestionarioAbierto = false;
  // The window returns to the assistant or to the itineraries, depending on where the
  // questionnaire was started from.
  if (enlace::DesdeAsistente)
    VolverA(navegacion::Destino::Asistente);
  else
    VolverA(navegacion::Destino::Itinerarios);
}
