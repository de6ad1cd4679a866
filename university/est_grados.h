#pragma once
// The university statistics window: enrolment and employment charts and the
// employment table of the degrees.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the degrees window when closed.
#include "platform/forms.h"

class TFormEstGra : public platform::Form {
 public:
  TFormEstGra();

  void FormCreate(platform::Component* Sender);
  // Closing goes back to the degrees window, which it hid when it opened.
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);
};

extern TFormEstGra* FormEstGra;
