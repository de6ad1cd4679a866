#pragma once
// The small stay-on-top region map of the degrees window, on which the
// regions that teach the selected degree pulse. Its hover and pulse are
// still to come; the window already holds the map and sits half off the
// right edge of the 1024-pixel screen area.
#include "core/ui/navegacion.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/timer.h"

class TForm7 : public platform::Form {
 public:
  TForm7();

  platform::Image* MapaEstrellas = nullptr;
  platform::Panel* PanelMapa = nullptr;
  platform::Timer* TimerEstrellas = nullptr;

  void FormCreate(platform::Component* Sender);

 private:
  // Opened over the degrees window, which stays visible under it.
  navegacion::Alta alta_{navegacion::Destino::MapaEstrellas, this};
};

extern TForm7* Form7;
