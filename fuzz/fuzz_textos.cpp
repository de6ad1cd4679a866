// The language file "textos" and the UI texts copied from it.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzapoyo::Escribir("cas/textos", data, size);
  enlace::FaltanFicheros = false;
  enlace::LoadTextosFile(path, enlace::Textos);
  if (!enlace::FaltanFicheros) enlace::AsignaTextos();
  fuzzapoyo::OlvidarMensajes();
  return 0;
}
