// "datluggsphp", the FP Grado Superior titles each centre teaches, read over
// the sample catalogue; then the FP window's lists built from it: every
// centre group's place listing with its localities, and the title report of
// the first and last titles over every region. A title number in the file
// that names no title must never reach past the title list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalogo_apoyo.h"
#include "core/data/lectores_tablas.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "vocational/fp_centros.h"
#include "vocational/superior_informe.h"

namespace {

std::string ruta;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ruta = fuzzapoyo::CargarCatalogo(argc, argv, {"datluggsphp"}) + "datluggsphp";
  fp::DerivaCodigosGrupo4();
  fp::DerivaCodigosGrupo2();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace enlace;
  fuzzapoyo::Escribir("programa/rumbora22_23/datluggsphp", data, size);
  for (auto* t : {&OfertaGS1, &OfertaGS2, &OfertaGS3, &OfertaGS4}) {
    for (auto& r : *t) r.fill(0);
  }
  fuzzapoyo::Leer([] { LoadGSTitlesAtCentres(ruta); });

  for (char grupo : {'1', '2', '3', '4'}) {
    std::vector<int> centros;
    for (int c = 1; c <= fp::CuentaCentros(grupo); ++c) centros.push_back(c);
    fp::Localidades(grupo, centros, false);
    fp::FilasCentrosLugar(fp::Nivel::Superior, grupo, centros, false, centros.empty() ? 0 : centros.front());
  }
  for (int titulo : {1, TitulosFPGSCount}) superior::ConstruyeInforme(titulo, {});
  fp::ResetFP();
  fuzzapoyo::OlvidarMensajes();
  ClearErroresDatos();
  return 0;
}
