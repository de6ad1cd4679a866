/*
 * Paints a window's frame from the shared pictures. The side bands are first sized to their
 * picture's width and the right one is pinned to the right edge of a 1024-pixel window. Then the
 * floor is tiled, the top band is set and the sides are tiled into their final bounds.
 */
#include "core/compartido/marco.h"

#include "core/data/tablas.h"
#include "core/services/dibujo.h"
#include "platform/bitmap.h"
#include "platform/graphics.h"

namespace marco {

void PintaMarco(const Marco& m) {
  const platform::Bitmap* izquierda = enlace::BmpMarcoIzq;
  const platform::Bitmap* derecha = enlace::BmpMarcoDer;
  // Only the left picture decides whether the band widths change; the right band is pinned to the
  // edge either way.
  const bool bandas = izquierda && !izquierda->Empty();
  if (m.izquierda && bandas) m.izquierda->SetWidth(izquierda->Width());
  if (m.derecha) {
    // Without a right picture, the right band takes the left picture's width.
    if (bandas) m.derecha->SetWidth(derecha ? derecha->Width() : izquierda->Width());
    m.derecha->SetLeft(1024 - m.derecha->Width());
  }
  enlace::Tesela(m.fondo, enlace::BmpSuelo);
  if (m.arriba && enlace::BmpMarcoArriba && !enlace::BmpMarcoArriba->Empty())
    m.arriba->SetPicture(*enlace::BmpMarcoArriba);
  enlace::Tesela(m.izquierda, izquierda);
  enlace::Tesela(m.derecha, derecha);
}

}  // namespace marco
