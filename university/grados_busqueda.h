#pragma once
// The title search of the degree browser: the typed text is looked for in the
// names of the degree groups, then of the degrees, and only when neither gives
// anything in the official titles, with accents and the case of the letters
// ignored.
#include <string>
#include <string_view>
#include <vector>

namespace grados {

// The accented vowels replaced by their plain letter, same length.
std::string QuitaAcentos(std::string_view texto);
// Blanks trimmed, accents removed, every letter in lower case (A..Z, and the
// Spanish and Catalan letters Ñ and Ç, which keep their tilde and cedilla).
std::string PliegaBusqueda(std::string_view texto);
// The folded search text occurs in the folded name; an empty text matches nothing.
bool CoincideBusqueda(std::string_view buscado, std::string_view nombre);

struct FilaBusqueda {
  std::string texto;
  std::string marca;  // "+" when the degree has official titles
  int grado = 0;      // 0 on headings
  bool cabecera = false;
  friend bool operator==(const FilaBusqueda&, const FilaBusqueda&) = default;
};
// The rows of the degree grid for a search; a single heading saying nothing
// was found when nothing matches.
std::vector<FilaBusqueda> BuscaTitulo(std::string_view texto);

// Puts the rows into the browser's work lists and row maps (ListaTemp,
// ListaResultados, FilaIndice, FilaCabecera) as far as the grid has room;
// returns the rows written.
int PonBusqueda(const std::vector<FilaBusqueda>& filas);

}  // namespace grados
