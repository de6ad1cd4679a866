#include "university/pasarelaFP.h"

#include "core/data/tablas.h"
#include "core/ui/ventanas.h"
#include "university/grados.h"

TForm6* Form6 = nullptr;

void TForm6::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
}

void TForm6::FormClose(platform::Component*, platform::TCloseAction& Action) {
  Action = platform::TCloseAction::caHide;
  if (Form1) Form1->Show();
}
