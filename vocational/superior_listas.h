#pragma once
// The lists of the FP Grado Superior window: the family groups, the families
// of a group, the titles of a family, and the pages of a title.
#include <string>
#include <vector>

namespace superior {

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
// the last family, group 6 every family after the marked one but the last.
std::vector<FilaFamilia> ListaFamilias(int grupo);

// The titles of family f: their lines of TitulosFPGS (the line of the first
// title is cabecera + 1).
struct TitulosFamilia {
  int cabecera = 0;
  std::vector<std::string> titulos;
};
TitulosFamilia ListaTitulos(int familia);
// The heading of the title list.
std::string RotuloTitulos(const std::string& familia, bool hayTitulos);

// The pages of title t (a line of TitulosFPGS), line by line.
std::vector<std::string> PaginaRequisitos(int titulo);
std::vector<std::string> PaginaSalidas(int titulo);
std::vector<std::string> PaginaAcceso();

// The family whose statistics a title opens (5 when the title names none).
int FamiliaEstadisticaTitulo(int titulo);

}  // namespace superior
