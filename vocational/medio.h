#pragma once
// The FP Grado Medio window: titles, pages, centres and reports, and the
// screens of the FP Grado Medio interests questionnaire.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"
#include "platform/controls.h"

class TForm3 : public TVentanaSeccion {
 public:
  TForm3();

  platform::Panel* PanelSelec = nullptr;  // the roll-down panel of the results
};

extern TForm3* Form3;
