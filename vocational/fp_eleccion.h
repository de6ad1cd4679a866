#pragma once
// The choice of regions for an FP title report too long to print whole: the
// pupil picks regions on the map, in the order they are to be printed.
#include <array>
#include <string>
#include <vector>

#include "core/data/tablas.h"

namespace fp {

// Reports holding more lines than this over the 19 regions are not printed:
// the pupil picks regions first.
inline constexpr int kMaxLineasInforme = 150;

// The regions a pupil picks for a report, in the order picked.
class EleccionRegiones {
 public:
  void Abre();
  void Cierra();
  bool activa() const { return activa_; }
  // Adds region r unless already chosen; true when added.
  bool Anade(int r);
  // Removes the entry at index i (0-based) of the chosen list.
  void Quita(int i);
  const std::vector<int>& regiones() const { return regiones_; }
  bool elegida(int r) const { return r >= 1 && r <= enlace::kRegiones && elegida_[r]; }

 private:
  bool activa_ = false;
  std::vector<int> regiones_;
  std::array<bool, enlace::kRegiones + 1> elegida_{};
};

// The regions of a title report and its centres are in ImpBuffer 1..lineas
// after the sections whose bold lines are `negritas`. True when the report is
// too long to print over all 19 regions; otherwise the "***" region headings
// join the bold lines and ImpNegritas takes them all.
bool CierraInforme(int lineas, std::size_t regiones, std::vector<int>& negritas);

// The name of region r as the choice list shows it.
std::string NombreRegion(int r);
// The regions 1..19 in order.
std::vector<int> TodasLasRegiones();

}  // namespace fp
