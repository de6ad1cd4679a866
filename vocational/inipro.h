#pragma once
// The FP Basica window: titles by group and family, their pages and places.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"
#include "platform/controls.h"

class TFIniPro : public TVentanaSeccion {
 public:
  TFIniPro();

  platform::Panel* panelsel = nullptr;  // the roll-down panel of the results
};

extern TFIniPro* FIniPro;
