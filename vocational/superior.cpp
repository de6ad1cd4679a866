#include "vocational/superior.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

TForm8* Form8 = nullptr;

void TForm8::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorLista);
}

void TForm8::FormCloseQuery(platform::Component*, bool& CanClose) { salida::SalidaSeccion(CanClose); }

void TForm8::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TForm8::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
