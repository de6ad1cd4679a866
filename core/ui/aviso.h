#pragma once
// The notice dialog: the program's own yes/no question and the prompt for the
// pupil's name. Answers: 6 (Yes, Enter) and 2 (No, Esc, or closing it).
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

class TForm4 : public platform::Form {
 public:
  TForm4();

  platform::Label* LabelNombre = nullptr;
  platform::Label* LabelNombre2 = nullptr;
  platform::Edit* EditNombre = nullptr;
  platform::Button* ShadowSi = nullptr;
  platform::Button* ShadowNo = nullptr;

  void FormCreate(platform::Component* Sender);
  void ShadowSiClick(platform::Component* Sender);
  void ShadowNoClick(platform::Component* Sender);
  void FormClose(platform::Component* Sender, platform::TCloseAction& Action);
};

extern TForm4* Form4;

namespace aviso {

// Asks a yes/no question in Form4; true only for Yes. Without Form4 (before
// it is created) the answer is No.
bool PreguntarSiNo(const std::string& pregunta);

}  // namespace aviso
