/*
 * Reads the three statistics files into fixed tables that the statistics window shares, and turns
 * them into chart values: how many centres offer each title, and each family's percentage in
 * tenths. Each list is read up to its first blank line and to at most kMaxEstad lines. A reset
 * registered during static initialisation empties the tables and counts.
 */
#include "vocational/estadistica_datos.h"

#include <algorithm>
#include <charconv>

#include "core/data/lectura.h"
#include "core/data/tablas.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "platform/text.h"

namespace estadistica {

ListaEstad EstadTitulosFP;
int EstadTitulosFPCount = 0;
std::array<int, kMaxEstad + 1> EstadFamiliaLinea{};
ListaEstad EstadFamilias;
int EstadFamiliasLeidas = 0;
ListaEstad EstadPorcentajes;
int EstadPorcentajesLeidos = 0;

namespace {

// Registering during static initialisation puts ResetEstadistica in the Sections reset layer
// without any call from the window.
const bool kRegistrado = platform::RegisterReset(platform::ResetLayer::Sections, &ResetEstadistica);

// The trimmed lines of a list up to its first empty one, each given to
// guardar(n, t); guardar returns false to end the list after line n.
template <class Guardar>
int LeerHastaVacia(const std::string& path, Guardar guardar) {
  platform::TextFileReader f(path);  // raises when it cannot be opened
  enlace::LecturaAcotada lectura(f, kMaxEstad, "mas lineas que la tabla");
  std::string line;
  while (lectura.Leer(line)) {
    const std::string t = platform::Trim(line);
    // A line of only blanks trims to empty and ends the list.
    if (t.empty()) break;
    const int n = lectura.Entrada();
    if (n == 0 || !guardar(n, t)) break;
  }
  return lectura.Entradas();
}

}  // namespace

void LoadFpEstad(const std::string& path, ListaEstad& lineas, std::array<int, kMaxEstad + 1>& familia,
                 int& count) {
  int cabeceras = 0;
  bool fin = false;
  const int n = LeerHastaVacia(path, [&](int k, const std::string& t) {
    lineas[k] = t;
    // A line starting "-!" marks the end: it is stored, but the count below leaves it out.
    if (t.rfind("-!", 0) == 0) {
      fin = true;
      return false;
    }
    // The bar is removed, so "-|X" becomes the ordinary header "-X".
    if (t.rfind("-|", 0) == 0) lineas[k].erase(1, 1);
    if (lineas[k].rfind('-', 0) == 0) ++cabeceras;
    // Each line gets the number of headers so far, its own included: the lines "-A", "b", "-C",
    // "d" get 1, 1, 2, 2.
    familia[k] = cabeceras;
    return true;
  });
  // The end line is not a title; a list without one keeps its last line.
  count = fin ? n - 1 : n;
}

void LoadLineasEstad(const std::string& path, ListaEstad& lineas, int& count) {
  count = LeerHastaVacia(path, [&](int k, const std::string& t) {
    lineas[k] = t;
    return true;
  });
}

void CargarEstadisticas() {
  const std::string lengua = enlace::DataDir + enlace::LangSuffix;
  LoadFpEstad(lengua + "fp", EstadTitulosFP, EstadFamiliaLinea, EstadTitulosFPCount);
  LoadLineasEstad(lengua + "familias", EstadFamilias, EstadFamiliasLeidas);
  // The percentages file has no language suffix, so one file serves every language.
  LoadLineasEstad(RutaPorcentajes(), EstadPorcentajes, EstadPorcentajesLeidos);
}

std::string RutaPorcentajes() { return enlace::DataDir + "fami_estad.txt"; }

std::vector<int> ValoresTitulos() {
  const int count = std::clamp(EstadTitulosFPCount, 0, kMaxEstad);
  std::vector<int> valores(static_cast<std::size_t>(count) + 1, 0);
  const enlace::TablaOferta* ofertas[] = {&enlace::OfertaGS1, &enlace::OfertaGS2, &enlace::OfertaGS3,
                                          &enlace::OfertaGS4};
  const int centros[] = {enlace::CentrosFPCount1, enlace::CentrosFPCount2, enlace::CentrosFPCount3,
                         enlace::CentrosFPCount4};
  for (int g = 0; g < 4; ++g) {
    for (int c = 1; c <= std::min(centros[g], enlace::kMaxLista); ++c) {
      const enlace::OfertaCentro& o = (*ofertas[g])[static_cast<std::size_t>(c)];
      // Entry 0 of a centre's row is how many title numbers follow it.
      for (int k = 1; k <= std::min(o[0], enlace::kMaxTitulosOferta); ++k) {
        const int t = o[static_cast<std::size_t>(k)];
        // Each appearance adds one, so a title offered by three centres gets 3. Numbers out of
        // range are ignored, and index 0 stays 0.
        if (t >= 1 && t <= count) ++valores[static_cast<std::size_t>(t)];
      }
    }
  }
  return valores;
}

bool LeePorcentaje(const std::string& texto, double& valor) {
  // An optional sign, digits with at most one "." among or around them.
  std::size_t i = 0;
  // std::from_chars accepts no leading "+", so the sign is read separately here and only the
  // digits are parsed.
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
  const std::size_t inicio = i;
  int cifras = 0;
  int puntos = 0;
  for (; i < texto.size(); ++i) {
    if (texto[i] >= '0' && texto[i] <= '9') {
      ++cifras;
    } else if (texto[i] == '.' && puntos == 0) {
      ++puntos;
    } else {
      return false;
    }
  }
  // An empty text, or a sign or point alone, is not a number.
  if (cifras == 0) return false;
  // The nearest double of the text, so halves stay halves (12.25 and 12.75).
  double v = 0;
  const std::string cuerpo = texto.substr(inicio);
  if (std::from_chars(cuerpo.data(), cuerpo.data() + cuerpo.size(), v).ec != std::errc()) return false;
  valor = texto[0] == '-' ? -v : v;
  return true;
}

std::vector<FilaFamilia> FilasFamilias() {
  std::vector<FilaFamilia> filas(kFamiliasEstad + 1);
  for (int f = 1; f <= kFamiliasEstad; ++f) {
    FilaFamilia& fila = filas[static_cast<std::size_t>(f)];
    fila.etiqueta = platform::Copy(EstadFamilias[static_cast<std::size_t>(f)], 2, 60);
    // Only the first five columns of a percentage line are read; anything after them is ignored.
    fila.texto = platform::Trim(platform::Copy(EstadPorcentajes[static_cast<std::size_t>(f)], 1, 5));
    double v = 0;
    fila.numero = LeePorcentaje(fila.texto, v);
    // The value is in tenths, rounded half to even: 12.25 gives 122.5 and so 122, while 12.75
    // gives 127.5 and so 128.
    fila.valor = fila.numero ? static_cast<int>(platform::RoundHalfEven(v * 10)) : 0;
  }
  return filas;
}

void ResetEstadistica() {
  // The tables are emptied as well as counted out, so labels read later find blanks rather than
  // old text.
  for (ListaEstad* l : {&EstadTitulosFP, &EstadFamilias, &EstadPorcentajes}) l->fill(std::string());
  EstadFamiliaLinea.fill(0);
  EstadTitulosFPCount = 0;
  EstadFamiliasLeidas = 0;
  EstadPorcentajesLeidos = 0;
}

}  // namespace estadistica
