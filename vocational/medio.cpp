#include "vocational/medio.h"

TForm3* Form3 = nullptr;
