#pragma once
// Saving a file the user chose: the bytes go to a temporary file beside it,
// which then takes the file's place, so a save that fails never leaves a
// half-written file and leaves any earlier file as it was.
#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` as the whole file at `path` (the system's bytes, as the save
// dialog gives it), creating or replacing it. Raises EInOutError, naming the
// file, when it cannot be written.
void GuardarFichero(const std::string& path, std::string_view bytes);

}  // namespace platform
