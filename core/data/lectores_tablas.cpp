#include "core/data/lectores_tablas.h"

#include <algorithm>

#include "core/data/lectores.h"
#include "core/data/lectura.h"
#include "core/data/mensajes.h"
#include "platform/files.h"
#include "platform/text.h"

namespace enlace {

namespace {

// Value j of line `linea` of the file read; one that is not an integer raises
// a conversion error that says where it stands.
int ValorEnLinea(const TArreglo& campos, std::size_t j, int linea, const InformeDatos& informe) {
  try {
    return ValorCampo(campos[j]);
  } catch (const platform::EConvertError& e) {
    throw ConversionEnFichero(e, informe.path(), linea);
  }
}

// The values of a counted line "n;v1;...;vn" that fit a record of `room`
// values after the count: [0] the count (clamped), [1..] the values. A
// negative count gives just [n]. A count above the room or above the values
// present is clamped and reported.
std::vector<int> LineaContada(int linea, int room, InformeDatos& informe) {
  const TArreglo campos = SplitLine(LineasBuf[linea], ';');
  const int n = ValorEnLinea(campos, 0, linea, informe);
  if (n < 0) return {n};
  int m = n;
  if (m > room) {
    informe.Error(linea, "cuenta mayor que el registro");
    m = room;
  }
  if (m > static_cast<int>(campos.size()) - 1) {
    informe.Error(linea, "menos valores que la cuenta");
    m = static_cast<int>(campos.size()) - 1;
  }
  std::vector<int> v(static_cast<std::size_t>(m) + 1);
  v[0] = m;
  for (int j = 1; j <= m; ++j) v[j] = ValorEnLinea(campos, static_cast<std::size_t>(j), linea, informe);
  return v;
}

// The first k values of a fixed line; fewer values are reported and the
// missing fields are left out.
std::vector<int> LineaFija(int linea, int k, InformeDatos& informe) {
  const TArreglo campos = SplitLine(LineasBuf[linea], ';');
  const int m = std::min(k, static_cast<int>(campos.size()));
  if (m < k) informe.Error(linea, "menos valores que los campos");
  std::vector<int> v(static_cast<std::size_t>(m));
  for (int j = 0; j < m; ++j) v[j] = ValorEnLinea(campos, static_cast<std::size_t>(j), linea, informe);
  return v;
}

// The lines of a file that the reader may use: at most `room`, reported
// when there are more.
int LineasUtiles(int lineas, int room, InformeDatos& informe) {
  if (lineas > room) {
    informe.Error(room + 1, "mas lineas que la tabla");
    return room;
  }
  return lineas;
}

// True when a data fault of the file at `path` was named in this run.
bool YaNombrado(const std::string& path) {
  return !path.empty() && std::any_of(ErroresDatos().begin(), ErroresDatos().end(),
                                      [&path](const ErrorDatos& e) { return e.path == path; });
}

void LoadOfertas(const std::string& path, TablaOferta* tablas[4], const ListasCentros& listas) {
  const int lineas = ReadAllLines(path);
  InformeDatos informe(path);
  const int counts[4] = {CentrosFPCount1, CentrosFPCount2, CentrosFPCount3, CentrosFPCount4};
  // A centre list whose own reader found it faulty (more centres than its
  // table holds) counts centres this file has no lines for: the fault is
  // the list's, named already, not this file's.
  const bool listaDanada = std::any_of(listas.begin(), listas.end(), YaNombrado);
  int linea = 0;
  for (int g = 0; g < 4; ++g) {
    const int centros = std::clamp(counts[g], 0, kMaxLista);
    for (int k = 1; k <= centros; ++k) {
      ++linea;
      if (linea > lineas) {
        if (!listaDanada) informe.Error(linea, "faltan lineas de centros");
        return;
      }
      const std::vector<int> v = LineaContada(linea, kMaxTitulosOferta, informe);
      if (v[0] < 0) continue;
      OfertaCentro& fila = (*tablas[g])[k];
      std::copy(v.begin(), v.end(), fila.begin());
    }
  }
}

// Fixed lines of k values into fields 1..k of the records 1.. of `tabla`;
// with `limpiar`, every record that has a line is cleared first.
template <class Registro, std::size_t N>
void LoadRegistrosFijos(const std::string& path, int lineas, std::array<Registro, N>& tabla, int k,
                        bool limpiar) {
  InformeDatos informe(path);
  const int m = LineasUtiles(lineas, static_cast<int>(N) - 1, informe);
  if (limpiar) {
    for (int t = 1; t <= m; ++t) tabla[t].fill(0);
  }
  for (int t = 1; t <= m; ++t) {
    const std::vector<int> v = LineaFija(t, k, informe);
    for (std::size_t j = 0; j < v.size(); ++j) tabla[t][j + 1] = v[j];
  }
}

void LoadPerfiles(const std::string& path, std::array<PerfilArea, kMaxPerfiles + 1>& tabla) {
  const int total = ReadAllLines(path);
  InformeDatos informe(path);
  const int lineas = LineasUtiles(total, kMaxPerfiles, informe);
  for (int k = 1; k <= lineas; ++k) {
    const std::vector<int> v = LineaContada(k, kMaxItemsPerfil, informe);
    if (v[0] < 0) continue;
    for (std::size_t j = 0; j < v.size(); ++j) {
      if (v[j] > 0) tabla[k][j] = static_cast<std::uint8_t>(v[j] & 0xFF);
    }
  }
}

int LeerEnBuffer(const std::string& path) {
  platform::TextFileReader f(path);
  LecturaAcotada lectura(f, kMaxLineasBuf, "mas lineas que el buffer");
  LeerCadaLinea(lectura, [](int n, const std::string& line) { LineasBuf[n] = line; });
  return lectura.Entradas();
}

}  // namespace

TArreglo SplitLine(std::string_view text, char delimiter) {
  TArreglo campos(1);
  for (char c : text) {
    if (c == delimiter) {
      campos.emplace_back();
    } else {
      campos.back().push_back(c);
    }
  }
  return campos;
}

int ReadAllLines(const std::string& path) { return LeerEnBuffer(path); }

int ReadAllLines2(const std::string& path) { return LeerEnBuffer(path); }

int ValorCampo(std::string_view field) {
  int v = 0;
  if (!CampoEntero(field, v)) {
    throw platform::EConvertError(platform::NotAnIntegerMessage(field));
  }
  return v;
}

platform::EConvertError ConversionEnFichero(const platform::EConvertError& e, const std::string& path, int linea) {
  return platform::EConvertError(e.what() + EnFicheroLinea(path, linea));
}

bool IntInList(int value, int n, std::span<const int> list) {
  if (n < 1) return false;
  const int last = std::min(n, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    if (list[i] == value) return true;
  }
  return false;
}

int GradoPorCodigo(int codigo) {
  const int count = std::min(GradosCount, kMaxGrados);
  for (int k = 1; k <= count; ++k) {
    if (GradosData[k][10] == codigo) return k;
  }
  return 0;
}

ListasCentros ListasDeCentros(const std::string& carpeta) {
  return {carpeta + "lu1", carpeta + "lu2", carpeta + "lu3", carpeta + "lu4"};
}

void LoadGSTitlesAtCentres(const std::string& path, const ListasCentros& listas) {
  TablaOferta* t[4] = {&OfertaGS1, &OfertaGS2, &OfertaGS3, &OfertaGS4};
  LoadOfertas(path, t, listas);
}

void LoadGMTitlesAtCentres(const std::string& path, const ListasCentros& listas) {
  TablaOferta* t[4] = {&OfertaGM1, &OfertaGM2, &OfertaGM3, &OfertaGM4};
  LoadOfertas(path, t, listas);
}

void LoadBasTitlesAtCentres(const std::string& path, const ListasCentros& listas) {
  TablaOferta* t[4] = {&OfertaBas1, &OfertaBas2, &OfertaBas3, &OfertaBas4};
  LoadOfertas(path, t, listas);
}

void LoadDatFpsFile(const std::string& path) { LoadRegistrosFijos(path, ReadAllLines(path), DatosFPGS, 24, true); }

void LoadDatFpmFile(const std::string& path) { LoadRegistrosFijos(path, ReadAllLines(path), DatosFPGM, 7, false); }

void LoadDatGradosFile(const std::string& path) {
  LoadRegistrosFijos(path, ReadAllLines2(path), GradosData, 14, false);
}

namespace {

// True when LineasBuf[1..lineas] are three blocks of one line per degree
// that agree among themselves: each degree's line counts as many values in
// every block (its universities, their marks, their titles).
bool BloquesEnteros(int lineas) {
  if (lineas <= 0 || lineas % 3 != 0) return false;
  const int g = lineas / 3;
  for (int k = 1; k <= g; ++k) {
    int n[3] = {};
    for (int b = 0; b < 3; ++b) {
      const TArreglo campos = SplitLine(LineasBuf[b * g + k], ';');
      if (!CampoEntero(campos[0], n[b])) return false;
    }
    if (n[0] != n[1] || n[0] != n[2]) return false;
  }
  return true;
}

}  // namespace

void LoadDatCarnFile(const std::string& path, const std::string& listaGrados) {
  const int lineas = ReadAllLines2(path);
  InformeDatos informe(path);
  int G = std::max(GradosCount, 0);  // the lines of each block
  int conLineas = G;                 // the degrees of the list that have lines
  // Lines that are not three blocks of the list's degrees: when the blocks
  // agree among themselves the file is whole and the list is wrong. The list
  // is named at its first line past the degrees they share (unless its
  // reader named it already), and the blocks are read as the file has them.
  if (lineas != 3 * G && BloquesEnteros(lineas)) {
    const int propios = lineas / 3;
    if (!YaNombrado(listaGrados) && !listaGrados.empty())
      InformeDatos(listaGrados).Error(std::min(G, propios) + 1, "grados distintos de los bloques");
    conLineas = std::min(G, propios);
    G = propios;
  }
  const int grados = std::clamp(conLineas, 0, kMaxGrados);
  if (conLineas > kMaxGrados) informe.Error(kMaxGrados + 1, "mas grados que la tabla");
  for (int k = 1; k <= grados; ++k) {
    for (int bloque = 0; bloque < 3; ++bloque) {
      const int linea = bloque * G + k;
      if (linea > lineas) {
        informe.Error(linea, "faltan lineas de grados");
        continue;
      }
      const std::vector<int> v = LineaContada(linea, kMaxUnisGrado, informe);
      if (v[0] < 0) continue;
      for (std::size_t j = 0; j < v.size(); ++j) {
        if (bloque == 0) GradoUnis[k][j] = v[j];
        if (bloque == 1) GradoCortes[k][j] = static_cast<std::uint8_t>(v[j] & 0xFF);
        if (bloque == 2) GradoTitulos[k][j] = v[j];
      }
    }
  }
  for (int k = 1; k <= grados; ++k) GradoTitulosSet[k].fill(0);
  for (int k = 1; k <= grados; ++k) {
    std::array<int, kMaxUnisGrado + 1> vistos{};
    int c = 0;
    const int unis = std::clamp(GradoUnis[k][0], 0, kMaxUnisGrado);
    for (int j = 1; j <= unis; ++j) {
      const int t = GradoTitulos[k][j];
      if (t != 0 && !IntInList(t, c, vistos)) vistos[++c] = t;
    }
    if (c > kMaxTitulosSet) {
      informe.Error(2 * G + k, "mas de 15 titulos distintos");
      c = kMaxTitulosSet;
    }
    if (c > 0) {
      GradoTitulosSet[k][0] = c;
      for (int i = 1; i <= c; ++i) GradoTitulosSet[k][i] = vistos[i];
    }
  }
}

void LoadPerfilesCua(const std::string& path) { LoadPerfiles(path, PerfilesCua); }
void LoadPerfilesInt(const std::string& path) { LoadPerfiles(path, PerfilesInt); }
void LoadPerfilesESO(const std::string& path) { LoadPerfiles(path, PerfilesESO); }

}  // namespace enlace
