// The layout of Form6.
#include "university/pasarelaFP.h"

TForm6::TForm6() : TVentanaSeccion(navegacion::Destino::NotasCorte, Cierre::Propio, Fondo::Fondo) {
  Name = "Form6";
  // PasoPropio goes to the Grados destination, not to NotasCorte.
  PasoPropio = [this] { VolverA(navegacion::Destino::Grados); };
}
