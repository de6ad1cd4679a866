// The layout of FormCat.
#include "vocational/catU.h"
#include "resources/layouts/core/disposicion.h"

TFormCat::TFormCat()
    : TVentanaSeccion(navegacion::Destino::Catalogo, Cierre::Volver, Fondo::Fondo) {
  Name = "FormCat";
  // The results panel is created first because PrepararRollo receives it and needs it to exist.
  panelsel = disposicion::PanelResultados(this, "panelsel");
  PrepararRollo(panelsel);
}
