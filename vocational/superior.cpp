#include "vocational/superior.h"

TForm8* Form8 = nullptr;
