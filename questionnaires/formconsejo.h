#pragma once
// The qualities-and-interests questionnaires: the pupil ticks qualities and
// interests and gets the twelve areas ranked.
// Its views are still to come: the window already exists, is placed and
// coloured, and ends the program through the quit question.
#include "core/services/rollo.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/timer.h"

class TFormCon : public platform::Form {
 public:
  TFormCon();

  platform::Panel* PanelListCon = nullptr;   // the roll-down panel of the results
  platform::Timer* TimerSlide = nullptr;

  void FormCreate(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  // n = 0 hides the panel, n = 1 rolls it down.
  void panelRollo(platform::Panel* panel, int n);
  void TimerSlideTimer(platform::Component* Sender);

 private:
  enlace::RolloVentana rollo_;
};

extern TFormCon* FormCon;
