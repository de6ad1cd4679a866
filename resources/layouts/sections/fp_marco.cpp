/*
 * Builds the controls the FP windows share, each through disposicion::Nuevo with fixed pixel
 * bounds on a 1024 x 720 window. NuevoMarco returns the background and the top, left and right
 * strips as one fp::Marco. Lista, Reja and PanelHint each return one configured control, and the
 * grid and hint start hidden. ListasImagenes hands back two image lists through its reference
 * parameters, overwriting whatever pointers the caller held. None of these functions wires events,
 * so the caller must set OnDrawItem on the owner-drawn lists.
 */
#include "resources/layouts/sections/fp_marco.h"

#include "platform/graphics.h"
#include "resources/layouts/core/disposicion.h"

using namespace platform;

namespace fp_disposicion {

using disposicion::Nuevo;

fp::Marco NuevoMarco(Control* ventana, const char* fondo) {
  fp::Marco m;
  m.fondo = Nuevo<Image>(ventana, fondo, 0, 0, 1024, 720);
  m.arriba = Nuevo<Image>(ventana, "TilArr", 0, 0, 1024, 50);
  m.izquierda = Nuevo<Image>(ventana, "TilIzq", 0, 0, 16, 720);
  // 1024 - 16 = 1008 places the 16-pixel right strip flush with the window's right edge.
  m.derecha = Nuevo<Image>(ventana, "TilDer", 1024 - 16, 0, 16, 720);
  return m;
}

ListBox* Lista(Control* padre, const char* nombre, int x, int y, int w, int h, int alto) {
  auto* l = Nuevo<ListBox>(padre, nombre, x, y, w, h);
  l->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  l->SetItemHeight(alto);
  return l;
}

StringGrid* Reja(Control* padre, int x, int y, int w, int h, int ancho0, int ancho1) {
  auto* reja = Nuevo<StringGrid>(padre, "reja", x, y, w, h);
  reja->SetColCount(2);
  // The grid starts with a single row, and the caller must grow RowCount before filling it.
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

Panel* PanelHint(Control* padre) {
  auto* p = Nuevo<Panel>(padre, "PanelMapa", 40, 660, 115, 20);
  p->SetColor(clYellow);
  p->Font = platform::Font{"Arial", 8, clBlack, 0};
  p->ParentFont = false;
  p->Hide();
  return p;
}

void ListasImagenes(Control* ventana, ImageList*& iconos, ImageList*& bolas) {
  iconos = new ImageList(ventana, 30, 30);
  iconos->Name = "ImageListIconos";
  bolas = new ImageList(ventana, 16, 16);
  bolas->Name = "ImageListBolas";
}

}  // namespace fp_disposicion
