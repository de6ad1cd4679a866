#pragma once
// The pages and the title report of the FP Grado Medio window: a title's
// requirements, jobs and subjects, and its report over the regions (or the
// regions the pupil picks).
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

}  // namespace medio
