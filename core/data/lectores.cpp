/*
 * Reads the program's fixed-column list files into the global tables. Each reader opens its file
 * and walks the lines through LecturaAcotada, which numbers the lines, hands out table entries
 * 1..capacity and reports overflow; the reader then stores the number of entries in its count.
 * AbrirLista reports an open failure and returns null, and readers that build TextFileReader
 * directly let its exception pass to their caller. Many tables keep the file's path in entry 0.
 * Fields are cut by 1-based columns with Columns and numbers checked with CampoEntero.
 */
#include "core/data/lectores.h"

#include <memory>
#include <vector>

#include "core/data/cadenas.h"
#include "core/data/lectores_tablas.h"
#include "core/data/lectura.h"
#include "core/data/mensajes.h"
#include "platform/files.h"

namespace enlace {

using platform::Columns;
using platform::TextFileReader;

std::unique_ptr<TextFileReader> AbrirLista(const std::string& path) {
  try {
    return std::make_unique<TextFileReader>(path);
  } catch (const platform::EInOutError& e) {
    // The failure goes to FaltaFichero and null comes back, so each caller returns without
    // touching its count or its table.
    FaltaFichero(path, e.what());
    return nullptr;
  }
}

namespace {

// The room of a table passed as entries 0..n.
template <class T>
int Capacidad(std::span<T> tabla) {
  // A span of size n + 1 holds entries 0..n, so its room is n: size 101 gives 100, and an empty
  // span gives 0.
  return tabla.empty() ? 0 : static_cast<int>(tabla.size()) - 1;
}

// The common loop of the list readers: entry n := store(line).
template <class T, class Store>
void LeerLista(TextFileReader& f, std::span<T> tabla, int& count, Store store) {
  LecturaAcotada lectura(f, Capacidad(tabla), "mas lineas que la tabla");
  LeerCadaLinea(lectura, [&](int n, const std::string& line) { tabla[n] = store(line); });
  count = lectura.Entradas();
}

template <class T>
void LoadLinesPadded(const std::string& path, std::span<T> tabla, int& count, int width, bool entry0) {
  auto f = AbrirLista(path);
  if (!f) return;
  // The entry0 flag chooses whether entry 0 holds the path. The 60 and 75 readers set it, and the
  // 100 reader does not.
  if (entry0 && !tabla.empty()) tabla[0] = path;
  LeerLista(*f, tabla, count, [width](const std::string& l) { return PadLine(l, width); });
}

template <class T>
void ReadNames(const std::string& path, std::span<T> tabla, int& count) {
  auto f = AbrirLista(path);
  if (!f) return;
  if (!tabla.empty()) tabla[0] = path;
  LeerLista(*f, tabla, count, [](const std::string& l) { return l; });
}

// Blocks of `alto` lines: a heading line dropped, then items 1..alto-1.
template <class Bloque>
void LoadBlocks(const std::string& path, std::span<Bloque> bloques, int alto, int maxLineas) {
  auto f = AbrirLista(path);
  if (!f) return;
  // Each heading line takes the next block.
  LecturaAcotada lectura(*f, Capacidad(bloques), "mas bloques que la tabla");
  std::string line;
  int b = 0;
  // The limit is tested before each read, so at most maxLineas lines are read whatever the file
  // holds.
  while (lectura.Linea() < maxLineas && lectura.Leer(line)) {
    const int i = lectura.Linea() - 1;
    if (i % alto == 0) {
      b = lectura.Entrada();
      if (b == 0) return;
      continue;
    }
    bloques[b][i % alto] = PadLine(line, 60);
  }
}

}  // namespace

std::string PadLine(const std::string& line, int width) {
  if (width <= 0) return {};
  // Blanks are appended and the result is cut to width: "abc" with width 5 becomes "abc" plus 4
  // blanks, cut to "abc  ". Because RepeatChar adds at most 80 blanks, the result reaches width
  // only when the line plus 80 blanks is long enough.
  std::string s = line + RepeatChar(width, ' ');
  if (static_cast<int>(s.size()) > width) s.resize(static_cast<std::size_t>(width));
  return s;
}

bool CampoEntero(std::string_view field, int& value) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }
  // An empty field, or one holding only blanks or a sign, is not a number.
  if (i >= field.size()) return false;
  long long v = 0;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // A magnitude of 2147483648 is still allowed so that "-2147483648" parses. Stopping here also
    // keeps long digit strings from overflowing v.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  // A positive 2147483648 passed the loop and is refused here.
  if (v > 2147483647LL) return false;
  value = static_cast<int>(v);
  return true;
}

void LoadLines60(const std::string& path, std::span<Str60> tabla, int& count, int width) {
  LoadLinesPadded(path, tabla, count, width, true);
}

void LoadLines75(const std::string& path, std::span<Str75> tabla, int& count, int width) {
  LoadLinesPadded(path, tabla, count, width, true);
}

void LoadLines100(const std::string& path, std::span<Str100> tabla, int& count, int width) {
  LoadLinesPadded(path, tabla, count, width, false);
}

void LoadLines120(const std::string& path, std::span<Str120> tabla, int& count) {
  TextFileReader f(path);  // raises when missing
  LeerLista(f, tabla, count, [](const std::string& l) { return PadLine(l, AnchoLinea); });
}

void ReadNames60(const std::string& path, std::span<Str60> tabla, int& count) {
  ReadNames(path, tabla, count);
}

void ReadNames90(const std::string& path, std::span<Str90> tabla, int& count) {
  ReadNames(path, tabla, count);
}

void LoadDashLines60(const std::string& path, std::span<Str60> tabla, int& count, std::span<int> lineas,
                     int width) {
  auto f = AbrirLista(path);
  if (!f) return;
  // Only the header lines take an entry; every line counts for the numbers.
  LecturaAcotada lectura(*f, std::min(Capacidad(tabla), Capacidad(lineas)), "mas cabeceras que la tabla");
  std::string line;
  while (lectura.Leer(line)) {
    // A line without a leading dash takes no entry but still advances the line number that is
    // recorded for the next header.
    if (line.empty() || line[0] != '-') continue;
    const int k = lectura.Entrada();
    if (k == 0) break;
    // The dash is dropped before padding, so the stored text starts at column 2.
    tabla[k] = PadLine(line.substr(1), width);
    lineas[k] = lectura.Linea();
  }
  count = lectura.Entradas();
}

void LoadBlocks25(const std::string& path, std::span<BloqueAsignaturas> bloques, int /*esperados*/) {
  // Blocks are 26 lines long, a heading and 25 items, and at most 5000 lines are read.
  LoadBlocks(path, bloques, 26, 5000);
}

void LoadBlocks50(const std::string& path, int& /*count*/) {
  // Blocks are 51 lines long, a heading and 50 items, and at most 2500 lines are read.
  LoadBlocks(path, std::span<BloqueOtros>(AsignaturasOtros), 51, 2500);
}

void LoadLugarFile(const std::string& path, int& count) {
  TextFileReader f(path);
  UnisNames[0] = path;
  LecturaAcotada lectura(f, kMaxLista, "mas universidades que la tabla");
  LeerCadaLinea(lectura, [](int n, const std::string& line) {
    // Columns 1-2 hold the region number, 3-37 the name and 38-137 the web address with its
    // trailing blanks removed.
    UnisRegion[n] = platform::LeadingInt(Columns(line, 1, 2));
    UnisNames[n] = Columns(line, 3, 37);
    UnisWeb[n] = TrimRightSpaces(Columns(line, 38, 137));
  });
  count = lectura.Entradas();
}

void LoadComuintFile(const std::string& path, int& count) {
  TextFileReader f(path);
  LecturaAcotada lectura(f, kMaxComunidadesWeb, "mas lineas que la tabla");
  LeerCadaLinea(lectura, [](int n, const std::string& line) {
    // Only columns 15..114 are kept, with their trailing blanks removed.
    ComunidadesWeb[n] = TrimRightSpaces(Columns(line, 15, 114));
  });
  count = lectura.Entradas();
}

void LoadDoblesFile(const std::string& path, int& count) {
  auto f = AbrirLista(path);
  if (!f) return;
  DoblesUniNames[0] = path;
  // Each university heading takes an entry; its pair lines follow it.
  LecturaAcotada lectura(*f, kMaxDoblesUnis, "mas universidades que la tabla");
  InformeDatos& informe = lectura.Informe();
  std::string line;
  int u = 0;
  int p = 0;
  while (lectura.Leer(line)) {
    const int n = lectura.Linea();
    int numero = 0;
    // A number in columns 1-2 marks a university heading, while blank columns make CampoEntero
    // fail and mark a pair line. A heading number outside 1..99 skips the line without taking an
    // entry.
    if (CampoEntero(Columns(line, 1, 2), numero)) {
      if (numero < 1 || numero > 99) continue;
      u = lectura.Entrada();
      if (u == 0) break;
      DoblesUniRegion[u] = numero;
      DoblesUniNames[u] = Columns(line, 3, 37);
      p = 0;
      continue;
    }
    // Pairs before any heading, or beyond the university's room, are reported and skipped without
    // ending the reading.
    if (u == 0) {
      informe.Error(n, "pareja antes de la primera universidad");
      continue;
    }
    if (p >= kMaxDoblesPares) {
      informe.Error(n, "mas de 50 parejas");
      continue;
    }
    ++p;
    // Column 0 of DoblesParesCount holds the number of pairs, updated after each pair so that it
    // always matches what is stored.
    DoblesParesCount[u][p] = 0;
    int codigo = 0;
    if (CampoEntero(Columns(line, 5, 7), codigo)) {
      DoblesGradoA[u][p] = GradoPorCodigo(codigo);
    } else {
      // An unreadable code only shows a warning, and that grade slot is left as it was.
      MostrarAviso("ERROR en fichero de dobles");
    }
    if (CampoEntero(Columns(line, 8, 10), codigo)) {
      DoblesGradoB[u][p] = GradoPorCodigo(codigo);
    } else {
      MostrarAviso("ERROR en fichero de dobles");
    }
    const std::string nota = Columns(line, 11, 14);
    // A blank note is stored as exactly four blanks.
    DoblesNota[u][p] = IsBlank(nota) ? std::string("    ") : nota;
    DoblesParesCount[u][0] = p;
  }
  count = lectura.Entradas();
}

void LoadComarcasFile(const std::string& path, int& count, int width) {
  TextFileReader f(path);
  LecturaAcotada lectura(f, kMaxComarcas, "mas lineas que la tabla");
  const bool entero = LeerCadaLinea(lectura, [&](int n, const std::string& line) {
    // Lines past the Catalan comarcas are stored at their own line number, taking columns
    // 3..12+width as the name (width + 10 characters). Earlier lines go to the entry named in
    // columns 3-4, taking columns 5..4+width as the name.
    if (n > kComarcasCatalanas) {
      ComarcasNames[n] = Columns(line, 3, 12 + width);
      ComarcasCodigo[n] = Columns(line, 1, 2);
      return true;
    }
    // A comarca goes to the entry of its number.
    int c = 0;
    if (!CampoEntero(Columns(line, 3, 4), c)) {
      MostrarAviso("mal " + std::to_string(n) + EnFicheroLinea(path, n));
      // Returning false stops the reading, and entero then stays false, so count is left
      // unchanged.
      return false;
    }
    if (c < 1 || c > kComarcasCatalanas) {
      // An out-of-range comarca number is reported and the line is skipped, but reading goes on.
      lectura.Informe().Error(n, "comarca fuera de la tabla");
      return true;
    }
    ComarcasNames[c] = Columns(line, 5, 4 + width);
    ComarcasCodigo[c] = Columns(line, 1, 2);
    return true;
  });
  if (entero) count = lectura.Entradas();
}

void LoadComarcasMFile(const std::string& path, int& count, int width) {
  MunicipiosMadrid[0].clear();
  TextFileReader f(path);
  LecturaAcotada lectura(f, kMaxMunicipiosMadrid, "mas lineas que la tabla");
  // Index 0 is a placeholder so that zonaDeLinea[i] is the zone of line i.
  std::vector<int> zonaDeLinea(1, 0);
  const bool entero = LeerCadaLinea(lectura, [&](int n, const std::string& line) {
    int z = 0;
    if (!CampoEntero(Columns(line, 3, 4), z)) {
      MostrarAviso("mal " + std::to_string(n - 1) + EnFicheroLinea(path, n));  // the lines stored so far
      return false;
    }
    zonaDeLinea.push_back(z);
    MunicipiosMadrid[n] = Columns(line, 5, 4 + width);
    ZonasMadridCodigo[n] = Columns(line, 1, 2);
    return true;
  });
  if (!entero) return;
  const int n = lectura.Entradas();
  InformeDatos& informe = lectura.Informe();
  for (int i = 1; i <= n; ++i) {
    const int z = zonaDeLinea[i];
    // A line whose zone is out of range is reported and is placed in no zone.
    if (z < 1 || z > kZonasMadrid) informe.Error(i, "zona fuera de la tabla");
  }
  for (int z = 1; z <= kZonasMadrid; ++z) {
    int k = 0;
    for (int i = 1; i <= n; ++i) {
      if (zonaDeLinea[i] != z) continue;
      if (k >= kLineasPorZona) {
        informe.Error(i, "mas de 3 lineas en una zona");
        break;
      }
      ZonasMadrid[z][++k] = i;
    }
  }
  // The count is set only after every line read cleanly.
  count = n;
}

void LoadMateriasFile(const std::string& path, std::span<Str70> tabla, int& count) {
  TextFileReader f(path);
  LeerLista(f, tabla, count, [](const std::string& l) { return l; });
}

void LoadProfesionesFile(const std::string& path, int& count) {
  TextFileReader f(path);
  LecturaAcotada lectura(f, kMaxProfesiones, "mas profesiones que la tabla");
  LeerCadaLinea(lectura, [](int n, const std::string& line) {
    // Appending 22 blanks lets a line of 28 characters reach column 50, where the last field ends.
    const std::string s = line + std::string(22, ' ');
    ProfesionesCodigo1[n] = Columns(s, 1, 4);
    ProfesionesCodigo2[n] = Columns(s, 6, 9);
    ProfesionesNames[n] = Columns(s, 11, 50);
  });
  count = lectura.Entradas();
}

}  // namespace enlace
