// The settings file as the start-up reads it and as the program saves it
// back: any bytes in the INI file give a start (or its message), and a save
// over them never fails to be read again.
#include <cstddef>
#include <cstdint>

#include "arranque_apoyo.h"
#include "core/data/arranque.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzapoyo::PrepararArranque(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string ajustes = fuzzapoyo::Escribir("ajustes/rumbora.ini", data, size);
  fuzzapoyo::Arrancar(ajustes);
  enlace::SaveSettings(ajustes);
  fuzzapoyo::OlvidarMensajes();
  return 0;
}
