/*
 * Builds the text pages of a Grado Superior title as line vectors read from the shared tables, and
 * picks the family its statistics open. Titles outside 1..kMaxTitulosFP give an empty or
 * heading-only page.
 */
#include "vocational/superior_listas.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"

namespace superior {

using namespace enlace;

// ------------------------------------------------------------ pages

namespace {

bool TituloConDatos(int t) { return t >= 1 && t <= kMaxTitulosFP; }

}  // namespace

std::vector<std::string> PaginaRequisitos(int titulo) {
  std::vector<std::string> v;
  if (!TituloConDatos(titulo)) return v;
  const int cuenta = std::clamp(RequisitosFPCount, 0, kMaxLista);
  // Fields 5 to 17 of a title's row hold requirement indices, and zero or indices past the clamped
  // count are skipped.
  for (int campo = 5; campo <= 17; ++campo) {
    const int r = DatosFPGS[titulo][campo];
    if (r >= 1 && r <= cuenta) v.push_back(RequisitosFP[r].str());
  }
  // Titles below LineaMarcaGS1 get an extra block made of the informative lines starting with
  // "18", each copied from position 3 for up to 60 characters.
  if (titulo < LineaMarcaGS1) {
    v.emplace_back();
    v.push_back("      **  " + UI[438] + " LOMCE **");
    for (int i = 1; i <= std::min(InformaLineasCount, kMaxInforma); ++i) {
      const std::string linea = InformaLineas[i].str();
      if (linea.compare(0, 2, "18") == 0) v.push_back(" " + platform::Copy(linea, 3, 60));
    }
  }
  return v;
}

std::vector<std::string> PaginaSalidas(int titulo) {
  std::vector<std::string> v{std::string(5, ' ') + UI[271]};
  if (!TituloConDatos(titulo)) return v;
  const BloqueAsignaturas& b = AsignaturasGS[titulo];
  for (int k = 1; k <= 25; ++k) {
    // A blank line separates entries 1–5 from the rest only when entry 5 is filled.
    if (k == 6 && !IsBlank(b[5])) v.emplace_back();
    v.push_back(b[k].str());
  }
  while (v.size() > 14 && IsBlank(v.back())) v.pop_back();
  return v;
}

std::vector<std::string> PaginaAcceso() {
  std::vector<std::string> v;
  for (int n = 711; n <= 715; ++n) v.push_back(UI[n].str());
  return v;
}

int FamiliaEstadisticaTitulo(int titulo) {
  const int f = TituloConDatos(titulo) ? DatosFPGS[titulo][24] : 0;
  return f == 0 ? 5 : f;
}

}  // namespace superior
