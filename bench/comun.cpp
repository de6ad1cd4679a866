#include "bench/comun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec.h"
#include "platform/dialogs.h"

namespace banco {

bool UnaVez() {
  const char* valor = std::getenv("RUMBORA_BENCH_ONCE");
  return valor != nullptr && *valor != '\0' && std::strcmp(valor, "0") != 0;
}

int Veces(int n) { return UnaVez() ? 1 : n; }

// Any time at all is enough for the first iteration to be the last.
double Segundos(double segundos) { return UnaVez() ? 1e-9 : segundos; }

namespace {

// Answers as the tests' scripted service does, and names on the error stream
// what it answered: a benchmark that met a dialog measured more than its work.
class DialogosRespondidos : public platform::ScriptedDialogs {
 public:
  int Message(const platform::MessageRequest& request) override {
    std::fprintf(stderr, "message answered: %s\n", platform::cp1252::ToUtf8(request.Text).c_str());
    return ScriptedDialogs::Message(request);
  }
  bool Print(const platform::PrintRequest& request) override {
    std::fprintf(stderr, "print dialog cancelled\n");
    return ScriptedDialogs::Print(request);
  }
  std::optional<std::string> Save(const platform::SaveRequest& request) override {
    std::fprintf(stderr, "save dialog cancelled\n");
    return ScriptedDialogs::Save(request);
  }
};

// The library's own report (console, JSON or CSV as the command line asks),
// counting the runs that ended with an error: the library itself ends well
// after them.
class InformeConErrores : public benchmark::BenchmarkReporter {
 public:
  int errores = 0;

  bool ReportContext(const Context& contexto) override { return informe_->ReportContext(contexto); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) errores += run.error_occurred ? 1 : 0;
    informe_->ReportRuns(runs);
  }
  void Finalize() override { informe_->Finalize(); }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> informe_{benchmark::CreateDefaultDisplayReporter()};
};

}  // namespace

int Correr(int argc, char** argv) {
  // A brief run takes the least time for the benchmarks that set none; what
  // the command line says after it still counts.
  std::vector<char*> args(argv, argv + argc);
  static char minimo[] = "--benchmark_min_time=0";
  if (UnaVez() && !args.empty()) args.insert(args.begin() + 1, minimo);
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  auto previo = platform::SetDialogService(std::make_unique<DialogosRespondidos>());
  InformeConErrores informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  platform::SetDialogService(std::move(previo));
  if (informe.errores > 0) {
    std::fprintf(stderr, "%d benchmark run(s) ended with an error\n", informe.errores);
    return 1;
  }
  return 0;
}

void AsegurarAplicacion() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "rumbora_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives for the whole run
}

std::unique_ptr<platform::ClockService> RelojSinPausas() {
  auto reloj = std::make_unique<platform::FakeClock>();
  reloj->Step = 1000;
  return platform::SetClockService(std::move(reloj));
}

inicio::Opciones OpcionesArranque(const std::string& exe, const std::string& carpetaPropia) {
  inicio::Opciones opciones;
  opciones.datos.exeDir = exe;
  opciones.datos.settingsPath = carpetaPropia + "rumbora.ini";
  opciones.datos.argumentos = {"N"};
  opciones.carpetaInstancia = carpetaPropia;
  return opciones;
}

}  // namespace banco
