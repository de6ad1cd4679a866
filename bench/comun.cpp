#include "bench/comun.h"

#include <QApplication>
#include <string>

namespace banco {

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
