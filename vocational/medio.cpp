#include "vocational/medio.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

TForm3* Form3 = nullptr;

void TForm3::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorLista);
}

void TForm3::FormCloseQuery(platform::Component*, bool& CanClose) { salida::SalidaSeccion(CanClose); }

void TForm3::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TForm3::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
