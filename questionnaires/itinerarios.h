#pragma once
// The pathways window and its weighted interests questionnaire.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"
#include "platform/controls.h"

class TForm2 : public TVentanaSeccion {
 public:
  TForm2();

  platform::Panel* PanelCuestio = nullptr;  // the roll-down panel of the results
};

extern TForm2* Form2;
