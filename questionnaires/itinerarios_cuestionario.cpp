// The weighted interests questionnaire of the pathways window: its entries,
// the grid of questions, the results, the studies of a category and the
// report.
#include <algorithm>

#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/bitmap.h"
#include "platform/guardar.h"
#include "platform/imagelist.h"
#include "platform/text.h"
#include "questionnaires/formconsejo_informe.h"
#include "questionnaires/formconsejo_puntos.h"
#include "questionnaires/itinerarios.h"

using namespace platform;
using enlace::UI;

namespace {

constexpr TColor kColorCabecera = 0x000080;
// The row height in pixels, used both to draw the frame and to turn a mouse Y into a line.
constexpr int kAltoLinea = 20;

}  // namespace

// ---------------------------------------------------------------- entries

void TForm2::EntraCuestionario(bool completo) {
  // The questionnaire button stays disabled and the menu hidden until VuelveMenuCuestionario
  // brings them back.
  CuestionarioAbierto = true;
  botCuestio->SetEnabled(false);
  for (Control* c : std::initializer_list<Control*>{BotLOMCE, PanelMenu2, BitAcabarLogse}) c->Hide();
  PanelCuestio->Show();
  Curso = 4;
  PreguntasParte = itinerario::kPreguntasParte;
  // A full entry puts every question in play, and a first-part entry only kPreguntasParte.
  // PrimeraParteAprobada is cleared, so PreparaCuestionario reads from question 1 and shows help
  // 31.
  PreguntasEnJuego = completo ? PreguntasCount : itinerario::kPreguntasParte;
  ModoPrimeraParte = !completo;
  PrimeraParteAprobada = false;
  PreparaCuestionario();
}

void TForm2::BotCuestio1Click(Component*) { EntraCuestionario(true); }

void TForm2::BotCuestio3Click(Component*) { EntraCuestionario(false); }

void TForm2::BotCuestio2Click(Component*) {
  // The name is cleared, so the Grado Medio window asks for it again, and that window is flagged
  // as opened from here.
  enlace::AlumnoNombre.Clear();
  enlace::DesdeCuestionarioGM = true;
  navegacion::Abrir(navegacion::Destino::Medio, {}, this);
}

void TForm2::LeePreguntas(int desde, int hasta) {
  // The upper end is capped at the read count. Question q is line q of CuestionItems and entry [q
  // - 1] of Preguntas. Its answer starts at 1 and its answer cells are blanked.
  hasta = std::min(hasta, PreguntasCount);
  for (int q = desde; q <= hasta; ++q) {
    const std::string& linea = enlace::CuestionItems[q].str();
    itinerario::Pregunta& p = Preguntas[static_cast<std::size_t>(q) - 1];
    p = itinerario::LeePregunta(linea);
    p.respuesta = 1;
    enlace::PreguntasTexto[q] = itinerario::TextoPregunta(linea);
    Gcuestio->SetCell(0, q, enlace::PreguntasTexto[q].str());
    Gcuestio->SetCell(1, q, "");
    Gcuestio->SetCell(2, q, "");
  }
  // The mark only grows: after 1..40 and then 41..60 it is 60, and a later read of 1..40 still
  // leaves 60.
  PreguntasLeidas_ = std::max(PreguntasLeidas_, hasta);
}

void TForm2::PreparaCuestionario() {
  ListresCues->Hide();
  for (Control* c : std::initializer_list<Control*>{PanelCuestio, Gcuestio, BotResCues}) c->Show();
  BotResCues->SetCaption(UI[45]);
  grabar->SetCaption(UI[20]);
  BotCerrar->SetCaption(UI[13]);
  BotImpTit->SetCaption(UI[274]);
  AcabarCues->SetCaption(UI[222]);
  AcabarCues->Show();
  BotContinuar->Hide();
  ResultadosVisibles = false;

  bool completar = false;
  // A finished, filled questionnaire asks UI text 329. Yes starts a new pupil: the name is
  // cleared, the extended advice is pending again and nothing counts as read. No keeps the answers
  // and widens the questionnaire to every question.
  if (CuestionarioTerminado && CuestionarioLleno) {
    if (aviso::PreguntarSiNo(UI[329].str())) {
      CuestionarioTerminado = CuestionarioLleno = false;
      enlace::AlumnoNombre.Clear();
      ConsejoAmpliadoPendiente = true;
      PreguntasLeidas_ = 0;
    } else {
      PreguntasEnJuego = PreguntasCount;
      ModoPrimeraParte = false;
      // The grid may hold only the first part: the rest of the questions
      // are read now, so every row can be answered and counted.
      completar = true;
    }
  }
  ShowAyuda(PrimeraParteAprobada ? 30 : 31);
  // One row per question in play, plus header row 0.
  Gcuestio->SetRowCount(PreguntasEnJuego + 1);
  Gcuestio->SetTopRow(1);
  // Only the unread rows are read, so earlier answers survive: with 40 read and 80 in play, rows
  // 41..80 are read.
  if (completar && PreguntasLeidas_ < PreguntasEnJuego) LeePreguntas(PreguntasLeidas_ + 1, PreguntasEnJuego);

  // A filled grid is shown as it stands. Nothing is re-read and no answer is reset.
  if (CuestionarioLleno) return;
  CuestionarioLleno = true;
  if (!enlace::DesdeAsistente) Gcuestio->SetFocus();
  Gcuestio->SetCell(0, 0, UI[52].str());
  Gcuestio->SetCell(1, 0, UI[37].str());
  Gcuestio->SetCell(2, 0, "Not");
  // This path follows BotContinuarClick after a passed first part. Only the questions after the
  // first part are read, and the grid scrolls to the first of them. max(1, ...) keeps the top row
  // at 1 or more.
  if (PrimeraParteAprobada) {
    LeePreguntas(itinerario::kPreguntasParte + 1, PreguntasCount);
    Gcuestio->SetTopRow(std::min(itinerario::kPreguntasParte + 1, std::max(1, PreguntasEnJuego)));
  } else {
    LeePreguntas(1, PreguntasEnJuego);
  }
}

void TForm2::GcuestioResponde(Component*) {
  const int q = Gcuestio->Row();
  // The header row, rows past the questions in play and rows with no Preguntas entry are ignored.
  if (q < 1 || q > std::min(PreguntasEnJuego, static_cast<int>(Preguntas.size()))) return;
  itinerario::Pregunta& p = Preguntas[static_cast<std::size_t>(q) - 1];
  p.respuesta = itinerario::AvanzaRespuesta(p.respuesta, p.tipo);
  const itinerario::Opciones o = itinerario::OpcionesRespuesta(p.tipo);
  // Clamping keeps the option tables' index within 1..kOpcionesMax, whatever AvanzaRespuesta
  // returns.
  const int r = std::clamp(p.respuesta, 1, itinerario::kOpcionesMax);
  Gcuestio->SetCell(1, q, o.texto[r]);
  Gcuestio->SetCell(2, q, o.estrellas[r]);
}

// ----------------------------------------------------------------- gate

void TForm2::BotContinuarClick(Component*) {
  // After a pass, clearing the filled and finished flags sends PreparaCuestionario down its fill
  // path, and the remaining questions are read. After a fail, the questionnaire closes and the
  // Grado Medio window opens in its place.
  if (PrimeraParteAprobada) {
    CuestionarioTerminado = CuestionarioLleno = ModoPrimeraParte = false;
    PreguntasEnJuego = PreguntasCount;
    PreparaCuestionario();
  } else {
    VuelveMenuCuestionario();
    enlace::DesdeCuestionarioGM = true;
    navegacion::Abrir(navegacion::Destino::Medio, {}, this);
  }
  BotContinuar->Hide();
}

void TForm2::VuelveMenuCuestionario() {
  botCuestio->Show();
  botCuestio->SetEnabled(true);
  BitAcabarLogse->Show();
  // AcabarCues becomes the cancel button again, so FormKeyDown lets Escape reach it.
  AcabarCues->SetCancel(true);
  BotContinuar->Hide();
  PanelCar->Hide();
  PanelMenu2->Show();
  PanelMenu->Show();
  // The hint of the result list goes with it.
  for (Control* c : std::initializer_list<Control*>{PanelCuestio, ListresCues, BotResCues, AcabarCues, ImpResul,
                                                    grabar, LabelAviso})
    c->Hide();
  CuestionarioAbierto = false;
  // Finished, together with a filled questionnaire, makes the next entry ask whether a new pupil
  // starts.
  CuestionarioTerminado = true;
  // Coming from the assistant, a passed first part goes straight back to it.
  if (enlace::DesdeAsistente && PrimeraParteAprobada) salida::VolverAtras(*this);
}

void TForm2::AcabarCuesClick(Component*) {
  VuelveMenuCuestionario();
  // This goes back only while the window is still visible.
  if (enlace::DesdeAsistente && Visible()) salida::VolverAtras(*this);
}

// --------------------------------------------------------------- results

void TForm2::BotResCuesClick(Component*) {
  // The button toggles the view. A second press returns to the grid and restores caption 45.
  if (ResultadosVisibles) {
    PanelCuestio->Show();
    Gcuestio->Show();
    PanelCar->Hide();
    ListresCues->Hide();
    LabelAviso->Hide();
    // The gate follows the mark of the results: answers changed now would
    // make the one on screen stale. The results show it again.
    BotContinuar->Hide();
    BotResCues->SetCaption(UI[45]);
    grabar->Hide();
    ImpResul->Hide();
    ResultadosVisibles = false;
    return;
  }
  // Help 32 shows only for the full results; the first part keeps its current help.
  if (!ModoPrimeraParte) ShowAyuda(32);
  ResultadosVisibles = true;
  for (Control* c : std::initializer_list<Control*>{PanelCar, PanelMenu, Gcuestio}) c->Hide();
  ListresCues->Show();
  BotResCues->SetCaption(UI[328]);
  ImpResul->SetCaption(UI[273]);
  // The mark counts only the questions in play and must be set before either view, since both read
  // it.
  Nota = itinerario::NotaGlobal(EnJuego(), PreguntasParte);
  if (ModoPrimeraParte)
    MuestraPrimeraParte();
  else
    MuestraResultados();
}

std::vector<itinerario::Pregunta> TForm2::EnJuego() const {
  // A count below zero gives no questions, and a count above the vector's size is cut to it.
  const std::size_t n = std::min(Preguntas.size(), static_cast<std::size_t>(std::max(PreguntasEnJuego, 0)));
  return {Preguntas.begin(), Preguntas.begin() + static_cast<std::ptrdiff_t>(n)};
}

void TForm2::MuestraPrimeraParte() {
  const std::vector<itinerario::Pregunta> p = EnJuego();
  bool algunaBaja = false;
  // Categories 14..19 decide the low flag: one with no mark, or with a mark under 6.0, is enough.
  for (int c = 14; c <= 19; ++c) {
    const std::optional<double> nota = itinerario::NotaPrimeraParte(enlace::PerfilesESO[c], p, PreguntasEnJuego);
    if (!nota || *nota < 6.0) algunaBaja = true;
  }
  const itinerario::Banda banda = itinerario::BandaNota(Nota, ConsejoAmpliadoPendiente);
  // The extended band is given once per pupil; later passes go to other bands.
  if (banda == itinerario::Banda::Ampliada) ConsejoAmpliadoPendiente = false;
  // The pass decides what BotContinuarClick does: it either reads the rest or opens the Grado
  // Medio window.
  PrimeraParteAprobada = itinerario::Aprobada(Nota);
  ResultadosCompletos = false;
  // The gate sits 10 pixels right of the finish button and 4 pixels higher.
  BotContinuar->SetTop(AcabarCues->Top() - 4);
  BotContinuar->SetLeft(AcabarCues->Left() + AcabarCues->Width() + 10);
  BotContinuar->Show();
  LlenaLista(itinerario::LineasPrimeraParte(banda, algunaBaja), enlace::AjusteFuente + 13);
}

void TForm2::MuestraResultados() {
  ImpResul->Show();
  grabar->Show();
  const std::vector<itinerario::Pregunta> p = EnJuego();
  std::vector<itinerario::NotasCategoria> notas;
  // One mark set per category, in category order from 1.
  for (int c = 1; c <= itinerario::kCategoriasCount; ++c)
    notas.push_back(itinerario::NotasCompletas(enlace::PerfilesESO[c], p, PreguntasParte));
  Resultados = itinerario::LineasResultados(Nota, notas);
  ResultadosCompletos = true;
  const int n = std::min(static_cast<int>(Resultados.lineas.size()), enlace::kMaxLista);
  // The lines are copied from 1 and capped at kMaxLista, and that count becomes the
  // questionnaire's print count.
  for (int i = 1; i <= n; ++i) enlace::ListaResultados[i] = Resultados.lineas[static_cast<std::size_t>(i) - 1];
  PanelCuestio->Hide();
  LlenaLista(Resultados.lineas, enlace::AjusteFuente + 11);
  // The panel is hidden before the list fills and then rolled down.
  panelRollo(PanelCuestio, 1);
  enlace::ImpCountCuestionario = n;
}

void TForm2::LlenaLista(const std::vector<std::string>& lineas, int fuente) {
  ListresCues->Font.Size = fuente;
  Gcuestio->Hide();
  ListresCues->Show();
  ListresCues->Items.Clear();
  for (const std::string& l : lineas) ListresCues->Items.Add(l);
  // Scrolling to the top lets the drawing code add the frame.
  ListresCues->SetTopIndex(0);
}

void TForm2::ListresCuesDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  platform::Canvas& c = ListresCues->Canvas();
  c.FillRect(Rect);
  // An index outside the items draws an empty line. The font colour changes only for header lines
  // and is restored afterwards.
  const std::string texto = Index >= 0 && Index < ListresCues->Items.Count() ? ListresCues->Items[Index] : "";
  const TColor color = c.Font.Color;
  if (texto.rfind("  ", 0) == 0) c.Font.Color = kColorCabecera;
  c.TextOut(Rect.Left + 24, Rect.Top + 2, texto);
  c.Font.Color = color;

  // The frame has fixed coordinates, so it is drawn only when the list shows its first line. The
  // pen and brush are saved and put back.
  if (ListresCues->TopIndex() == 0) {
    const Pen pen = c.Pen;
    const Brush brush = c.Brush;
    c.Pen.Color = kColorCabecera;
    c.Pen.Width = 3;
    c.Brush.Style = TBrushStyle::bsClear;
    // The frame holds lines 2 to 7; its bottom edge runs below the letters
    // of line 7, descenders too, in line 8, which is always empty.
    const int abajo = std::clamp(6 * kAltoLinea + 2 + c.TextHeight("Ag") + 6, 7 * kAltoLinea, 8 * kAltoLinea - 2);
    c.RoundRect(0, kAltoLinea, ListresCues->Width() - 22, abajo, 30, 30);
    c.Pen = pen;
    c.Brush = brush;
  }
  // Icons need the full results and the main window's icon list.
  if (!ResultadosCompletos || !form0 || !form0->ImageListIconos) return;
  const int linea = Index + 1;
  auto icono = [&](int categoria, TRect r) {
    // A category outside 1..kCategoriasOrdenadas draws nothing, so 0, meaning none, is skipped.
    if (categoria < 1 || categoria > itinerario::kCategoriasOrdenadas) return;
    Bitmap bmp;
    form0->ImageListIconos->GetBitmap(consejo::AreaIcon(categoria), bmp);
    // The copy holds the list's see-through pixels in its corner colour.
    bmp.Transparent = true;
    if (!bmp.Empty()) c.StretchDraw(r, bmp);
  };
  if (linea == 10) icono(Resultados.CategoriaModalidad1, TRect{50, Rect.Top, 75, Rect.Bottom});
  if (const int cat = itinerario::CategoriaDeLinea(Resultados, linea))
    icono(cat, TRect{Rect.Left, Rect.Top, 20, Rect.Bottom});
  if (linea == 25) {
    const int cat = Resultados.CategoriaModalidad2 ? Resultados.CategoriaModalidad2 : Resultados.CategoriaModalidad1;
    icono(cat, TRect{Rect.Left, Rect.Top, 20, Rect.Bottom});
  }
}

void TForm2::ListresCuesMouseMove(Component*, TShiftState, int, int Y) {
  if (!ResultadosCompletos) return;
  // The Y position maps to a 1-based line: Y 45 with top index 3 gives 45 / 20 + 3 + 1 = 6.
  const int linea = Y / kAltoLinea + ListresCues->TopIndex() + 1;
  if (itinerario::CategoriaDeLinea(Resultados, linea)) {
    // The hint is placed 17 pixels below the pointer, counted from the panel's and the list's
    // tops.
    LabelAviso->SetTop(PanelCuestio->Top() + ListresCues->Top() + Y + 17);
    LabelAviso->Show();
    LabelAviso->BringToFront();
  } else {
    LabelAviso->Hide();
  }
}

void TForm2::ListresCuesSueltaAviso(Component*) { LabelAviso->Hide(); }

void TForm2::ListresCuesClick(Component*) {
  if (!ResultadosCompletos) return;
  const int c = itinerario::CategoriaDeLinea(Resultados, ListresCues->ItemIndex() + 1);
  if (c == 0) return;
  const std::vector<std::string> lineas = itinerario::EstudiosCategoria(c);
  // At most kMaxLista study lines are kept, from index 1.
  ListaCarCount = std::min(static_cast<int>(lineas.size()), enlace::kMaxLista);
  for (int i = 1; i <= ListaCarCount; ++i) enlace::ListaTitulosCategoria[i] = lineas[static_cast<std::size_t>(i) - 1];
  ListCar->Items.Clear();
  for (int i = 1; i <= ListaCarCount; ++i) ListCar->Items.Add(enlace::ListaTitulosCategoria[i].str());
  PanelCar->Show();
  PanelCar->BringToFront();
}

void TForm2::BotCerrarClick(Component*) { PanelCar->Hide(); }

void TForm2::BotImpTitClick(Component*) {
  std::vector<std::string> lineas;
  for (int i = 0; i < ListCar->Items.Count(); ++i) lineas.push_back(ListCar->Items[i]);
  const int n = itinerario::LlenaImpEstudios(lineas);
  // With no lines, the print dialog never opens.
  if (n == 0 || !impr.Execute()) return;
  enlace::PrintListing(enlace::ImpBuffer, n, true, 10);
}

// ---------------------------------------------------------------- report

// The name is asked once per pupil and kept with the course.
bool TForm2::PideNombre() {
  // The name is asked only when it is missing, and it is composed with the current course.
  return aviso::PedirNombre(enlace::AlumnoNombre,
                            {.soloSiFalta = true,
                             .compone = [this](const std::string& n) { return itinerario::NombreAlumno(n, Curso); }});
}

void TForm2::ImpResulClick(Component*) {
  // Without a name, or with the questionnaire closed, nothing is printed.
  if (!PideNombre() || !CuestionarioAbierto) return;
  const int n = itinerario::LlenaImpCuestionario(Resultados);
  if (!impr.Execute()) return;
  enlace::PrintListing(enlace::ImpBuffer, n, true, 12);
}

void TForm2::grabarClick(Component*) {
  if (!PideNombre()) return;
  Save.DefaultExt = "TXT";
  // The file name comes from the pupil's name, the extension defaults to TXT, and an existing file
  // asks before it is replaced.
  Save.FileName = consejo::NombreFichero(enlace::AlumnoNombre.str());
  Save.OverwritePrompt = true;
  if (!Save.Execute() || !CuestionarioAbierto) return;
  const int n = itinerario::LlenaImpCuestionario(Resultados);
  PanelCar->Hide();
  ListCar->Items.Clear();
  for (int i = 0; i <= n; ++i) ListCar->Items.Add(enlace::ImpBuffer[i].str());
  // A file that cannot be written raises its error, and the help goes back
  // to the results: it never says an earlier report was the last one saved.
  try {
    SaveInformeText(Save.FileName, n);
  } catch (...) {
    ShowAyuda(32);
    throw;
  }
  // Help 20 shows only after the file was written.
  ShowAyuda(20);
}

void TForm2::SaveInformeText(const std::string& fileName, int count) {
  // The report built from the first count buffer lines is written in a single call.
  GuardarFichero(fileName, itinerario::TextoInforme(count));
}
