#pragma once
// The printed listings of the FP Grado Superior window (the title report and
// the title of a place's listing) and the choice of regions for a report too
// long to print whole.
#include <array>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_eleccion.h"
#include "vocational/fp_lugar_datos.h"

namespace superior {

// ------------------------------------------------------------ title report

inline constexpr int kMaxLineasInforme = fp::kMaxLineasInforme;

struct Informe {
  int lineas = 0;             // ImpBuffer lines 1..lineas
  bool eleccion = false;      // too long: the region choice opens instead
  std::vector<int> negritas;  // bold lines, the four section headings first
};

// Builds the report of title t into ImpBuffer (line 0 its page title):
// requirements, jobs and subjects, access, then the centres of the regions
// given, in that order. Leaves ListaCount, and ImpNegritas when it is to be
// printed.
Informe ConstruyeInforme(int titulo, const std::vector<int>& regiones);
using fp::TodasLasRegiones;

// ------------------------------------------------------------ region choice

using fp::EleccionRegiones;
using fp::NombreRegion;

// ------------------------------------------------------------ place listing

// The print title of a place listing.
inline std::string TituloImpresionLugar(const std::string& lugar) {
  return fp::TituloImpresionLugar(fp::Nivel::Superior, lugar);
}

}  // namespace superior
