#pragma once
// The professional certificates window: certificates by area and family
// with their requirements and hours.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"

class TCertifica : public TVentanaSeccion {
 public:
  TCertifica();
};

extern TCertifica* Certifica;
