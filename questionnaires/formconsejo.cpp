#include "questionnaires/formconsejo.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"

TFormCon* FormCon = nullptr;

void TFormCon::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
}

void TFormCon::FormCloseQuery(platform::Component*, bool& CanClose) { salida::SalidaSeccion(CanClose); }

void TFormCon::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TFormCon::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
