#include "vocational/estadistica.h"

TEstadisticas* Estadisticas = nullptr;
