// What a user waits for: the program started in a fresh process, world off
// ("N"), up to the main window's first paint, beside a bare Qt window of the
// same size started the same way. Each run is a new process of this program;
// the three one-second pauses are cut by the clock double. Reports the
// medians of both, their ratio, and the resident memory at that first paint.
//
// A run is a child started as `rumbora_bench_arranque --hijo programa|ventana
// <folder>`; it prints the monotonic clock and its resident memory once its
// window has painted, and ends.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/comun.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

extern char** environ;

namespace {

std::int64_t AhoraNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Waits for the first paint of the window `ventana()` names (or of any of its
// controls), then reports once that paint has finished and ends the process.
class PrimerPintado : public QObject {
 public:
  explicit PrimerPintado(std::function<QWidget*()> ventana) : ventana_(std::move(ventana)) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!hecho_ && evento->type() == QEvent::Paint && widget && widget->window() == ventana_()) {
      hecho_ = true;
      QTimer::singleShot(0, [] {
        std::printf("%lld %ld\n", static_cast<long long>(AhoraNs()), banco::MemoriaResidenteKB());
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  std::function<QWidget*()> ventana_;
  bool hecho_ = false;
};

int Hijo(int argc, char** argv, const std::string& tipo, const std::string& carpeta) {
  QApplication app(argc, argv);
  if (tipo == "ventana") {
    QWidget ventana;
    PrimerPintado espera([&ventana] { return &ventana; });
    app.installEventFilter(&espera);
    ventana.resize(1024, 720);
    ventana.show();
    return app.exec();
  }
  // The program's own start-up and message loop; a message on the way is
  // recorded, never shown, so a run can not hang on it.
  platform::ScopedScriptedDialogs dialogs;
  PrimerPintado espera([] {
    platform::Form* principal = platform::Application::MainForm();
    return principal ? principal->Handle() : nullptr;
  });
  app.installEventFilter(&espera);
  banco::RelojSinPausas();
  const int codigo = inicio::Ejecutar(banco::OpcionesArranque("", carpeta));
  std::fprintf(stderr, "the start-up ended before the main window painted (%d, %zu messages)\n", codigo,
               dialogs->Messages.size());
  return 1;
}

struct Medida {
  double ms = 0;
  double mb = 0;
};

// Starts one child and reads its report; false when it failed.
bool Medir(const std::string& tipo, const std::string& carpeta, Medida& medida) {
  int tubo[2];
  if (pipe(tubo) != 0) return false;
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acciones, tubo[0]);
  std::string exe = "/proc/self/exe", hijo = "--hijo";
  std::vector<char*> args = {exe.data(), hijo.data(), const_cast<char*>(tipo.c_str()),
                             const_cast<char*>(carpeta.c_str()), nullptr};
  const std::int64_t t0 = AhoraNs();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, exe.c_str(), &acciones, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  close(tubo[1]);
  if (error != 0) {
    close(tubo[0]);
    return false;
  }
  std::string salida;
  char buf[256];
  for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;) salida.append(buf, static_cast<std::size_t>(n));
  close(tubo[0]);
  int estado = 0;
  waitpid(pid, &estado, 0);
  long long fin = 0;
  long kb = 0;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || std::sscanf(salida.c_str(), "%lld %ld", &fin, &kb) != 2)
    return false;
  medida.ms = static_cast<double>(fin - t0) / 1e6;
  medida.mb = static_cast<double>(kb) / 1024.0;
  return true;
}

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// One iteration: a run of the program and a run of the bare window, one after
// the other, so both see the same machine load. The iteration's time is the
// program's.
void BM_ArranqueHastaPrimerPintado(benchmark::State& state) {
  QTemporaryDir carpeta;
  const std::string propia = carpeta.path().toStdString() + "/";
  std::vector<double> programaMs, ventanaMs, programaMb, ventanaMb;
  for (auto _ : state) {
    Medida p, v;
    if (!Medir("programa", propia, p) || !Medir("ventana", propia, v)) {
      state.SkipWithError("a run did not reach its first paint");
      break;
    }
    state.SetIterationTime(p.ms / 1000.0);
    programaMs.push_back(p.ms);
    ventanaMs.push_back(v.ms);
    programaMb.push_back(p.mb);
    ventanaMb.push_back(v.mb);
  }
  const double pm = Mediana(programaMs), vm = Mediana(ventanaMs);
  const double pb = Mediana(programaMb), vb = Mediana(ventanaMb);
  state.counters["programa_ms"] = pm;
  state.counters["ventana_ms"] = vm;
  state.counters["razon_tiempo"] = vm > 0 ? pm / vm : 0;
  state.counters["programa_MB"] = pb;
  state.counters["ventana_MB"] = vb;
  state.counters["razon_memoria"] = vb > 0 ? pb / vb : 0;
}
BENCHMARK(BM_ArranqueHastaPrimerPintado)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--hijo") == 0) {
    int argcHijo = 1;
    return Hijo(argcHijo, argv, argv[2], argv[3]);
  }
  // The runs paint on the display when there is one, offscreen otherwise.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
