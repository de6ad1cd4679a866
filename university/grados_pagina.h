#pragma once
// The pages of a degree and its printed listing: the degree's block of
// "grados.txt" with its headings and bullet items, the access-requirements
// page built from the degree's data and marks, and the print buffer that
// joins the universities list, the requirements and the degree page.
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
// The page as plain lines, one per paragraph, as it is printed.
std::vector<std::string> LineasPagina(const std::vector<ParrafoPagina>& parrafos);

// The words shown in red on the degree page.
std::vector<std::string> PalabrasResaltadas();
// Start and length of every whole-word occurrence of `palabra` in `texto`,
// letters compared in any case (accented ones too). Both Windows-1252.
std::vector<std::pair<std::size_t, std::size_t>> BuscaPalabra(std::string_view texto, std::string_view palabra);

// ------------------------------------------- access-requirements page

// The requirements page of a degree into ListaLineas from line n + 1 on;
// returns the last line written. The catalogue mode stops after the weighting
// remark, before the FP access part.
int ConstruyeRequisitos(int grado, int n, bool catalogo);

// ------------------------------------------------------------ listing

// The title of a degree's listing: UI text 522, ": " and the name; the name
// alone when it has 50 characters or more.
std::string TituloListado(int grado);

// The universities list in print mode: appended to the listing from line 1,
// its "Not." line marked bold (ImpNegritas entry 1). Updates ListaCount.
void ListaUnisImpresion(int grado);
// The requirements page in print mode: an empty line, then the page, its
// heading marked bold (entry 3). Updates ListaCount.
void RequisitosImpresion(int grado);
// ImpBuffer from ListaLineas[0..ListaCount], the degree page's heading and its
// lines; ListaCount becomes the buffer's last line. Bold lines: entries 1 and
// 3 as set above, 2 and 4 none, four entries in all.
void ConstruyeImpBuffer(const std::vector<std::string>& pagina);
// The whole listing of a degree, as the print button builds it.
void ConstruyeListadoGrado(int grado, const std::vector<std::string>& pagina);

// ------------------------------------------------------- web lines

// The address on a list line when it is a well-formed http or https URL
// (the line trimmed); empty otherwise.
std::string DireccionWeb(std::string_view linea);

}  // namespace grados
