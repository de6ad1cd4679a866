#pragma once
// What the layouts of the three FP windows make alike: the frame, the
// owner-drawn lists, the centre grid, the map hint and the image lists.
#include "core/compartido/marco.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/lists.h"

namespace fp_disposicion {

// The four frame pictures, named as the window names them; `fondo` is the
// background's name.
marco::Marco NuevoMarco(platform::Control* ventana, const char* fondo);

// An owner-drawn list with items of fixed height.
platform::ListBox* Lista(platform::Control* padre, const char* nombre, int x, int y, int w, int h, int alto);

// The hidden two-column centre grid, rows of 18 pixels, no lines.
platform::StringGrid* Reja(platform::Control* padre, int x, int y, int w, int h, int ancho0, int ancho1);

// The yellow hint that follows the mouse over a map, hidden.
platform::Panel* PanelHint(platform::Control* padre);

// The map panel of the Grado Superior and Grado Medio windows, hidden: the
// region map, the comarca and Madrid-zone maps, the province list, and the
// Barcelona list with its close button, laid out over the panel's height.
struct Mapas {
  platform::Panel* panel = nullptr;
  platform::Image* regiones = nullptr;
  platform::Image* comarcas = nullptr;
  platform::Image* zonas = nullptr;
  platform::ListBox* provincias = nullptr;
  platform::ListBox* barcelona = nullptr;
  platform::Button* cerrar = nullptr;
};
Mapas PanelMapas(platform::Control* ventana, int x, int y, int h);

// The choice of regions for a long report, hidden: its two labels, the list
// of regions chosen and the accept button, laid out over the panel's size.
struct Eleccion {
  platform::Panel* panel = nullptr;
  platform::Label* rotulo1 = nullptr;
  platform::ListBox* lista = nullptr;
  platform::Label* rotulo2 = nullptr;
  platform::Button* aceptar = nullptr;
};
Eleccion PanelEleccion(platform::Control* padre, int x, int y, int w, int h);

// The three panels on the right: the title or place chosen, the caption of
// what is shown, and the panel that rolls down, all hidden.
struct Resultados {
  platform::Panel* carSel = nullptr;
  platform::Panel* selTit = nullptr;
  platform::Panel* sel = nullptr;
};
Resultados PanelesResultado(platform::Control* ventana, const char* nombreSel, int x, int y, int w, int alto);

// The icon list (30 x 30) and the bullets (16 x 16).
void ListasImagenes(platform::Control* ventana, platform::ImageList*& iconos, platform::ImageList*& bolas);

}  // namespace fp_disposicion
