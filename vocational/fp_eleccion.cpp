/*
 * Keeps the regions a pupil picks for a report in two views that move together: an ordered list
 * and a flag per region. Anade and Quita change both at once, so no region is listed twice, and
 * Abre and Cierra both empty them. CierraInforme either refuses a full report that is too long or
 * gathers its bold lines.
 */
#include "vocational/fp_eleccion.h"

#include <algorithm>

#include "platform/text.h"

namespace fp {

using namespace enlace;

void EleccionRegiones::Abre() {
  activa_ = true;
  regiones_.clear();
  elegida_.fill(false);
}

void EleccionRegiones::Cierra() {
  activa_ = false;
  regiones_.clear();
  elegida_.fill(false);
}

bool EleccionRegiones::Anade(int r) {
  if (r < 1 || r > kRegiones || elegida_[r]) return false;
  elegida_[r] = true;
  regiones_.push_back(r);
  return true;
}

void EleccionRegiones::Quita(int i) {
  if (i < 0 || i >= static_cast<int>(regiones_.size())) return;
  elegida_[regiones_[i]] = false;
  regiones_.erase(regiones_.begin() + i);
}

bool CierraInforme(int lineas, std::size_t regiones, std::vector<int>& negritas) {
  // Only the full set of regions is refused. A chosen subset prints at any length.
  if (static_cast<int>(regiones) == kRegiones && lineas > kMaxLineasInforme) return true;
  for (int i = 1; i <= std::min(lineas, kMaxImp); ++i)
    if (ImpBuffer[i].str().compare(0, 3, "***") == 0) negritas.push_back(i);
  // Bold lines past kMaxNegritas are dropped, and ImpNegritas[0] holds how many were kept.
  const int n = std::min(static_cast<int>(negritas.size()), kMaxNegritas);
  ImpNegritas[0] = n;
  for (int k = 1; k <= n; ++k) ImpNegritas[k] = negritas[k - 1];
  return false;
}

std::string NombreRegion(int r) {
  if (r < 1 || r > kRegiones) return std::string();
  return platform::Copy(ComunidadesNames[r].str(), 3, 60);
}

std::vector<int> TodasLasRegiones() {
  std::vector<int> v;
  for (int c = 1; c <= kRegiones; ++c) v.push_back(c);
  return v;
}

}  // namespace fp
