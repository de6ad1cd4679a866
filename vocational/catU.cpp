#include "vocational/catU.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

TFormCat* FormCat = nullptr;

void TFormCat::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
}

void TFormCat::FormClose(platform::Component*, platform::TCloseAction& Action) {
  // Closing the window goes back, as its back button does.
  Action = platform::TCloseAction::caNone;
  salida::VolverAtras(*this);
}

void TFormCat::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TFormCat::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
