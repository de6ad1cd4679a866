#include "vocational/certifiU.h"

TCertifica* Certifica = nullptr;
