#include "questionnaires/formconsejo.h"

TFormCon* FormCon = nullptr;
