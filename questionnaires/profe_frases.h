#pragma once
// The professions questionnaire up to the final list: the icon of each long
// phrase, the closing text of the long phrases, the activity codes of the
// accepted long phrases, the candidate short phrases they reach through the
// professions, the pages those candidates are laid out on, the picks on a
// page or on the final list, and the final list built from the picks.
#include <array>
#include <string>
#include <vector>

namespace profesion {

inline constexpr int kPaginasMax = 4;  // pages of candidates
inline constexpr int kHuecosMax = 11;  // slots of one page

// The icon of form0.ImageListIconos for the long phrase with 0-based index i.
int IconoFrase(int i);

// The text shown after the last long phrase, with `aceptadas` accepted.
std::string TextoCierre(int aceptadas);

// The codes of the accepted long phrases (1-based numbers in list order), in
// field order, without blanks and without repeats.
std::vector<std::string> CodigosFrases(const std::vector<int>& aceptadas);

// A candidate short phrase and the profession it was first found through.
struct Candidata {
  int frase = 0;
  int profesion = 0;
};
// The short phrases the codes reach: first the phrase 1 and then the phrase 2
// of the professions whose first code is one of them, then the same through
// their second code. Phrase 0 and repeats are left out.
std::vector<Candidata> Candidatas(const std::vector<std::string>& codigos);

// The candidates laid out on pages: slot by slot, one candidate per page
// across the pages. Pages 1..4 of at most 11 slots; candidates past the 44th
// are not placed (`colocadas` says how many were).
struct Paginas {
  int count = 0;   // PaginasCount: 0 with no candidate
  int huecos = 0;  // HuecosPorPagina
  int colocadas = 0;
  // [p][s] the short phrase in slot s of page p (both from 1); 0 = empty.
  std::array<std::array<int, kHuecosMax + 1>, kPaginasMax + 2> frase{};
};
Paginas BuildPaginasFrases(const std::vector<int>& candidatas);

// The short phrases of page p, slot by slot up to the first empty slot.
std::vector<int> FrasesPagina(const Paginas& paginas, int p);

// The rows picked on each page (1-based, as stored when the page was left).
using Selecciones = std::array<std::vector<int>, kPaginasMax + 2>;

// The final list: page by page, the phrase of every stored row in stored order.
std::vector<int> ListaFinal(const Paginas& paginas, const Selecciones& seleccion);

// Where the pages' heading stands once its slide has ended, in a heading
// panel `ancho` wide: it starts 80 pixels short of the right edge and moves 4
// pixels at a time while it is 81 or more from the left.
int SitioTituloPaginas(int ancho);

// The selection of a list after the click on row `clicada` (0-based) has
// toggled it. On a page at most two rows stay: a third one leaves only the
// clicked row. On the final list only the clicked row stays.
std::vector<bool> SeleccionTrasClick(std::vector<bool> seleccion, int clicada, bool listaFinal);

}  // namespace profesion
