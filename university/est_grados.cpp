#include "university/est_grados.h"

#include "core/data/tablas.h"
#include "core/ui/ventanas.h"
#include "university/grados.h"

TFormEstGra* FormEstGra = nullptr;

void TFormEstGra::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption("FormEstGra");
  SetColor(enlace::Paleta.ColorFondo);
}

void TFormEstGra::FormClose(platform::Component*, platform::TCloseAction& Action) {
  Action = platform::TCloseAction::caHide;
  if (Form1) Form1->Show();
}
