#include "core/ui/asistente.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"
#include "platform/application.h"

TForm5* Form5 = nullptr;

void TForm5::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorFondo);
  // Hints show at once from here on, until a balloon has painted one.
  platform::Application::HintPause = 0;
}

void TForm5::FormClose(platform::Component*, platform::TCloseAction& Action) {
  Action = platform::TCloseAction::caNone;
  enlace::DesdeAsistente = false;
  salida::VolverAtras(*this);
}
