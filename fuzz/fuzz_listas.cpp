// The list and block readers over any file: every reader reads the same
// input, into tables of different room, so both the short and the long
// tables meet their last entry.
#include <array>
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/lectores.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace enlace;
  static std::array<Str75, kMaxLista + 1> lista75;
  const std::string path = fuzzapoyo::Escribir("lista", data, size);
  int n = 0;
  fuzzapoyo::Leer([&] { LoadLines60(path, GradosNames, n, AnchoLinea); });
  fuzzapoyo::Leer([&] { LoadLines60(path, std::span(GradosNames).first(11), n, AnchoCorto); });
  fuzzapoyo::Leer([&] { LoadLines75(path, lista75, n, 75); });
  fuzzapoyo::Leer([&] { LoadLines100(path, InformaLineas, n, AnchoLinea); });
  fuzzapoyo::Leer([&] { LoadLines120(path, TitulosNames, n); });
  fuzzapoyo::Leer([&] { ReadNames60(path, FamiliasNames, n); });
  fuzzapoyo::Leer([&] { ReadNames90(path, CertificadosDatos, n); });
  fuzzapoyo::Leer([&] { LoadDashLines60(path, FamiliasFPGS, n, FamiliasFPGSLinea, AnchoTitulo); });
  fuzzapoyo::Leer([&] { LoadBlocks25(path, AsignaturasGS, TitulosFPGSCount); });
  fuzzapoyo::Leer([&] { LoadBlocks50(path, n); });
  fuzzapoyo::Leer([&] { LoadMateriasFile(path, MateriasNames, n); });
  fuzzapoyo::Leer([&] { LoadProfesionesFile(path, n); });
  fuzzapoyo::OlvidarMensajes();
  ClearErroresDatos();
  return 0;
}
