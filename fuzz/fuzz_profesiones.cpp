// The professions questionnaire's files over any bytes: the same input read
// as "fracortas", "fralargas", "activida" and "profesio", then every long
// phrase accepted in turn and carried through the candidates, their pages,
// the final list, the scores, the professions of each phrase and the report.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "core/data/mensajes.h"
#include "core/data/profesiones.h"
#include "core/data/tablas.h"
#include "questionnaires/profe_frases.h"
#include "questionnaires/profe_resultados.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzapoyo::SinDialogos();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace enlace;
  const std::string path = fuzzapoyo::Escribir("frases", data, size);
  fuzzapoyo::Leer([&] { LoadFrasesFile(path, FrasesCortasCount, FrasesCortas); });
  fuzzapoyo::Leer([&] { LoadFrasesFile(path, FrasesLargasCount, FrasesLargas); });
  fuzzapoyo::Leer([&] { LoadFrasesFile(path, ActividadesCount, Actividades); });
  fuzzapoyo::Leer([&] { LoadProfesioFile(path, ProfesionesCount, FrasesCortasCount, path); });
  profesion::BuildEstudiosProfesion();
  for (int f = 1; f <= FrasesLargasCount; ++f) {
    const auto candidatas = profesion::Candidatas(profesion::CodigosFrases({f}));
    std::vector<int> frases;
    for (const auto& c : candidatas) frases.push_back(c.frase);
    const profesion::Paginas paginas = profesion::BuildPaginasFrases(frases);
    profesion::Selecciones s;
    for (int p = 1; p <= paginas.count; ++p) s[static_cast<std::size_t>(p)] = {1, 2};
    std::vector<profesion::FilaFinal> filas;
    for (int q : profesion::ListaFinal(paginas, s)) filas.push_back({q, filas.empty()});
    const std::vector<int> ranking = profesion::OrdenarActividades(profesion::PuntosActividades(filas));
    profesion::Informe in;
    in.filasActividades = profesion::FilasActividades(ranking);
    in.primeraActividad = ranking.empty() ? 0 : ranking.front();
    if (!filas.empty()) in.profesiones = profesion::ProfesionesDeFrase(filas.front().frase);
    in.filasProfesiones = profesion::FilasProfesiones(in.profesiones);
    for (std::size_t r = 0; r < 2 && r < ranking.size(); ++r)
      (void)profesion::ProfesionesActividad(static_cast<int>(r) + 1, ranking[r]);
    (void)profesion::LineasInforme(in);
  }
  fuzzapoyo::OlvidarMensajes();
  ClearErroresDatos();
  return 0;
}
