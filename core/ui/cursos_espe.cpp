#include "core/ui/cursos_espe.h"

#include <algorithm>
#include <cctype>

#include "core/data/lectura.h"
#include "core/data/mensajes.h"
#include "platform/reset.h"
#include "platform/text.h"

namespace principal {

LineasCursos CursosLineas;
int CursosLineasCount = 0;
int CursosInicioB = 0;
TablaCursos CursosGS;
int CursosGSCount = 0;
FamiliasCursos FamiliaCursoGS{};
TablaCursos CursosGM;
int CursosGMCount = 0;
FamiliasCursos FamiliaCursoGM{};

namespace {

// The number a line of the file holds; one that is not a number raises a
// conversion error that names the file and the line.
int Numero(const std::string& texto, const std::string& path, int linea) {
  try {
    return platform::StrToInt(texto);
  } catch (const platform::EConvertError& e) {
    throw platform::EConvertError(std::string(e.what()) + enlace::EnFicheroLinea(path, linea));
  }
}

// Groups lines first..last of `lineas` in threes into courses 1, 2, ...
// (name line, description, address); returns the number of courses. The
// tables start empty, so a short last group leaves its missing fields empty.
int Repartir(const LineasCursos& lineas, int first, int last, TablaCursos& cursos, FamiliasCursos& familias,
             const std::string& path) {
  cursos.fill(Curso{});
  familias.fill(0);
  int count = 0;
  for (int k = first; k <= last; ++k) {
    const int i = k - first + 1;
    const int curso = (i - 1) / 3 + 1;
    Curso& c = cursos[static_cast<std::size_t>(curso)];
    switch ((i - 1) % 3) {
      case 0: c.nombre = lineas[static_cast<std::size_t>(k)]; break;
      case 1: c.descripcion = lineas[static_cast<std::size_t>(k)]; break;
      default: c.direccion = lineas[static_cast<std::size_t>(k)]; break;
    }
    count = curso;
  }
  for (int r = 1; r <= count; ++r) {
    Curso& c = cursos[static_cast<std::size_t>(r)];
    const std::string linea = platform::Trim(c.nombre);
    // Two digits of family, then the name; a line of one digit is a family
    // with no name, and one that does not start with a number raises.
    // Entry k of the table of lines is line k + 1 of the file.
    const int lineaFichero = first + (r - 1) * 3 + 1;
    familias[static_cast<std::size_t>(r)] = linea.empty() ? 0 : Numero(platform::Copy(linea, 1, 2), path, lineaFichero);
    c.nombre = platform::Copy(linea, 3, static_cast<int>(linea.size()));
  }
  return count;
}

}  // namespace

void LoadCursEspFile(const std::string& path, LineasCursos& lineas, int& count, int& inicioB) {
  enlace::LectorDatos reader(path);
  lineas.fill(std::string());
  count = 0;
  std::string linea;
  // An empty file has no K: the conversion of its empty first line raises.
  if (!reader.ReadLine(linea)) linea.clear();
  inicioB = Numero(platform::Trim(linea), path, 1);
  int leidas = 0;
  while (reader.ReadLine(linea)) {
    ++leidas;
    if (leidas > kMaxLineasCursos) continue;
    lineas[static_cast<std::size_t>(leidas)] = platform::Trim(linea);
  }
  count = std::min(leidas, kMaxLineasCursos);
  if (leidas > kMaxLineasCursos) {
    enlace::InformeDatos informe(path);
    informe.Error(kMaxLineasCursos + 2, "more than " + std::to_string(kMaxLineasCursos) + " lines after line 1");
  }
}

void CargarCursos(const std::string& path) {
  LineasCursos lineas;
  int count = 0;
  int inicioB = 0;
  LoadCursEspFile(path, lineas, count, inicioB);

  // The second table starts at file line K, which is line K - 1 of the table
  // of lines; K = count + 2 leaves it empty.
  int k = inicioB;
  if (k < 2 || k > count + 2) {
    enlace::InformeDatos informe(path);
    informe.Error(1, "line where the second table begins outside the file");
    k = std::clamp(k, 2, count + 2);
  }

  TablaCursos gs, gm;
  FamiliasCursos famGS{}, famGM{};
  const int gsCount = Repartir(lineas, 1, k - 2, gs, famGS, path);
  const int gmCount = Repartir(lineas, k - 1, count, gm, famGM, path);

  CursosLineas = lineas;
  CursosLineasCount = count;
  CursosInicioB = inicioB;
  CursosGS = gs;
  CursosGSCount = gsCount;
  FamiliaCursoGS = famGS;
  CursosGM = gm;
  CursosGMCount = gmCount;
  FamiliaCursoGM = famGM;
}

void ResetCursos() {
  CursosLineas.fill(std::string());
  CursosLineasCount = 0;
  CursosInicioB = 0;
  CursosGS.fill(Curso{});
  CursosGSCount = 0;
  FamiliaCursoGS.fill(0);
  CursosGM.fill(Curso{});
  CursosGMCount = 0;
  FamiliaCursoGM.fill(0);
}

namespace {
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::CoreUi, &ResetCursos);
}  // namespace

std::string HintCurso(const std::string& direccion) { return "Internet... " + direccion; }

bool EsDireccionWeb(const std::string& direccion) {
  std::string s;
  for (char ch : direccion) s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::size_t inicio = 0;
  if (s.rfind("http://", 0) == 0) inicio = 7;
  else if (s.rfind("https://", 0) == 0) inicio = 8;
  else return false;
  // A host must follow, and nothing in the address may be a blank or a
  // control character.
  if (inicio >= s.size() || s[inicio] == '/' || s[inicio] == '?' || s[inicio] == '#') return false;
  for (char ch : direccion)
    if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7F) return false;
  return true;
}

int CursoDeCelda(int col, int row, int count) { return (col == 1 && row >= 1 && row <= count) ? row : 0; }

}  // namespace principal
