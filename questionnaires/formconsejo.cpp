/*
 * Runs the qualities and interests questionnaires. It loads both item lists from data files at
 * creation and fills each list box the first time it opens. It scores the ticked items against the
 * area profiles and shows each ranking, and the mean of both, in a grid with area icons. It also
 * builds the report into the shared print buffer. Scoring or the mean view sets FilaArea, the area
 * on each grid row. Cell drawing, double-clicks and the report's best three areas all read it. The
 * mean view needs both lists opened first. The report reads ResultCua, ResultInt and filasMedia_
 * from earlier scorings.
 */
#include "questionnaires/formconsejo.h"

#include <algorithm>

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/guardar.h"
#include "platform/imagelist.h"
#include "questionnaires/formconsejo_informe.h"

// Global handle to the window; it starts null.
TFormCon* FormCon = nullptr;

using namespace platform;
using enlace::UI;

namespace {

// The highlighted menu button.
constexpr TColor kColorMarca = 0x800080;

// The help topics of this window: UI text numbers, 0 an empty line.
const ayuda::Tema* TemaAyuda(int topic) {
  static const ayuda::Tema k4 = {355, 357, 358, 359, 360, 361, 362, 363};
  static const ayuda::Tema k5 = {356, 357, 358, 359, 360, 361, 362, 363};
  static const ayuda::Tema k6 = {364, 365, 366, 367, 368, 369, 370, 371};
  static const ayuda::Tema k8 = {378, 379, 380, 381, 382, 383, 384, 0};
  static const ayuda::Tema k17 = {0, 410, 411, 412, 413, 0, 0, 0};
  static const ayuda::Tema k18 = {0, 0, 415, 416, 417, 0, 0, 0};
  static const ayuda::Tema k19 = {22, 23, 24, 25, 26, 27, 28, 0};
  switch (topic) {
    case 4: return &k4;
    case 5: return &k5;
    case 6: return &k6;
    case 8: return &k8;
    case 17: return &k17;
    case 18: return &k18;
    case 19: return &k19;
    // Any other topic gives nullptr, which goes to the help sequence as it is.
    default: return nullptr;
  }
}

// The vector is one longer than the list, and index 0 stays false, so item i of the 1-based item
// table sits at i+1. Example: three items with the second selected give {false, false, true,
// false}. The scoring reads from index 1 on.
std::vector<bool> Marcas(const ListBox& lista) {
  std::vector<bool> m(static_cast<std::size_t>(lista.Items.Count()) + 1, false);
  for (int i = 0; i < lista.Items.Count(); ++i) m[static_cast<std::size_t>(i) + 1] = lista.Selected(i);
  return m;
}

// Copies rows 1..n of a 1-based table, in the order the scoring left them, into a 0-based vector
// for the report.
std::vector<std::string> Filas(const enlace::Lista60& tabla, int n) {
  std::vector<std::string> filas;
  for (int i = 1; i <= n; ++i) filas.push_back(tabla[i].str());
  return filas;
}

}  // namespace

// --------------------------------------------------------------- creation

void TFormCon::FormCreate(Component*) {
  // The item tables and their counts must be loaded before any list opens, because AbreLista reads
  // CualidadCount and InteresCount. Both Llena flags start false, so the first opening of each
  // list fills it.
  Colocar();
  PreparaVentana();
  // Both file names resolve inside the data folder for the current language suffix.
  const std::string carpeta = enlace::DataDir + enlace::LangSuffix;
  enlace::LoadLines60(carpeta + "cualidad", enlace::CualidadItems, CualidadCount, enlace::AnchoTitulo);
  enlace::LoadLines60(carpeta + "interes", enlace::InteresItems, InteresCount, enlace::AnchoTitulo);
  PonTextos();
  PonFuentes();
  AlumnoInforme.Clear();
  ListaCualidadLlena = ListaInteresLlena = false;
  enlace::ModoImprimir = false;
  enlace::MostrarSegundaColumna = true;
  // Starts the results at zero, so a report made before any scoring still lists every area.
  BorraResultados();

  PanelMenuCon->Show();
  PanelListCon->Show();
  // At start only the menu and the list panel are visible. Results, buttons, the studies panel and
  // the help panel wait for menu clicks.
  for (Control* c : std::initializer_list<Control*>{ListCua, Listint, ListResul, PanelResCon, PanelResul, LabelAviso,
                                                    payuda, VerResul, revisa, acabarCua, ImpResul, grabar})
    c->Hide();
}

void TFormCon::PreparaVentana() {
  // The label is raised after the frame is painted so the images do not cover it.
  marco::PintaMarco({degradecon, TilArr, TilIzqC, TilDerC});
  labelCentro->BringToFront();
}

void TFormCon::PonTextos() {
  Menucua->SetCaption(UI[301]);
  MenuGus->SetCaption(UI[302]);
  MenuMedia->SetCaption(UI[303]);
  MenuRetroCon->SetCaption(UI[82]);
  acabarCua->SetCaption(UI[511]);
  revisa->SetCaption(UI[328]);
  VerResul->SetCaption(UI[287]);
  BotCerrar->SetCaption(UI[13]);
  ImpResul->SetCaption(UI[36]);
  grabar->SetCaption(UI[330]);
  LabelAvisoTexto->SetCaption(UI[283]);
  labelCentro->SetCaption(enlace::TrimRightSpaces(enlace::NombreCentro) + " - 2022/23");
}

void TFormCon::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  // ParentFont is cleared after each font is set, so later changes to the form font leave these
  // controls as set here. The labels and lists keep their own colour.
  for (Label* l : {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8}) {
    l->Font = platform::Font{"Arial", 11, l->Font.Color, 0};
    l->ParentFont = false;
  }
  for (Button* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon, VerResul, revisa, acabarCua, ImpResul, grabar, BotCerrar}) {
    b->Font = platform::Font{"Arial", 10, clBlack, 0};
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (Control* c : std::initializer_list<Control*>{ListCua, Listint, ListCarreras, ListResul, LabelAvisoTexto}) {
    c->Font = platform::Font{"Arial", 11, c->Font.Color, 0};
    c->ParentFont = false;
  }
  labelCentro->Font.Size = 15;
  labelCentro->Font.Color = p.ColorEtiqueta;
  labelCentro->SetColor(p.ColorResalte);
  labelCentro->ShadowColor = p.ColorBlanco;
  SetColor(p.ColorLista);
  for (Control* c : std::initializer_list<Control*>{PanelListCon, ListResul, ListCua, Listint, payuda})
    c->SetColor(p.ColorLista);
  ListCarreras->SetColor(p.ColorAviso);
  PanelMenuCon->SetColor(p.ColorFondo);
  PanelResCon->SetColor(p.ColorAzulCielo);
  PanelResul->SetColor(p.ColorFondo);
  LabelAviso->SetColor(p.ColorAviso);
  PanelListCon->Font.Color = p.ColorGranate;
  PanelListCon->ParentFont = false;
  PanelResCon->Font = platform::Font{"Arial", 11, p.ColorGranate, fsBold};
  PanelResCon->ParentFont = false;
}

void TFormCon::BorraResultados() {
  const int n = consejo::AreasCuestionario();
  // Every area gets 0.0. All scores are equal, so the stable sort keeps area order: row i is area
  // i with 0.0, and FilaArea becomes 1..n.
  ScoresCua.assign(static_cast<std::size_t>(n), 0.0);
  ScoresInt.assign(static_cast<std::size_t>(n), 0.0);
  RespuestasCua.clear();
  RespuestasInt.clear();
  // A list not yet scored shows and reports its areas at 0.
  const consejo::Ranking r = consejo::RankingCuestionario(ScoresCua);
  // The result tables are 1-based, so ranking row i-1 goes to entry i. Both tables get the same
  // zero rows.
  for (int i = 1; i <= n; ++i) {
    enlace::ResultCua[i] = r.filas[static_cast<std::size_t>(i) - 1];
    enlace::ResultInt[i] = r.filas[static_cast<std::size_t>(i) - 1];
  }
  FilaArea = r.FilaArea;
  // With no mean rows, a report made now has an empty mean block.
  filasMedia_.clear();
}

// ------------------------------------------------------------------ show

void TFormCon::FormShow(Component*) {
  AlumnoInforme.Clear();
  // The new-pupil question is due only if either list was filled during an earlier visit.
  preguntarAlumno_ = ListaCualidadLlena || ListaInteresLlena;
}

void TFormCon::SetVisible(bool v) {
  TVentanaSeccion::SetVisible(v);
  // Asked from the show itself, the question would come over an empty
  // screen: the window it was opened from is already hidden and this one
  // not yet there.
  if (!v || !preguntarAlumno_) return;
  // The flag is cleared before asking, so a later SetVisible(true) does not ask a second time.
  preguntarAlumno_ = false;
  PreguntaNuevoAlumno();
}

void TFormCon::PreguntaNuevoAlumno() {
  // No keeps everything. Yes undoes the menu highlight and clears the Llena flags, so the next
  // opening refills the list and clears every tick.
  if (!aviso::PreguntarSiNo(UI[329].str())) return;
  for (Button* b : {Menucua, MenuGus, MenuMedia}) {
    b->Font.Color = clBlack;
    b->Font.Style = 0;
  }
  if (enlace::DesdeAsistente) {
    ListCua->Hide();
    Listint->Hide();
  }
  ListaCualidadLlena = ListaInteresLlena = false;
  // Nothing of the previous pupil reaches the new one's results or report.
  BorraResultados();
}

// ------------------------------------------------------------------ menu

void TFormCon::MarcaBotonMenu(Button* boton) {
  // Only the clicked button stays visible. acabarCuaClick shows all four again, and the highlight
  // colour stays until PreguntaNuevoAlumno resets it.
  boton->Font.Color = kColorMarca;
  boton->Font.Style = fsItalic;
  for (Button* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon}) b->SetVisible(b == boton);
}

void TFormCon::AbreLista(ListBox* lista, bool& llena, const enlace::Lista60& items, int count) {
  revisa->Hide();
  VerResul->Show();
  Listint->SetVisible(lista == Listint);
  ListCua->SetVisible(lista == ListCua);
  ListResul->Hide();
  PanelResCon->Hide();
  PanelResul->Hide();
  PanelListCon->Show();
  // The list is filled and cleared only on the first opening. Later openings keep the ticks, so
  // the pupil can revise them. The table is read from index 1, up to the count capped at
  // kMaxLista.
  if (!llena) {
    lista->Items.Clear();
    for (int i = 1; i <= std::min(count, enlace::kMaxLista); ++i) lista->Items.Add(items[i].str());
    for (int i = 0; i < lista->Items.Count(); ++i) lista->SetSelected(i, false);
    llena = true;
  }
  lista->SetFocus();
}

void TFormCon::MenucuaClick(Component*) {
  MarcaBotonMenu(Menucua);
  ShowAyuda(4);
  // The mode decides which list VerResulClick scores and which one revisaClick shows again.
  ModoCualidades = true;
  ModoIntereses = false;
  AbreLista(ListCua, ListaCualidadLlena, enlace::CualidadItems, CualidadCount);
}

void TFormCon::MenuGusClick(Component*) {
  MarcaBotonMenu(MenuGus);
  ShowAyuda(5);
  ModoIntereses = true;
  ModoCualidades = false;
  AbreLista(Listint, ListaInteresLlena, enlace::InteresItems, InteresCount);
}

void TFormCon::MenuMediaClick(Component*) {
  // Both lists must have been opened, not necessarily scored. A list never scored adds its zeros
  // from BorraResultados to the mean.
  if (!ListaCualidadLlena || !ListaInteresLlena) {
    ShowAyuda(18);
    return;
  }
  MarcaBotonMenu(MenuMedia);
  acabarCua->Show();
  ImpResul->Show();
  grabar->SetCaption(UI[330]);
  grabar->Show();
  // Each area's mean is the average of its two scores. Example: qualities 6.0 and interests 3.0
  // give 4.5.
  const consejo::Ranking r = consejo::RankingMedia(consejo::Media(ScoresCua, ScoresInt));
  // The mean rows are kept for the report's third block. The list is 1-based, so row i goes to
  // entry i+1.
  filasMedia_ = r.filas;
  for (std::size_t i = 0; i < r.filas.size(); ++i) enlace::ListaTemp[i + 1] = r.filas[i];
  // From here on, the best three areas of the report come from this ranking.
  FilaArea = r.FilaArea;
  ShowAyuda(8);
  PanelListCon->Hide();
  PanelResCon->SetCaption(UI[288]);
  PanelResCon->Show();
  ListCua->Hide();
  Listint->Hide();
  VerResul->Hide();
  revisa->Hide();
  // A mean row has no blank between the 54-character name and the score, so the score column
  // starts at 54.
  LlenaGrid(r.filas, 54);
  panelRollo(PanelListCon, 1);
}

void TFormCon::MenuRetroConClick(Component*) {
  payuda->Hide();
  salida::VolverAtras(*this);
}

void TFormCon::FormKeyDown(Component*, int& Key, TShiftState) {
  // Enter ticks or unticks the item with the focus (the list itself moves
  // the focus with the other keys and leaves the ticks alone).
  if (Key != VK_RETURN) return;
  // Only a visible list with the focus and a current item reacts. Setting Key to 0 keeps Enter
  // from reaching anything else.
  for (ListBox* l : {ListCua, Listint}) {
    if (!l->Visible() || !l->Focused() || l->ItemIndex() < 0) continue;
    l->SetSelected(l->ItemIndex(), !l->Selected(l->ItemIndex()));
    Key = 0;
    return;
  }
}

// --------------------------------------------------------------- results

void TFormCon::LlenaGrid(const std::vector<std::string>& filas, std::size_t col2) {
  // The grid keeps at least one row, even with no rows to show. Column 0 takes the first 55
  // characters and column 1 the 4 score characters from col2.
  ListResul->SetRowCount(std::max<int>(1, static_cast<int>(filas.size())));
  ListResul->ClearCells();
  for (std::size_t r = 0; r < filas.size(); ++r) {
    const std::string& f = filas[r];
    ListResul->SetCell(0, static_cast<int>(r), f.substr(0, 55));
    // Example: a questionnaire row is a 54-character name, a blank and " 5.7", so col2 55 gives "
    // 5.7". A row too short gives an empty cell.
    ListResul->SetCell(1, static_cast<int>(r), f.size() > col2 ? f.substr(col2, 4) : std::string());
  }
  ListResul->SetTopRow(0);
  ListResul->SetNoSelection(true);
  ListResul->Show();
}

void TFormCon::VerResulClick(Component*) {
  VerResul->Hide();
  revisa->Show();
  acabarCua->Show();
  ShowAyuda(6);
  // Scores the list in the current mode. It replaces that list's ticks, its scores, its rows in
  // the result table read by the report, and FilaArea for drawing and double-clicks.
  const bool cualidades = ModoCualidades;
  ListBox* lista = cualidades ? ListCua : Listint;
  std::vector<bool>& respuestas = cualidades ? RespuestasCua : RespuestasInt;
  respuestas = Marcas(*lista);
  const int n = consejo::AreasCuestionario();
  std::vector<double>& scores = cualidades ? ScoresCua : ScoresInt;
  scores = consejo::PuntuaAreas(cualidades ? consejo::Lista::Cualidades : consejo::Lista::Intereses, respuestas,
                                cualidades ? enlace::PerfilesCua : enlace::PerfilesInt, n);
  const consejo::Ranking r = consejo::RankingCuestionario(scores);
  enlace::Lista60& result = cualidades ? enlace::ResultCua : enlace::ResultInt;
  for (std::size_t i = 0; i < r.filas.size(); ++i) result[i + 1] = r.filas[i];
  FilaArea = r.FilaArea;

  // The heading names the scored list with the same UI texts the report uses for its blocks.
  PanelResCon->SetCaption(UI[286].str() + "    " + UI[cualidades ? 279 : 280].str());
  PanelResCon->Show();
  Listint->Hide();
  ListCua->Hide();
  LlenaGrid(r.filas, 55);
  PanelListCon->Hide();
  panelRollo(PanelListCon, 1);
}

void TFormCon::ListResulDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  platform::Canvas& c = ListResul->Canvas();
  c.FillRect(Rect);
  const std::string texto = ListResul->Cells(ACol, ARow);
  if (ACol == 0) {
    const std::size_t r = static_cast<std::size_t>(ARow);
    // The icon is drawn only when the image list exists and the row has an area. Row text starts
    // 35 pixels in, to the right of the icon's place.
    if (form0 && form0->ImageListIconos && r < FilaArea.size())
      form0->ImageListIconos->Draw(c, Rect.Left, Rect.Top, consejo::AreaIcon(FilaArea[r]));
    c.TextOut(Rect.Left + 35, Rect.Top + 6, texto);
  } else {
    c.TextOut(Rect.Left + 5, Rect.Top + 6, texto);
  }
}

void TFormCon::ListResulMouseMove(Component*, TShiftState, int, int Y) {
  // The note follows the pointer, 80 pixels below the point inside the grid.
  LabelAviso->SetTop(ListResul->Top() + Y + 80);
  LabelAviso->Show();
  LabelAviso->BringToFront();
}

void TFormCon::OcultaAviso(Component*, TShiftState, int, int) { LabelAviso->Hide(); }

void TFormCon::ListResulDblClick(Component*) {
  const int fila = ListResul->Row();
  // Rows with no area are ignored, such as the grid's single empty row.
  if (fila < 0 || fila >= static_cast<int>(FilaArea.size())) return;
  const std::vector<std::string> lineas = consejo::EstudiosArea(FilaArea[static_cast<std::size_t>(fila)]);
  // The shared table takes at most kMaxLista lines, 1-based. The list box gets every line.
  for (std::size_t i = 0; i < lineas.size() && i < enlace::kMaxLista; ++i) enlace::ListaResultados[i + 1] = lineas[i];
  ListCarreras->Items.Clear();
  for (const std::string& l : lineas) ListCarreras->Items.Add(l);
  PanelResul->Show();
  PanelResul->BringToFront();
  VerResul->Hide();
}

void TFormCon::BotCerrarClick(Component*) { PanelResul->Hide(); }

// Returns to the ticks of the current list. The list is not refilled, so they are still there.
void TFormCon::revisaClick(Component*) {
  PanelListCon->Show();
  for (Control* c : std::initializer_list<Control*>{revisa, PanelResCon, acabarCua, ListResul, PanelResul}) c->Hide();
  VerResul->Show();
  (ModoCualidades ? ListCua : Listint)->Show();
}

void TFormCon::acabarCuaClick(Component*) {
  for (Button* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon}) b->Show();
  for (Control* c : std::initializer_list<Control*>{revisa, VerResul, ListResul, PanelResCon, acabarCua, PanelResul,
                                                    ImpResul, grabar})
    c->Hide();
}

// ---------------------------------------------------------------- report

void TFormCon::ImpResulClick(Component*) {
  // Clearing ModoGrabarInforme sends BuildInforme down its printing path.
  ModoGrabarInforme = false;
  InformeCancelado = false;
  // The help that says the report went to the printer follows only a job
  // that did: a printing error goes on to its message, and the mean view
  // comes back with its help, its grid shown again if a save had hidden it.
  try {
    // A cancelled name or print dialog only sets the flag. The exception path shows the grid
    // again, puts help 8 back and rethrows.
    BuildInforme(InformeCancelado);
  } catch (...) {
    ListResul->Show();
    ShowAyuda(8);
    throw;
  }
  if (!InformeCancelado) ShowAyuda(17);
}

void TFormCon::grabarClick(Component*) {
  // In saving mode BuildInforme puts both listings into the buffer and prints nothing. The file is
  // written only after the report was built and the save dialog accepted.
  ModoGrabarInforme = true;
  InformeCancelado = false;
  BuildInforme(InformeCancelado);
  if (InformeCancelado) return;
  save.DefaultExt = "TXT";
  // The proposed name is the pupil's name without slashes, control characters or outer blanks.
  save.FileName = consejo::NombreFichero(AlumnoInforme.str());
  save.OverwritePrompt = true;
  // A cancelled save dialog writes nothing and leaves the grid shown.
  if (save.Execute()) {
    ListResul->Hide();
    // The help that says the report was saved follows only a file really
    // written: a file that cannot be written raises its error, and the mean
    // view's help and grid come back.
    try {
      SaveInformeText(save.FileName);
    } catch (...) {
      ListResul->Show();
      ShowAyuda(8);
      throw;
    }
    ShowAyuda(19);
  }
}

void TFormCon::BuildInforme(bool& cancelled) {
  // The pupil's name before every report, the last one offered again.
  if (!aviso::PedirNombre(AlumnoInforme, {.proponeGuardado = true})) {
    cancelled = true;
    return;
  }

  const int n = consejo::AreasCuestionario();
  enlace::PonTituloImp(enlace::ImpBuffer, consejo::TituloInforme(AlumnoInforme.str()));
  consejo::CargaBuffer(consejo::PrimeraParte(Filas(enlace::ResultCua, n), Filas(enlace::ResultInt, n), filasMedia_), 1);

  if (!ModoGrabarInforme) {
    // Cancelling the print dialog stops here. The first listing stays in the buffer, and the
    // second listing is never built.
    if (!impri.Execute()) {
      cancelled = true;
      return;
    }
    enlace::PrintListing(enlace::ImpBuffer, enlace::ListaCount, true, 12);
  }

  // The studies of the three best areas of the mean view: printed as a
  // listing of their own, its first line the title; saved after the first.
  std::vector<int> mejores(FilaArea.begin(), FilaArea.begin() + std::min<std::size_t>(3, FilaArea.size()));
  std::vector<consejo::LineaInforme> segunda = consejo::SegundaParte(mejores);
  if (ModoGrabarInforme) {
    // Saving appends the second listing right after the first, so the file holds both. Each
    // CargaBuffer call restarts the bold list.
    consejo::CargaBuffer(segunda, enlace::ListaCount + 1);
    // No listing is printed from these lines: the next one starts plain.
    enlace::ImpNegritas[0] = 0;
    return;
  }
  enlace::PonTituloImp(enlace::ImpBuffer, segunda.front().texto);
  segunda.erase(segunda.begin());
  consejo::CargaBuffer(segunda, 1);
  // No leaves the second listing in the buffer unprinted.
  if (MessageBox(UI[274].str() + " ??", "", TMsgButtons::mbYesNo, TMsgIcon::Question) == mrYes)
    enlace::PrintListing3Col(enlace::ImpBuffer, enlace::ListaCount, false);
}

void TFormCon::SaveInformeText(const std::string& fileName) {
  GuardarFichero(fileName, consejo::TextoGuardado(enlace::ImpBuffer, enlace::ListaCount));
}

// ------------------------------------------------------------------ help

void TFormCon::FillAyudaLineas(int topic) { ayuda_->Muestra(TemaAyuda(topic)); }

void TFormCon::ShowAyuda(int topic) { FillAyudaLineas(topic); }

// Each timer tick advances the help sequence.
void TFormCon::TimerAyudaTimer(Component*) { ayuda_->Tick(); }
