// The layout of FormCon.
#include "questionnaires/formconsejo.h"
#include "resources/layouts/core/disposicion.h"

TFormCon::TFormCon()
    : TVentanaSeccion(navegacion::Destino::Cuestionarios, Cierre::Volver, Fondo::Fondo) {
  Name = "FormCon";
  PanelListCon = disposicion::PanelResultados(this, "PanelListCon");
  // PanelListCon is created before PrepararRollo, which receives it; the base gets the Volver
  // close and the Fondo background.
  PrepararRollo(PanelListCon);
}
