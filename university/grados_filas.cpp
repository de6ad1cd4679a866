/*
 * Builds the rows of the degree browser from the catalogue tables. The grid builder writes names,
 * marks and degree numbers into the shared 1-based arrays, and every tree builder records each
 * node's degree in FilaIndice as it is added. The window then turns a clicked row or node back
 * into a degree through FilaIndice. ArbolSimplificado tells the selection code which tree is on
 * show, and ResetFilas clears both of this file's tables.
 */
#include "university/grados_filas.h"

#include <algorithm>
#include <cstring>

#include "core/data/textos.h"
#include "platform/reset.h"
#include "platform/text.h"

using namespace enlace;

namespace grados {

std::array<bool, kFilasGrid + 1> FilaCabecera{};
bool ArbolSimplificado = false;

namespace {

int Grados() { return std::clamp(GradosCount, 0, kMaxGrados); }

// Adds a node unless FilaIndice is full: a tree never indexes past its table.
void Nodo(Arbol& arbol, std::string texto, int nivel, int grado, int imagen) {
  if (static_cast<int>(arbol.size()) >= kMaxLista) return;
  arbol.push_back({std::move(texto), nivel, grado, imagen});
  // FilaIndice is written after the push, so the k-th node (1-based) maps to FilaIndice[k],
  // matching the tree's absolute node index plus one.
  FilaIndice[arbol.size()] = grado;
}

bool MismaActividad(const Str4& codigo, const Str4& actividad) { return codigo.str() == actividad.str(); }

}  // namespace

int ConstruyeListaRama(int rama) {
  FilaCabecera.fill(false);
  int n = 0;
  // Rows are 1-based, and rows past kFilasGrid are dropped without error.
  auto fila = [&n](std::string_view nombre, std::string_view marca, int grado, bool cabecera) {
    if (n >= kFilasGrid) return;
    ++n;
    ListaTemp[n] = nombre;
    ListaResultados[n] = marca;
    FilaIndice[n] = grado;
    FilaCabecera[n] = cabecera;
  };
  // A degree is marked when the count in entry 0 of its title set is above 0.
  auto marca = [](int d) { return GradoTitulosSet[d][0] > 0 ? "+" : ""; };
  // With no row the grid shows a single empty one, which must open no degree.
  auto fin = [&n] {
    if (n == 0) FilaIndice[1] = 0;
    return n;
  };

  // Branches 2 and 5 get no group headings, so FilaCabecera stays all false for them.
  if (rama == 2 || rama == 5) {
    for (int d = 1; d <= Grados(); ++d)
      if (GradosData[d][1] == rama) fila(GradosNames[d].str(), marca(d), d, false);
    return fin();
  }
  const int grupos = std::clamp(GruposCount, 0, kMaxLista);
  for (int g = 1; g <= grupos; ++g) {
    bool cabecera = false;
    for (int d = 1; d <= Grados(); ++d) {
      // Branch 6 takes every degree of the group, whatever its branch.
      if (GradosData[d][2] != g || (rama != 6 && GradosData[d][1] != rama)) continue;
      // A heading is written only when the first matching degree of its group is found, so groups
      // with no such degree leave no row. For example, a group with two branch-1 degrees gives
      // heading, degree, degree.
      if (!cabecera) fila(platform::Trim(GruposNames[g].str()), "", 0, true);
      cabecera = true;
      fila(GradosNames[d].str(), marca(d), d, false);
    }
  }
  return fin();
}

Arbol ArbolGrupos() {
  ArbolSimplificado = true;
  Arbol arbol;
  std::vector<bool> visto(static_cast<std::size_t>(std::clamp(GruposCount, 0, kMaxLista)) + 1, false);
  for (int d = 1; d <= Grados(); ++d) {
    const int g = GradosData[d][2];
    // Degrees with group 0 stand at the top level, with no heading.
    if (g == 0) {
      Nodo(arbol, platform::Trim(GradosNames[d].str()), 0, d, kIconoGrado);
      continue;
    }
    // A group already seen has had all its degrees listed under its heading, so later members are
    // skipped here.
    if (g < 0 || g >= static_cast<int>(visto.size()) || visto[g]) continue;
    visto[g] = true;
    const std::string grupo = platform::Trim(GruposNames[g].str());
    Nodo(arbol, grupo, 0, 0, kIconoCabecera);
    const std::size_t cabecera = arbol.size() - 1;
    int hijos = 0;
    // The scan can start at d because any earlier degree of group g would already have marked it
    // as seen.
    for (int e = d; e <= Grados(); ++e) {
      if (GradosData[e][2] != g) continue;
      Nodo(arbol, platform::Trim(GradosNames[e].str()), 1, e, kIconoGrado);
      ++hijos;
    }
    // The count is patched into the heading once its children have been counted.
    arbol[cabecera].texto = grupo + " (" + std::to_string(hijos) + ")";
  }
  return arbol;
}

void OrdenaNombres(std::span<Str60> names, std::span<int> indices, int n) {
  // The bound is clamped so that indices 1..n stay inside both spans.
  n = std::min<int>(n, static_cast<int>(std::min(names.size(), indices.size())) - 1);
  for (int i = 1; i <= n; ++i) indices[i] = i;
  auto clave = [&names](int i) { return names[i].str().substr(0, std::min<std::size_t>(10, names[i].size())); };
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = n; j >= i + 1; --j) {
      // Byte order on the single-byte text: capitals first, accented letters after "z".
      const std::string a = clave(j - 1), b = clave(j);
      const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
      // For keys of unequal length with an equal common prefix, the shorter key sorts first. For
      // example, "Arte" stays above "Artes", and equal keys are never swapped.
      const bool mayor = c > 0 || (c == 0 && a.size() > b.size());
      if (!mayor) continue;
      std::swap(names[j - 1], names[j]);
      std::swap(indices[j - 1], indices[j]);
    }
  }
}

Arbol ArbolAlfabetico() {
  ArbolSimplificado = false;
  const int n = Grados();
  std::vector<Str60> nombres(static_cast<std::size_t>(n) + 1);
  std::vector<int> indices(static_cast<std::size_t>(n) + 1);
  for (int d = 1; d <= n; ++d) {
    nombres[d] = GradosNames[d];
    indices[d] = d;
  }
  // For Castilian the catalogue order is kept as it is, and indices stay the identity.
  if (IdiomaNoCastellano) OrdenaNombres(nombres, indices, n);
  Arbol arbol;
  for (int i = 1; i <= n; ++i) Nodo(arbol, nombres[i].str(), 0, indices[i], kIconoGrado);
  return arbol;
}

Arbol ArbolAreas() {
  ArbolSimplificado = false;
  Arbol arbol;
  const int areas = std::clamp(AreaCount, 0, kMaxLista);
  for (int a = 1; a <= areas; ++a) {
    // The last area has no heading of its own: its degrees join the one before.
    if (a != 12) Nodo(arbol, AreaNames[a].str(), 0, 0, kIconoCabecera);
    // Degrees whose primary area (column 3) is a come first. Then come those whose secondary area
    // (column 4) is a, unless it is also their primary area, so no degree appears twice under one
    // area.
    for (int d = 1; d <= Grados(); ++d)
      if (GradosData[d][3] == a) Nodo(arbol, GradosNames[d].str(), 1, d, kIconoGrado);
    for (int d = 1; d <= Grados(); ++d)
      if (GradosData[d][4] == a && GradosData[d][3] != a) Nodo(arbol, GradosNames[d].str(), 1, d, kIconoGrado);
  }
  return arbol;
}

Arbol ArbolActividades() {
  ArbolSimplificado = false;
  Arbol arbol;
  const int actividades = std::clamp(ActividadesCount, 0, kMaxActividadesCodigos);
  const int profesiones = std::clamp(ProfesionesCount, 0, kMaxProfesiones);
  for (int a = 1; a <= actividades; ++a) {
    if (a == 23 || a == 24) continue;
    // A heading is added even when no degree falls under it.
    Nodo(arbol, ActividadesNames[a].str(), 0, 0, kIconoCabecera);
    // Marks once, for this activity, each profession whose first or second code matches the
    // activity's code.
    std::vector<bool> suya(static_cast<std::size_t>(profesiones) + 1, false);
    for (int p = 1; p <= profesiones; ++p)
      suya[p] = MismaActividad(ProfesionesCodigo1[p], ActividadesCodigos[a]) ||
                MismaActividad(ProfesionesCodigo2[p], ActividadesCodigos[a]);
    for (int d = 1; d <= Grados(); ++d) {
      bool entra = false;
      // Columns 5..8 hold up to four professions of the degree, and any match is enough. Numbers
      // outside 1..profesiones are ignored.
      for (int f = 5; f <= 8; ++f) {
        const int p = GradosData[d][f];
        if (p >= 1 && p <= profesiones && suya[p]) entra = true;
      }
      if (entra) Nodo(arbol, GradosNames[d].str(), 1, d, kIconoGrado);
    }
  }
  return arbol;
}

std::string NombreGrado(int grado) {
  if (grado == 0) return UI[48].str();
  return (grado >= 1 && grado <= Grados()) ? GradosNames[grado].str() : "";
}

std::string HintGrado(int grado) {
  if (grado < 1 || grado > kMaxGrados) return {};
  const auto& titulos = GradoTitulosSet[grado];
  // Entry 0 of the title set is its count, clamped to the table size.
  const int n = std::clamp(titulos[0], 0, kMaxTitulosSet);
  if (n == 0) return {};
  std::string hint = "    " + UI[538].str() + "\n";
  for (int i = 1; i <= n; ++i) {
    const int k = titulos[i];
    if (k < 1 || k > kMaxGrados) continue;
    hint += "-" + platform::TrimRight(TitulosNames[k].str()) + "\n";
  }
  return hint;
}

int ImagenSeleccionada(bool grupos, int nivel, bool tieneHijos, int actual) {
  if (nivel == 1) return kIconoGradoSel;
  // In the groups tree, a top-level node with children is a heading and keeps its picture, while
  // one without children is a standalone degree.
  if (grupos) return tieneHijos ? actual : kIconoGradoSel;
  return kIconoCabeceraSel;
}

TColor ColorNodo(int nivel, bool tieneHijos, bool bajoRaton, bool enfocado) {
  if (enfocado) return 0xFFFFFF;
  // The focused colour comes first, then top-level nodes with children, then the hot or normal
  // colour of the rest.
  if (nivel != 1 && tieneHijos) return 0xFF0000;  // headings in blue
  return bajoRaton ? 0x0000FF : 0x800000;
}

void ResetFilas() {
  FilaCabecera.fill(false);
  ArbolSimplificado = false;
}

namespace {
// Registering at static initialisation puts ResetFilas in the Sections reset layer without any
// call from outside.
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Sections, &ResetFilas);
}  // namespace

}  // namespace grados
