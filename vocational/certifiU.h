#pragma once
// The professional certificates window: certificates by area and family
// with their requirements and hours.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "platform/forms.h"

class TCertifica : public platform::Form {
 public:
  TCertifica();

  void FormCreate(platform::Component* Sender);
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);
};

extern TCertifica* Certifica;
