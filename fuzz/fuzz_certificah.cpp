// "certificah", the requirement legend and the data lines of the
// certificates, with the requirement texts of every data line.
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
  const std::string path = fuzzapoyo::Escribir("cas/certificah", data, size);
  int count = 0;
  fuzzapoyo::Leer([&] { enlace::LoadCertificahFile(path, count); });
  for (int k = 0; k <= count && k <= enlace::kMaxCertificados; ++k)
    enlace::RequisitosCertificado(enlace::CertificadosDatos[static_cast<std::size_t>(k)].str());
  for (int i = 0; i <= enlace::kLeyendaCertificados + 1; ++i) enlace::TextoLeyenda(i);
  fuzzapoyo::OlvidarMensajes();
  enlace::ClearErroresDatos();
  return 0;
}
