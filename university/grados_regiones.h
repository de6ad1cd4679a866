#pragma once
// Where to study: the rows of the region list (a region's universities or
// double-degree universities), the degrees a university teaches with their
// cut-off marks and its double degrees, the double degrees of one degree
// university by university, the texts of the other studies and the listings
// these views print. Built from the catalogue tables; the degrees window only
// puts them on screen.
#include <string>
#include <vector>

#include "university/grados_unis.h"

namespace grados {

// One row of the region list: its text and the university it opens (a line
// of UnisNames, or of DoblesUniNames in double-degree mode); 0 opens nothing.
struct FilaRegion {
  std::string texto;
  int universidad = 0;
  friend bool operator==(const FilaRegion&, const FilaRegion&) = default;
};

// The universities of a region in file order (double-degree universities when
// `dobles`). Empty when the region has none.
std::vector<FilaRegion> FilasRegion(int region, bool dobles);

// The official title under which university u teaches degree g (a line of
// TitulosNames), 0 when it teaches it under the degree's own name or not at all.
int TituloEnUniversidad(int grado, int universidad);

// The degrees of a university, as rows of GridNotas, with the degree each row
// opens (0 on headings and on double-degree rows).
struct GridUniversidad {
  std::vector<FilaNotas> filas;
  std::vector<int> grados;  // per row
  // The same rows with each name whole (the grid's first column cuts a long
  // one), for the printed list.
  std::vector<FilaNotas> enteras;
};
// More than 15 degree rows are regrouped under branch headings; the
// university's double degrees follow its degrees.
GridUniversidad ConstruyeGridUniversidad(int universidad);

// The double degrees of a degree, university by university: an empty line and
// a heading before each university (the first university's empty line is not
// listed), then one line per pair.
struct LineaDoble {
  std::string texto;
  bool cabecera = false;
  friend bool operator==(const LineaDoble&, const LineaDoble&) = default;
};
std::vector<LineaDoble> LineasDoblesDeGrado(int grado);

// The star map's double degrees of a degree in a region: three title rows,
// then under each university of the region its pairs with the degree.
std::vector<FilaNotas> FilasDoblesRegion(int grado, int region);

// A listing for the print buffers: its title, whole (line 0 keeps its start,
// the page header prints it all), then the body lines (each cut to the
// buffer's width), and which body lines print bold.
struct Listado {
  std::string titulo;
  std::vector<std::string> lineas;  // body lines 1..n
  std::vector<int> negritas;        // 1-based body lines printed bold
};
// Copies a listing into ImpBuffer and ImpNegritas, as far as they have room;
// returns the body lines copied.
int PonEnImpBuffer(const Listado& listado);

// The double degrees of a degree as printed: a line longer than the buffer's
// 65 characters goes on at a word on an indented line below it, a pair's mark
// whole at its end; the university headings print bold.
Listado ListadoDoblesDeGrado(int grado);
// The universities listing: its degrees grid under the column heads, a name
// in 50 characters before its mark. A name that does not fit goes on at a
// word on indented lines below it; when the rows are the university's own
// grid, each name is taken whole.
Listado ListadoUniversidad(int universidad, const std::vector<FilaNotas>& filas);

// The text of other study n (1-based): its block up to the first two
// consecutive blank lines. Empty outside the blocks the catalogue holds.
std::vector<std::string> TextoOtroEstudio(int estudio);
Listado ListadoOtroEstudio(int estudio);

// What a click on row r (0-based) of the other-studies list does.
enum class AccionOtros { Nada, BuscadorMinisterio, CursosFormacion, CentrosNoReglados, Texto };
AccionOtros AccionFilaOtros(int fila, const std::string& texto);

// The web addresses of the window, from the hosts in the settings.
std::string UrlBuscadorCentros();
std::string UrlCursosFormacion();
std::string UrlCentrosNoReglados();
std::string UrlRegistroTitulos();
std::string UrlWebUniversidades();
std::string UrlWebBecas();
// A university's web site; empty for a university the catalogue lacks.
std::string UrlUniversidad(int universidad);

// The hint of a list line or a link that a double click opens: "double
// click" in the language of the run, " - " and `texto`.
std::string HintDobleClic(const std::string& texto);

}  // namespace grados
