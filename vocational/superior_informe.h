#pragma once
// The printed listings of the FP Grado Superior window (the title report and
// the centre list of a place), the choice of regions for a report too long to
// print whole, and where the window's back button goes.
#include <array>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_eleccion.h"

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
std::string TituloImpresionLugar(const std::string& lugar);
// The place a listing is printed for: the comarca, "Madrid", or the place
// name chosen.
std::string LugarImpresion(fp::TipoLugar tipo, int comarca, const std::string& nombreLugar);

// The listing's lines into ImpBuffer 1..n (each its first 44 characters and the
// second column, a longer title going on below it) with the centre lines bold;
// returns n.
int ImprimeLugar(const std::string& lugar, const std::vector<fp::FilaCentro>& filas);

// ------------------------------------------------------------ back button

enum class Atras {
  Provincias,   // from a locality list or a province's centres
  MenuTitulo,   // from the places map of a title
  Inicio,       // from the title views to the start panel
  InicioLugar,  // from the region map of the place search to the start panel
  MapaLugar,    // from provinces, comarcas, zones or centres to the region map
};
struct EstadoAtras {
  bool pasoLocalidad = false;
  bool modoLugar = false;
  bool mapaVisible = false;
};
Atras DecideAtras(const EstadoAtras& e);

}  // namespace superior
