/*
 * Builds the double-degree list and the masters page paragraphs from the shared tables.
 * FilasListaDobles first flags both degrees of every pair of every university, within the clamped
 * counts. It then walks branches 1..5, writing each heading followed by the flagged degrees whose
 * column 1 equals that branch. ParrafosMaster carries the weight of the last non-bullet line, so
 * bullet lines take the weight of the line above them.
 */
#include "university/grados_dobles.h"

#include <algorithm>

#include "core/data/lectura.h"
#include "platform/text.h"

using namespace enlace;

namespace grados {

namespace {

constexpr TColor kNegro = 0x000000;
constexpr TColor kMarino = 0x800000;
constexpr TColor kGranate = 0x000080;

}  // namespace

std::vector<FilaListaDobles> FilasListaDobles() {
  const int grados = std::clamp(GradosCount, 0, kMaxGrados);
  std::vector<bool> participa(static_cast<std::size_t>(grados) + 1, false);
  const int unis = std::clamp(DoblesCount, 0, kMaxDoblesUnis);
  for (int u = 1; u <= unis; ++u) {
    const int pares = std::clamp(DoblesParesCount[u][0], 0, kMaxDoblesPares);
    for (int p = 1; p <= pares; ++p)
      for (int g : {DoblesGradoA[u][p], DoblesGradoB[u][p]})
        if (g >= 1 && g <= grados) participa[static_cast<std::size_t>(g)] = true;
  }
  std::vector<FilaListaDobles> filas;
  for (int b = 1; b <= 5; ++b) {
    filas.push_back({"- " + platform::Trim(RamasNames[b].str()), 0});
    for (int d = 1; d <= grados; ++d)
      if (GradosData[d][1] == b && participa[static_cast<std::size_t>(d)]) filas.push_back({GradosNames[d].str(), d});
  }
  return filas;
}

std::vector<ParrafoMaster> ParrafosMaster(const std::vector<std::string>& lineas) {
  std::vector<ParrafoMaster> parrafos;
  bool negrita = false;
  for (const std::string& l : lineas) {
    if (!l.empty() && l[0] == '*') {
      // substr(2) drops the two-character bullet prefix. "*" alone or "*x" gives empty text.
      parrafos.push_back({l.size() > 2 ? l.substr(2) : std::string(), true, negrita, kMarino});
      continue;
    }
    negrita = !l.empty() && l[0] == '-';
    parrafos.push_back({l, false, negrita, negrita ? kGranate : kNegro});
  }
  return parrafos;
}

std::vector<std::string> LeeMaster() { return enlace::LeerLineasDatos(DataDir + LangSuffix + "master.txt"); }

}  // namespace grados
