#pragma once
// The cut-off marks and weighting documents window: degrees above a chosen
// cut-off mark and the weighting documents of the universities.
// Its views are still to come: the window already exists, is placed and
// coloured, and hides itself when closed.
#include "platform/forms.h"

class TForm6 : public platform::Form {
 public:
  TForm6();

  void FormCreate(platform::Component* Sender);
};

extern TForm6* Form6;
