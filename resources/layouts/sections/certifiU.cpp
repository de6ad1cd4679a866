// The layout of Certifica.
#include "vocational/certifiU.h"

#include "platform/component.h"

TCertifica::TCertifica()
    : TVentanaSeccion(navegacion::Destino::Certificados, Cierre::Volver, Fondo::Fondo) {
  Name = "Certifica";
  // Only FormCreate is wired; the destination, the Volver close and the background come from the
  // base constructor's arguments.
  OnCreate = platform::Bind(this, &TCertifica::FormCreate);
}
