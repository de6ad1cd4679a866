#pragma once
// Where the program's settings file lives; core/data/fichero_ini.cpp reads
// and writes it.
#include <string>

namespace platform {

// "<user's configuration folder>/rumbora/rumbora22_23.ini": $XDG_CONFIG_HOME,
// else ~/.config.
std::string DefaultSettingsPath();

}  // namespace platform
