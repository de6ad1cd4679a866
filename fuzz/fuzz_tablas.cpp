// The ";" table readers over any file. The counted blocks of "datcarnphp" and
// the centre offers depend on the degree and centre counts, so those come
// from the sample catalogue, read once.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace enlace;
  fuzzapoyo::SinDialogos();
  const std::string muestra = RUMBORA_SAMPLE_DATA_DIR "/";
  LoadLines60(muestra + "cas/carreran", GradosNames, GradosCount, AnchoLinea);
  LoadLines60(muestra + "lu1", CentrosFP1, CentrosFPCount1, AnchoLinea);
  LoadLines60(muestra + "lu2", CentrosFP2, CentrosFPCount2, AnchoLinea);
  LoadLines60(muestra + "lu3", CentrosFP3, CentrosFPCount3, AnchoLinea);
  LoadLines60(muestra + "lu4", CentrosFP4, CentrosFPCount4, AnchoLinea);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace enlace;
  const std::string path = fuzzapoyo::Escribir("tabla", data, size);
  fuzzapoyo::Leer([&] { LoadDatCarnFile(path); });
  fuzzapoyo::Leer([&] { LoadDatGradosFile(path); });
  fuzzapoyo::Leer([&] { LoadDatFpsFile(path); });
  fuzzapoyo::Leer([&] { LoadDatFpmFile(path); });
  fuzzapoyo::Leer([&] { LoadGSTitlesAtCentres(path); });
  fuzzapoyo::Leer([&] { LoadGMTitlesAtCentres(path); });
  fuzzapoyo::Leer([&] { LoadBasTitlesAtCentres(path); });
  fuzzapoyo::Leer([&] { LoadPerfilesCua(path); });
  fuzzapoyo::Leer([&] { LoadPerfilesInt(path); });
  fuzzapoyo::Leer([&] { LoadPerfilesESO(path); });
  fuzzapoyo::OlvidarMensajes();
  ClearErroresDatos();
  return 0;
}
