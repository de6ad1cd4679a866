/*
 * Finds degrees for a typed text by comparing folded forms: blanks trimmed, the bytes of one table
 * replaced by the byte at the same position of a second table of equal length, and letters in
 * lower case. BuscaTitulo tries the group names first and then the degree names, and searches
 * official titles only when both passes give no row. A per-degree flag keeps a degree from
 * appearing twice across the first two passes. PonBusqueda then copies the rows into the grid's
 * shared work lists from row 1.
 */
#include "university/grados_busqueda.h"

#include <algorithm>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"
#include "university/grados_filas.h"

using namespace enlace;

namespace grados {

namespace {

constexpr std::string_view kConAcento =
    "\xC1\xC9\xCD\xD3\xDA\xC0\xC8\xCC\xD2\xD9\xC4\xCB\xCF\xD6\xDC\xC2\xCA\xCE\xD4\xDB"
    "\xE1\xE9\xED\xF3\xFA\xE0\xE8\xEC\xF2\xF9\xE4\xEB\xEF\xF6\xFC\xE2\xEA\xEE\xF4\xFB";
constexpr std::string_view kSinAcento = "AEIOUAEIOUAEIOUAEIOUaeiouaeiouaeiouaeiou";

constexpr char kEnieMayuscula = '\xD1';
constexpr char kEnieMinuscula = '\xF1';
constexpr char kCedillaMayuscula = '\xC7';
constexpr char kCedillaMinuscula = '\xE7';

// Entry 0 of a degree's title set holds its count, so "+" marks a degree with at least one
// official title.
std::string MarcaTitulos(int grado) { return GradoTitulosSet[grado][0] > 0 ? "+" : ""; }

}  // namespace

std::string QuitaAcentos(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) {
    // kConAcento and kSinAcento have the same length, so the position found in one is always valid
    // in the other.
    const std::size_t i = kConAcento.find(c);
    if (i != std::string_view::npos) c = kSinAcento[i];
  }
  return r;
}

std::string PliegaBusqueda(std::string_view texto) {
  std::string r = QuitaAcentos(platform::Trim(texto));
  for (char& c : r) {
    // QuitaAcentos runs first, so accented capitals are already plain before this step. Only ASCII
    // A..Z and the two extra letters need lowering here.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    else if (c == kEnieMayuscula) c = kEnieMinuscula;
    else if (c == kCedillaMayuscula) c = kCedillaMinuscula;
  }
  return r;
}

bool CoincideBusqueda(std::string_view buscado, std::string_view nombre) {
  const std::string b = PliegaBusqueda(buscado);
  // A text that folds to empty, such as "   ", matches nothing; otherwise find("") would return 0
  // and every name would match.
  return !b.empty() && PliegaBusqueda(nombre).find(b) != std::string::npos;
}

std::vector<FilaBusqueda> BuscaTitulo(std::string_view texto) {
  // The counts are clamped so a corrupt count cannot index past the tables. listado has grados + 1
  // slots because degrees are numbered from 1.
  const int grados = std::clamp(GradosCount, 0, kMaxGrados);
  const int grupos = std::clamp(GruposCount, 0, kMaxLista);
  std::vector<FilaBusqueda> filas;
  std::vector<bool> listado(static_cast<std::size_t>(grados) + 1, false);
  auto fila = [&](int d) {
    filas.push_back({GradosNames[d].str(), MarcaTitulos(d), d, false});
    listado[static_cast<std::size_t>(d)] = true;
  };
  const FilaBusqueda cabeceraOtros{UI[571].str(), "", 0, true};

  for (int g = 1; g <= grupos; ++g) {
    if (!CoincideBusqueda(texto, GruposNames[g].str())) continue;
    const std::size_t cabecera = filas.size();
    filas.push_back({platform::Trim(GruposNames[g].str()), "", 0, true});
    for (int d = 1; d <= grados; ++d)
      if (GradosData[d][2] == g && !listado[static_cast<std::size_t>(d)]) fila(d);
    // The heading is dropped again when no degree followed it, for example when all of a group's
    // degrees were already listed under an earlier group.
    if (filas.size() == cabecera + 1) filas.pop_back();
  }
  std::vector<int> porNombre;
  for (int d = 1; d <= grados; ++d)
    if (!listado[static_cast<std::size_t>(d)] && CoincideBusqueda(texto, GradosNames[d].str())) porNombre.push_back(d);
  if (!porNombre.empty()) {
    filas.push_back(cabeceraOtros);
    for (int d : porNombre) fila(d);
  }
  // Titles are searched only when neither groups nor names gave a row. The "others" heading is
  // added once, before the first matching title.
  if (filas.empty()) {
    const int titulos = std::clamp(TitulosCount, 0, kMaxGrados);
    bool alguno = false;
    for (int t = 1; t <= titulos; ++t) {
      if (!CoincideBusqueda(texto, TitulosNames[t].str())) continue;
      if (!alguno) filas.push_back(cabeceraOtros);
      alguno = true;
      for (int d = 1; d <= grados; ++d) {
        const int n = std::clamp(GradoTitulosSet[d][0], 0, kMaxTitulosSet);
        for (int k = 1; k <= n; ++k)
          if (GradoTitulosSet[d][k] == t) {
            fila(d);
            break;
          }
      }
    }
  }
  // When nothing matches at all, the result is a single heading row with the UI[41] text.
  if (filas.empty()) filas.push_back({UI[41].str(), "", 0, true});
  return filas;
}

int PonBusqueda(const std::vector<FilaBusqueda>& filas) {
  FilaCabecera.fill(false);
  // Rows beyond kFilasGrid are dropped. Row i of the grid is filas[i - 1].
  const int n = std::min<int>(static_cast<int>(filas.size()), kFilasGrid);
  for (int i = 1; i <= n; ++i) {
    const FilaBusqueda& f = filas[static_cast<std::size_t>(i - 1)];
    ListaTemp[i] = f.texto;
    ListaResultados[i] = f.marca;
    FilaIndice[i] = f.grado;
    FilaCabecera[i] = f.cabecera;
  }
  // A zero after the last row ends the index. With 3 rows, FilaIndice[1..3] hold the degrees and
  // FilaIndice[4] is 0, so FilaIndice needs room for kFilasGrid + 1 entries.
  FilaIndice[n + 1] = 0;
  return n;
}

}  // namespace grados
