#pragma once
// The splash window shown while the program creates its windows: the cover
// picture, the centre's name, the course and a progress bar.
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"

class TBienvenida : public platform::Form {
 public:
  TBienvenida();

  platform::Image* Image2 = nullptr;
  platform::RxLabel* label2 = nullptr;  // the centre's name
  platform::RxLabel* label1 = nullptr;  // the course
  platform::ProgressBar* ProgressBar1 = nullptr;

  void FormCreate(platform::Component* Sender);
};

extern TBienvenida* Bienvenida;

namespace bienvenida {

// Creates the splash (never the application's main window) and runs its
// creation; Bienvenida points at it.
void Crear();
// Hides the splash for good (the first entry screen shown does): the window
// and the cover picture are freed.
void Cerrar();
// Frees it (at the end of the run when nothing closed it).
void Destruir();

}  // namespace bienvenida
