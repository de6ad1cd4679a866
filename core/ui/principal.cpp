#include "core/ui/principal.h"

#include "core/data/tablas.h"
#include "core/services/dibujo.h"
#include "core/services/pantalla.h"
#include "core/ui/bienvenidaU.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"
#include "platform/application.h"
#include "platform/files.h"

Tform0* form0 = nullptr;

void Tform0::FormCreate(platform::Component*) {
  enlace::FaltanFicheros = false;
  ventanas::ColocarVentana(*this);
  // The window centres itself when shown (below), not at creation.
  Position = platform::TPosition::poDesigned;
  // Without its title picture the program cannot go on; the start-up's next
  // check ends it.
  if (!platform::FileExists(enlace::DataDir + enlace::FicheroRotulon)) enlace::FaltanFicheros = true;
  if (enlace::FaltanFicheros) {
    platform::Application::Terminate();
    return;
  }
  enlace::CheckDisplayMode(enlace::kModoMenu);
  Position = platform::TPosition::poScreenCenter;
  mosaico->Show();
  mosaico->SetAlign(platform::TAlign::alClient);
  if (enlace::BmpParte) enlace::TileGraphic(*mosaico, *enlace::BmpParte);
  enlace::HeliIntro = true;
  enlace::DesdeAsistente = false;
}

void Tform0::FormShow(platform::Component*) {
  if (enlace::FaltanFicheros) {
    TimerCierre->SetEnabled(true);
    return;
  }
  bienvenida::Cerrar();
  BringToFront();
}

void Tform0::TimerCierreTimer(platform::Component*) {
  TimerCierre->SetEnabled(false);
  Close();
}

void Tform0::FormCloseQuery(platform::Component*, bool& CanClose) {
  salida::SalidaEntrada(salida::Quien::Menu, CanClose);
}

void Tform0::FormKeyDown(platform::Component*, int& Key, platform::TShiftState) {
  if (Key == platform::VK_ESCAPE) Close();
}
