#include "university/pasarelaFP.h"

#include "core/data/tablas.h"
#include "core/ui/ventanas.h"

TForm6* Form6 = nullptr;

void TForm6::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
}
