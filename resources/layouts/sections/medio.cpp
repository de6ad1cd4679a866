// The layout of Form3.
#include "vocational/medio.h"
#include "resources/layouts/core/disposicion.h"

TForm3::TForm3()
    : TVentanaSeccion(navegacion::Destino::Medio, Cierre::Volver, Fondo::Lista) {
  Name = "Form3";
  // PanelSelec is created before PrepararRollo, which receives it; this window uses the Lista
  // background.
  PanelSelec = disposicion::PanelResultados(this, "PanelSelec");
  PrepararRollo(PanelSelec);
}
