#pragma once
// The education-system diagram, played step by step from the pathways window.
// Its views are still to come: the window already exists, is placed and
// coloured, and hides itself when closed.
#include "core/services/rollo.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/timer.h"

class TFlomce : public platform::Form {
 public:
  TFlomce();

  platform::Panel* PanelEx = nullptr;   // the roll-down panel of the results
  platform::Timer* TimerSlide = nullptr;

  void FormCreate(platform::Component* Sender);
  // n = 0 hides the panel, n = 1 rolls it down.
  void panelRollo(platform::Panel* panel, int n);
  void TimerSlideTimer(platform::Component* Sender);

 private:
  enlace::RolloVentana rollo_;
};

extern TFlomce* Flomce;
