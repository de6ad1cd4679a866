/*
 * Turns the shared InformaLineas and MateriasLineas tables into what the diagram window shows.
 * This covers sections picked by a two-character code, the text of each step, the arrow states,
 * the per-step blink tables, the info buttons' contents, and the implementation calendar with its
 * row heights. Each function depends only on its arguments and those tables, so the window holds
 * all the state. Tic runs a blink tick by tick, and Asienta settles one that is cut short.
 */
#include "university/formlomce_pasos.h"

#include <algorithm>
#include <cstdio>

#include "core/data/tablas.h"
#include "platform/lists.h"
#include "platform/text.h"

namespace lomce {

using namespace enlace;

namespace {

template <class Lineas>
std::vector<std::string> Seccion(const Lineas& lineas, int count, int codigo) {
  char cod[8];
  // The code is right-aligned in two characters, so 5 matches lines starting " 5" and 12 matches
  // lines starting "12". A three-digit code never matches.
  std::snprintf(cod, sizeof cod, "%2d", codigo);
  std::vector<std::string> v;
  // Lines are indexed from 1. The count is held to 0..kMaxInforma, so a negative count reads
  // nothing.
  for (int i = 1; i <= std::clamp(count, 0, kMaxInforma); ++i) {
    const std::string l = lineas[static_cast<std::size_t>(i)].str();
    if (l.compare(0, 2, cod) == 0) v.push_back(platform::Copy(l, 3, 60));
  }
  return v;
}

}  // namespace

std::vector<std::string> SeccionInforma(int codigo) { return Seccion(InformaLineas, InformaLineasCount, codigo); }
std::vector<std::string> SeccionMaterias(int codigo) { return Seccion(MateriasLineas, MateriasLineasCount, codigo); }

std::string LineaInforma(int n) {
  // Numbers outside 1 up to the smaller of the count and kMaxInforma give an empty string.
  if (n < 1 || n > std::min(InformaLineasCount, kMaxInforma)) return "";
  return platform::Trim(platform::Copy(InformaLineas[static_cast<std::size_t>(n)].str(), 4, 60));
}

std::vector<std::string> TextoPaso(int seccion, int paso) {
  std::vector<std::string> v = SeccionInforma(seccion);
  v.emplace_back();
  // The leading spaces are what ListExplicaDrawItem takes as the red-text marker. The last step
  // gets no such line.
  if (paso != kUltimoPaso) v.push_back(std::string(7, ' ') + LineaInforma(44));
  return v;
}

Flechas EstadoFlechas(int paso) { return {paso != 0, paso != kUltimoPaso}; }

// Clamped to 0..kUltimoPaso, so from 0 a move of -1 stays at 0.
int Mueve(int paso, int delta) { return std::clamp(paso + delta, 0, kUltimoPaso); }

const Parpadeo& ParpadeoPaso(int paso) {
  // Entry p holds the parts step p blinks, then the parts shown when the blink ends. The first and
  // last entries are empty, so neither of those steps blinks anything.
  static const std::array<Parpadeo, kUltimoPaso + 1> kPasos = {{
      {{}, {}},
      {{"BitESO1", "BitESO2", "LabelMej1"}, {"BitESO1", "BitESO2", "LabelMej1"}},
      {{"BitMej1", "BitMej2", "LabelMej1", "LabelMej2", "BitFleESO2"},
       {"BitMej1", "BitMej2", "LabelMej1", "LabelMej2", "BitFleESO2"}},
      {{"BitBas1", "BitBas2", "BitBas3", "BitBas4", "BitBas5", "LabelFPB1", "LabelFPB2", "Shape7"},
       {"BitBas1", "BitBas2", "BitBas3", "BitBas4", "BitBas5", "LabelFPB1", "LabelFPB2", "Shape7"}},
      {{"BitESO3"}, {"BitESO3"}},
      {{"BitEva1", "BitFleESO1", "ImageMuro1", "LabelEva1"}, {"BitEva1", "BitFleESO1", "ImageMuro1"}},
      {{"Shape1", "Shape3", "Shape5", "Shape9"}, {"Shape1", "Shape3", "Shape5", "Shape9"}},
      {{"Shape2", "Shape4", "Shape6", "Shape7"}, {"Shape2", "Shape4", "Shape6", "Shape7"}},
      {{"LabelEva2", "ImageMuro2", "BitFleSel", "BitFleIz", "BitEva2"},
       {"LabelEva2", "ImageMuro2", "BitFleSel", "BitFleIz", "BitEva2"}},
      {{}, {}},
  }};
  static const Parpadeo kNada;
  // A step outside the table gets an empty Parpadeo, so its ticks change nothing.
  return paso >= 0 && paso <= kUltimoPaso ? kPasos[static_cast<std::size_t>(paso)] : kNada;
}

TicParpadeo Tic(int paso, int tics) {
  const Parpadeo& p = ParpadeoPaso(paso);
  // Every tick flips the step's parts. From tick kTicsParpadeo - 1 on, the tick also shows the
  // staying parts and asks the timer to stop.
  if (tics < kTicsParpadeo - 1) return {p.partes, {}, false};
  return {p.partes, p.quedan, true};
}

TicParpadeo Asienta(int paso, int tics) {
  const Parpadeo& p = ParpadeoPaso(paso);
  // A finished blink needs nothing. An odd tick count means the parts were flipped an odd number
  // of times, so one more flip restores them; then the staying parts are shown and the timer
  // stopped.
  if (tics >= kTicsParpadeo) return {};
  return {tics % 2 == 1 ? p.partes : std::vector<std::string>{}, p.quedan, true};
}

const std::array<BotonInfo, kBotonesInfo>& BotonesInfo() {
  // Each entry holds a name, materias, a and b. BitESO3 {true, 3, 30} lists subject sections 3 and
  // 30 under the header, while BitMej1 shows info section 5.
  static const std::array<BotonInfo, kBotonesInfo> kBotones = {{
      {"BitESO1", true, 1, 0},       {"BitESO2", true, 2, 0},      {"BitESO3", true, 3, 30},
      {"BitESO4", true, 15, 10},     {"BitMej1", false, 5, 0},     {"BitMej2", false, 6, 0},
      {"BitBas1", false, 8, 0},      {"BitBas2", false, 8, 0},     {"BitBas3", false, 9, 0},
      {"BitBas4", false, 10, 0},     {"BitBas5", false, 11, 0},    {"BitFleESO1", false, 12, 0},
      {"BitFleESO2", false, 13, 0},  {"BitFleDejar", false, 14, 0}, {"BitGM1", false, 15, 0},
      {"BitGM2", false, 16, 0},      {"BitFleFP", false, 18, 0},   {"BitFleGM", false, 18, 0},
      {"BitEva1", false, 19, 0},     {"BitEva2", false, 20, 0},    {"BitFleSel", false, 21, 0},
      {"BitSal1", true, 14, 10},     {"BitCie1", true, 14, 10},    {"BitSoc1", true, 13, 10},
      {"BitArt1", true, 11, 10},     {"BitIng1", true, 14, 10},    {"BitHu1", true, 12, 10},
      {"BitArt2", true, 21, 20},     {"BitHu2", true, 22, 20},     {"BitSoc2", true, 23, 20},
      {"BitIng2", true, 24, 20},     {"BitSal2", true, 24, 20},    {"BitCie2", true, 24, 20},
      {"BitGS", false, 34, 0},       {"BitArt3", false, 41, 0},    {"BitHu3", false, 42, 0},
      {"BitSoc3", false, 43, 0},     {"BitIng3", false, 44, 0},    {"BitSal3", false, 45, 0},
      {"BitCie3", false, 46, 0},
  }};
  return kBotones;
}

std::vector<std::string> Explicacion(int k) {
  if (k < 1 || k > kBotonesInfo) return {};
  const BotonInfo& b = BotonesInfo()[static_cast<std::size_t>(k - 1)];
  return b.materias ? Materias(LineaInforma(45), b.a, b.b) : SeccionInforma(b.a);
}

std::vector<std::string> Materias(const std::string& cabecera, int a, int b) {
  // The header is indented one space. A b of 0 adds neither the blank line nor a second section.
  std::vector<std::string> v = {" " + cabecera};
  for (auto& l : SeccionMaterias(a)) v.push_back(l);
  if (b > 0) {
    v.emplace_back();
    for (auto& l : SeccionMaterias(b)) v.push_back(l);
  }
  return v;
}

namespace {

// The cell each calendar code fills and the cells it empties.
struct CeldaCalendario {
  int col;
  int fila;
  int vacias;
  std::array<std::array<int, 2>, 3> vacia;
};

constexpr std::array<CeldaCalendario, 11> kCeldas = {{
    {0, 0, 0, {}},
    {1, 0, 2, {{{0, 1}, {1, 1}}}},
    {0, 2, 0, {}},
    {1, 2, 0, {}},
    {1, 3, 3, {{{0, 3}, {0, 4}, {1, 4}}}},
    {0, 5, 0, {}},
    {1, 5, 0, {}},
    {1, 6, 3, {{{0, 6}, {0, 7}, {1, 7}}}},
    {0, 8, 0, {}},
    {1, 8, 0, {}},
    {1, 10, 3, {{{0, 9}, {1, 9}, {0, 10}}}},
}};

}  // namespace

Calendario CalendarioImplantacion() {
  Calendario c;  // every cell starts empty
  for (int i = 1; i <= std::clamp(InformaLineasCount, 0, kMaxInforma); ++i) {
    const std::string l = InformaLineas[static_cast<std::size_t>(i)].str();
    // Only lines whose first two characters form 70..89 get past this test, and the next test
    // narrows them to 70..80.
    if (l.size() < 2 || l[0] < '7' || l[0] > '8' || l[1] < '0' || l[1] > '9') continue;
    const int codigo = (l[0] - '0') * 10 + (l[1] - '0');
    if (codigo < 70 || codigo > 80) continue;
    // Code 74 reads kCeldas[4]. Its text goes to column 1 of row 3, and it empties (0,3), (0,4)
    // and (1,4).
    const CeldaCalendario& celda = kCeldas[static_cast<std::size_t>(codigo - 70)];
    // The grid is indexed by row first, while kCeldas lists column first. A later line with the
    // same code overwrites the earlier text.
    c[static_cast<std::size_t>(celda.fila)][static_cast<std::size_t>(celda.col)] = platform::Copy(l, 3, 60);
    for (int k = 0; k < celda.vacias; ++k) {
      const auto& v = celda.vacia[static_cast<std::size_t>(k)];
      c[static_cast<std::size_t>(v[1])][static_cast<std::size_t>(v[0])].clear();
    }
  }
  return c;
}

namespace {

// A cell's text starts at its left edge; it keeps this much off the next,
// and a row this much below its last line.
constexpr int kMargenDerecho = 2;
constexpr int kMargenInferior = 4;

}  // namespace

std::vector<std::string> FilasCelda(const std::string& texto, int anchoColumna, const AnchoTexto& anchoTexto) {
  // Two pixels are kept clear of the column's right edge.
  return platform::WrapAtWords(texto, anchoColumna - kMargenDerecho, anchoTexto);
}

std::array<int, 11> AltosCalendario(const Calendario& c, const std::array<int, 2>& anchos, int altoLinea,
                                    int altoMinimo, const std::function<AnchoTexto(int)>& anchoTexto) {
  std::array<int, 11> altos{};
  for (std::size_t fila = 0; fila < c.size(); ++fila) {
    std::size_t filas = 1;
    for (std::size_t col = 0; col < 2; ++col)
      filas = std::max(filas, FilasCelda(c[fila][col], anchos[col], anchoTexto(static_cast<int>(col))).size());
    // The taller of the two wrapped cells, plus a 4-pixel margin, and never less than altoMinimo.
    // With 16-pixel lines, 3 lines give 52.
    altos[fila] = std::max(altoMinimo, static_cast<int>(filas) * altoLinea + kMargenInferior);
  }
  return altos;
}

}  // namespace lomce
