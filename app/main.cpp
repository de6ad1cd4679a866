// Rumbora: guidance for secondary-school pupils choosing their studies.
#include <QApplication>
#include <string>
#include <vector>

#include "app/inicio.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  inicio::Opciones opciones;
  for (int i = 1; i < argc; ++i) opciones.datos.argumentos.emplace_back(argv[i]);
  const int codigo = inicio::Ejecutar(opciones);
  inicio::DestruirVentanas();
  return codigo;
}
