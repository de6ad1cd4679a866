#include "vocational/inipro.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

TFIniPro* FIniPro = nullptr;

void TFIniPro::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
}

void TFIniPro::FormClose(platform::Component*, platform::TCloseAction& Action) {
  // Closing the window goes back, as its back button does.
  Action = platform::TCloseAction::caNone;
  salida::VolverAtras(*this);
}

void TFIniPro::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TFIniPro::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
