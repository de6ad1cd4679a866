#include "core/data/tablas.h"

#if __has_include("platform/bitmap.h")
#include "platform/bitmap.h"
#define RUMBORA_CON_BITMAPS 1
#endif

namespace enlace {

namespace {

platform::Bitmap** const kCompartidos[] = {
    &BmpAyuda, &BmpChica,  &BmpParte,    &BmpHeli,       &BmpMapa,    &BmpMapaC,  &BmpMapaM,
    &BmpSuelo, &BmpMarcoDer, &BmpMarcoIzq, &BmpMarcoArriba, &BmpPortada, &BmpFigura, &BmpPuerta};

platform::Bitmap** const kItinerarios[] = {&BmpItin1, &BmpItin2, &BmpItin3,
                                           &BmpItin4, &BmpItin5, &BmpItin6};

}  // namespace

void CreateSharedBitmaps() {
#ifdef RUMBORA_CON_BITMAPS
  for (platform::Bitmap** b : kCompartidos) {
    if (*b == nullptr) *b = new platform::Bitmap();
  }
#endif
}

void FreeSharedBitmaps() {
#ifdef RUMBORA_CON_BITMAPS
  for (platform::Bitmap** b : kCompartidos) {
    delete *b;
    *b = nullptr;
  }
  for (platform::Bitmap** b : kItinerarios) {
    delete *b;
    *b = nullptr;
  }
#endif
}

}  // namespace enlace
