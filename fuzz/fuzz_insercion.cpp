// "insercion", the employment table of the university statistics window, and
// the table rows cut from it.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/mensajes.h"
#include "university/est_grados_datos.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzapoyo::Escribir("pdf/est/insercion", data, size);
  fuzzapoyo::Leer([&] { estgra::FilasInsercion(estgra::LeerTablaInsercion(path)); });
  fuzzapoyo::OlvidarMensajes();
  enlace::ClearErroresDatos();
  return 0;
}
