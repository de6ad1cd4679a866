#include "core/ui/animacion.h"

#include "core/data/tablas.h"
#include "core/ui/bienvenidaU.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"

Tform9* form9 = nullptr;

void Tform9::FormCreate(platform::Component*) {
  enlace::FaltanFicheros = false;
  SetClientSize(1024, 720);
  SetLeft(0);
  SetTop(0);
}

void Tform9::FormShow(platform::Component*) {
  // The first entry screen on show ends the splash.
  bienvenida::Cerrar();
  TimerEntrega->SetEnabled(true);
}

void Tform9::TimerEntregaTimer(platform::Component*) {
  TimerEntrega->SetEnabled(false);
  if (enlace::FaltanFicheros) {
    Close();
    return;
  }
  LeaveAnimacion();
}

void Tform9::LeaveAnimacion() {
  Hide();
  enlace::AnimacionActiva = false;
  if (form0) form0->Show();
  SetCursor(platform::TCursor::crDefault);
}

void Tform9::FormCloseQuery(platform::Component*, bool& CanClose) {
  salida::SalidaEntrada(salida::Quien::Mundo, CanClose);
}

void Tform9::FormKeyDown(platform::Component*, int& Key, platform::TShiftState) {
  if (Key == platform::VK_ESCAPE) Close();
}
