#pragma once
// The main menu window, one of the entry screens. Its doors and panels are
// still to come; it already starts, shows itself over the splash and asks
// the quit question.
#include "platform/forms.h"
#include "platform/graphics.h"

class Tform0 : public platform::Form {
 public:
  Tform0();

  platform::Image* mosaico = nullptr;  // the background, tiled with BmpParte

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);
};

extern Tform0* form0;
