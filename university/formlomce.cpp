#include "university/formlomce.h"

#include "core/data/tablas.h"
#include "core/ui/ventanas.h"

TFlomce* Flomce = nullptr;

void TFlomce::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption("Flomce");
  SetColor(enlace::Paleta.ColorFondo);
}

void TFlomce::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TFlomce::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
