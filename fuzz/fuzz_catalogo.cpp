// "datcarnphp", the universities, cut-off marks and official titles of every
// degree, read over the sample catalogue; then what the degrees window builds
// from it for every degree: the branch grids and trees, the universities
// list with its marks, the double degrees, the hints and the requirements.
// Numbers that fit an integer but not the tables they point into must never
// reach past them.
#include <cstddef>
#include <cstdint>

#include "catalogo_apoyo.h"
#include "core/data/lectores_tablas.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/services/grado_paginas.h"
#include "university/grados_filas.h"
#include "university/grados_unis.h"

namespace {

std::string ruta;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ruta = fuzzapoyo::CargarCatalogo(argc, argv, {"datcarnphp"}) + "datcarnphp";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace enlace;
  fuzzapoyo::Escribir("programa/rumbora22_23/datcarnphp", data, size);
  for (auto* t : {&GradoUnis, &GradoTitulos}) {
    for (auto& r : *t) r.fill(0);
  }
  for (auto& r : GradoCortes) r.fill(0);
  for (auto& r : GradoTitulosSet) r.fill(0);
  fuzzapoyo::Leer([] { LoadDatCarnFile(ruta); });

  for (int rama = 1; rama <= 6; ++rama) grados::ConstruyeListaRama(rama);
  grados::ArbolGrupos();
  grados::ArbolAlfabetico();
  grados::ArbolAreas();
  grados::ArbolActividades();
  for (int g = 1; g <= GradosCount; ++g) {
    grados::ValoraNotasCorte(g);
    grados::FilasGridUnis(grados::ConstruyeListaUnis(g));
    grados::ConstruyeListaDobles(g);
    grados::HintGrado(g);
    grados::LineasRequisitos(g, false);
  }
  grados::ResetFilas();
  grados::ResetUnis();
  fuzzapoyo::OlvidarMensajes();
  ClearErroresDatos();
  return 0;
}
