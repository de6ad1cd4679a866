#pragma once
// The FP statistics window: charts of the FP Grado Superior titles and
// families, opened over the FP Grado Superior window.
// Its views are still to come: the window already exists, is placed and
// coloured, and when closed hides itself over the window it was opened from.
#include "core/ui/seccion.h"

class TEstadisticas : public TVentanaSeccion {
 public:
  TEstadisticas();
};

extern TEstadisticas* Estadisticas;
