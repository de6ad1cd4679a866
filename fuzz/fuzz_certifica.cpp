// "certifica", the areas, families and certificates of the certificates
// window, read as the window's creation reads it.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/certificados.h"
#include "core/data/mensajes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzapoyo::Escribir("cas/certifica", data, size);
  enlace::AreasCertificados areas;
  fuzzapoyo::Leer([&] { enlace::LoadCertificaFile(path, areas, enlace::AnchoTitulo); });
  fuzzapoyo::OlvidarMensajes();
  enlace::ClearErroresDatos();
  return 0;
}
