#pragma once
// The university degrees window. Its creation loads the catalogue that every
// later window reads; its views (menu, degree browser, universities and
// cut-off marks, degree pages) are still to come.
#include <string>

#include "core/services/rollo.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/timer.h"

class TForm1 : public platform::Form {
 public:
  TForm1();

  platform::RxLabel* labelCentro = nullptr;  // the course label
  platform::Panel* PanelMapa = nullptr;      // shows every hint of the program
  platform::ComboBox* ComboAgru = nullptr;   // how the degrees are grouped
  platform::Panel* PanelSel = nullptr;       // the roll-down panel of the results
  platform::Timer* TimerSlide = nullptr;

  bool VistaRamas = true;
  int GradoSel = 0;
  bool PasoLocalidad = false;

  void FormCreate(platform::Component* Sender);
  void FormCloseQuery(platform::Component* Sender, bool& CanClose);
  // The language folder's lists and the texts of the window.
  void LoadIdiomaYTextos();
  // The application's hint handler: every hint also goes to PanelMapa.
  void DisplayHint(const std::string& hint);

  void panelRollo(platform::Panel* panel, int n);
  void TimerSlideTimer(platform::Component* Sender);

 private:
  enlace::RolloVentana rollo_;
};

extern TForm1* Form1;
