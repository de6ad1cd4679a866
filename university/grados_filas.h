#pragma once
// The rows of the degree browser: the degree grid of a branch and the four
// trees (degree groups, professional activities, questionnaire areas, all
// degrees alphabetically). Built from the catalogue tables; the degrees
// window puts them on screen and FilaIndice maps each row or node back to its
// degree (0 on headings).
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/data/tablas.h"

namespace grados {

// Rows of the degree grid.
inline constexpr int kFilasGrid = 400;
// The grid row (1-based) is a group heading.
extern std::array<bool, kFilasGrid + 1> FilaCabecera;
// The tree on show is the groups tree.
extern bool ArbolSimplificado;

// Icons of ImageList1 used by the browser.
inline constexpr int kIconoGrado = 1;
inline constexpr int kIconoGradoSel = 2;
inline constexpr int kIconoVineta = 3;
inline constexpr int kIconoCabecera = 4;
inline constexpr int kIconoCabeceraSel = 0;

// The degree grid of branch b (1..5) or of every degree (6): names into
// ListaTemp[1..n], the "+" of degrees with official titles into
// ListaResultados[1..n], FilaIndice and FilaCabecera per row. Branches 2 and 5
// list their degrees in file order; the others under their group headings,
// leaving out degrees without a group and groups without degrees. Returns n;
// with none, FilaIndice[1] is 0, so the grid's single empty row opens nothing.
int ConstruyeListaRama(int rama);

// One node of the tree, in creation order (which is top-to-bottom order).
struct NodoArbol {
  std::string texto;
  int nivel = 0;  // 0 top level, 1 under a heading
  int grado = 0;  // the degree it opens; 0 on headings
  int imagen = kIconoGrado;
  friend bool operator==(const NodoArbol&, const NodoArbol&) = default;
};
using Arbol = std::vector<NodoArbol>;

// Each builder numbers its nodes 1, 2, 3 ... in FilaIndice.
Arbol ArbolGrupos();        // groups in order of first appearance, "name (n)"
Arbol ArbolAlfabetico();    // every degree; sorted unless the language is Castilian
Arbol ArbolAreas();         // questionnaire areas 1..11 (area 12 under 11)
Arbol ArbolActividades();   // professional activities, through the professions

// Sorts names[1..n] by their first 10 bytes (bubble sort, so equal keys keep
// their order) and leaves in indices[1..n] where each came from.
void OrdenaNombres(std::span<enlace::Str60> names, std::span<int> indices, int n);

// The name of degree 1..GradosCount as its list holds it. Degree 0 (a heading
// row) reads as the lists' heading, UI text 48, and never as entry 0 of the
// list itself, which holds the file's path until the load completes. Empty
// for any other number.
std::string NombreGrado(int grado);

// The grid hint of a degree with official titles: the heading, then one
// "-" line per title. Empty for a heading or a degree without titles.
std::string HintGrado(int grado);

// The picture a node shows while selected.
int ImagenSeleccionada(bool grupos, int nivel, bool tieneHijos, int actual);

// Font colour of a tree node.
enlace::TColor ColorNodo(int nivel, bool tieneHijos, bool bajoRaton, bool enfocado);

// Puts the browser's own tables back to their start (tests start clean).
void ResetFilas();

}  // namespace grados
