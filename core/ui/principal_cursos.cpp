// The specialisation-courses panel of the main menu window: the courses of
// "cursespe" in two owner-drawn grids, each description opening the course's
// web page.
#include <algorithm>

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/cursos_espe.h"
#include "core/ui/principal.h"
#include "core/ui/principal_imagenes.h"
#include "core/ui/principal_textos.h"
#include "platform/application.h"
#include "platform/shell.h"

using namespace principal;
using platform::Component;

namespace {

// Fill colour of the header row, whose text is drawn in white bold.
constexpr platform::TColor kCabecera = 0x000080;
// Font colour of the course descriptions in column 1.
constexpr platform::TColor kDescripcion = 0xFF0000;

// superior selects the GS tables, shown in reja, and false selects the GM tables, shown in reja2.
const TablaCursos& Cursos(bool superior) { return superior ? CursosGS : CursosGM; }
int CursosCount(bool superior) { return superior ? CursosGSCount : CursosGMCount; }
const FamiliasCursos& Familias(bool superior) { return superior ? FamiliaCursoGS : FamiliaCursoGM; }

}  // namespace

// Lays the panel out at a fixed 1024 x 720, paints its frame, and styles the labels and both
// grids. It then reloads the course tables and refills the grids. CargarCursos must come before
// ButDondeClick, which reads the tables it fills.
void Tform0::LabelCurEspClick(Component*) {
  const enlace::TPaleta& p = enlace::Paleta;
  PanelEspeG->Show();
  PanelEspeG->SetAlign(platform::TAlign::alClient);
  PanelEspeG->BringToFront();
  TilArr->SetBounds(0, 0, 1024, 50);
  // Alignment is dropped before SetBounds so that the explicit positions and sizes stick. The
  // right tile's left edge is 1024 minus its width, so a width of 40 gives 984.
  TilIzq->SetAlign(platform::TAlign::alNone);
  TilDer->SetAlign(platform::TAlign::alNone);
  TilIzq->SetBounds(0, TilIzq->Top(), TilIzq->Width(), 720);
  TilDer->SetBounds(1024 - TilDer->Width(), TilDer->Top(), TilDer->Width(), 720);
  degradeini->SetAlign(platform::TAlign::alNone);
  degradeini->SetBounds(0, degradeini->Top(), 1024, 720);
  marco::PintaMarco({degradeini, TilArr, TilIzq, TilDer});

  for (platform::RxLabel* l : {RxLabelEspe, RxLabelAno}) {
    l->Font.Size = 15;
    l->Font.Color = p.ColorEtiqueta;
    l->SetColor(p.ColorResalte);
  }
  RxLabelAno->SetCaption(enlace::TrimRightSpaces(enlace::NombreCentro) + " - " + kCurso);
  RxLabelEspe->SetCaption(enlace::UI[572].str());
  ButtonRetroEspe->SetCaption(enlace::UI[82].str());
  panelsel->SetColor(p.ColorFondo);
  for (platform::StringGrid* g : {reja, reja2}) {
    g->Font.Name = "Arial";
    g->Font.Size = 10;
    g->Font.Style = 0;
    g->SetColor(p.ColorLista);
  }

  // Read at every opening; a file that cannot be read leaves the grids as
  // they were (the error is shown by the handler's guard).
  CargarCursos(enlace::DataDir + enlace::LangSuffix + "cursespe");
  ButDondeClick(this);
}

// Row 0 is a fixed header, and rows 1..count hold courses read from table entries 1..count. For
// example, count 12 gives 13 rows. textoNivel is the UI text shown after text 175 in the header of
// column 1.
void Tform0::LlenarReja(platform::StringGrid& g, int count, int textoNivel) {
  g.Show();
  g.SetNoSelection(true);
  g.SetColCount(2);
  g.SetFixedCols(0);
  g.SetRowCount(count + 1);
  g.SetFixedRows(1);
  g.SetColWidth(0, 250);
  g.SetColWidth(1, 450);
  g.SetDefaultRowHeight(30);
  g.ClearCells();
  g.SetCell(0, 0, enlace::UI[583].str());
  g.SetCell(1, 0, enlace::UI[175] + "   -   " + enlace::UI[static_cast<std::size_t>(textoNivel)]);
  // The table is chosen by the grid's identity, not by a parameter, so any grid other than reja is
  // filled from the GM table.
  const bool superior = &g == reja;
  for (int r = 1; r <= count; ++r) {
    const Curso& c = Cursos(superior)[static_cast<std::size_t>(r)];
    g.SetCell(0, r, c.nombre);
    g.SetCell(1, r, c.descripcion);
  }
}

void Tform0::ButDondeClick(Component*) {
  panelsel->Show();
  // Shows reja with the GS courses and reja2 with the GM courses. Their counts set the row counts.
  LlenarReja(*reja, CursosGSCount, 47);
  LlenarReja(*reja2, CursosGMCount, 113);
}

// Selected or fixed cells first get the list colour with black text, and the header row then
// overrides that. In course rows, column 0 shows the family icon with the name 40 pixels in, and
// column 1 shows the bullet with the description 25 pixels in.
void Tform0::DibujarCelda(platform::StringGrid& g, int ACol, int ARow, platform::TRect r,
                          platform::TGridDrawState State, bool superior) {
  platform::Canvas& c = g.Canvas();
  if (State & (platform::gdSelected | platform::gdFixed)) {
    c.Brush.Color = enlace::Paleta.ColorLista;
    c.Font.Color = platform::clBlack;
  }
  if (ARow == 0) {
    c.Brush.Color = kCabecera;
    c.Font.Color = platform::clWhite;
    c.Font.Style = platform::fsBold;
    c.FillRect(r);
    c.TextOut(r.Left + 5, r.Top + 10, g.Cells(ACol, ARow));
    return;
  }
  c.FillRect(r);
  if (ACol == 0) {
    // The row is clamped to 0..kMaxLineasCursos before it indexes the family table. A row past
    // that bound reads the last entry.
    const int familia = Familias(superior)[static_cast<std::size_t>(std::clamp(ARow, 0, kMaxLineasCursos))];
    // The icon map covers the 26 families; any other number gets no icon.
    if (familia >= 1 && familia <= enlace::kFamilias)
      ImageListIconos->Draw(c, r.Left, r.Top + 3, enlace::FamiliaIcon(familia));
    // A clear brush keeps the text from painting its background over the icon just drawn.
    c.Brush.Style = platform::TBrushStyle::bsClear;
    c.TextOut(r.Left + 40, r.Top + 10, g.Cells(ACol, ARow));
  } else {
    IconosCursos->Draw(c, r.Left, r.Top + 10, kIconoVineta);
    c.Brush.Style = platform::TBrushStyle::bsClear;
    c.Font.Style = platform::fsBold;
    c.Font.Color = kDescripcion;
    c.TextOut(r.Left + 25, r.Top + 10, g.Cells(ACol, ARow));
  }
}

void Tform0::rejaDrawCell(Component*, int ACol, int ARow, platform::TRect Rect, platform::TGridDrawState State) {
  DibujarCelda(*reja, ACol, ARow, Rect, State, true);
}
void Tform0::reja2DrawCell(Component*, int ACol, int ARow, platform::TRect Rect, platform::TGridDrawState State) {
  DibujarCelda(*reja2, ACol, ARow, Rect, State, false);
}

// Outside any cell, or over the header row, only the hint is cancelled. Otherwise CursoDeCelda
// maps the cell to a course number, where 0 means none. A course gets its address as the hint and
// a hand cursor.
void Tform0::MoverSobreReja(platform::StringGrid& g, int X, int Y, bool superior) {
  int col = -1, row = -1;
  g.MouseToCell(X, Y, col, row);
  if (col < 0 || row < 1) {
    platform::Application::CancelHint();
    return;
  }
  // The hint and cursor are reset before the check, so moving from a course cell to a non-course
  // cell drops the old hint and the hand cursor.
  g.ShowHint = false;
  g.SetCursor(platform::TCursor::crDefault);
  if (const int r = CursoDeCelda(col, row, CursosCount(superior))) {
    g.Hint = HintCurso(Cursos(superior)[static_cast<std::size_t>(r)].direccion);
    g.ShowHint = true;
    g.SetCursor(platform::TCursor::crHandPoint);
  }
}

void Tform0::rejaMouseMove(Component*, platform::TShiftState, int X, int Y) { MoverSobreReja(*reja, X, Y, true); }
void Tform0::reja2MouseMove(Component*, platform::TShiftState, int X, int Y) { MoverSobreReja(*reja2, X, Y, false); }

// Uses the same cell-to-course mapping as the hover, on mouse up. Here the column and row go to
// CursoDeCelda unchecked, and a result of 0 does nothing.
void Tform0::SoltarSobreReja(platform::StringGrid& g, int X, int Y, bool superior) {
  int col = -1, row = -1;
  g.MouseToCell(X, Y, col, row);
  const int r = CursoDeCelda(col, row, CursosCount(superior));
  if (!r) return;
  // Only web pages are opened; any other address is left alone.
  const std::string& direccion = Cursos(superior)[static_cast<std::size_t>(r)].direccion;
  if (EsDireccionWeb(direccion)) platform::ShellOpen(direccion);
}

void Tform0::rejaMouseUp(Component*, platform::TMouseButton, platform::TShiftState, int X, int Y) {
  SoltarSobreReja(*reja, X, Y, true);
}
void Tform0::reja2MouseUp(Component*, platform::TMouseButton, platform::TShiftState, int X, int Y) {
  SoltarSobreReja(*reja2, X, Y, false);
}

// The grids keep their content; the next opening reloads and refills them.
void Tform0::ButtonRetroEspeClick(Component*) { PanelEspeG->Hide(); }
