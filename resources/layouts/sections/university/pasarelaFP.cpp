// The layout of Form6: the cut-off page with its three threshold buttons and
// two grids, and the weighting page with the list of documents.
#include "university/pasarelaFP.h"

#include "core/compartido/disposicion.h"

using namespace platform;

using disposicion::Nuevo;

namespace {

// Rejilla builds the two grids of the cut-off page. Each has two columns and ten rows, none of
// them fixed, in rows 18 pixels high. The column widths are 340 + 70 = 410, inside the 440-pixel
// grids it is given. Selection covers a whole row, and the grid uses its own Courier New font
// rather than the parent's. The grid is created hidden, so it stays out of sight until something
// shows it.
StringGrid* Rejilla(Control* padre, const char* nombre, int x, int y, int w, int h) {
  auto* g = Nuevo<StringGrid>(padre, nombre, x, y, w, h);
  g->SetColCount(2);
  g->SetRowCount(10);
  g->SetFixedCols(0);
  g->SetFixedRows(0);
  g->SetDefaultRowHeight(18);
  g->SetColWidth(0, 340);
  g->SetColWidth(1, 70);
  g->RowSelect = true;
  g->Font = platform::Font{"Courier New", 9, clBlack, 0};
  g->ParentFont = false;
  g->Hide();
  return g;
}

// A transparent label, so the page's background picture shows through. The colour is maroon unless
// the caller passes black for running text or navy for headings and totals.
Label* Rotulo(Control* padre, const char* nombre, int x, int y, int w, int h, TColor color = clMaroon) {
  auto* l = Nuevo<Label>(padre, nombre, x, y, w, h);
  l->Font.Color = color;
  l->SetTransparent(true);
  return l;
}

}  // namespace

TForm6::TForm6() : TVentanaSeccion(navegacion::Destino::NotasCorte, Cierre::Propio, Fondo::Fondo) {
  Name = "Form6";

  // ------------------------------------------------------- cut-off page
  PanelCorte = Nuevo<Panel>(this, "PanelCorte", 0, 0, 1024, 720);
  PanelCorte->SetBevelOuter(TBevelCut::bvNone);
  // The background picture has exactly the panel's 1024 x 720, so it covers the whole cut-off
  // page.
  Imagecorte = Nuevo<Image>(PanelCorte, "Imagecorte", 0, 0, 1024, 720);

  LabelCorteSelecti = Rotulo(PanelCorte, "LabelCorteSelecti", 40, 20, 940, 24);
  LabelCorte1 = Rotulo(PanelCorte, "LabelCorte1", 40, 60, 940, 40, clBlack);
  LabelCorte1->SetWordWrap(true);
  // The three threshold buttons are 200 pixels wide and sit at x 40, 260 and 480, which leaves
  // 20-pixel gaps between them.
  Buttoncorte6 = Nuevo<Button>(PanelCorte, "Buttoncorte6", 40, 110, 200, 32);
  Buttoncorte7 = Nuevo<Button>(PanelCorte, "Buttoncorte7", 260, 110, 200, 32);
  ButtonCorte8 = Nuevo<Button>(PanelCorte, "ButtonCorte8", 480, 110, 200, 32);
  LabelMasde = Rotulo(PanelCorte, "LabelMasde", 40, 158, 340, 20, clNavy);
  // LabelTotal starts at x 380, where LabelMasde (40 + 340) ends, so the two read as one line at y
  // 158.
  LabelTotal = Rotulo(PanelCorte, "LabelTotal", 380, 158, 100, 20, clNavy);
  // This label sits at y 630, just under the grids, which end at 180 + 440 = 620.
  LabelCorte2 = Rotulo(PanelCorte, "LabelCorte2", 40, 630, 440, 40, clBlack);
  LabelCorte2->SetWordWrap(true);
  LabelCorte3 = Rotulo(PanelCorte, "LabelCorte3", 520, 158, 440, 20, clNavy);
  // The two grids stand side by side at x 40–480 and 520–960 and share the 180–620 band. Both
  // start hidden.
  L = Rejilla(PanelCorte, "L", 40, 180, 440, 440);
  listcalc = Rejilla(PanelCorte, "listcalc", 520, 180, 440, 440);
  BotCerrar3 = Nuevo<Button>(PanelCorte, "BotCerrar3", 860, 660, 120, 32);

  // ----------------------------------------------------- weighting page
  PanelPonderacion = Nuevo<Panel>(this, "PanelPonderacion", 0, 0, 1024, 720);
  PanelPonderacion->SetBevelOuter(TBevelCut::bvNone);
  ImagePonderacion = Nuevo<Image>(PanelPonderacion, "ImagePonderacion", 0, 0, 1024, 720);
  // Horizontally centred: 211 + 601 = 812, which leaves 211 pixels on the left and 212 on the
  // right of the 1024-pixel window.
  PanelPonderacion2 = Nuevo<Panel>(PanelPonderacion, "PanelPonderacion2", 211, 90, 601, 503);
  PanelPonderacion2->SetColor(0xFFFAF0);
  PanelPonderacion2->SetBevelOuter(TBevelCut::bvRaised);
  LabelPondera1 = Rotulo(PanelPonderacion2, "LabelPondera1", 20, 14, 560, 40, clBlack);
  LabelPondera1->SetWordWrap(true);
  LabelUni2 = Rotulo(PanelPonderacion2, "LabelUni2", 20, 62, 60, 20, clNavy);
  // This is the only label given fixed text in this layout.
  LabelUni2->SetCaption("PDFs");
  LabelUnis = Rotulo(PanelPonderacion2, "LabelUnis", 90, 62, 490, 20, clNavy);
  ListUnis = Nuevo<ListBox>(PanelPonderacion2, "ListUnis", 20, 86, 560, 360);
  ListUnis->SetCursor(TCursor::crHandPoint);
  // The button's right edge, 460 + 120 = 580, lines up with the list's (20 + 560), and its top
  // sits 12 pixels below the list's bottom at 86 + 360 = 446.
  Botcerrar4 = Nuevo<Button>(PanelPonderacion2, "Botcerrar4", 460, 458, 120, 32);

  // Handlers are bound only after every control exists. The grid L reacts to a single click, while
  // ListUnis reacts to a double click.
  Buttoncorte6->OnClick = Bind(this, &TForm6::Buttoncorte6Click);
  Buttoncorte7->OnClick = Bind(this, &TForm6::Buttoncorte7Click);
  ButtonCorte8->OnClick = Bind(this, &TForm6::ButtonCorte8Click);
  L->OnClick = Bind(this, &TForm6::LClick);
  ListUnis->OnDblClick = Bind(this, &TForm6::ListUnisDblClick);
  BotCerrar3->OnClick = Bind(this, &TForm6::BotCerrar3Click);
  Botcerrar4->OnClick = Bind(this, &TForm6::Botcerrar4Click);
  OnCreate = Bind(this, &TForm6::FormCreate);
}
