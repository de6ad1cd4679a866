// The layout of Certifica.
#include "vocational/certifiU.h"

TCertifica::TCertifica()
    : TVentanaSeccion(navegacion::Destino::Certificados, Cierre::Volver, Fondo::Fondo) {
  Name = "Certifica";
}
