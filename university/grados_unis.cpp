/*
 * Builds grid rows for a degree's list of universities and for its double degrees, reading the
 * shared data tables. FilasGridUnis splits the lines already held in ListaLineas into a name
 * column and a mark column. ConstruyeListaDobles scans every university's pairs, marks regions in
 * RegionMarcada, and leaves its unsplit text lines in ListaTemp as well as returning them as grid
 * rows. Every count read from the tables is capped at the table sizes before it is used as an
 * index.
 */
#include "university/grados_unis.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/textos.h"
#include "platform/text.h"
#include "university/grados_filas.h"

using namespace enlace;

namespace grados {

namespace {

// A degree number counts only when it lies within both the loaded count and the table size.
bool GradoValido(int grado) { return grado >= 1 && grado <= std::min(GradosCount, kMaxGrados); }

// A line of a work list; lines past the table are dropped rather than written.
void Pon(Lista60& lista, int i, std::string_view texto) {
  // Index 0 is never written, so the work lists stay 1-based.
  if (i >= 1 && i <= kMaxLista) lista[i] = texto;
}

std::string Linea(const Lista60& lista, int i) {
  return (i >= 0 && i <= kMaxLista) ? lista[i].str() : std::string();
}

// The other degree of pair p of university u when the pair holds `grado`;
// 0 when it does not, or when the other code named no degree.
int OtroGrado(int u, int p, int grado) {
  int otro = 0;
  // A pair that names the degree on both sides gives that same degree as its other one.
  if (DoblesGradoA[u][p] == grado) {
    otro = DoblesGradoB[u][p];
  } else if (DoblesGradoB[u][p] == grado) {
    otro = DoblesGradoA[u][p];
  }
  return GradoValido(otro) ? otro : 0;
}

}  // namespace

std::vector<FilaNotas> FilasGridUnis(int j) {
  std::vector<FilaNotas> filas;
  j = std::min(j, kMaxLista);
  if (j >= 1) filas.push_back({Linea(ListaLineas, 1), ""});
  if (j >= 2) filas.push_back({"", "Not."});
  for (int i = 3; i <= j; ++i) {
    const std::string l = Linea(ListaLineas, i);
    // The last four characters form the mark column: a 30-character line gives a 26-character name
    // and a blank plus those four. A line shorter than four characters goes wholly into the mark
    // column.
    const std::size_t corte = l.size() >= 4 ? l.size() - 4 : 0;
    filas.push_back({l.substr(0, corte), " " + l.substr(corte)});
  }
  return filas;
}

ListaDobles ConstruyeListaDobles(int grado) {
  ListaDobles lista;
  if (!GradoValido(grado)) return lista;
  const int unis = std::clamp(DoblesCount, 0, kMaxDoblesUnis);
  auto pares = [](int u) { return std::clamp(DoblesParesCount[u][0], 0, kMaxDoblesPares); };

  // The marks are cleared on every call, so regions found for a previous degree never stay marked.
  RegionMarcada.fill(false);
  std::vector<bool> tiene(static_cast<std::size_t>(unis) + 1, false);
  for (int u = 1; u <= unis; ++u) {
    for (int p = 1; p <= pares(u); ++p)
      if (OtroGrado(u, p, grado) != 0) tiene[u] = true;
    const int r = DoblesUniRegion[u];
    if (tiene[u] && r >= 1 && r <= kRegiones) RegionMarcada[r] = true;
    lista.alguna = lista.alguna || tiene[u];
  }

  const std::string nombre = "- " + NombreGrado(grado);
  std::vector<std::string> lineas;
  if (!lista.alguna) {
    lineas = {"     " + UI[242].str() + " de...", nombre, "", "     " + UI[393].str()};
    for (const std::string& l : lineas) lista.filas.push_back({l, ""});
  } else {
    lineas = {nombre, "     " + UI[593].str() + "...", ""};
    for (int u = 1; u <= unis; ++u) {
      if (!tiene[u]) continue;
      lineas.push_back("- " + DoblesUniNames[u].str());
      for (int p = 1; p <= pares(u); ++p) {
        const int otro = OtroGrado(u, p, grado);
        if (otro == 0) continue;
        // The other degree's name is padded or cut to exactly 45 characters, so its mark starts at
        // a fixed column.
        const std::string nombreOtro = (NombreGrado(otro) + std::string(45, ' ')).substr(0, 45);
        lineas.push_back("+ " + nombreOtro + DoblesNota[u][p].str());
      }
    }
    // The first three lines are headings. From the fourth on, each line is split at character 48:
    // 47 characters cover "+ " plus the 45-character name, and the next four hold the mark.
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      const std::string l = Str60(lineas[i]).str();
      if (i < 3)
        lista.filas.push_back({l, ""});
      else
        lista.filas.push_back({platform::Copy(l, 1, 47), " " + platform::Copy(l, 48, 4)});
    }
  }
  // ListaTemp gets the unsplit lines from index 1. Lines beyond the table are dropped by Pon, and
  // entries past the new list keep their old text.
  for (std::size_t i = 0; i < lineas.size(); ++i) Pon(ListaTemp, static_cast<int>(i) + 1, lineas[i]);
  return lista;
}

}  // namespace grados
