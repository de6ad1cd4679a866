#pragma once
// The pages and printed listings of the FP Grado Medio window: a title's
// requirements, jobs and subjects, its report over the regions (or the
// regions the pupil picks), the printed centres of a place, and where the
// window's back button goes.
#include <string>
#include <vector>

#include "vocational/fp_centros.h"

namespace medio {

// ------------------------------------------------------------ pages

enum class Pagina { Requisitos, Puestos, Asignaturas };

// The information section holding the requirements of title t: "13" for the
// titles before the first marked line, "22" up to the second, "23" after.
std::string SeccionRequisitos(int titulo);
// The lines of a page of title t (a line of TitulosFPGM), as shown.
std::vector<std::string> LineasPagina(Pagina pagina, int titulo);
// The caption over a shown page.
std::string RotuloPagina(Pagina pagina);

// ------------------------------------------------------------ title report

struct Informe {
  int lineas = 0;             // ImpBuffer lines 1..lineas (ImpCountCuestionario)
  bool eleccion = false;      // too long: the region choice opens instead
  std::vector<int> negritas;  // the three section headings, then the "***" lines
};
// Builds the report of title t into ImpBuffer (line 0 its title, from the
// title's own text) over the regions given, in that order; leaves
// ImpCountCuestionario and, when it is to be shown, ImpNegritas.
Informe ConstruyeInforme(int titulo, const std::vector<int>& regiones);

// ------------------------------------------------------------ place listing

// The print title of a place listing.
std::string TituloImpresionLugar(const std::string& lugar);
// The place's listing into ImpBuffer 1..n (each line its first 44 characters
// and the second column, a longer title going on below it), no bold lines;
// returns n.
int ImprimeLugar(const std::string& lugar, const std::vector<fp::FilaCentro>& filas);

// ------------------------------------------------------------ back button

enum class Atras {
  Provincias,   // from the localities or centres of a province of a larger region
  InicioLugar,  // from the region map of the place search to the start screen
  MapaLugar,    // from provinces, comarcas, zones or centres to the region map
  Familia,      // from a title to its family's titles
  Inicio,       // from the groups or families to the start screen
};
struct EstadoAtras {
  bool pasoLocalidad = false;
  int provincias = 0;  // ProvinciasCount
  bool modoLugar = false;
  bool mapaVisible = false;  // PanelEstrellas on screen
};
Atras DecideAtras(const EstadoAtras& e);

}  // namespace medio
