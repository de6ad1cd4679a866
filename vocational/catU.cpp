#include "vocational/catU.h"

TFormCat* FormCat = nullptr;
