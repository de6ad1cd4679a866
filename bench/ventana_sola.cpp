// The yardstick of the start-up: a bare Qt window of the program's size, as
// its own small program linked to Qt alone. Started by rumbora_bench_arranque
// as `rumbora_bench_ventana <milliseconds>`, it prints when it first painted,
// the processor time it took to get there, and its resident memory that many
// milliseconds later (see medida_proceso.h).
#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "bench/medida_proceso.h"

int main(int argc, char** argv) {
  const int espera = argc > 1 ? std::atoi(argv[1]) : 0;
  int argcQt = 1;
  QApplication app(argcQt, argv);
  QWidget ventana;
  banco::PrimerPintado espera_pintado([&ventana] { return &ventana; }, espera);
  app.installEventFilter(&espera_pintado);
  ventana.resize(1024, 720);
  ventana.show();
  return app.exec();
}
