#pragma once
// The university statistics window: enrolment and employment charts and the
// employment table of the degrees.
// Its views are still to come: the window already exists, is placed and
// coloured, and hides itself when closed.
#include "platform/forms.h"

class TFormEstGra : public platform::Form {
 public:
  TFormEstGra();

  void FormCreate(platform::Component* Sender);
};

extern TFormEstGra* FormEstGra;
