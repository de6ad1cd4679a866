// The fixed-column readers over any file: universities, regions' web pages,
// comarcas, Madrid zones and double degrees. The double degrees look their
// degree codes up in the sample catalogue, read once.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  const std::string muestra = RUMBORA_SAMPLE_DATA_DIR "/";
  enlace::LoadLines60(muestra + "cas/carreran", enlace::GradosNames, enlace::GradosCount, enlace::AnchoLinea);
  enlace::LoadDatGradosFile(muestra + "datgradosphp");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace enlace;
  const std::string path = fuzzapoyo::Escribir("columnas", data, size);
  int n = 0;
  fuzzapoyo::Leer([&] { LoadLugarFile(path, n); });
  fuzzapoyo::Leer([&] { LoadComuintFile(path, n); });
  fuzzapoyo::Leer([&] { LoadComarcasFile(path, n, AnchoLinea); });
  fuzzapoyo::Leer([&] { LoadComarcasMFile(path, n, AnchoLinea); });
  fuzzapoyo::Leer([&] { LoadDoblesFile(path, n); });
  fuzzapoyo::OlvidarMensajes();
  ClearErroresDatos();
  return 0;
}
