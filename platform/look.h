#pragma once
// The program's look: the colours of the standard controls (buttons, scroll
// bars, selections, edit boxes) and of the system colours the windows name.
// Windows paint their own backgrounds and lists from the program's palette;
// the look covers everything they leave to the platform.
#include <string>

#include "platform/types.h"

namespace platform {

// The program's own look, used by the start-up.
inline constexpr const char* kEstiloPrograma = "Amethyst Kamri";

// Selects a look by name: kEstiloPrograma, or "Standard" for the plain one.
// An unknown name changes nothing and returns false.
bool SelectStyle(const std::string& name);
const std::string& CurrentStyle();

// The colour of system colour `index` (the low byte of a clXxx system value)
// in the current look.
TColor SystemColor(unsigned index);

}  // namespace platform
