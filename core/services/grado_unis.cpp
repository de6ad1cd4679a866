#include "core/services/grado_unis.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/data/textos.h"
#include "platform/reset.h"
#include "platform/text.h"

using namespace enlace;

namespace grados {

std::array<int, kRegiones + 1> FilaComunidad{};

namespace {

constexpr int kSinNota = 10;

bool GradoValido(int grado) { return grado >= 1 && grado <= std::min(GradosCount, kMaxGrados); }

// ListaLineas line i; lines past the table are dropped rather than written.
void Pon(int i, std::string_view texto) {
  if (i >= 1 && i <= kMaxLista) ListaLineas[i] = texto;
}

// "- " and the region's name: characters 3.. of its entry.
std::string CabeceraRegion(int region) {
  return "- " + platform::Copy(ComunidadesNames[region].str(), 3, 60);
}

}  // namespace

std::string TextoNota(int marca) {
  if (marca == kSinNota) return "  - ";
  std::string t = platform::FormatInt(marca, 3);
  t.insert(t.size() - 1, ",");
  return t;
}

ValoracionNotas ValoraNotasCorte(int grado) {
  ValoracionNotas v;
  if (!GradoValido(grado)) return v;
  const auto& cortes = GradoCortes[grado];
  const int n = std::min<int>(cortes[0], kMaxUnisGrado);
  int suma = 0, c50 = 0, c60 = 0;
  for (int k = 1; k <= n; ++k) {
    const int m = cortes[k];
    if (m <= 11) continue;
    ++v.cuenta;
    suma += m;
    if (m > 50) ++c50;
    if (m > 60) ++c60;
  }
  if (v.cuenta == 0) return v;
  v.media = static_cast<double>(suma) / v.cuenta;
  if (v.media >= 60.0) {
    v.altas = true;
    return v;
  }
  v.medias = true;
  v.algunasAltas = c60 >= 1 && static_cast<double>(c50) / v.cuenta > 0.2;
  return v;
}

int ConstruyeListaUnis(int grado) {
  // Step one: one line per university in the degree's order, with its region.
  std::vector<std::pair<std::string, int>> unis;
  if (GradoValido(grado)) {
    const int n = std::clamp(GradoUnis[grado][0], 0, kMaxUnisGrado);
    for (int k = 1; k <= n; ++k) {
      const int u = GradoUnis[grado][k];
      if (u < 1 || u > kMaxLista) continue;
      unis.emplace_back(UnisNames[u].str() + TextoNota(GradoCortes[grado][k]), UnisRegion[u]);
    }
  }
  // Step two: regions in their order, each heading followed by its universities.
  int j = 2;
  for (int r = 1; r <= kRegiones; ++r) {
    RegionMarcada[r] = false;
    FilaComunidad[r] = 0;
    const int cabecera = j + 1;
    bool alguna = false;
    for (const auto& [texto, region] : unis) {
      if (region != r) continue;
      if (!alguna) Pon(++j, CabeceraRegion(r));
      alguna = true;
      Pon(++j, "<" + texto);
    }
    if (alguna) {
      RegionMarcada[r] = true;
      FilaComunidad[r] = cabecera - 1;  // its grid row, counted from 0
    }
  }
  Pon(1, "-" + std::string(17, ' ') + UI[593].str());
  Pon(2, "Not.");
  return std::min(j, kMaxLista);
}

void ResetUnis() { FilaComunidad.fill(0); }

namespace {
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Services, &ResetUnis);
}  // namespace

}  // namespace grados
