#include "university/MapaEstrellas.h"

#include "core/data/tablas.h"
#include "platform/bitmap.h"

TForm7* Form7 = nullptr;

void TForm7::FormCreate(platform::Component*) {
  SetTop(0);
  if (enlace::BmpMapa) MapaEstrellas->SetPicture(*enlace::BmpMapa);
  const int ancho = MapaEstrellas->Width();
  SetClientSize(ancho, MapaEstrellas->Height() + 10);
  // Half the map's width: the window straddles x = 1024.
  SetLeft(1024 - ancho / 2);
}
