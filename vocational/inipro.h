#pragma once
// The FP Basica window: titles by group and family, their pages and places.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/services/rollo.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/timer.h"

class TFIniPro : public platform::Form {
 public:
  TFIniPro();

  platform::Panel* panelsel = nullptr;   // the roll-down panel of the results
  platform::Timer* TimerSlide = nullptr;

  void FormCreate(platform::Component* Sender);
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);
  // n = 0 hides the panel, n = 1 rolls it down.
  void panelRollo(platform::Panel* panel, int n);
  void TimerSlideTimer(platform::Component* Sender);

 private:
  enlace::RolloVentana rollo_;
};

extern TFIniPro* FIniPro;
