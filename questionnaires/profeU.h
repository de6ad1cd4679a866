#pragma once
// The professions questionnaire: phrases, activities and professions.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the entry screen it came from.
#include "core/ui/seccion.h"

class Tprofe : public TVentanaSeccion {
 public:
  Tprofe();
};

extern Tprofe* profe;
