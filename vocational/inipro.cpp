#include "vocational/inipro.h"

TFIniPro* FIniPro = nullptr;
