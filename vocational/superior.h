#pragma once
// The FP Grado Superior window: titles by family group and family, their
// centres on the maps, title pages and reports.
// Its views are still to come: the window already exists, is placed and
// coloured, and ends the program through the quit question.
#include "core/services/rollo.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/timer.h"

class TForm8 : public platform::Form {
 public:
  TForm8();

  platform::Panel* PanelSel = nullptr;   // the roll-down panel of the results
  platform::Timer* TimerSlide = nullptr;

  void FormCreate(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  // n = 0 hides the panel, n = 1 rolls it down.
  void panelRollo(platform::Panel* panel, int n);
  void TimerSlideTimer(platform::Component* Sender);

 private:
  enlace::RolloVentana rollo_;
};

extern TForm8* Form8;
