#pragma once
// The lists of the FP Basica window: its nine groups with their families, the
// titles of a family, the preview of a title's jobs and the three pages of a
// title (shown, or as sections of the printed report).
#include <array>
#include <utility>
#include <string>
#include <vector>

#include "vocational/fp_centros.h"

namespace basica {

inline constexpr int kGrupos = 9;

// A group: its name and up to three family numbers (0 = none).
struct Grupo {
  std::string nombre;
  std::array<int, 3> familias{};
  friend bool operator==(const Grupo&, const Grupo&) = default;
};
// The groups from lines 40..48 of FamiliasNames ([0] unused). A family
// number that is not an integer raises, as the table readers do.
std::array<Grupo, kGrupos + 1> LeeGrupos();

// The header lines of the families in TitulosFPBas, in file order: family k
// is entry k - 1.
std::vector<int> LineasFamilias();

// The items a group click shows: the names of its families (in entry order,
// none for a 0 entry or a family the file lacks).
std::vector<std::string> FamiliasDeGrupo(const Grupo& grupo, const std::vector<int>& cabeceras);
// The family of each of those items, [1..3] (0 past the last item).
std::array<int, 4> FamiliasDeItems(const Grupo& grupo, const std::vector<int>& cabeceras);

// The titles of family f (1-based): the lines after its header up to the next
// header or the end of the file. cabecera: the header line (0 when f is not a
// family).
struct TitulosFamilia {
  int cabecera = 0;
  std::vector<std::string> titulos;
};
TitulosFamilia Titulos(int familia, const std::vector<int>& cabeceras);

// The heading over the title list.
std::string RotuloTitulos(const std::string& familia, bool hayTitulos);

// The jobs preview of title line t: empty when t is a header or no title.
std::vector<std::string> Vista(int titulo);

// The three pages of title t.
enum class Pagina { Requisitos, Estudios, Trabajo };
std::vector<std::string> LineasPagina(Pagina pagina, int titulo);
// The caption of a page.
std::string RotuloPagina(Pagina pagina);
// The page as a section of the printed report: its heading ("** text **")
// first, then the lines.
std::vector<std::string> SeccionInforme(Pagina pagina, int titulo);

// The level heading: characters 4..63 of line 54 of InformaLineas, trimmed.
std::string TituloNivel();

}  // namespace basica

namespace basica {

// The title report: line 0 its title, then the three sections, UI text 323,
// the region's heading and the grid rows (each its two columns). negritas:
// the bold lines, 1-based into lineas (the three headings, UI text 323, then
// every "***" line).
struct Informe {
  std::string titulo;
  std::vector<std::string> lineas;
  std::vector<int> negritas;
};
Informe InformeTitulo(int titulo, int comunidad, const std::vector<std::pair<std::string, std::string>>& filas);

}  // namespace basica
