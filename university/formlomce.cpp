#include "university/formlomce.h"

TFlomce* Flomce = nullptr;
