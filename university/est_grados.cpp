#include "university/est_grados.h"

TFormEstGra* FormEstGra = nullptr;
