/*
 * Turns the header's constants into screen arithmetic with no drawing: a value becomes a bar
 * length, a row number and label end become the row's rectangles and points, and a list length
 * becomes scroll limits. The animation is driven from outside: the caller feeds each step's avance
 * back into Anima until fin is set.
 */
#include "vocational/estadistica_grafico.h"

#include <algorithm>

#include "platform/text.h"

namespace estadistica {

int LongitudBarra(bool familias, int dato) {
  if (familias) return dato + 11;
  // A title value of 11 gives (11 + 40) / 3.4 = 15 pixels; a value of 0 still gives 40 / 3.4 =
  // 11.76, rounded to 12, so an empty title keeps a visible bar.
  return static_cast<int>(platform::RoundHalfEven((dato + kDesplazamiento) / 3.4));
}

GeometriaFila GeometriaHasta(bool familias, int fila, int a, int x) {
  GeometriaFila g;
  g.y = kPasoFila * fila;
  g.bottom = g.y + kAltoBarra;
  g.x0 = a + kHueco;
  g.xEnd = x;
  g.barra = {g.x0, g.y, x, g.bottom};
  g.conectorDesde = {x, g.y + kAltoBarra / 2};
  g.conectorHasta = {x + kConector, g.y + kAltoBarra / 2};
  g.caja = {x + kConector, g.y, x + kConector + kAnchoCaja, g.bottom};
  g.valor = {x + (familias ? 18 : 21), g.y + 2};
  return g;
}

GeometriaFila Geometria(bool familias, int fila, int a, int longitud) {
  return GeometriaHasta(familias, fila, a, a + longitud);
}

int MaximoScroll(int count) { return std::max(1, count - kFilasDebajo); }

int PrimeraFila(int seleccion, int maximo) {
  if (seleccion < 1) return 1;
  // Selection 20 with maximo 30 gives 12, so row 12 is first and item 20 sits on the ninth row;
  // selection 3 clamps to 1.
  return std::clamp(seleccion - 8, 1, std::max(1, maximo));
}

int FilaTrasRueda(int primera, int delta, int maximo) {
  // Integer division truncates toward zero, so a delta of 119 or -119 leaves the row unchanged,
  // while -240 moves two rows down.
  return std::clamp(primera - delta / 120, 1, std::max(1, maximo));
}

PasoAnimacion Anima(int x0, int xEnd, int avance) {
  PasoAnimacion p;
  // From x0 100 to xEnd 300 each step adds 20 pixels; a bar shorter than 30 pixels still grows by
  // 3 per step.
  p.avance = avance + std::max(xEnd - x0, 30) / 10;
  p.x = x0 + p.avance;
  if (p.x > xEnd + 20) {
    p.x = xEnd;
    p.fin = true;
  }
  return p;
}

std::string TextoValor(bool familias, int dato, const std::string& porcentaje, bool animada) {
  if (familias) return porcentaje + "%";
  if (dato == 0 && !animada) return "----";
  return std::to_string(dato);
}

}  // namespace estadistica
