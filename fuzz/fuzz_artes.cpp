// The four lists of the higher artistic studies ("artesplas", "musica",
// "danza", "dramatico"), read by the list reader and cut into every view and
// listing of the degrees window.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/lectores.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "university/grados_artes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzapoyo::Escribir("cas/artes", data, size);
  int n = 0;
  fuzzapoyo::Leer([&] { enlace::LoadLines60(path, enlace::ListaLineas, n, 90); });
  grados::LineasArte lineas;
  for (int i = 1; i <= n && i <= enlace::kMaxLista; ++i) lineas.push_back(enlace::ListaLineas[i].str());
  for (grados::Arte arte : {grados::Arte::Plasticas, grados::Arte::Musica, grados::Arte::Danza,
                            grados::Arte::Dramatico}) {
    grados::IntroduccionArte(lineas);
    grados::EspecialidadesArte(arte, lineas);
    grados::LugaresArte(arte, lineas);
    grados::ListadoDeArte(arte, lineas);
  }
  for (int r = 0; r <= enlace::kRegiones + 1; ++r) grados::EscuelasDeRegion(lineas, r);
  for (int e = -1; e <= 18; ++e) grados::EscuelasDeEspecialidad(lineas, e);
  fuzzapoyo::OlvidarMensajes();
  enlace::ClearErroresDatos();
  return 0;
}
