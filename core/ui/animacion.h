#pragma once
// The animated world, the other entry screen. Until the world itself is
// built, showing it hands over to the main menu window at once, as leaving
// the world does.
#include "core/ui/navegacion.h"
#include "platform/forms.h"
#include "platform/timer.h"

class Tform9 : public platform::Form {
 public:
  Tform9();

  // Hands over just after the window has shown: a window cannot hide itself
  // while it is being shown.
  platform::Timer* TimerEntrega = nullptr;

  void FormCreate(platform::Component* Sender);
  void FormShow(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  void FormKeyDown(platform::Component* Sender, int& Key, platform::TShiftState Shift);
  void TimerEntregaTimer(platform::Component* Sender);

  // Hands over to the main menu window: the world is hidden and is no longer
  // the entry screen in use.
  void LeaveAnimacion();

 private:
  navegacion::Alta alta_{navegacion::Destino::Mundo, this};
};

extern Tform9* form9;
