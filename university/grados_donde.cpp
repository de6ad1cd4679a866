// Where to study in Form1: the region map and the region list (a region's
// universities, the double-degree list, the other studies), a university's
// degrees, the double degrees of a degree, the masters page, the web links and
// the listings these views print.
#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "university/grados.h"
#include "university/grados_dobles.h"
#include "university/grados_regiones.h"

using namespace platform;
using enlace::UI;

namespace {

constexpr TColor kMarino = 0x800000;
constexpr TColor kRojo = 0x0000FF;

// An empty address opens nothing.
void AbreWeb(const std::string& url) {
  if (!url.empty()) ShellOpen(url);
}

// A row outside the table gives 0, which callers treat as a row naming no university or degree.
int Valor(const std::vector<int>& tabla, int fila) {
  return (fila >= 0 && fila < static_cast<int>(tabla.size())) ? tabla[static_cast<std::size_t>(fila)] : 0;
}

}  // namespace

// ------------------------------------------------------- the region map

void TForm1::BotMenuUniClick(Component*) {
  // Setting ModoUnisRegion makes mapaClick list the region's universities, and ListComunidadClick
  // then routes rows to MuestraUniversidad.
  enlace::AbrirGradoFlag = false;
  ModoGrados = ModoOtrosEstudios = ModoArtesPlasticas = ModoDobles = false;
  enlace::VistaCatalogoGS = false;
  ModoUnisRegion = true;
  PanelMenu->Hide();
  PanelMenu2->Hide();
  PanelSelTit->SetCaption(UI[503]);
  for (Control* c : std::initializer_list<Control*>{PanelEstrellas, PanelSel, PanelSelTit, BotRetroceder}) c->Show();
  ListSel->SetCursor(TCursor::crHandPoint);
}

void TForm1::mapaClick(int region) {
  // Region numbers outside 1..kRegiones are ignored.
  if (region < 1 || region > enlace::kRegiones) return;
  ComunidadSel = region;
  PanelMapa->Hide();
  // In the catalogue view the choice is only recorded in ComunidadSel.
  if (enlace::VistaCatalogoGS) return;
  if (ModoArtesPlasticas) {
    PanelSelTit->SetCaption(grados::NombreRegion(region));
    LlenaListSel(grados::EscuelasDeRegion(LineasArte, region), TCursor::crHandPoint);
    return;
  }
  // The second argument is true only when ModoDobles is set and ModoUnisRegion is not.
  const std::vector<grados::FilaRegion> filas = grados::FilasRegion(region, ModoDobles && !ModoUnisRegion);
  // An empty result outside the universities view changes the region list only through the
  // double-degree message in ListSel; otherwise nothing changes.
  if (filas.empty() && !ModoUnisRegion) {
    if (ModoDobles) {
      ListSel->Show();
      ListSel->Clear();
      ListSel->Items.Add(UI[292].str());
    }
    return;
  }
  ListComunidad->Items.BeginUpdate();
  ListComunidad->Clear();
  // FilaUniversidad runs parallel to ListComunidad: row k opens university FilaUniversidad[k].
  FilaUniversidad.clear();
  for (const grados::FilaRegion& f : filas) {
    ListComunidad->Items.Add(f.texto);
    FilaUniversidad.push_back(f.universidad);
  }
  // The row that says the region has none opens nothing.
  if (filas.empty()) {
    ListComunidad->Items.Add(UI[292].str());
    FilaUniversidad.push_back(0);
  }
  ListComunidad->Items.EndUpdate();
  ListComunidad->Show();
  PanelEstrellas->Hide();
}

// ------------------------------------------------------ the region list

void TForm1::ListComunidadClick(Component*) {
  const int fila = ListComunidad->ItemIndex();
  if (fila < 0) {
    ModoImprimirLista = false;
    return;
  }
  if (ModoArtesPlasticas) {
    // The row index is the speciality number, because EspecialidadesArte lists specialities 0..16
    // in order.
    GradoSel = fila;
    PanelSelTit->SetCaption(enlace::TrimRightSpaces(ListComunidad->Items.Get(fila)));
    const std::vector<std::string> lineas = grados::EscuelasDeEspecialidad(LineasArte, fila);
    if (lineas.empty()) ListSel->Clear();
    else LlenaListSel(lineas, TCursor::crHandPoint);
    return;
  }
  // The tests run in this order because several mode flags can be set together. Plastic arts is
  // checked first, then universities together with degrees, then universities alone.
  if (ModoUnisRegion && ModoGrados) {
    MuestraBotonesGrado();
    PanelSelTit->SetCaption(ListComunidad->Items.Get(fila));
    BotUniClick(ListComunidad);
    return;
  }
  if (ModoUnisRegion) {
    MuestraUniversidad(fila);
    return;
  }
  if (ModoOtrosEstudios) {
    ModoImprimirLista = false;
    AccionOtrosEstudios(fila);
    return;
  }
  BotImprimir->Show();
  if (ModoDobles && ModoGrados) MuestraDoblesDeGrado(fila);
  ModoImprimirLista = false;
}

void TForm1::MuestraUniversidad(int fila) {
  // A row that maps to no university does nothing.
  const int u = Valor(FilaUniversidad, fila);
  if (u == 0) return;
  const grados::GridUniversidad grid = grados::ConstruyeGridUniversidad(u);
  // FilaTitulo is cleared so rows of the previously shown university do not remain. Degrees beyond
  // kMaxFilaTitulo are dropped.
  enlace::FilaTitulo.fill(0);
  const int n = std::min<int>(static_cast<int>(grid.grados.size()), enlace::kMaxFilaTitulo);
  for (int i = 1; i <= n; ++i) enlace::FilaTitulo[i] = grid.grados[static_cast<std::size_t>(i - 1)];
  BotIntUni->Show();
  UniversidadSel = u;
  PanelSelTit->SetCaption(Trim(ListComunidad->Items.Get(fila)));
  PanelSelTit->Show();
  ListSel->Hide();
  GridNotas->Show();
  // The grid keeps at least one row even when the university has none.
  GridNotas->SetRowCount(std::max<int>(1, static_cast<int>(grid.filas.size())));
  GridNotas->SetTopRow(0);
  GridNotas->SetNoSelection(true);
  panelRollo(PanelSel, 0);
  GridNotas->ClearCells();
  for (std::size_t i = 0; i < grid.filas.size(); ++i) {
    GridNotas->SetCell(0, static_cast<int>(i), grid.filas[i].col0);
    GridNotas->SetCell(1, static_cast<int>(i), grid.filas[i].col1);
  }
  panelRollo(PanelSel, 1);
  BotImprimir->Show();
}

void TForm1::MuestraDoblesDeGrado(int fila) {
  const int g = Valor(FilaGradoDobles, fila);
  // The print request is read and cleared before the heading check, so a click on a heading also
  // resets it. BotImprimirClick sets it and then reaches this method through ListComunidadClick.
  const bool imprimir = ModoImprimirLista;
  ModoImprimirLista = false;
  // A branch heading names no degree.
  if (g == 0) return;
  if (imprimir) {
    const int n = grados::PonEnImpBuffer(grados::ListadoDoblesDeGrado(g));
    if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, n, false, 10);
    enlace::ModoImprimir = false;
    return;
  }
  panelRollo(PanelSel, 0);
  PanelSelTit->SetCaption(UI[242]);
  PanelSelTit->Show();
  ListSel->Hide();
  listSel2->Show();
  listSel2->Clear();
  listSel2->Font.Size = 9;
  TextAttributes& a = listSel2->SelAttributes();
  a.SetSize(9);
  for (const grados::LineaDoble& l : grados::LineasDoblesDeGrado(g)) {
    // Headings get red text and no bullet, and degree pairs get navy text with a bullet. Numbering
    // is reset after the loop so later text is not bulleted.
    a.SetColor(l.cabecera ? kRojo : kMarino);
    listSel2->ParagraphNumbering = l.cabecera ? TNumberingStyle::nsNone : TNumberingStyle::nsBullet;
    listSel2->AddLine(l.texto);
  }
  listSel2->ParagraphNumbering = TNumberingStyle::nsNone;
  panelRollo(PanelSel, 1);
  listSel2->ScrollToTop();
}

void TForm1::AccionOtrosEstudios(int fila) {
  const std::string texto = ListComunidad->Items.Get(fila);
  // A heading or a link leaves the study on show as it is, with its print
  // button: the link opens in the browser over it.
  switch (grados::AccionFilaOtros(fila, texto)) {
    case grados::AccionOtros::Nada: break;
    case grados::AccionOtros::BuscadorMinisterio: AbreWeb(grados::UrlBuscadorCentros()); break;
    case grados::AccionOtros::CursosFormacion: AbreWeb(grados::UrlCursosFormacion()); break;
    case grados::AccionOtros::CentrosNoReglados: AbreWeb(grados::UrlCentrosNoReglados()); break;
    case grados::AccionOtros::Texto:
      PanelSelTit->SetCaption(Trim(texto));
      ListSel->Show();
      // ListComunidad rows 0..n-1 hold OtrosNames[1..n], so row 0 is study 1.
      GradoSel = fila + 1;
      BotImprimir->Show();
      MostrarOtroEstudio(false);
      break;
  }
}

void TForm1::MostrarOtroEstudio(bool imprimir) {
  if (imprimir) {
    const int n = grados::PonEnImpBuffer(grados::ListadoOtroEstudio(GradoSel));
    if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, n, true, 10);
    return;
  }
  // ListSel's current cursor is passed back so the fill does not change it.
  LlenaListSel(grados::TextoOtroEstudio(GradoSel), ListSel->Cursor());
}

// Shows ListSel and replaces its items with the given lines, bracketed by panelRollo calls on
// PanelSel. The cursor is applied last.
void TForm1::LlenaListSel(const std::vector<std::string>& lineas, TCursor cursor) {
  ListSel->Show();
  panelRollo(PanelSel, 0);
  ListSel->Items.BeginUpdate();
  ListSel->Clear();
  for (const std::string& l : lineas) ListSel->Items.Add(l);
  ListSel->Items.EndUpdate();
  panelRollo(PanelSel, 1);
  ListSel->SetCursor(cursor);
}

void TForm1::ListComunidadDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  platform::Canvas& c = ListComunidad->Canvas();
  const std::string texto = ListComunidad->Items.Get(Index);
  // Lines starting with "-" are headings, drawn white on coral with no icon.
  if (!texto.empty() && texto[0] == '-') {
    c.Brush.Color = enlace::Paleta.ColorCoral;
    c.Font.Color = clWhite;
    c.FillRect(Rect);
    c.TextOut(Rect.Left, Rect.Top, texto);
    return;
  }
  c.FillRect(Rect);
  int icono = -1;
  if (ModoUnisRegion) icono = 5;
  else if (ModoDobles) icono = 3;
  else if (ModoOtrosEstudios && texto.rfind("   ", 0) != 0) icono = 3;
  if (icono < 0) {
    c.TextOut(Rect.Left, Rect.Top, texto);
    return;
  }
  // The icon is drawn 2 px in and the text starts 20 px in to clear it.
  ImageList1->Draw(c, Rect.Left + 2, Rect.Top, icono);
  c.TextOut(Rect.Left + 20, Rect.Top, texto);
}

// ------------------------------------------------------ web and printing

void TForm1::BotIntUniMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  AbreWeb(grados::UrlUniversidad(UniversidadSel));
}

void TForm1::BotImprimirClick(Component*) {
  // The masters page prints whatever row is selected.
  if (ModoMasters) {
    if (impri->Execute()) enlace::PrintRichText(*RichSalidas, "Master");
    return;
  }
  const int fila = ListComunidad->ItemIndex();
  if (ModoDobles) {
    // Double degrees print through ListComunidadClick with ModoImprimirLista set, so
    // MuestraDoblesDeGrado takes its print path for the selected row.
    ModoImprimirLista = true;
    ListComunidadClick(BotImprimir);
    return;
  }
  if (ModoOtrosEstudios) {
    // The study on show, whatever row a link or a heading left selected.
    MostrarOtroEstudio(true);
    return;
  }
  if (fila < 0) return;
  const int u = Valor(FilaUniversidad, fila);
  if (u == 0) return;
  std::vector<grados::FilaNotas> filas;
  // The grid cells are read back from the screen, so the printout matches the view.
  for (int r = 0; r < GridNotas->RowCount(); ++r) filas.push_back({GridNotas->Cells(0, r), GridNotas->Cells(1, r)});
  const int n = grados::PonEnImpBuffer(grados::ListadoUniversidad(u, filas));
  if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, n, true, 10);
  enlace::ModoImprimir = false;
}

// ------------------------------------------- the double-degree list

void TForm1::BotMenuDoblesClick(Component*) {
  PanelMenu2->Hide();
  ModoDobles = true;
  ModoOtrosEstudios = ModoArtesPlasticas = false;
  enlace::VistaCatalogoGS = false;
  PanelMenu->Hide();
  PanelSelTit->SetCaption(UI[242]);
  for (Control* c : std::initializer_list<Control*>{PanelSelTit, PanelSel, BotRetroceder}) c->Show();
  ListComunidad->Items.BeginUpdate();
  ListComunidad->Clear();
  // FilaGradoDobles runs parallel to the rows, with 0 on branch headings.
  FilaGradoDobles.clear();
  for (const grados::FilaListaDobles& f : grados::FilasListaDobles()) {
    ListComunidad->Items.Add(f.texto);
    FilaGradoDobles.push_back(f.grado);
  }
  ListComunidad->Items.EndUpdate();
  ListComunidad->Show();
  // ListComunidadClick sends a row to MuestraDoblesDeGrado only while both ModoDobles and
  // ModoGrados are set.
  ModoGrados = true;
}

// --------------------------------------------------------- masters page

void TForm1::BotMasterClick(Component*) {
  ModoMasters = true;
  PanelMenu->Hide();
  PanelMenu2->Hide();
  for (Control* c : std::initializer_list<Control*>{PanelSel, LabelMaster, LabelMaster2}) c->Show();
  // A click on the link opens it: the hint only says where.
  LabelMaster2->Hint = UI[174];
  PanelSelTit->SetCaption(UI[551]);
  PanelSelTit->Show();
  // RichSalidas starts 5 px under LabelMaster2 and reaches down to 8 px above the bottom of
  // PanelSel.
  RichSalidas->SetTop(LabelMaster2->Top() + LabelMaster2->Height() + 5);
  RichSalidas->SetHeight(PanelSel->Height() - RichSalidas->Top() - 8);
  RichSalidas->Show();
  RichSalidas->SetFocus();
  // A missing file raises here: its message is shown and the page stays empty.
  const std::vector<std::string> lineas = grados::LeeMaster();
  RichSalidas->Clear();
  RichSalidas->Font.Size = 9;
  RichSalidas->Font.Color = clBlack;
  TextAttributes& a = RichSalidas->SelAttributes();
  a.SetSize(9);
  for (const grados::ParrafoMaster& p : grados::ParrafosMaster(lineas)) {
    a.SetColor(p.color);
    // Weight and colour are set on the selection attributes before each line is added, so every
    // paragraph gets its own style.
    a.SetStyle(p.negrita ? fsBold : 0);
    RichSalidas->ParagraphNumbering = p.vineta ? TNumberingStyle::nsBullet : TNumberingStyle::nsNone;
    RichSalidas->AddLine(p.texto);
  }
  RichSalidas->ParagraphNumbering = TNumberingStyle::nsNone;
  RichSalidas->ScrollToTop();
  BotRetroceder->Show();
  BotImprimir->Show();
}

void TForm1::LabelMaster2MouseUp(Component*, TMouseButton, TShiftState, int, int) {
  AbreWeb(grados::UrlRegistroTitulos());
}

// -------------------------------------------------------- other studies

void TForm1::BotMenuDeporClick(Component*) {
  ModoOtrosEstudios = true;
  ModoArtesPlasticas = ModoGrados = ModoDobles = false;
  PanelMenu->Hide();
  for (Control* c : std::initializer_list<Control*>{ListSel, PanelSel, PanelSelTit}) c->Show();
  ListComunidad->Items.BeginUpdate();
  ListComunidad->Clear();
  // The count is clamped to OtrosNames' capacity, and rows 0..n-1 take entries 1..n.
  const int n = std::clamp(enlace::OtrosCount, 0, enlace::kMaxLista);
  for (int i = 1; i <= n; ++i) ListComunidad->Items.Add(enlace::OtrosNames[i].str());
  ListComunidad->Items.EndUpdate();
  ListComunidad->Show();
  BotRetroceder->Show();
}

void TForm1::botinfo2Click(Component*) { AbreWeb(grados::UrlWebUniversidades()); }

void TForm1::botinfo3Click(Component*) { AbreWeb(grados::UrlWebBecas()); }
