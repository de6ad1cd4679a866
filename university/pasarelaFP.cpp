#include "university/pasarelaFP.h"

TForm6* Form6 = nullptr;
