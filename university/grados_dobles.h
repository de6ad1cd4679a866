#pragma once
// The double-degree list of the degrees window's menu (every degree that
// takes part in a double degree, by branch) and the masters page read from
// "master.txt".
#include <string>
#include <vector>

#include "core/data/tablas.h"

namespace grados {

// One row of the double-degree list: a branch heading (degree 0) or a degree.
struct FilaListaDobles {
  std::string texto;
  int grado = 0;
  friend bool operator==(const FilaListaDobles&, const FilaListaDobles&) = default;
};
// For each branch 1..5 its heading (written even when none of its degrees
// takes part), then its degrees in file order that are one half of some pair
// of some university; each degree once.
std::vector<FilaListaDobles> FilasListaDobles();

// One paragraph of the masters page.
struct ParrafoMaster {
  std::string texto;
  bool vineta = false;
  bool negrita = false;
  enlace::TColor color = 0;
  friend bool operator==(const ParrafoMaster&, const ParrafoMaster&) = default;
};
// A line starting with "*" is a navy bullet item without its first two
// characters, keeping the weight of the line before it; a line starting with
// "-" is a maroon bold heading; any other line black and regular.
std::vector<ParrafoMaster> ParrafosMaster(const std::vector<std::string>& lineas);

// "master.txt" of the language folder. Raises the platform's file error when
// it cannot be read.
std::vector<std::string> LeeMaster();

}  // namespace grados
