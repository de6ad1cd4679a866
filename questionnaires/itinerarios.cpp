#include "questionnaires/itinerarios.h"

TForm2* Form2 = nullptr;
