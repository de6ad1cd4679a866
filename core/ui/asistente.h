#pragma once
// The assistant, the third entry screen: guides the pupil along the ESO or
// Bachillerato path to the sections. Its panels are still to come.
#include "core/ui/navegacion.h"
#include "platform/forms.h"

class TForm5 : public platform::Form {
 public:
  TForm5();
  void FormCreate(platform::Component* Sender);
  // Closing the window goes back as its back button does: the pupil is no
  // longer working from the assistant.
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);

 private:
  navegacion::Alta alta_{navegacion::Destino::Asistente, this};
};

extern TForm5* Form5;
