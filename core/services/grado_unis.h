#pragma once
// The universities that teach a degree, region by region with their cut-off
// marks, and how high those marks are. The degrees window shows the list,
// its printed listing prints it, and the rating feeds the degree's
// access-requirements page.
#include <array>
#include <string>

#include "core/data/tablas.h"

namespace grados {

// Per region 1..19, the GridNotas row (from 0) holding its heading in the
// universities list; 0 when the region has no university for the degree.
// The star map's click reads it.
extern std::array<int, enlace::kRegiones + 1> FilaComunidad;

// A cut-off mark in tenths as shown in every list: right-aligned in three
// characters with a comma before the last digit (95 " 9,5", 120 "12,0").
// 10 means the university publishes no mark and reads "  - ".
std::string TextoNota(int marca);

// How high a degree's marks are. Only marks above 11 count (10 is "no mark").
struct ValoracionNotas {
  double media = 0.0;  // mean of the counted marks, in tenths
  int cuenta = 0;      // how many marks were counted
  bool altas = false;  // mean of 6 points or more
  bool medias = false;
  bool algunasAltas = false;  // medium, but some universities ask above 6 points
};
ValoracionNotas ValoraNotasCorte(int grado);

// The universities list of a degree into ListaLineas[1..j]; returns j.
// Line 1 is the "where it is taught" heading, line 2 "Not.", then for every
// region 1..19 with a university: "- " and the region's name, followed by one
// "<" line per university (name and mark text). Sets RegionMarcada and
// FilaComunidad for every region. A degree outside 1..GradosCount gives the
// two top lines only.
int ConstruyeListaUnis(int grado);

// Puts FilaComunidad back to zeros (tests start clean).
void ResetUnis();

}  // namespace grados
