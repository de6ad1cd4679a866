#pragma once
// What the benchmark programs share: their main, the brief run CI makes, the
// Qt application object they need and the start-up options that run the
// program on a data folder with the three one-second pauses cut by the clock
// double.
#include <memory>
#include <string>

#include "app/inicio.h"
#include "bench/medida_proceso.h"
#include "platform/system.h"

namespace banco {

// A brief run (RUMBORA_BENCH_ONCE set, not to 0), as CI makes one: every
// benchmark runs once, as briefly as it can, to show it ends without an error.
bool UnaVez();
// `n` iterations or repetitions, or one in a brief run.
int Veces(int n);
// At least `segundos` of iterations, or a single one in a brief run.
double Segundos(double segundos);

// The benchmark programs' main: runs the benchmarks the command line picks
// (briefly in a brief run), with every dialog answered at once as the tests
// answer them (a benchmark never waits on one). Returns 1 when a benchmark
// ended with an error.
int Correr(int argc, char** argv);

// Counts the paints of the widgets it is installed on.
class ContadorPintados : public QObject {
 public:
  int cuantos = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++cuantos;
    return false;
  }
};

// Creates the application object once (offscreen unless a platform is set);
// fonts, painting and windows need it.
void AsegurarAplicacion();

// A clock whose every reading is a second after the last, so each pause of
// the start-up passes at once. Returns the clock it replaced.
std::unique_ptr<platform::ClockService> RelojSinPausas();

// Start-up options with the world off ("N"): the data folder next to `exe`
// (a folder ending in "/"; empty: the running program's own), the settings and
// the single-copy lock in `carpetaPropia`.
inicio::Opciones OpcionesArranque(const std::string& exe, const std::string& carpetaPropia);

}  // namespace banco
