#pragma once
// The rows of the degrees window's grid for a degree: its universities with
// their cut-off marks (the list itself is built below the sections, for the
// printed listing too) and the double degrees that combine it with another
// one. The window only puts the rows on screen.
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "core/services/grado_unis.h"

namespace grados {

// One row of GridNotas.
struct FilaNotas {
  std::string col0;
  std::string col1;
  friend bool operator==(const FilaNotas&, const FilaNotas&) = default;
};

// The grid rows of the universities list held in ListaLineas[1..j]: the two
// top rows, then every line split into its name part and its mark column.
std::vector<FilaNotas> FilasGridUnis(int j);

// The double degrees that contain a degree, university by university, as
// grid rows (also left in ListaTemp[1..]). Marks in RegionMarcada the regions
// of the universities that have one. With none, the four rows that say so.
struct ListaDobles {
  std::vector<FilaNotas> filas;
  bool alguna = false;  // some university has a double degree with it
};
ListaDobles ConstruyeListaDobles(int grado);

}  // namespace grados
