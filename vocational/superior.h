#pragma once
// The FP Grado Superior window: titles by family group and family, their
// centres on the maps, title pages and reports.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"
#include "platform/controls.h"

class TForm8 : public TVentanaSeccion {
 public:
  TForm8();

  platform::Panel* PanelSel = nullptr;  // the roll-down panel of the results
};

extern TForm8* Form8;
