#pragma once
// The cut-off marks and weighting documents window: degrees above a chosen
// cut-off mark and the weighting documents of the universities.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the degrees window when closed.
#include "platform/forms.h"

class TForm6 : public platform::Form {
 public:
  TForm6();

  void FormCreate(platform::Component* Sender);
  // Closing goes back to the degrees window, which it hid when it opened.
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);
};

extern TForm6* Form6;
