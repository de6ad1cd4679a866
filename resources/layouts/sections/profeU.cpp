// The layout of profe.
#include "questionnaires/profeU.h"

Tprofe::Tprofe()
    : TVentanaSeccion(navegacion::Destino::Profesiones, Cierre::Volver, Fondo::Fondo) {
  Name = "profe";
}
