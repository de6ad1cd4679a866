#pragma once
// The geometry of the FP statistics charts, with no screen: where a row's
// label, bar, connector and value box go, which items a scroll position
// shows, how the wheel moves it, and each step of the selected bar's growth.
#include <string>

#include "platform/types.h"

namespace estadistica {

inline constexpr int kPasoFila = 30;       // row pitch
inline constexpr int kAltoBarra = 20;
inline constexpr int kHueco = 10;          // from the label end to the bar start
inline constexpr int kConector = 15;
inline constexpr int kAnchoCaja = 50;      // the value box, kAltoBarra high
inline constexpr int kDesplazamiento = 40;  // added to a title's value for its bar
inline constexpr int kFilasDebajo = 14;    // 15 rows shown
inline constexpr int kFilasVistas = kFilasDebajo + 1;
inline constexpr int kAnchoEtiquetaTitulos = 450;
inline constexpr int kAnchoEtiquetaFamilias = 350;

// The bar's length: a title's (value + 40) / 3.4 rounded half to even, a
// family's value (tenths of a percent) + 11.
int LongitudBarra(bool familias, int dato);

// Row r (1..15) of a chart whose labels end at a.
struct GeometriaFila {
  int y = 0;       // top
  int bottom = 0;  // y + 20
  int x0 = 0;      // the bar's start, a + 10
  int xEnd = 0;    // a + the bar's length
  platform::TRect barra;  // x0..xEnd
  platform::TPoint conectorDesde, conectorHasta;  // at half height, 15 long
  platform::TRect caja;   // 50 x 20 after the connector
  platform::TPoint valor;  // where the value is written in the box
};
GeometriaFila Geometria(bool familias, int fila, int a, int longitud);
// The same row with its bar ending at x (the animation's current end).
GeometriaFila GeometriaHasta(bool familias, int fila, int a, int x);

// The scroll range of a list of count items: the last first row (at least 1).
int MaximoScroll(int count);
// The first row when a chart opens: the selected item on the ninth row,
// within 1..maximo; 1 without a selection (0).
int PrimeraFila(int seleccion, int maximo);
// The first row after a wheel turn: one row per whole notch of 120, up when
// the delta is positive, within 1..maximo.
int FilaTrasRueda(int primera, int delta, int maximo);

// One step of the selected bar's growth from x0 towards xEnd: a tenth of its
// length per step (at least 3 pixels); once past xEnd + 20 it stands at xEnd
// and the growth ends.
struct PasoAnimacion {
  int avance = 0;  // pixels grown so far
  int x = 0;       // the bar's end now
  bool fin = false;
};
PasoAnimacion Anima(int x0, int xEnd, int avance);

// The text of a value box: a title's count ("----" for none, unless it is
// the growing bar) or a family's percentage text with "%".
std::string TextoValor(bool familias, int dato, const std::string& porcentaje, bool animada);

}  // namespace estadistica
