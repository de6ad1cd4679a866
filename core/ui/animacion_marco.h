#pragma once
// The rules of the world's frame and of its mouse that need no screen: the
// captions of the signs, the title's place, the click ring's pictures, the
// blinking mini-map dot, the cursor, what lies under the mouse, the
// direction of a click and the doors with the sections behind them.
#include <array>

#include "core/ui/animacion_paseo.h"

namespace marco {

// ------------------------------------------------------------- captions

// A caption: a UI text (kRotuloMatricula: UI text 79, a blank and UI text
// 2) written on a sign, moved by (dx, dy) from the sign's centre.
inline constexpr int kRotuloMatricula = -1;
struct Rotulo {
  int sprite;
  int texto;
  int dx, dy;
};
// A group of captions in one font size (AjusteFuente + tamano). Every
// caption is written first in black, then in the caption colour one pixel
// higher; the whole group's black pass comes before its coloured one.
struct GrupoRotulos {
  int tamano;
  int cuantos;
  std::array<Rotulo, 6> rotulos;
};
inline constexpr int kGruposRotulos = 16;
// The captions of every sign, those of the lower doors where the boards that
// escena::TablasDePuertasInf gives them place them.
const std::array<GrupoRotulos, kGruposRotulos>& Rotulos(bool hayTablaAlta);

// ---------------------------------------------------------- speech bubble

// The UI texts of the bubble's four lines for its rules 1 to 3, and the
// screen point of its first line; each line stands 12 pixels below the one
// before it.
inline constexpr std::array<std::array<int, 4>, 3> kLineasBocadillo = {
    {{38, 448, 449, 640}, {450, 451, 452, 453}, {454, 455, 456, 414}}};
inline constexpr int kBocadilloPantallaX = 567;
inline constexpr int kBocadilloPantallaY = 285;
inline constexpr int kPasoLineaBocadillo = 12;

// ----------------------------------------------------------------- title

// Where the centre's name starts: 500 - (L x s) div (s div 6), L its
// length and s = AjusteFuente + 22 its size.
int TituloX(int longitud, int ajusteFuente);
inline constexpr int kTituloY = 665;

// ------------------------------------------------------------ click ring

// What one drawing of a ring does with the shared counter: the picture it
// shows from then on (1..6 for "circ1".."circ6", 0 to keep its picture),
// the counter after it and whether the ring is done.
struct DibujoAnillo {
  int imagen = 0;
  int contador = 0;
  bool muerto = false;
};
DibujoAnillo DibujarAnillo(int contador);
inline constexpr int kContadorAnillo = 10;  // a new ring's counter

// -------------------------------------------------------- mini-map dot

// One frame of the dot's blinking: each picture stays 11 frames. Returns
// whether the frame shows "diana" (else "diana2").
bool ParpadeoDiana(bool& fase, int& contador);

// ---------------------------------------------------------------- mouse

// A sprite is under the mouse when the world point lies within it, edges
// included.
bool BajoRaton(double x, double y, int ancho, int alto, int ratonX, int ratonY);

// The mini-map corner: left of the magnifier and not above its top.
bool SobreMapa(double lupaX, double lupaY, int ratonX, int ratonY);

// The cursor after a frame: the hand over the mini-map corner or any item;
// the arrow once no item was under the mouse in the frame before; else as
// it was.
enum class Cursor { Igual, Flecha, Mano };
Cursor CursorDelMarco(bool algoAntes, bool mapaAhora, bool algoAhora);

// ---------------------------------------------------------------- clicks

// The direction of a click in degrees from the cursor's distances to the
// screen centre: |[arctan(dx / dy) x 57]|; with the cursor level with the
// centre (dy = 0) the last direction stands.
int AnguloClic(int distX, int distY, int anterior);

// The walk a click sets: below the pupil straight down under 20 degrees,
// sideways over 70, diagonally between; above likewise upwards. A target
// level with the pupil sets nothing, nor does the side step of a target
// straight above or below.
struct Rumbo {
  bool up = false, down = false, der = false, izq = false;
  friend bool operator==(const Rumbo&, const Rumbo&) = default;
};
Rumbo RumboClic(int angulo, int destinoX, int destinoY, int jugadorX, int jugadorY);

// The pictures a click shows, in the order up, down, right, left, each
// followed by one run of the pupil's move hook.
struct PosesClic {
  std::array<paseo::Direccion, 4> direcciones{};
  int cuantas = 0;
};
PosesClic PosesDeClic(const Rumbo& r);

// ----------------------------------------------------------------- doors

// A door of the world and the section behind it, named by the main menu
// window's door code (upper doors 1..6; lower doors 8, 7 and 9).
struct PuertaMundo {
  bool superior;
  int numero;  // 1..6 upper, 1..3 lower
  int codigo;
  const char* abridor;
};
// The nine doors in the order the frame opens them: the lower doors 1, 3
// and 2, then the upper doors 1 to 6.
const std::array<PuertaMundo, 9>& PuertasMundo();

}  // namespace marco
