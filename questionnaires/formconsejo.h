#pragma once
// The qualities-and-interests questionnaires: the pupil ticks qualities and
// interests and gets the twelve areas ranked.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"
#include "platform/controls.h"

class TFormCon : public TVentanaSeccion {
 public:
  TFormCon();

  platform::Panel* PanelListCon = nullptr;  // the roll-down panel of the results
};

extern TFormCon* FormCon;
