/*
 * Builds what the university statistics window shows without drawing it. It produces the rows of
 * two bar charts from UI texts and fixed percentage strings, and the pixel geometry of each bar.
 * It also reads the employment table from a text file and cuts it into fixed-width cells. Bars are
 * sorted by the number parsed back out of their own value strings, so the text in a box also
 * decides the bar's place and length.
 */
#include "university/est_grados_datos.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/data/lectura.h"
#include "core/data/textos.h"
#include "platform/files.h"

namespace estgra {

// Maps the branch numbers 1..5 that Ramas passes as k + 1 to icon indexes. The 0 that Extra
// passes, and any other value, falls to 6.
int RamaIcono(int rama) {
  switch (rama) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 0;
    case 4: return 2;
    case 5: return 5;
    case 6: return 3;
    default: return 6;
  }
}

double ValorTexto(const std::string& texto) {
  std::string numero;
  for (char c : texto) {
    // Digits are collected, and characters before the first digit are skipped. The first comma or
    // dot becomes the decimal point. Any later non-digit ends the number, so "1.234,5" reads as
    // 1.234.
    if (std::isdigit(static_cast<unsigned char>(c)))
      numero += c;
    else if ((c == ',' || c == '.') && numero.find('.') == std::string::npos)
      numero += '.';
    else if (!numero.empty())
      break;
  }
  return numero.empty() ? 0.0 : std::strtod(numero.c_str(), nullptr);
}

int RedondeoPar(double v) {
  const double abajo = std::floor(v);
  const double resto = v - abajo;
  int n = static_cast<int>(abajo);
  // Halves round to even. 82.5 has floor 82 and rest 0.5, and 82 is even, so the result is 82.
  // 83.5 gives 84.
  if (resto > 0.5 || (resto == 0.5 && n % 2 != 0)) ++n;
  return n;
}

void OrdenarBarras(std::vector<FilaGrafico>& barras) {
  // stable_sort keeps equal values in their input order. Valor() parses the string again on every
  // comparison.
  std::stable_sort(barras.begin(), barras.end(),
                   [](const FilaGrafico& a, const FilaGrafico& b) { return a.Valor() > b.Valor(); });
}

namespace {

std::string UI(int n) { return enlace::UI[n].str(); }

// The five branches in the charts' order, with the value of each.
std::vector<FilaGrafico> Ramas(const std::array<const char*, 5>& datos) {
  static constexpr std::array<int, 5> kNombres = {517, 518, 515, 519, 516};
  std::vector<FilaGrafico> barras;
  // Each bar's icon and value come from its position k. Reordering kNombres therefore changes only
  // which label a value gets.
  for (int k = 0; k < 5; ++k) barras.push_back({UI(kNombres[k]), datos[k], RamaIcono(k + 1)});
  OrdenarBarras(barras);
  return barras;
}

// An icon of -1 is what FilaGrafico::Cabecera() reports as a heading. Its empty dato parses as 0.
FilaGrafico Cabecera(const std::string& texto) { return {texto, "", -1}; }
FilaGrafico Extra(int ui, const char* dato) { return {UI(ui), dato, RamaIcono(0)}; }

}  // namespace

std::vector<FilaGrafico> FilasMatricula() {
  std::vector<FilaGrafico> filas = {Cabecera(UI(375) + "...")};
  // The five branch bars follow the first heading, sorted by value: 46,4%, 19,1%, 17,5%, 10,8% and
  // then 6,3%.
  for (auto& b : Ramas({"46,4%", "17,5%", "10,8%", "19,1%", "6,3%"})) filas.push_back(b);
  filas.push_back(Cabecera(UI(421)));
  filas.push_back(Extra(402, "78,3%"));
  filas.push_back(Extra(403, "21,7%"));
  return filas;
}

std::vector<FilaGrafico> FilasExito() {
  std::vector<FilaGrafico> filas = {Cabecera(UI(375))};
  for (auto& b : Ramas({"86,50%", "74,40%", "82,50%", "90,60%", "82,00%"})) filas.push_back(b);
  // This extra bar comes after the sorted branches and is not sorted with them.
  filas.push_back(Extra(426, "84,60%"));
  filas.push_back(Cabecera(UI(421)));
  filas.push_back(Extra(402, "83,60%"));
  filas.push_back(Extra(403, "89,70%"));
  return filas;
}

GeometriaBarra Geometria(int fila, double valor, int desplazamiento) {
  // Rows count from 1 and are 35 pixels apart, starting at y 10, so row 3 has its top at 80. The
  // bar end adds 2 pixels per rounded unit and the offset to kBarraX. For 46,4 with
  // kDesplazaMatricula this is 340 + 92 + 20 = 452.
  return {(fila - 1) * 35 + 10, kBarraX + 2 * RedondeoPar(valor) + desplazamiento};
}

namespace {

std::string Recorta(const std::string& s) {
  // Any byte at or below a space counts as blank, control characters included. A line that is all
  // blank becomes empty.
  const auto blanco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  auto a = std::find_if_not(s.begin(), s.end(), blanco);
  auto b = std::find_if_not(s.rbegin(), s.rend(), blanco).base();
  return a < b ? std::string(a, b) : std::string();
}

}  // namespace

std::vector<std::string> LeerTablaInsercion(const std::string& path) {
  platform::TextFileReader f(path);
  enlace::LecturaAcotada lectura(f, kMaxLineasInsercion, "tabla de inserci\xF3n llena");
  std::vector<std::string> lineas;
  std::string linea;
  while (lectura.Leer(linea)) {
    linea = Recorta(linea);
    if (linea.empty()) break;
    if (lectura.Entrada() == 0) break;
    lineas.push_back(linea);
  }
  return lineas;
}

std::vector<FilaInsercion> FilasInsercion(const std::vector<std::string>& lineas) {
  const auto trozo = [](const std::string& s, std::size_t desde, std::size_t n) {
    return desde < s.size() ? s.substr(desde, n) : std::string();
  };
  std::vector<FilaInsercion> filas;
  for (std::size_t r = 0; r < lineas.size(); ++r) {
    const std::string& l = lineas[r];
    std::string posicion;
    // Rows 1..20 keep their own number, and rows 0 and 21 get none. From row 22 on the number
    // jumps by 59, so row 22 shows 81.
    if (r >= 1 && r <= 20) posicion = std::to_string(r);
    if (r > 21) posicion = std::to_string(r + 59);
    // Cells are fixed slices of the line, starting at 0, 39, 44, 51 and 56. A slice that starts
    // past the end is empty, and substr shortens one that runs over the end.
    filas.push_back({posicion, trozo(l, 0, 39), trozo(l, 39, 4), trozo(l, 44, 6), trozo(l, 51, 4), trozo(l, 56, 4)});
  }
  return filas;
}

namespace {

// Letters of Windows-1252 text: ASCII letters and digits and the accented
// letters from 0xC0 on.
bool DeLetra(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0xC0; }

unsigned char Minuscula(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

}  // namespace

std::vector<int> Marcas(const std::string& texto, const std::string& buscado) {
  std::vector<int> marcas;
  const std::size_t n = buscado.size();
  // An empty search, or one longer than the text, finds nothing.
  if (n == 0 || n > texto.size()) return marcas;
  std::size_t p = 0;
  while (p + n <= texto.size()) {
    bool igual = true;
    for (std::size_t i = 0; i < n && igual; ++i)
      igual = Minuscula(static_cast<unsigned char>(texto[p + i])) == Minuscula(static_cast<unsigned char>(buscado[i]));
    // A match counts only when the bytes on both sides are not DeLetra letters. In "abc ab", the
    // search "ab" marks only position 4.
    const bool palabra = igual && (p == 0 || !DeLetra(static_cast<unsigned char>(texto[p - 1]))) &&
                         (p + n == texto.size() || !DeLetra(static_cast<unsigned char>(texto[p + n])));
    if (palabra) {
      marcas.push_back(static_cast<int>(p));
      // After a match the search resumes past it, so matches never overlap.
      p += n;
    } else {
      ++p;
    }
  }
  return marcas;
}

std::string PistaColumna(int columna) {
  static const std::array<const char*, 6> kPistas = {
      "20 Grados primeros y los 20 \xFAltimos",
      "Ordenados por el \xCDndice de clasificaci\xF3n",
      "(1) el \xEDndice de clasificaci\xF3n",
      "(2) el salario",
      "(3) el porcentaje que ha encontrado trabajo",
      "(4) y si el trabajo es de nivel universitario (en %)",
  };
  return columna >= 0 && columna < 6 ? kPistas[static_cast<std::size_t>(columna)] : "";
}

}  // namespace estgra
