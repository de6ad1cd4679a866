#include "vocational/certifiU.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

TCertifica* Certifica = nullptr;

void TCertifica::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
}

void TCertifica::FormClose(platform::Component*, platform::TCloseAction& Action) {
  // Closing the window goes back, as its back button does.
  Action = platform::TCloseAction::caNone;
  salida::VolverAtras(*this);
}
