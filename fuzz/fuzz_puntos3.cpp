// "puntos3", the pixel-to-region maps, as the start-up reads it.
#include <cstddef>
#include <cstdint>

#include "arranque_apoyo.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzapoyo::PrepararArranque(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzapoyo::Escribir("programa/rumbora22_23/puntos3", data, size);
  fuzzapoyo::Arrancar(fuzzapoyo::Carpeta() + "ajustes.ini");
  return 0;
}
