#pragma once
// The animated world, the other entry screen. Until the world itself is
// built, showing it hands over to the main menu window at once, as leaving
// the world does.
#include "platform/forms.h"

class Tform9 : public platform::Form {
 public:
  Tform9();

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);

  // Hands over to the main menu window: the world is hidden and is no longer
  // the entry screen in use.
  void LeaveAnimacion();
};

extern Tform9* form9;
