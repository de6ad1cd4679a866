#pragma once
// What the FP windows draw alike: their maps' pictures, the icon and bullet
// lists their lists draw from, and the blink of a title just chosen.
#include <string>

#include "core/data/tablas.h"
#include "platform/grid.h"
#include "platform/lists.h"

namespace platform {
class Bitmap;
class Image;
class ImageList;
class Panel;
class Timer;
}  // namespace platform

namespace fp {

// A shared picture shown as it is. Nothing is drawn while the picture is
// missing or empty.
void Dibujo(platform::Image* imagen, const platform::Bitmap* grafico);

// The 30 x 30 family, group and area icons and the 16 x 16 bullets.
void CargaIconos(platform::ImageList& iconos, platform::ImageList& bolas);

// An item of an owner-drawn list with bullet `bola` before its text.
void DibujaConBola(platform::ListBox& lista, platform::ImageList& bolas, int Index, platform::TRect Rect, int bola);

// A centre's line in a grid: its locality (the "-" of a heading line
// included) and the centre's name. The lines hold the locality in a field of
// 17 characters made for a fixed-pitch font; a text that is not a centre's
// line, or has nothing after the field, is all locality.
struct LineaCentro {
  std::string lugar;
  std::string nombre;
  friend bool operator==(const LineaCentro&, const LineaCentro&) = default;
};
LineaCentro PartesLineaCentro(const std::string& texto, bool esCentro);

// A cell of a centre grid: column 0 only (the second keeps the grid's own
// drawing). Centre lines and province headings ("-") in white on maroon, the
// separators as they are, any other text after a bullet. A centre's line
// (one with a second column) writes the centre's name at a tab stop, so the
// names of a list line up whatever their localities.
void DibujaCeldaCentro(platform::StringGrid& reja, platform::ImageList& bolas, int ACol, int ARow,
                       platform::TRect Rect);

// One tick of the blink of a title just chosen (its window's TimerParpadeo),
// line `titulo` of its level's `titulos` (nothing outside the table):
// ParpadeoPaso counts up, the panel shows the title on odd counts and
// nothing on even ones; the ninth tick ends the blink with the title shown,
// the timer stopped and the count back at 0.
void ParpadeaTitulo(platform::Panel& panel, platform::Timer& timer, const enlace::Lista60& titulos, int titulo);

// The Catalan comarca of item k (1-based) of the Barcelona list: the entries
// after the 41 comarcas; 0 for no item and for the fifth, a heading.
int ComarcaBarcelona(int k);

}  // namespace fp
