// The layout of Form2.
#include "questionnaires/itinerarios.h"
#include "resources/layouts/core/disposicion.h"

TForm2::TForm2()
    : TVentanaSeccion(navegacion::Destino::Itinerarios, Cierre::Volver, Fondo::Lista) {
  Name = "Form2";
  // PanelCuestio is created before PrepararRollo, which receives it; this window uses the Lista
  // background.
  PanelCuestio = disposicion::PanelResultados(this, "PanelCuestio");
  PrepararRollo(PanelCuestio);
}
