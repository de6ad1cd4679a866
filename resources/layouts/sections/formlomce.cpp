// The layout of Flomce.
#include "university/formlomce.h"
#include "resources/layouts/core/disposicion.h"

TFlomce::TFlomce()
    : TVentanaSeccion(navegacion::Destino::SistemaEducativo, Cierre::Propio, Fondo::Fondo) {
  Name = "Flomce";
  // CaptionVentana repeats the window name; PanelEx is created before PrepararRollo, which
  // receives it.
  CaptionVentana = "Flomce";
  PanelEx = disposicion::PanelResultados(this, "PanelEx");
  PrepararRollo(PanelEx);
}
