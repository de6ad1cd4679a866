// "master.txt", the masters page of the degrees window, and the paragraphs
// built from it.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/tablas.h"
#include "university/grados_dobles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzapoyo::Escribir("cas/master.txt", data, size);
  enlace::DataDir = fuzzapoyo::Carpeta();
  enlace::LangSuffix = "cas/";
  fuzzapoyo::Leer([] { grados::ParrafosMaster(grados::LeeMaster()); });
  fuzzapoyo::OlvidarMensajes();
  return 0;
}
