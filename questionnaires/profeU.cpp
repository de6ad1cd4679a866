#include "questionnaires/profeU.h"

Tprofe* profe = nullptr;
