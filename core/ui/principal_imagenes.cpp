/*
 * Finds the image-list folder next to the running program and fills platform image lists from the
 * numbered PNG files in it. CarpetaListas resolves the executable through /proc/self/exe and falls
 * back to "." when that link cannot be read. The three-argument CargarLista uses that folder, and
 * the four-argument one takes any folder. Loading stops at the first file that raises EInOutError.
 */
#include "core/ui/principal_imagenes.h"

#include <cstdio>
#include <filesystem>

#include "core/data/mensajes.h"
#include "core/ui/principal.h"
#include "platform/files.h"
#include "platform/imagelist.h"

namespace principal {

platform::ImageList* FotogramasAnda() { return form0 ? form0->ImageList1 : nullptr; }

std::string CarpetaListas() {
  std::error_code ec;
  // The error_code overload does not throw, so a failure here just selects the fallback directory.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string dir = ec ? std::string(".") : exe.parent_path().string();
  return platform::JoinPath(dir, "imagelists") + "/";
}

bool CargarLista(platform::ImageList& lista, const std::string& nombre, int count) {
  return CargarLista(lista, CarpetaListas(), nombre, count);
}

bool CargarLista(platform::ImageList& lista, const std::string& carpetaListas, const std::string& nombre, int count) {
  const std::string carpeta = platform::JoinPath(carpetaListas, nombre) + "/";
  for (int i = 0; i < count; ++i) {
    char fichero[16];
    // The file names are zero-padded to two digits: i = 7 gives "07.png" and i = 43 gives
    // "43.png".
    std::snprintf(fichero, sizeof fichero, "%02d.png", i);
    const std::string path = carpeta + fichero;
    // The pictures' transparent pixels are stored black, a colour none of
    // them uses where it is opaque.
    try {
      lista.AddMaskedFile(path, platform::clBlack);
    } catch (const platform::EInOutError& e) {
      enlace::FaltaFichero(path, e.what());
      // Pictures added before the missing one stay in the list, and no later index is tried.
      return false;
    }
  }
  return true;
}

}  // namespace principal
