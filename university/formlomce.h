#pragma once
// The education-system diagram, played step by step from the pathways window.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the window it was opened from.
#include "core/ui/seccion.h"
#include "platform/controls.h"

class TFlomce : public TVentanaSeccion {
 public:
  TFlomce();

  platform::Panel* PanelEx = nullptr;  // the roll-down panel of the results
};

extern TFlomce* Flomce;
