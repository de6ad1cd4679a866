// "grados.txt" and the degree pages built from it: the blocks of the degrees
// its keys name, their paragraphs and highlighted words, and the printed
// listing that joins them to the sample catalogue's universities and
// requirements.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogo_apoyo.h"
#include "core/data/lectores_tablas.h"
#include "core/data/tablas.h"
#include "core/services/grado_paginas.h"
#include "platform/files.h"
#include "university/grados_artes.h"

namespace {

// The degrees a page is built for: the first one and those of the first few
// keys of the file that name a degree of the catalogue.
std::vector<int> Grados(const std::vector<std::string>& lineas) {
  std::vector<int> grados = {1};
  for (const std::string& l : lineas) {
    if (grados.size() > 4) break;
    if (l.rfind("<<", 0) != 0) continue;
    const int g = enlace::GradoPorCodigo(std::atoi(l.substr(2, 3).c_str()));
    if (g > 0) grados.push_back(g);
  }
  return grados;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzapoyo::CargarCatalogo(argc, argv, {"grados.txt"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzapoyo::Escribir("programa/rumbora22_23/grados.txt", data, size);
  std::vector<std::string> lineas;
  try {
    lineas = grados::LeeGradosTxt();
  } catch (const platform::EInOutError&) {
    return 0;
  }
  const std::vector<std::string> palabras = grados::PalabrasResaltadas();
  for (int g : Grados(lineas)) {
    const std::vector<std::string> bloque = grados::BloqueGrado(lineas, enlace::GradosData[g][10]);
    const std::vector<grados::ParrafoPagina> parrafos = grados::ParrafosPagina(bloque);
    const std::vector<std::string> pagina = grados::LineasPagina(parrafos);
    std::string texto;
    for (const std::string& l : pagina) texto += l + "\r\n";
    for (const std::string& p : palabras) grados::BuscaPalabra(texto, p);
    for (const std::string& l : bloque) grados::DireccionWeb(l);
    enlace::ListaCount = 0;
    grados::ConstruyeListadoGrado(g, pagina);
  }
  fuzzapoyo::OlvidarMensajes();
  return 0;
}
