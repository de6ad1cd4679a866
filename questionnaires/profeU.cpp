#include "questionnaires/profeU.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

Tprofe* profe = nullptr;

void Tprofe::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
}

void Tprofe::FormClose(platform::Component*, platform::TCloseAction& Action) {
  // Closing the window goes back, as its back button does.
  Action = platform::TCloseAction::caNone;
  salida::VolverAtras(*this);
}
