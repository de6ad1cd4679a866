#include "university/est_grados.h"

#include "core/data/tablas.h"
#include "core/ui/ventanas.h"

TFormEstGra* FormEstGra = nullptr;

void TFormEstGra::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption("FormEstGra");
  SetColor(enlace::Paleta.ColorFondo);
}
