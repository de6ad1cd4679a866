#pragma once
// The data store's start-up on a small data folder written once (the one the
// start-up tests use), with one of its files replaced by the input: the
// settings file or "puntos3".
#include <cstddef>
#include <cstdint>
#include <string>

#include "apoyo.h"
#include "core/data/arranque.h"
#include "core/data/carpeta_arranque.h"
#include "core/data/tablas.h"
#include "platform/system.h"

namespace fuzzapoyo {

inline std::string CarpetaArranque() {
  static const std::string exe = [] {
    const std::string dir = Carpeta() + "programa/";
    datos_test::EscribirCarpetaArranque(dir);
    return dir;
  }();
  return exe;
}

inline void PrepararArranque(int* argc, char*** argv) {
  AplicacionGrafica(argc, argv);
  SinDialogos();
  // The animated world's check asks the graphics system; the start-up only
  // needs its answer.
  platform::ForceDirectXVersion(0);
  CarpetaArranque();
}

// Runs the start-up with the settings store at `ajustes`.
inline void Arrancar(const std::string& ajustes) {
  enlace::ResetAll();
  enlace::OpcionesArranque o;
  o.exeDir = CarpetaArranque();
  o.settingsPath = ajustes;
  o.argumentos = {"N"};
  enlace::IniciarEnlace(o);
  OlvidarMensajes();
}

}  // namespace fuzzapoyo
