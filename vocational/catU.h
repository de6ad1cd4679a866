#pragma once
// The catalogue of studies by professional family: degrees, FP titles at
// three levels and certificates of each family.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"
#include "platform/controls.h"

class TFormCat : public TVentanaSeccion {
 public:
  TFormCat();

  platform::Panel* panelsel = nullptr;  // the roll-down panel of the results
};

extern TFormCat* FormCat;
