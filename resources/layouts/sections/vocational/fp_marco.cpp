/*
 * Builds the control groups that the FP windows share: the frame pictures, owner-drawn lists, the
 * centre grid, the map hint, the map panel, the choice panel, the result panels and the image
 * lists. Each function creates its controls under the parent it is given, with fixed names and
 * bounds. It hands the pointers back either bundled in a small struct or through reference
 * parameters. Most groups start hidden, so the calling window decides when to show them. Because
 * the names are fixed, calling one function twice for the same window gives two controls with the
 * same name.
 */
#include "resources/layouts/sections/vocational/fp_marco.h"

#include "core/compartido/disposicion.h"
#include "platform/graphics.h"

using namespace platform;

namespace fp_disposicion {

using disposicion::Nuevo;

// Only the background's name comes from the caller; the three tile pictures always get fixed
// names. The top band is 50 pixels high, and the side strips are 16 wide at x 0 and x 1024 - 16 =
// 1008.
marco::Marco NuevoMarco(Control* ventana, const char* fondo) {
  marco::Marco m;
  m.fondo = Nuevo<Image>(ventana, fondo, 0, 0, 1024, 720);
  m.arriba = Nuevo<Image>(ventana, "TilArr", 0, 0, 1024, 50);
  m.izquierda = Nuevo<Image>(ventana, "TilIzq", 0, 0, 16, 720);
  m.derecha = Nuevo<Image>(ventana, "TilDer", 1024 - 16, 0, 16, 720);
  return m;
}

// The owner-drawn fixed style means the caller must supply OnDrawItem for the items to be painted.
// Callers size h as rows * alto + 4, for example 9 * 30 + 4 = 274.
ListBox* Lista(Control* padre, const char* nombre, int x, int y, int w, int h, int alto) {
  auto* l = Nuevo<ListBox>(padre, nombre, x, y, w, h);
  l->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  l->SetItemHeight(alto);
  return l;
}

// The grid is always named "reja" and starts with one row. It has no fixed cells and no grid
// lines, and it starts hidden. In inipro the widths are 297 + 70 = 367 inside a grid 478 wide.
StringGrid* Reja(Control* padre, int x, int y, int w, int h, int ancho0, int ancho1) {
  auto* reja = Nuevo<StringGrid>(padre, "reja", x, y, w, h);
  reja->SetColCount(2);
  reja->SetRowCount(1);
  reja->SetFixedCols(0);
  reja->SetFixedRows(0);
  reja->SetDefaultRowHeight(18);
  reja->SetColWidth(0, ancho0);
  reja->SetColWidth(1, ancho1);
  reja->GridLineWidth = 0;
  reja->Hide();
  return reja;
}

// A 115 x 20 yellow panel at 40,660 with its own Arial 8 font, created hidden.
Panel* PanelHint(Control* padre) {
  auto* p = Nuevo<Panel>(padre, "PanelMapa", 40, 660, 115, 20);
  p->SetColor(clYellow);
  p->Font = platform::Font{"Arial", 8, clBlack, 0};
  p->ParentFont = false;
  p->Hide();
  return p;
}

// The three maps share the origin 69,14, near the centre of the 420-pixel panel ((420 - 281) / 2 =
// 69.5). The other parts follow h. With h = 600, the province list is 572 high, the Barcelona list
// runs from 244 to 544 and the button sits at 552. The region map is left out of the hide list, so
// it appears whenever the panel is shown.
Mapas PanelMapas(Control* ventana, int x, int y, int h) {
  Mapas m;
  m.panel = Nuevo<Panel>(ventana, "PanelEstrellas", x, y, 420, h);
  m.panel->SetBevelOuter(TBevelCut::bvRaised);
  m.regiones = Nuevo<Image>(m.panel, "mapa", 69, 14, 281, 196);
  m.comarcas = Nuevo<Image>(m.panel, "mapac", 69, 14, 281, 220);
  m.zonas = Nuevo<Image>(m.panel, "mapam", 69, 14, 281, 220);
  m.provincias = Lista(m.panel, "ListSelLugFP", 10, 14, 400, h - 28, 17);
  m.barcelona = Nuevo<ListBox>(m.panel, "listBarcelona", 10, 244, 400, h - 300);
  m.cerrar = Nuevo<Button>(m.panel, "BotCerrar", 310, h - 48, 100, 32);
  for (Control* c : std::initializer_list<Control*>{m.provincias, m.barcelona}) c->SetCursor(TCursor::crHandPoint);
  for (Control* c : std::initializer_list<Control*>{m.panel, m.comarcas, m.zonas, m.provincias, m.barcelona, m.cerrar})
    c->Hide();
  return m;
}

// The layout follows the panel's size. The list runs from 42 to h - 52, and the second label spans
// from h - 48 to h - 8 and is w - 130 wide. The accept button stands at w - 110, which leaves a
// 10-pixel right margin.
Eleccion PanelEleccion(Control* padre, int x, int y, int w, int h) {
  Eleccion e;
  e.panel = Nuevo<Panel>(padre, "PanelImp", x, y, w, h);
  e.panel->SetBevelOuter(TBevelCut::bvLowered);
  e.panel->Hide();
  e.rotulo1 = Nuevo<Label>(e.panel, "LabelSelCom1", 10, 6, w - 20, 34);
  e.lista = Nuevo<ListBox>(e.panel, "ListImp", 10, 42, w - 20, h - 94);
  e.lista->SetCursor(TCursor::crHandPoint);
  e.rotulo2 = Nuevo<Label>(e.panel, "LabelSelCom2", 10, h - 48, w - 130, 40);
  for (Label* l : {e.rotulo1, e.rotulo2}) {
    l->SetAutoSize(false);
    l->SetWordWrap(true);
  }
  e.aceptar = Nuevo<Button>(e.panel, "BotAceptar", w - 110, h - 44, 100, 34);
  return e;
}

// The three panels stack at y, y + 36 and y + 70, so there are 4-pixel gaps below the 32- and
// 30-pixel strips. Only the rolling panel's name and height come from the caller.
Resultados PanelesResultado(Control* ventana, const char* nombreSel, int x, int y, int w, int alto) {
  Resultados r;
  r.carSel = Nuevo<Panel>(ventana, "PanelCarSel", x, y, w, 32);
  r.carSel->SetBevelOuter(TBevelCut::bvNone);
  r.selTit = Nuevo<Panel>(ventana, "PanelSelTit", x, y + 36, w, 30);
  r.selTit->SetBevelOuter(TBevelCut::bvRaised);
  r.sel = Nuevo<Panel>(ventana, nombreSel, x, y + 70, w, alto);
  r.sel->SetBevelOuter(TBevelCut::bvRaised);
  for (Panel* p : {r.carSel, r.selTit, r.sel}) p->Hide();
  return r;
}

// Both lists are created with the window as owner and are handed back through the reference
// parameters.
void ListasImagenes(Control* ventana, ImageList*& iconos, ImageList*& bolas) {
  iconos = new ImageList(ventana, 30, 30);
  iconos->Name = "ImageListIconos";
  bolas = new ImageList(ventana, 16, 16);
  bolas->Name = "ImageListBolas";
}

}  // namespace fp_disposicion
