// The weighted interests questionnaire's files over any bytes: "cuestion"
// read at width 50 and every line taken as a question and scored at each
// option, and "cuesgm" read at width 75 with its headings split off and its
// item codes converted.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/lectores.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "questionnaires/itinerarios_puntos.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace enlace;
  const std::string path = fuzzapoyo::Escribir("cuestion", data, size);
  int n = 0;
  fuzzapoyo::Leer([&] { LoadLines60(path, CuestionItems, n, 50); });
  std::vector<itinerario::Pregunta> preguntas;
  for (int q = 1; q <= std::min(n, kMaxLista); ++q) {
    itinerario::Pregunta p = itinerario::LeePregunta(CuestionItems[q].str());
    PreguntasTexto[q] = itinerario::TextoPregunta(CuestionItems[q].str());
    for (int o = 0; o <= itinerario::kOpcionesMax + 1; ++o) {
      p.respuesta = o;
      (void)itinerario::Puntos(p);
    }
    p.respuesta = itinerario::AvanzaRespuesta(1, p.tipo);
    preguntas.push_back(p);
  }
  (void)itinerario::NotaGlobal(preguntas);

  int m = 0;
  fuzzapoyo::Leer([&] { LoadLines75(path, CuesgmItems, m, 75); });
  fuzzapoyo::Leer([&] { (void)itinerario::SeparaCuesgm(m, path); });
  fuzzapoyo::OlvidarMensajes();
  ClearErroresDatos();
  return 0;
}
