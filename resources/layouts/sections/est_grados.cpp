// The layout of FormEstGra.
#include "university/est_grados.h"

TFormEstGra::TFormEstGra()
    : TVentanaSeccion(navegacion::Destino::EstadisticasGrados, Cierre::Propio, Fondo::Fondo) {
  Name = "FormEstGra";
  CaptionVentana = "FormEstGra";
  // With Cierre::Propio, PasoPropio goes to the Grados destination rather than to this window's
  // own one.
  PasoPropio = [this] { VolverA(navegacion::Destino::Grados); };
}
