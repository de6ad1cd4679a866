// The animated world's complete frame as the pupil waits for it: every
// sprite moved (the pupil walking the lower corridor, the torches
// flickering), the tiled background and the whole scene drawn at 1x on the
// 1024 x 768 surface, the 29 captions of the signs written twice, the bubble
// and the title over it, the items under the mouse looked up (the mouse over a
// door), the picture flipped, and what changed painted into the window's image.
// The frame budget is 33 ms; the target is a p95 of 3 ms or less.
// The counters give the median and p95 frame time, the paints per frame (1:
// every frame reached the window; the walk scrolls the scene, so each frame
// changes most of it) and the allocations per frame of the frame itself,
// without the paint (the target is none).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "bench/comun.h"
#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "core/services/reloj.h"
#include "core/ui/animacion.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace {
std::atomic<long> g_reservas{0};
}  // namespace

// Counts every allocation of the benchmark program, so a frame can show it
// makes none.
void* operator new(std::size_t n) {
  g_reservas.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_FotogramaMundo(benchmark::State& state) {
  banco::AsegurarAplicacion();
  QTemporaryDir exe;
  const std::string carpeta = exe.path().toStdString() + "/";
  std::filesystem::create_directory_symlink(RUMBORA_SAMPLE_DATA_DIR, carpeta + "rumbora22_23");
  platform::ScopedScriptedDialogs dialogs;  // from the data's start-up on
  enlace::OpcionesArranque o;
  o.exeDir = carpeta;
  o.settingsPath = carpeta + "rumbora.ini";
  o.argumentos = {"S"};
  enlace::IniciarEnlace(o);
  enlace::SetCpuMHzFijo(2400);
  auto pantalla = std::make_unique<platform::FakeScreen>();
  platform::FakeScreen* raton = pantalla.get();
  auto pantallaAnterior = platform::SetScreenService(std::move(pantalla));
  platform::Application::CreateForm(form9);
  if (!form9 || !form9->Preparado()) {
    state.SkipWithError("the world could not be set up");
    return;
  }
  form9->DXDraw->Initialize();
  // On show, as the program does; the frames are then driven from here.
  form9->Show();
  form9->DXTimer->SetEnabled(false);
  QApplication::processEvents();
  banco::ContadorPintados pintados;
  form9->DXDraw->Handle()->installEventFilter(&pintados);
  Mundo.IntroActiva = false;
  // The title stays (no click comes), the bubble of the lower corridor
  // shows, and the mouse rests over the first lower door's place.
  raton->Cursor = form9->DXDraw->ClientToScreen({560, 200});
  form9->Jugador->X = -250;
  form9->Jugador->Y = -430;

  // The pupil walks the lower corridor from wall to wall.
  auto Rumbo = [] {
    if (Mundo.AndaDer || Mundo.AndaIzq) return;
    const bool derecha = form9->Jugador->X < 100;
    Mundo.AndaDer = derecha;
    Mundo.AndaIzq = !derecha;
    Mundo.DestinoX = derecha ? 600 : -400;
    Mundo.DestinoY = -430;
  };
  for (int i = 0; i < 600; ++i) {  // both ways once: every picture prepared
    Rumbo();
    form9->DXTimerTimer(form9->DXTimer, 1);
    QApplication::processEvents();
  }
  const int pintadosAntes = pintados.cuantos;

  std::vector<double> ms;
  ms.reserve(1 << 20);
  long reservas = 0;
  for (auto _ : state) {
    Rumbo();
    const long antes = g_reservas.load(std::memory_order_relaxed);
    const auto t0 = std::chrono::steady_clock::now();
    form9->DXTimerTimer(form9->DXTimer, 1);
    reservas += g_reservas.load(std::memory_order_relaxed) - antes;
    QApplication::processEvents();
    const auto t1 = std::chrono::steady_clock::now();
    if (ms.size() < ms.capacity()) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["mediana_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  }
  state.counters["reservas_por_frame"] =
      state.iterations() ? static_cast<double>(reservas) / static_cast<double>(state.iterations()) : 0;
  state.counters["pintados_por_frame"] =
      state.iterations() ? static_cast<double>(pintados.cuantos - pintadosAntes) / static_cast<double>(state.iterations())
                         : 0;
  state.counters["sprites"] = form9->DXSpriteEngine->Count();

  state.counters["textos"] = form9->DXDraw->Canvas().CachedTexts();

  delete form9;
  form9 = nullptr;
  platform::SetScreenService(std::move(pantallaAnterior));
  platform::Application::ResetForTests();
}
BENCHMARK(BM_FotogramaMundo)->Unit(benchmark::kMillisecond)->MinTime(banco::Segundos(2.0));

}  // namespace
