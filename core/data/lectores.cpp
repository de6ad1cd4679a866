#include "core/data/lectores.h"

#include <memory>
#include <vector>

#include "core/data/cadenas.h"
#include "core/data/lectores_tablas.h"
#include "core/data/mensajes.h"
#include "platform/files.h"

namespace enlace {

namespace {

using platform::Columns;
using platform::TextFileReader;

// Opens a list file; when it cannot be opened, says so (Faltan ficheros) and
// gives null.
std::unique_ptr<TextFileReader> AbrirLista(const std::string& path) {
  try {
    return std::make_unique<TextFileReader>(path);
  } catch (const platform::EInOutError&) {
    FaltaFichero(path);
    return nullptr;
  }
}

// The room of a table passed as entries 0..n.
template <class T>
int Capacidad(std::span<T> tabla) {
  return tabla.empty() ? 0 : static_cast<int>(tabla.size()) - 1;
}

// The common loop of the list readers: entry n := store(line).
template <class T, class Store>
void LeerLista(TextFileReader& f, std::span<T> tabla, int& count, Store store) {
  InformeDatos informe(f.path());
  const int room = Capacidad(tabla);
  std::string line;
  int n = 0;
  while (f.ReadLine(line)) {
    if (n >= room) {
      informe.Error(n + 1, "mas lineas que la tabla");
      break;
    }
    ++n;
    tabla[n] = store(line);
  }
  count = n;
}

template <class T>
void LoadLinesPadded(const std::string& path, std::span<T> tabla, int& count, int width, bool entry0) {
  auto f = AbrirLista(path);
  if (!f) return;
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
  std::vector<std::string> lineas;
  std::string line;
  while (static_cast<int>(lineas.size()) < maxLineas && f->ReadLine(line)) {
    lineas.push_back(PadLine(line, 60));
  }
  InformeDatos informe(path);
  const int room = Capacidad(bloques);
  int b = 0;
  for (int i = 0; i < static_cast<int>(lineas.size()); ++i) {
    if (i % alto == 0) {
      ++b;
      if (b > room) {
        informe.Error(i + 1, "mas bloques que la tabla");
        return;
      }
      continue;
    }
    bloques[b][i % alto] = lineas[i];
  }
}

}  // namespace

std::string PadLine(const std::string& line, int width) {
  if (width <= 0) return {};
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
  if (i >= field.size()) return false;
  long long v = 0;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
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
  InformeDatos informe(path);
  const int room = std::min(Capacidad(tabla), Capacidad(lineas));
  std::string line;
  int n = 0;
  int k = 0;
  while (f->ReadLine(line)) {
    ++n;
    if (line.empty() || line[0] != '-') continue;
    if (k >= room) {
      informe.Error(n, "mas cabeceras que la tabla");
      continue;
    }
    ++k;
    tabla[k] = PadLine(line.substr(1), width);
    lineas[k] = n;
  }
  count = k;
}

void LoadBlocks25(const std::string& path, std::span<BloqueAsignaturas> bloques, int /*esperados*/) {
  LoadBlocks(path, bloques, 26, 5000);
}

void LoadBlocks50(const std::string& path, int& /*count*/) {
  LoadBlocks(path, std::span<BloqueOtros>(AsignaturasOtros), 51, 2500);
}

void LoadLugarFile(const std::string& path, int& count) {
  TextFileReader f(path);
  UnisNames[0] = path;
  InformeDatos informe(path);
  std::string line;
  int n = 0;
  while (f.ReadLine(line)) {
    if (n >= kMaxLista) {
      informe.Error(n + 1, "mas universidades que la tabla");
      break;
    }
    ++n;
    UnisRegion[n] = platform::LeadingInt(Columns(line, 1, 2));
    UnisNames[n] = Columns(line, 3, 37);
    UnisWeb[n] = TrimRightSpaces(Columns(line, 38, 137));
  }
  count = n;
}

void LoadComuintFile(const std::string& path, int& count) {
  TextFileReader f(path);
  InformeDatos informe(path);
  std::string line;
  int n = 0;
  while (f.ReadLine(line)) {
    if (n >= kMaxComunidadesWeb) {
      informe.Error(n + 1, "mas lineas que la tabla");
      break;
    }
    ++n;
    ComunidadesWeb[n] = TrimRightSpaces(Columns(line, 15, 114));
  }
  count = n;
}

void LoadDoblesFile(const std::string& path, int& count) {
  auto f = AbrirLista(path);
  if (!f) return;
  DoblesUniNames[0] = path;
  InformeDatos informe(path);
  std::string line;
  int u = 0;
  int p = 0;
  int n = 0;
  bool saltarPares = false;  // the pairs of a university that has no room
  while (f->ReadLine(line)) {
    ++n;
    int numero = 0;
    if (CampoEntero(Columns(line, 1, 2), numero)) {
      if (numero < 1 || numero > 99) continue;
      if (u >= kMaxDoblesUnis) {
        informe.Error(n, "mas universidades que la tabla");
        saltarPares = true;
        continue;
      }
      ++u;
      DoblesUniRegion[u] = numero;
      DoblesUniNames[u] = Columns(line, 3, 37);
      p = 0;
      saltarPares = false;
      continue;
    }
    if (saltarPares) continue;
    if (u == 0) {
      informe.Error(n, "pareja antes de la primera universidad");
      continue;
    }
    if (p >= kMaxDoblesPares) {
      informe.Error(n, "mas de 50 parejas");
      continue;
    }
    ++p;
    DoblesParesCount[u][p] = 0;
    int codigo = 0;
    if (CampoEntero(Columns(line, 5, 7), codigo)) {
      DoblesGradoA[u][p] = GradoPorCodigo(codigo);
    } else {
      MostrarAviso("ERROR en fichero de dobles");
    }
    if (CampoEntero(Columns(line, 8, 10), codigo)) {
      DoblesGradoB[u][p] = GradoPorCodigo(codigo);
    } else {
      MostrarAviso("ERROR en fichero de dobles");
    }
    const std::string nota = Columns(line, 11, 14);
    DoblesNota[u][p] = IsBlank(nota) ? std::string("    ") : nota;
    DoblesParesCount[u][0] = p;
  }
  count = u;
}

void LoadComarcasFile(const std::string& path, int& count, int width) {
  TextFileReader f(path);
  InformeDatos informe(path);
  std::string line;
  int n = 0;
  while (f.ReadLine(line)) {
    ++n;
    if (n <= kComarcasCatalanas) {
      int c = 0;
      if (!CampoEntero(Columns(line, 3, 4), c)) {
        MostrarAviso("mal " + std::to_string(n));
        return;
      }
      if (c < 1 || c > kComarcasCatalanas) {
        informe.Error(n, "comarca fuera de la tabla");
        continue;
      }
      ComarcasNames[c] = Columns(line, 5, 4 + width);
      ComarcasCodigo[c] = Columns(line, 1, 2);
    } else {
      if (n > kMaxComarcas) {
        informe.Error(n, "mas lineas que la tabla");
        n = kMaxComarcas;
        break;
      }
      ComarcasNames[n] = Columns(line, 3, 12 + width);
      ComarcasCodigo[n] = Columns(line, 1, 2);
    }
  }
  count = n;
}

void LoadComarcasMFile(const std::string& path, int& count, int width) {
  MunicipiosMadrid[0].clear();
  TextFileReader f(path);
  InformeDatos informe(path);
  std::vector<int> zonaDeLinea(1, 0);
  std::string line;
  int n = 0;
  int leidas = 0;
  while (f.ReadLine(line)) {
    ++leidas;
    int z = 0;
    if (!CampoEntero(Columns(line, 3, 4), z)) {
      MostrarAviso("mal " + std::to_string(n));
      return;
    }
    if (n >= kMaxMunicipiosMadrid) {
      informe.Error(leidas, "mas lineas que la tabla");
      break;
    }
    ++n;
    zonaDeLinea.push_back(z);
    MunicipiosMadrid[n] = Columns(line, 5, 4 + width);
    ZonasMadridCodigo[n] = Columns(line, 1, 2);
  }
  for (int i = 1; i <= n; ++i) {
    const int z = zonaDeLinea[i];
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
  count = n;
}

void LoadMateriasFile(const std::string& path, std::span<Str70> tabla, int& count) {
  TextFileReader f(path);
  LeerLista(f, tabla, count, [](const std::string& l) { return l; });
}

void LoadProfesionesFile(const std::string& path, int& count) {
  TextFileReader f(path);
  InformeDatos informe(path);
  std::string line;
  int n = 0;
  while (f.ReadLine(line)) {
    if (n >= kMaxProfesiones) {
      informe.Error(n + 1, "mas profesiones que la tabla");
      break;
    }
    ++n;
    const std::string s = line + std::string(22, ' ');
    ProfesionesCodigo1[n] = Columns(s, 1, 4);
    ProfesionesCodigo2[n] = Columns(s, 6, 9);
    ProfesionesNames[n] = Columns(s, 11, 50);
  }
  count = n;
}

}  // namespace enlace
