#pragma once
// The family lists the FP Grado Superior and FP Grado Medio windows share:
// the nine family groups, the families of a group and the titles of a family,
// each over the level's own tables.
#include <string>
#include <vector>

#include "vocational/fp_centros.h"

namespace fp {

// The nine family groups, in order.
std::vector<std::string> ListaGrupos();
// The icon of group row 0..8 in the main window's icon list.
int IconoGrupo(int fila);

// A row of a group's family list: its text and its family (0 on the back row).
struct FilaFamilia {
  std::string texto;
  int familia = 0;
  friend bool operator==(const FilaFamilia&, const FilaFamilia&) = default;
};
// Row 0 goes back to the groups; then the group's families. Group 1 also lists
// the level's last family, group 6 every family after the marked one but the
// last.
std::vector<FilaFamilia> ListaFamilias(Nivel nivel, int grupo);

// The icon of row `fila` of the list: a group's icon while the groups show;
// otherwise the back arrow on row 0, the family's own icon on rows 1..3, and
// the icon of the group's first family on the further rows.
int IconoFila(bool grupos, const std::vector<FilaFamilia>& familias, int fila);

// The titles of family f: their lines of the level's title list (the line of
// the first title is cabecera + 1).
struct TitulosFamilia {
  int cabecera = 0;
  std::vector<std::string> titulos;
};
TitulosFamilia ListaTitulos(Nivel nivel, int familia);
// The heading of the title list.
std::string RotuloTitulos(const std::string& familia, bool hayTitulos);

}  // namespace fp
