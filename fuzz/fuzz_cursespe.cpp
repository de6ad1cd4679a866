// "cursespe", the specialisation courses of the main menu window's panel,
// with the hints and the web check of what it read.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/mensajes.h"
#include "core/ui/cursos_espe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzapoyo::Escribir("cas/cursespe", data, size);
  principal::ResetCursos();
  fuzzapoyo::Leer([&] { principal::CargarCursos(path); });
  for (int k = 1; k <= principal::CursosGSCount; ++k) {
    principal::HintCurso(principal::CursosGS[k].direccion);
    principal::EsDireccionWeb(principal::CursosGS[k].direccion);
  }
  for (int k = 1; k <= principal::CursosGMCount; ++k) {
    principal::HintCurso(principal::CursosGM[k].direccion);
    principal::EsDireccionWeb(principal::CursosGM[k].direccion);
  }
  fuzzapoyo::OlvidarMensajes();
  enlace::ClearErroresDatos();
  return 0;
}
