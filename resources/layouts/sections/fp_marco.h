#pragma once
// What the layouts of the three FP windows make alike: the frame, the
// owner-drawn lists, the centre grid, the map hint and the image lists.
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/imagelist.h"
#include "platform/lists.h"
#include "vocational/fp_marco.h"

namespace fp_disposicion {

// The four frame pictures, named as the window names them; `fondo` is the
// background's name.
fp::Marco NuevoMarco(platform::Control* ventana, const char* fondo);

// An owner-drawn list with items of fixed height.
platform::ListBox* Lista(platform::Control* padre, const char* nombre, int x, int y, int w, int h, int alto);

// The hidden two-column centre grid, rows of 18 pixels, no lines.
platform::StringGrid* Reja(platform::Control* padre, int x, int y, int w, int h, int ancho0, int ancho1);

// The yellow hint that follows the mouse over a map, hidden.
platform::Panel* PanelHint(platform::Control* padre);

// The icon list (30 x 30) and the bullets (16 x 16).
void ListasImagenes(platform::Control* ventana, platform::ImageList*& iconos, platform::ImageList*& bolas);

}  // namespace fp_disposicion
