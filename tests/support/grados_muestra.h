#pragma once
// Degrees of the loaded sample catalogue, one of each kind whose pages and
// listing differ: subjects named or the remark instead, the most
// universities, medium marks, part of a double degree, the longest name
// (the listing's title with the most in it; no sample name is long enough to
// head its listing alone, which the pages' own tests show with a fixture).
#include <algorithm>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "core/services/grado_unis.h"
#include "platform/text.h"

namespace grados_test {

struct GradoMuestra {
  const char* caso;
  int grado;  // 0 when the catalogue has none of the kind
};

inline std::vector<GradoMuestra> GradosDeMuestra() {
  using namespace enlace;
  const int n = std::min(GradosCount, kMaxGrados);
  auto primero = [n](auto cumple) {
    for (int d = 1; d <= n; ++d)
      if (cumple(d)) return d;
    return 0;
  };
  auto materias = [](int d, auto cumple) {
    for (int f = 11; f <= 14; ++f)
      if (cumple(GradosData[d][f])) return true;
    return false;
  };
  auto enDoble = [](int d) {
    for (int u = 1; u <= std::min(DoblesCount, kMaxDoblesUnis); ++u)
      for (int p = 1; p <= std::min(DoblesParesCount[u][0], kMaxDoblesPares); ++p)
        if (DoblesGradoA[u][p] == d || DoblesGradoB[u][p] == d) return true;
    return false;
  };
  int masUnis = primero([](int) { return true; });
  for (int d = 1; d <= n; ++d)
    if (GradoUnis[d][0] > GradoUnis[masUnis][0]) masUnis = d;
  auto largo = [](int d) { return platform::Trim(GradosNames[d].str()).size(); };
  int masLargo = masUnis;
  for (int d = 1; d <= n; ++d)
    if (largo(d) > largo(masLargo)) masLargo = d;
  return {
      {"subjects named", primero([&](int d) { return GradosData[d][11] > 0 && !materias(d, [](int m) { return m == 50; }); })},
      {"remark instead of subjects", primero([&](int d) { return materias(d, [](int m) { return m == 50; }); })},
      {"most universities", masUnis},
      {"medium marks", primero([](int d) { return grados::ValoraNotasCorte(d).medias; })},
      {"double degree", primero(enDoble)},
      {"longest name", masLargo},
  };
}

}  // namespace grados_test
