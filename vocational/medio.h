#pragma once
// The FP Grado Medio window: titles, pages, centres and reports, and the
// screens of the FP Grado Medio interests questionnaire.
// Its views are still to come: the window already exists, is placed and
// coloured, and ends the program through the quit question.
#include "core/services/rollo.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/timer.h"

class TForm3 : public platform::Form {
 public:
  TForm3();

  platform::Panel* PanelSelec = nullptr;   // the roll-down panel of the results
  platform::Timer* TimerSlide = nullptr;

  void FormCreate(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  // n = 0 hides the panel, n = 1 rolls it down.
  void panelRollo(platform::Panel* panel, int n);
  void TimerSlideTimer(platform::Component* Sender);

 private:
  enlace::RolloVentana rollo_;
};

extern TForm3* Form3;
