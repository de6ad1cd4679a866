// Start-up to the first entry screen on the sample data: the data store,
// the splash and every window with its data, without the three one-second
// pauses (the clock double makes them pass at once). Also reports the
// resident memory once every window exists.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "app/inicio.h"
#include "bench/comun.h"
#include "core/data/tablas.h"
#include "core/services/liberar.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace {

void BM_StartupToFirstEntryScreen(benchmark::State& state) {
  banco::AsegurarAplicacion();
  QTemporaryDir dir;
  const std::string exe = dir.path().toStdString() + "/";
  std::filesystem::copy(RUMBORA_SAMPLE_DATA_DIR, exe + "rumbora22_23", std::filesystem::copy_options::recursive);

  auto clockAntes = banco::RelojSinPausas();
  auto pantalla = std::make_unique<platform::FakeScreen>();
  pantalla->ScreenWidth = 1024;
  pantalla->ScreenHeight = 720;
  auto screenAntes = platform::SetScreenService(std::move(pantalla));
  platform::ScopedScriptedDialogs dialogs;

  inicio::Opciones opciones = banco::OpcionesArranque(exe, exe);
  opciones.bucle = false;

  double memoria = 0;
  for (auto _ : state) {
    enlace::ResetAll();
    platform::Application::ResetForTests();
    inicio::Ejecutar(opciones);
    state.PauseTiming();
    memoria = static_cast<double>(banco::MemoriaResidenteKB()) / 1024.0;
    if (enlace::FaltanFicheros || inicio::Registro().back() != "fin: sin bucle") state.SkipWithError("start-up ended early");
    inicio::DestruirVentanas();
    enlace::ResetLiberacion();
    state.ResumeTiming();
  }
  state.counters["resident_MB"] = memoria;
  state.counters["messages"] = static_cast<double>(dialogs->Messages.size());
  platform::SetClockService(std::move(clockAntes));
  platform::SetScreenService(std::move(screenAntes));
}
BENCHMARK(BM_StartupToFirstEntryScreen)->Unit(benchmark::kMillisecond)->Iterations(banco::Veces(10));

}  // namespace
