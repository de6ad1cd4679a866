#pragma once
// The specialisation courses of the main menu window's courses panel, read
// from the language file "cursespe" each time the panel opens.
//
// "cursespe": line 1 is K, the file line where the second table begins;
// lines 2..K-1 are the first table (the courses under the Grado Superior
// heading), lines K.. the second (Grado Medio). Each course is three lines:
// the family 1..26 in two digits followed by the name, the description, the
// web address. Every line is trimmed of blanks at both ends.
#include <array>
#include <string>

namespace principal {

inline constexpr int kMaxLineasCursos = 100;  // lines after line 1

struct Curso {
  std::string nombre;
  std::string descripcion;
  std::string direccion;
};

using LineasCursos = std::array<std::string, kMaxLineasCursos + 1>;   // [1..100]
using TablaCursos = std::array<Curso, kMaxLineasCursos + 1>;          // [1..100]
using FamiliasCursos = std::array<int, kMaxLineasCursos + 1>;         // [1..100], 0 none

// The tables of the last opening.
extern LineasCursos CursosLineas;
extern int CursosLineasCount;
extern int CursosInicioB;  // K
extern TablaCursos CursosGS;
extern int CursosGSCount;
extern FamiliasCursos FamiliaCursoGS;
extern TablaCursos CursosGM;
extern int CursosGMCount;
extern FamiliasCursos FamiliaCursoGM;

// Reads "cursespe": K from line 1, the trimmed lines after it into `lineas`
// (cleared first) and their number into `count`. Lines beyond the 100 the
// table holds are left out and reported as a data fault. Raises
// platform::EInOutError when the file cannot be read and
// platform::EConvertError when line 1 is not a number.
void LoadCursEspFile(const std::string& path, LineasCursos& lineas, int& count, int& inicioB);

// A whole opening: reads the file and splits its lines into the two tables.
// The unit's tables are replaced only when all of it was read; on an error
// (raised as above, or EConvertError for a name line that does not start
// with a number) they stay as they were. A K that points outside the file is
// reported and kept within it.
void CargarCursos(const std::string& path);

// Empties the tables (tests start clean).
void ResetCursos();

// The hint over a course's description.
std::string HintCurso(const std::string& direccion);

// Only web addresses are opened: http or https with a host.
bool EsDireccionWeb(const std::string& direccion);

// The course a grid cell stands for when the pointer is on its description:
// row r of column 1 for 1 <= r <= count, else 0.
int CursoDeCelda(int col, int row, int count);

}  // namespace principal
