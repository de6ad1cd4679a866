/*
 * Keeps the addresses of the shared bitmap globals in two tables so they can be handled in loops.
 * Creating fills only the first table's empty slots, while freeing empties both tables.
 */
#include "core/data/tablas.h"

#include "platform/bitmap.h"

namespace enlace {

namespace {

platform::Bitmap** const kCompartidos[] = {
    &BmpAyuda, &BmpChica,  &BmpParte,    &BmpHeli,       &BmpMapa,    &BmpMapaC,  &BmpMapaM,
    &BmpSuelo, &BmpMarcoDer, &BmpMarcoIzq, &BmpMarcoArriba, &BmpPortada, &BmpFigura, &BmpPuerta};

platform::Bitmap** const kItinerarios[] = {&BmpItin1, &BmpItin2, &BmpItin3,
                                           &BmpItin4, &BmpItin5, &BmpItin6};

}  // namespace

void CreateSharedBitmaps() {
  for (platform::Bitmap** b : kCompartidos) {
    // Only an empty slot gets a new bitmap, so a repeated call keeps the bitmaps already made.
    if (*b == nullptr) *b = new platform::Bitmap();
  }
}

void FreeSharedBitmaps() {
  for (platform::Bitmap** b : kCompartidos) {
    delete *b;
    *b = nullptr;
  }
  for (platform::Bitmap** b : kItinerarios) {
    delete *b;
    *b = nullptr;
  }
}

}  // namespace enlace
