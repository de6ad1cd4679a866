// The layout of Estadisticas.
#include "vocational/estadistica.h"

using namespace platform;

// Builds a fixed-border 1024 by 720 window with only its create handler bound.
TEstadisticas::TEstadisticas() {
  Name = "Estadisticas";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  OnCreate = Bind(this, &TEstadisticas::FormCreate);
}
