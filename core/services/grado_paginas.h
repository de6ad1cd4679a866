#pragma once
// The pages of a degree and its printed listing, built from the tables alone:
// the degree's block of "grados.txt" with its headings and bullet items, the
// access-requirements page built from the degree's data and marks, and the
// print buffer that joins the universities list, the requirements and the
// degree page. The degrees window shows and prints them; the catalogue shows
// the requirements page.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grados {

// ------------------------------------------------------- "grados.txt"

// The key that opens a degree's block: "<<" and the code right-aligned in
// three characters ("<<  7", "<< 45", "<<123").
std::string ClaveGrado(int codigo);

// The language folder's "grados.txt" when there is one, else the data folder's.
std::string RutaGradosTxt();
// Every line of it; raises platform::EInOutError when it cannot be opened.
std::vector<std::string> LeeGradosTxt();

// Lines of the block of degree `codigo`: from the second line after its key
// line up to the line before the next line holding "<<" (or to the end of the
// file for the last block), leaving out lines that begin with "<<". A code
// with no key line gives 101 lines of two blanks.
std::vector<std::string> BloqueGrado(const std::vector<std::string>& lineas, int codigo);

enum class TipoLinea { Texto, Vineta, Titulo };
// "*" starts a bullet item; a line that, trimmed, is one of the page headings
// (letters a..z in any case) is a heading; anything else is plain text.
TipoLinea ClasificaLinea(std::string_view linea);

// One paragraph of the degree page.
struct ParrafoPagina {
  std::string texto;  // without the "* " of a bullet item
  TipoLinea tipo = TipoLinea::Texto;
  bool primero = false;  // the page's title line
  friend bool operator==(const ParrafoPagina&, const ParrafoPagina&) = default;
};
std::vector<ParrafoPagina> ParrafosPagina(const std::vector<std::string>& bloque);
// The degree page of a degree, read from "grados.txt" (platform::EInOutError
// when it cannot be opened). A degree outside the catalogue has no page.
std::vector<ParrafoPagina> ParrafosGrado(int grado);
// The page as plain lines, one per paragraph, as it is printed.
std::vector<std::string> LineasPagina(const std::vector<ParrafoPagina>& parrafos);

// The words shown in red on the degree page.
std::vector<std::string> PalabrasResaltadas();
// Start and length of every whole-word occurrence of `palabra` in `texto`,
// letters compared in any case (accented ones too). Both Windows-1252.
std::vector<std::pair<std::size_t, std::size_t>> BuscaPalabra(std::string_view texto, std::string_view palabra);

// ------------------------------------------- access-requirements page

// The access-requirements page of a degree, each line cut to 60 characters
// as the work lists hold it. The catalogue's page stops after the weighting
// remark, before the FP access part. A degree outside the catalogue has none.
std::vector<std::string> LineasRequisitos(int grado, bool catalogo);

// ------------------------------------------------------------ listing

// The title of a degree's listing: UI text 522, ": " and the name; the name
// alone when it has 50 characters or more.
std::string TituloListado(int grado);

// The whole listing of a degree, as its print button prints it: ListaLineas
// from line 0 (the title) holds the universities list from line 1, an empty
// line and the requirements page; ImpBuffer gets those lines, the degree
// page's heading and the degree page. ListaCount becomes the buffer's last
// line. Bold lines: the "Not." line (entry 1) and the requirements heading
// (entry 3); entries 2 and 4 name none.
void ConstruyeListadoGrado(int grado, const std::vector<std::string>& pagina);
// The same with the degree page read from "grados.txt" (raises as
// ParrafosGrado does, before any buffer is touched).
void ListadoGrado(int grado);

}  // namespace grados
