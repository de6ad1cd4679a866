// Rumbora: guidance for secondary-school pupils choosing their studies.
#include <QApplication>
#include <csignal>
#include <string>
#include <vector>

#include "app/inicio.h"

int main(int argc, char** argv) {
  // A write past the user's file-size limit fails like any other (a full
  // disk, a read-only folder) and is reported, instead of ending the program
  // with the pupil's answers lost.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication qtApp(argc, argv);
  inicio::Opciones opciones;
  for (int i = 1; i < argc; ++i) opciones.datos.argumentos.emplace_back(argv[i]);
  const int codigo = inicio::Ejecutar(opciones);
  inicio::DestruirVentanas();
  return codigo;
}
