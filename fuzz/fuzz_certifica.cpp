// "certifica", the areas, families and certificates of the certificates
// window, read as the window's creation reads it, and every list, detail and
// printout the window builds from it.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/certificados.h"
#include "core/data/mensajes.h"
#include "vocational/certificados_filas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzapoyo::Escribir("cas/certifica", data, size);
  enlace::AreasCertificados areas;
  enlace::CertificadosCount = 0;
  fuzzapoyo::Leer([&] { enlace::LoadCertificaFile(path, areas, enlace::AnchoTitulo); });
  for (int a = 1; a <= enlace::kAreasCertificados; ++a) {
    for (const certificados::Fila& familia : certificados::Familias(areas[static_cast<std::size_t>(a)].letras)) {
      const auto filas = certificados::CertificadosFamilia(familia.linea);
      for (const certificados::Fila& f : filas) certificados::DetalleCertificado(f.linea);
      certificados::ListadoFamilia(familia.linea, filas);
    }
  }
  fuzzapoyo::OlvidarMensajes();
  enlace::ClearErroresDatos();
  return 0;
}
