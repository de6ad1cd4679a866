#pragma once
// The cut-off marks and weighting documents window: degrees above a chosen
// cut-off mark and the weighting documents of the universities.
// Its views are still to come: the window already exists, is placed and
// coloured, and goes back to the degrees window when closed.
#include "core/ui/seccion.h"

class TForm6 : public TVentanaSeccion {
 public:
  TForm6();
};

extern TForm6* Form6;
