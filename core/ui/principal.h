#pragma once
// The main menu window, one of the entry screens. Its doors and panels are
// still to come; it already starts, shows itself over the splash and asks
// the quit question.
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/timer.h"

class Tform0 : public platform::Form {
 public:
  Tform0();

  platform::Image* mosaico = nullptr;  // the background, tiled with BmpParte
  // Closes the window just after it has shown when the program is ending: a
  // window cannot close itself while it is being shown.
  platform::Timer* TimerCierre = nullptr;

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);
  void TimerCierreTimer(platform::Component* Sender);
};

extern Tform0* form0;
