// The FP statistics window's readings of "fp", "familias" and
// "fami_estad.txt" over any file, with the values of both charts built from
// what was read.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/mensajes.h"
#include "vocational/estadistica_datos.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace estadistica;
  const std::string path = fuzzapoyo::Escribir("cas/fp", data, size);
  ResetEstadistica();
  fuzzapoyo::Leer([&] { LoadFpEstad(path, EstadTitulosFP, EstadFamiliaLinea, EstadTitulosFPCount); });
  fuzzapoyo::Leer([&] { LoadLineasEstad(path, EstadFamilias, EstadFamiliasLeidas); });
  fuzzapoyo::Leer([&] { LoadLineasEstad(path, EstadPorcentajes, EstadPorcentajesLeidos); });
  ValoresTitulos();
  FilasFamilias();
  fuzzapoyo::OlvidarMensajes();
  enlace::ClearErroresDatos();
  return 0;
}
