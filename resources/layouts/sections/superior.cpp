// The layout of Form8.
#include "vocational/superior.h"
#include "resources/layouts/core/disposicion.h"

TForm8::TForm8()
    : TVentanaSeccion(navegacion::Destino::Superior, Cierre::Volver, Fondo::Lista) {
  Name = "Form8";
  // PanelSel is created before PrepararRollo, which receives it; this window uses the Lista
  // background.
  PanelSel = disposicion::PanelResultados(this, "PanelSel");
  PrepararRollo(PanelSel);
}
