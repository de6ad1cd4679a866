// The layout of FIniPro.
#include "vocational/inipro.h"
#include "resources/layouts/core/disposicion.h"

TFIniPro::TFIniPro()
    : TVentanaSeccion(navegacion::Destino::Basica, Cierre::Volver, Fondo::Fondo) {
  Name = "FIniPro";
  // panelsel is created before PrepararRollo, which receives it; the close is Volver over Fondo.
  panelsel = disposicion::PanelResultados(this, "panelsel");
  PrepararRollo(panelsel);
}
