// What a user waits for, in fresh processes:
//
// - BM_ArranqueHastaPrimerPintado: the program started with the world off
//   ("N") up to its main window's first paint, beside the bare Qt window of the
//   same size (rumbora_bench_ventana, a program of its own linked to Qt alone),
//   one run of each after the other. The three one-second pauses are cut by
//   the clock double. Reports the medians of both, their ratios, and the
//   resident memory of each 3 s after its first paint.
// - BM_MundoEnReposo: the program itself (rumbora beside this program, or the
//   one --programa=PATH names) started with the world ("S") in a home of its
//   own; once the opening walk is over, the processor time it uses in 30 s with
//   nobody touching it, as a share of one core.
//
// A run of the program for the first is a child started as
// `rumbora_bench_arranque --hijo <folder>`, which prints what
// medida_proceso.h says and ends.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/comun.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

extern char** environ;

namespace {

constexpr int kEsperaMemoriaMs = 3000;

std::string programa;  // --programa: the program the world runs in

int Hijo(int argc, char** argv, const std::string& carpeta) {
  QApplication app(argc, argv);
  // The program's own start-up and message loop; a message on the way is
  // recorded, never shown, so a run can not hang on it.
  platform::ScopedScriptedDialogs dialogs;
  banco::PrimerPintado espera(
      [] {
        platform::Form* principal = platform::Application::MainForm();
        return principal ? principal->Handle() : nullptr;
      },
      kEsperaMemoriaMs);
  app.installEventFilter(&espera);
  banco::RelojSinPausas();
  const int codigo = inicio::Ejecutar(banco::OpcionesArranque("", carpeta));
  std::fprintf(stderr, "the start-up ended before the main window painted (%d, %zu messages)\n", codigo,
               dialogs->Messages.size());
  return 1;
}

std::string CarpetaDeEstePrograma() {
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2).toStdString();
}

// Starts `args` with `entorno` added to this process's environment and its
// output into `salida` (a pipe's reading end, or -1 for none).
pid_t Lanzar(std::vector<std::string> args, const std::vector<std::string>& entorno, int* salida) {
  int tubo[2] = {-1, -1};
  if (salida && pipe(tubo) != 0) return -1;
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  if (salida) {
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(entorno);
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);  // the first of a name wins
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  if (salida) {
    close(tubo[1]);
    *salida = tubo[0];
  }
  if (error != 0) {
    if (salida) close(tubo[0]);
    return -1;
  }
  return pid;
}

struct Medida {
  double ms = 0;     // from the start to the first paint
  double cpuMs = 0;  // processor time to the first paint
  double mb = 0;     // resident 3 s after it
};

// A run that has not reported its first paint by then is stuck (on a
// question, or in a loop): it is ended, and the benchmark fails.
constexpr int kPlazoHijoS = 60;

// Starts one child (`nombre` says what it runs) and reads its report;
// returns why it failed, or nothing.
std::string Medir(const std::string& nombre, std::vector<std::string> args, Medida& medida) {
  int salida = -1;
  const std::int64_t t0 = banco::AhoraNs();
  const pid_t pid = Lanzar(std::move(args), {}, &salida);
  if (pid < 0) return nombre + " did not start";
  const std::int64_t plazo = t0 + std::int64_t{kPlazoHijoS} * 1'000'000'000;
  std::string texto;
  bool agotado = false;
  char buf[256];
  for (;;) {
    const std::int64_t restaMs = (plazo - banco::AhoraNs()) / 1'000'000;
    pollfd espera{salida, POLLIN, 0};
    const int listo = restaMs > 0 ? poll(&espera, 1, static_cast<int>(restaMs)) : 0;
    if (listo < 0 && errno == EINTR) continue;
    if (listo == 0) {
      agotado = true;
      break;
    }
    const ssize_t n = read(salida, buf, sizeof buf);
    if (n <= 0) break;
    texto.append(buf, static_cast<std::size_t>(n));
  }
  close(salida);
  if (agotado) kill(pid, SIGKILL);
  int estado = 0;
  waitpid(pid, &estado, 0);
  if (agotado) return nombre + " had not painted its window after " + std::to_string(kPlazoHijoS) + " s and was ended";
  long long fin = 0, cpu = 0;
  long kb = 0;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || std::sscanf(texto.c_str(), "%lld %lld %ld", &fin, &cpu, &kb) != 3)
    return nombre + " ended before it reported its first paint";
  medida.ms = static_cast<double>(fin - t0) / 1e6;
  medida.cpuMs = static_cast<double>(cpu) / 1e6;
  medida.mb = static_cast<double>(kb) / 1024.0;
  return {};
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
  const std::string aqui = CarpetaDeEstePrograma();
  const std::string espera = std::to_string(kEsperaMemoriaMs);
  std::vector<double> pMs, vMs, pCpu, vCpu, pMb, vMb;
  for (auto _ : state) {
    Medida p, v;
    std::string fallo = Medir("the program", {aqui + "/rumbora_bench_arranque", "--hijo", propia}, p);
    if (fallo.empty()) fallo = Medir("the bare window", {aqui + "/rumbora_bench_ventana", espera}, v);
    if (!fallo.empty()) {
      state.SkipWithError(fallo.c_str());
      break;
    }
    state.SetIterationTime(p.ms / 1000.0);
    pMs.push_back(p.ms);
    vMs.push_back(v.ms);
    pCpu.push_back(p.cpuMs);
    vCpu.push_back(v.cpuMs);
    pMb.push_back(p.mb);
    vMb.push_back(v.mb);
  }
  auto par = [&state](const char* nombre, double programa, double ventana) {
    state.counters[std::string("programa_") + nombre] = programa;
    state.counters[std::string("ventana_") + nombre] = ventana;
    state.counters[std::string("razon_") + nombre] = ventana > 0 ? programa / ventana : 0;
  };
  par("ms", Mediana(pMs), Mediana(vMs));
  par("cpu_ms", Mediana(pCpu), Mediana(vCpu));
  par("MB", Mediana(pMb), Mediana(vMb));
}
BENCHMARK(BM_ArranqueHastaPrimerPintado)
    ->Iterations(banco::Veces(12))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// User and system processor time of a process, in clock ticks.
long long TicksDe(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string linea;
  std::getline(stat, linea);
  const std::size_t fin = linea.rfind(')');  // the name may hold blanks
  if (fin == std::string::npos) return -1;
  std::vector<std::string> campos;
  std::string campo;
  for (std::size_t i = fin + 2; i <= linea.size(); ++i) {
    if (i == linea.size() || linea[i] == ' ') {
      campos.push_back(campo);
      campo.clear();
    } else {
      campo += linea[i];
    }
  }
  // utime and stime are fields 14 and 15; the list starts at field 3.
  if (campos.size() < 13) return -1;
  return std::stoll(campos[11]) + std::stoll(campos[12]);
}

void BM_MundoEnReposo(benchmark::State& state) {
  const std::string exe = programa.empty() ? CarpetaDeEstePrograma() + "/rumbora" : programa;
  // The start-up and the opening walk, then the time measured; a brief run
  // only shows that the program runs on with nobody answering it.
  const int arranqueS = banco::UnaVez() ? 5 : 15;
  const int medidaS = banco::UnaVez() ? 5 : 30;
  std::vector<double> uso;
  for (auto _ : state) {
    QTemporaryDir casa;
    const std::string c = casa.path().toStdString();
    // Qt takes a runtime folder only the user may enter; with another it
    // keeps the single-copy lock in one of the temporary folder, and leaves it.
    ::mkdir((c + "/run").c_str(), 0700);
    std::vector<std::string> entorno{"HOME=" + c, "XDG_CONFIG_HOME=" + c + "/config", "XDG_RUNTIME_DIR=" + c + "/run"};
    // The world asks to change the display mode on any screen but one of
    // 1024 x 720, and would wait on that question instead of running:
    // offscreen, the screen is made that size.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
      std::ofstream(c + "/pantalla.json")
          << R"({"screens": [{"name": "rumbora", "x": 0, "y": 0, "width": 1024, "height": 720}]})" << '\n';
      entorno.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + c + "/pantalla.json");
    }
    const pid_t pid = Lanzar({exe, "S"}, entorno, nullptr);
    if (pid < 0) {
      state.SkipWithError("the program did not start");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(arranqueS));
    const long long antes = TicksDe(pid);
    const std::int64_t t0 = banco::AhoraNs();
    std::this_thread::sleep_for(std::chrono::seconds(medidaS));
    const long long despues = TicksDe(pid);
    const std::int64_t t1 = banco::AhoraNs();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (antes < 0 || despues < antes) {
      state.SkipWithError("the program ended before it was measured");
      break;
    }
    // A world that runs takes some processor time in 30 s; none at all is a
    // program waiting on a question.
    if (despues == antes) {
      state.SkipWithError("the program used no processor time: is it waiting on a question? (a display "
                          "other than 1024 x 720 asks to change the display mode)");
      break;
    }
    const double cpuS = static_cast<double>(despues - antes) / static_cast<double>(sysconf(_SC_CLK_TCK));
    const double pared = static_cast<double>(t1 - t0) / 1e9;
    uso.push_back(100.0 * cpuS / pared);
    state.SetIterationTime(cpuS);
  }
  state.counters["cpu_pct"] = Mediana(uso);
}
BENCHMARK(BM_MundoEnReposo)->Iterations(banco::Veces(3))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--hijo") == 0) {
    int argcHijo = 1;
    return Hijo(argcHijo, argv, argv[2]);
  }
  // Our own option, before the benchmark library reads the rest.
  std::vector<char*> resto;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--programa=", 11) == 0)
      programa = argv[i] + 11;
    else
      resto.push_back(argv[i]);
  }
  // The runs paint on the display when there is one, offscreen otherwise.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return banco::Correr(static_cast<int>(resto.size()), resto.data());
}
