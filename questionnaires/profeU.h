#pragma once
// The professions questionnaire: phrases, activities and professions.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "platform/forms.h"

class Tprofe : public platform::Form {
 public:
  Tprofe();

  void FormCreate(platform::Component* Sender);
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);
};

extern Tprofe* profe;
