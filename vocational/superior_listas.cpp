#include "vocational/superior_listas.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"

namespace superior {

using namespace enlace;

std::vector<std::string> ListaGrupos() {
  std::vector<std::string> v;
  for (int g = 1; g <= std::min(PrefamiliasCount, kPrefamilias); ++g) v.push_back(PrefamiliasGS[g]);
  return v;
}

int IconoGrupo(int fila) {
  static constexpr int kIconos[kPrefamilias] = {1, 2, 35, 12, 0, 9, 19, 16, 21};
  return (fila >= 0 && fila < kPrefamilias) ? kIconos[fila] : 0;
}

std::vector<FilaFamilia> ListaFamilias(int grupo) {
  std::vector<FilaFamilia> v{{UI[82].str(), 0}};
  if (grupo < 1 || grupo > kPrefamilias) return v;
  const int cuenta = std::clamp(FamiliasFPGSCount, 0, kMaxLista);
  for (int k = 1; k <= 3; ++k) {
    const int f = PrefamiliasGSFam[grupo][k];
    // Each row keeps its own family, so a group with a gap in its three
    // entries still opens the family on the row clicked.
    if (f > 0 && f <= cuenta) v.push_back({FamiliasFPGS[f].str(), f});
  }
  if (grupo == 1 && cuenta > 0) v.push_back({FamiliasFPGS[cuenta].str().substr(1), cuenta});
  if (grupo == 6)
    for (int f = std::max(FamiliaMarcaGS + 1, 1); f <= cuenta - 1; ++f) v.push_back({FamiliasFPGS[f].str().substr(1), f});
  return v;
}

TitulosFamilia ListaTitulos(int familia) {
  TitulosFamilia r;
  const int cuenta = std::clamp(FamiliasFPGSCount, 0, kMaxLista);
  if (familia < 1 || familia > cuenta) return r;
  r.cabecera = FamiliasFPGSLinea[familia];
  const int fin = familia < cuenta ? FamiliasFPGSLinea[familia + 1] : TitulosFPGSCount + 1;
  for (int t = std::max(r.cabecera + 1, 1); t < fin && t <= kMaxLista; ++t) r.titulos.push_back(TitulosFPGS[t].str());
  return r;
}

std::string RotuloTitulos(const std::string& familia, bool hayTitulos) {
  return hayTitulos ? familia + " - " + UI[307] + "..." : familia + " - " + UI[292];
}

// ------------------------------------------------------------ pages

namespace {

bool TituloConDatos(int t) { return t >= 1 && t <= kMaxTitulosFP; }

}  // namespace

std::vector<std::string> PaginaRequisitos(int titulo) {
  std::vector<std::string> v;
  if (!TituloConDatos(titulo)) return v;
  const int cuenta = std::clamp(RequisitosFPCount, 0, kMaxLista);
  for (int campo = 5; campo <= 17; ++campo) {
    const int r = DatosFPGS[titulo][campo];
    if (r >= 1 && r <= cuenta) v.push_back(RequisitosFP[r].str());
  }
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
