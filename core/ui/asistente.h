#pragma once
// The assistant, the third entry screen: guides the pupil along the ESO or
// Bachillerato path to the sections. Its panels are still to come.
#include "platform/forms.h"

class TForm5 : public platform::Form {
 public:
  TForm5();
  void FormCreate(platform::Component* Sender);
};

extern TForm5* Form5;
