#include "questionnaires/itinerarios.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

TForm2* Form2 = nullptr;

void TForm2::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorLista);
}

void TForm2::FormCloseQuery(platform::Component*, bool& CanClose) { salida::SalidaSeccion(CanClose); }

void TForm2::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TForm2::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
