#pragma once
// The data of the FP statistics window: its own reading of the Grado
// Superior title list "fp", the family names and the family percentages, and
// the rows of its two charts built from them and from the centre offers.
#include <array>
#include <string>
#include <vector>

namespace estadistica {

inline constexpr int kMaxEstad = 200;     // entries 1..200 of each list
inline constexpr int kFamiliasEstad = 26;  // the family chart's rows, whatever the files hold

using ListaEstad = std::array<std::string, kMaxEstad + 1>;

// "fp" as this window reads it: line n is Grado Superior title n (a family
// header starts with "-"). The end line "-!" is stored but not counted.
extern ListaEstad EstadTitulosFP;
extern int EstadTitulosFPCount;
// For line n of "fp": how many header lines there are from line 1 up to n.
extern std::array<int, kMaxEstad + 1> EstadFamiliaLinea;
// "familias": family f with its code in column 1, its name from column 2.
extern ListaEstad EstadFamilias;
extern int EstadFamiliasLeidas;
// "fami_estad.txt": family f's percentage in columns 1..5, "." as separator.
extern ListaEstad EstadPorcentajes;
extern int EstadPorcentajesLeidos;

// Lines are read whole and trimmed (blanks and control characters at both
// ends); an empty line ends the list. A file that cannot be opened raises
// platform::EInOutError. Lines beyond the 200 entries are not stored: the
// first is reported as a data error and ends the reading.
//
// "fp": the reading also stops after a line starting with "-!" (stored, not
// counted); "-|" loses its "|" and is a header like "-". The count is the
// number of lines stored, less the end line when there is one.
void LoadFpEstad(const std::string& path, ListaEstad& lineas, std::array<int, kMaxEstad + 1>& familia,
                 int& count);
void LoadLineasEstad(const std::string& path, ListaEstad& lineas, int& count);

// Reads the three files from the data folder (the two lists in the language's
// folder).
void CargarEstadisticas();
// The path of "fami_estad.txt" in the data folder.
std::string RutaPorcentajes();

// The number of centre offers of each counted title (index 1..count) over
// the four centre groups; numbers outside the counted titles are skipped.
std::vector<int> ValoresTitulos();

// A percentage text read as a decimal number with "." as separator and
// nothing else around it; false when it is not one.
bool LeePorcentaje(const std::string& texto, double& valor);

// One row of the family chart.
struct FilaFamilia {
  std::string etiqueta;  // characters 2..61 of the family's line
  std::string texto;     // the percentage as written (characters 1..5, trimmed)
  int valor = 0;         // tenths of a percent, rounded half to even; 0 when not a number
  bool numero = true;
};
// Families 1..26 (index 0 unused).
std::vector<FilaFamilia> FilasFamilias();

void ResetEstadistica();

}  // namespace estadistica
