/*
 * Builds the group, family and title lists of the FP windows from the tables of one level, which
 * DeNivel picks: Grado Medio reads the GM tables and every other level reads the GS ones.
 * ListaFamilias gives the rows a group's list shows. ListaTitulos cuts the level's title list
 * between one family's header line and the next.
 */
#include "vocational/fp_familias.h"

#include <algorithm>

#include "core/data/tablas.h"
#include "core/data/textos.h"

namespace fp {

using namespace enlace;

namespace {

// The family headers of a level: their texts, their lines, their count and
// the last family before the marked ones.
struct Familias {
  const Lista60& nombres;
  const std::array<int, kMaxLista + 1>& lineas;
  // Clamped below kMaxLista, so lineas[familia + 1], which is only read while familia < cuenta,
  // stays inside the array.
  int cuenta;
  int marca;
  int titulos;
};

// Any level but Medio, Basica included, gets the Grado Superior tables.
Familias DeNivel(Nivel nivel) {
  if (nivel == Nivel::Medio)
    return {FamiliasFPGM, FamiliasFPGMLinea, std::clamp(FamiliasFPGMCount, 0, kMaxLista - 1), FamiliaMarcaGM,
            TitulosFPGMCount};
  return {FamiliasFPGS, FamiliasFPGSLinea, std::clamp(FamiliasFPGSCount, 0, kMaxLista - 1), FamiliaMarcaGS,
          TitulosFPGSCount};
}

}  // namespace

std::vector<std::string> ListaGrupos() {
  std::vector<std::string> v;
  for (int g = 1; g <= std::min(PrefamiliasCount, kPrefamilias); ++g) v.push_back(PrefamiliasGS[g]);
  return v;
}

int IconoGrupo(int fila) {
  static constexpr int kIconos[kPrefamilias] = {1, 2, 35, 12, 0, 9, 19, 16, 21};
  return (fila >= 0 && fila < kPrefamilias) ? kIconos[fila] : 0;
}

std::vector<FilaFamilia> ListaFamilias(Nivel nivel, int grupo) {
  std::vector<FilaFamilia> v{{UI[82].str(), 0}};
  if (grupo < 1 || grupo > kPrefamilias) return v;
  const Familias fam = DeNivel(nivel);
  for (int k = 1; k <= 3; ++k) {
    const int f = PrefamiliasGSFam[grupo][k];
    // Each row keeps its own family, so a group with a gap in its three
    // entries still opens the family on the row clicked.
    if (f > 0 && f <= fam.cuenta) v.push_back({fam.nombres[f].str(), f});
  }
  // The last family's text drops its first character, as group 6's rows do below.
  if (grupo == 1 && fam.cuenta > 0) v.push_back({fam.nombres[fam.cuenta].str().substr(1), fam.cuenta});
  // Families run from marca + 1 to cuenta - 1. With marca 10 and cuenta 14 that gives 11, 12 and
  // 13.
  if (grupo == 6)
    for (int f = std::max(fam.marca + 1, 1); f <= fam.cuenta - 1; ++f)
      v.push_back({fam.nombres[f].str().substr(1), f});
  return v;
}

int IconoFila(bool grupos, const std::vector<FilaFamilia>& familias, int fila) {
  if (grupos) return IconoGrupo(fila);
  if (fila == 0) return 43;
  // Rows past 3 take the icon of row 1's family. Row 5 of group 6, for example, shows
  // familias[1]'s icon when that row exists, and 0 when it does not.
  const int propia = fila <= 3 ? fila : 1;
  return propia >= 1 && propia < static_cast<int>(familias.size()) ? FamiliaIcon(familias[propia].familia) : 0;
}

TitulosFamilia ListaTitulos(Nivel nivel, int familia) {
  TitulosFamilia r;
  const Familias fam = DeNivel(nivel);
  if (familia < 1 || familia > fam.cuenta) return r;
  r.cabecera = fam.lineas[familia];
  const int fin = familia < fam.cuenta ? fam.lineas[familia + 1] : fam.titulos + 1;
  const Lista60& titulos = Titulos(nivel);
  for (int t = std::max(r.cabecera + 1, 1); t < fin && t <= kMaxLista; ++t) r.titulos.push_back(titulos[t].str());
  return r;
}

std::string RotuloTitulos(const std::string& familia, bool hayTitulos) {
  return hayTitulos ? familia + " - " + UI[307] + "..." : familia + " - " + UI[292];
}

}  // namespace fp
