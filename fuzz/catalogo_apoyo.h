#pragma once
// The whole sample catalogue loaded once, as the degrees window loads it,
// from a data folder of links where a target puts its input in place of one
// file.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "apoyo.h"
#include "core/data/arranque.h"
#include "core/data/tablas.h"
#include "platform/system.h"
#include "university/grados_carga.h"

namespace fuzzapoyo {

// Loads the catalogue from the sample folder; the files named are copies the
// target then overwrites with its input. Returns the data folder, ending in "/".
inline std::string CargarCatalogo(int* argc, char*** argv, std::initializer_list<std::string_view> propias) {
  AplicacionGrafica(argc, argv);
  SinDialogos();
  platform::ForceDirectXVersion(0);
  const std::string exe = Carpeta() + "programa/";
  const std::string datos = EnlazarMuestra(exe + "rumbora22_23", propias);
  enlace::OpcionesArranque o;
  o.exeDir = exe;
  o.settingsPath = Carpeta() + "ajustes.ini";
  o.argumentos = {"N"};
  enlace::IniciarEnlace(o);
  grados::CargarListasIdioma();
  grados::CompletarListasIdioma();
  grados::CargarTablasDatos();
  if (enlace::FaltanFicheros || enlace::GradosCount < 1) std::abort();
  OlvidarMensajes();
  return datos;
}

}  // namespace fuzzapoyo
