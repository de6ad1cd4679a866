#pragma once
// What the university statistics window computes without a screen: the rows
// of its two bar charts and their geometry, the employment table read from
// the data folder, and the hints of the table's columns.
#include <array>
#include <string>
#include <vector>

namespace estgra {

// The icon of a bar in the degrees window's branch icons; 6 for any other.
int RamaIcono(int rama);

// The value a box shows, read back as a number: "46,4%" and "74.40%" are
// 46.4 and 74.4. A text without digits is 0.
double ValorTexto(const std::string& texto);

// The integer nearest to v, halves to the even neighbour (82.5 -> 82).
int RedondeoPar(double v);

// One row of a chart: a heading (icono -1) or a bar with its branch icon,
// its label and the value in its box. A bar is as long as its box says.
struct FilaGrafico {
  std::string texto;
  std::string dato;
  int icono = -1;
  bool Cabecera() const { return icono < 0; }
  double Valor() const { return ValorTexto(dato); }
};

// Bars by value, largest first; equal values keep their order.
void OrdenarBarras(std::vector<FilaGrafico>& barras);

// The chart rows, in drawing order, with the UI texts of the current
// language.
std::vector<FilaGrafico> FilasMatricula();
std::vector<FilaGrafico> FilasExito();
// Length offsets of the two charts.
inline constexpr int kDesplazaMatricula = 20;
inline constexpr int kDesplazaExito = 0;

// Where row c (from 1) of a chart lies: its top y and the x its bar ends at.
struct GeometriaBarra {
  int y = 0;
  int xFin = 0;
  bool operator==(const GeometriaBarra&) const = default;
};
inline constexpr int kBarraX = 340;     // labels end and bars begin here
inline constexpr int kBarraAlto = 20;
inline constexpr int kBarraHueco = 10;  // between x 340 and the bar
inline constexpr int kCajaHueco = 15;   // between the bar's end and its box
inline constexpr int kCajaAncho = 60;
GeometriaBarra Geometria(int fila, double valor, int desplazamiento);

// The employment table: the trimmed lines of the file up to its first blank
// line, 50 at most (a longer file is reported once and cut there). Raises
// the platform's file error when the file is missing.
inline constexpr int kMaxLineasInsercion = 50;
std::vector<std::string> LeerTablaInsercion(const std::string& path);

// The six cells of each table row: its ranking position (none on the two
// heading rows 0 and 21), the degree, index, salary and the two
// percentages.
using FilaInsercion = std::array<std::string, 6>;
std::vector<FilaInsercion> FilasInsercion(const std::vector<std::string>& lineas);

// Where the whole-word occurrences of `buscado` start in `texto`, without
// regard to case, each search going on after the previous occurrence.
std::vector<int> Marcas(const std::string& texto, const std::string& buscado);

// The hint of table column 0..5; empty outside.
std::string PistaColumna(int columna);

}  // namespace estgra
