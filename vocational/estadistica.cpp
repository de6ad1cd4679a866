#include "vocational/estadistica.h"

#include "core/data/tablas.h"
#include "core/ui/ventanas.h"

TEstadisticas* Estadisticas = nullptr;

void TEstadisticas::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption("Estadisticas");
  SetColor(enlace::Paleta.ColorLista);
}
