#pragma once
// The notice dialog: the program's own yes/no question and the prompt for the
// pupil's name. Answers: 6 (Yes, Enter) and 2 (No, Esc, or closing it).
#include <functional>
#include <string>

#include "core/data/tablas.h"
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

// How a window asks for the pupil's name before a report and what it keeps.
struct PeticionNombre {
  // Asks only while the kept name is empty: once per pupil. Otherwise the
  // name is asked before every report.
  bool soloSiFalta = false;
  // The field starts with the kept name, for the pupil to confirm or change;
  // otherwise it starts empty.
  bool proponeGuardado = false;
  // What is kept of the name given (the name itself when not set).
  std::function<std::string(const std::string&)> compone = nullptr;
};

// Asks for the pupil's name (UI text 339) in Form4 until Yes comes with a name
// that is not blank, and keeps it in `guardado` (cut to its capacity). False
// when the pupil gives up (any other answer) or Form4 does not exist yet;
// `guardado` is then left as it was.
bool PedirNombre(enlace::Str45& guardado, const PeticionNombre& como);

}  // namespace aviso
