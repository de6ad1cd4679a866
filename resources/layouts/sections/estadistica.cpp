// The layout of Estadisticas.
#include "vocational/estadistica.h"

TEstadisticas::TEstadisticas()
    : TVentanaSeccion(navegacion::Destino::EstadisticasFP, Cierre::Propio, Fondo::Lista) {
  Name = "Estadisticas";
  // Only the name and caption are set here; the base constructor takes the rest.
  CaptionVentana = "Estadisticas";
}
