// The data store's whole start-up on a small but complete data folder:
// settings, language texts, shared pictures, pixel-to-region maps and
// information texts. Reported as the median of several runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/comun.h"
#include "core/data/arranque.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "platform/system.h"
#include "tests/core/data/carpeta_arranque.h"

namespace {

// A data folder written once for all runs, removed at exit.
struct CarpetaBench {
  std::string exe;
  CarpetaBench() {
    exe = (std::filesystem::temp_directory_path() / ("rumbora_bench_data_" + std::to_string(::getpid())))
              .string() + "/";
    datos_test::EscribirCarpetaArranque(exe);
  }
  ~CarpetaBench() {
    std::error_code ec;
    std::filesystem::remove_all(exe, ec);
  }
};

void BM_ArranqueDatos(benchmark::State& state) {
  static CarpetaBench carpeta;
  enlace::AvisoFn previo = enlace::SetAvisoHandler([](const std::string&) {});
  platform::ForceDirectXVersion(7);
  const enlace::OpcionesArranque opciones{carpeta.exe, carpeta.exe + "rumbora.ini", {}};
  for (auto _ : state) {
    enlace::ResetAll();
    enlace::IniciarEnlace(opciones);
    benchmark::DoNotOptimize(enlace::ComunidadMapa[140][98]);
  }
  if (enlace::FaltanFicheros) state.SkipWithError("the start-up met a missing file");
  enlace::ResetAll();
  platform::ForceDirectXVersion(-1);
  enlace::SetAvisoHandler(previo);
}
BENCHMARK(BM_ArranqueDatos)->Unit(benchmark::kMillisecond)->Repetitions(banco::Veces(7))->ReportAggregatesOnly(true);

}  // namespace
