#pragma once
// The university statistics window: enrolment and employment charts and the
// employment table of the degrees.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the degrees window when closed.
#include "core/ui/seccion.h"

class TFormEstGra : public TVentanaSeccion {
 public:
  TFormEstGra();
};

extern TFormEstGra* FormEstGra;
