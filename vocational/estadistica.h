#pragma once
// The FP statistics window: charts of the FP Grado Superior titles and
// families, opened over the FP Grado Superior window.
// Its views are still to come: the window already exists, is placed and
// coloured, and hides itself when closed.
#include "platform/forms.h"

class TEstadisticas : public platform::Form {
 public:
  TEstadisticas();

  void FormCreate(platform::Component* Sender);
};

extern TEstadisticas* Estadisticas;
