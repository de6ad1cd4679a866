/*
 * Builds what the questionnaire window shows and reports about areas. It lists an area's studies
 * for the studies panel, and it lays out the report's two listings as lines with a bold flag. It
 * loads those lines into the shared print buffer and its bold-line list, and it turns the buffer
 * into the text of the saved file. It also strips the pupil's name down to a file name. Degrees
 * are matched on two area fields and FP titles on four.
 */
#include "questionnaires/formconsejo_informe.h"

#include <algorithm>

#include "core/data/textos.h"
#include "platform/text.h"

namespace consejo {

namespace {

using enlace::UI;

constexpr int kAnchoLinea = 60;
// The area whose studies include the sports teaching titles.
constexpr int kAreaDeportes = 11;

// Cuts to n characters; a shorter string is returned unchanged.
std::string Corta(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

std::string Blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A degree whose two area fields both name a is still listed once, because the test uses or. The
// loop stops at the smaller of the table count and kMaxGrados.
std::vector<int> GradosDeArea(int a) {
  std::vector<int> grados;
  for (int g = 1; g <= std::min(enlace::GradosCount, enlace::kMaxGrados); ++g)
    if (enlace::GradosData[g][3] == a || enlace::GradosData[g][4] == a) grados.push_back(g);
  return grados;
}

// A title is listed once for each of its four area fields that names a.
std::vector<int> TitulosDeArea(int a) {
  std::vector<int> titulos;
  // Area 0 gets no titles at all.
  if (a == 0) return titulos;
  for (int t = 1; t <= std::min(enlace::TitulosFPGSCount, enlace::kMaxTitulosFP); ++t)
    for (int f = 1; f <= 4; ++f)
      if (enlace::DatosFPGS[t][f] == a) titulos.push_back(t);
  return titulos;
}

// The lines that stand for the sports teachings before the area's titles.
std::vector<std::string> LineasDeportes() {
  return {UI[386].str(), "", UI[387].str(), UI[388].str(), UI[389].str()};
}

}  // namespace

std::vector<std::string> EstudiosArea(int a) {
  std::vector<std::string> l;
  // An area out of 1..kMaxLista still yields every line, with an empty name line and no degrees or
  // titles matched unless the tables hold that number.
  const bool valida = a >= 1 && a <= enlace::kMaxLista;
  l.push_back(valida ? enlace::AreaNames[a].str() : std::string());
  l.push_back(Blancos(kAnchoLinea));
  l.push_back(Corta(UI[327].str() + Blancos(12), kAnchoLinea));
  for (int g : GradosDeArea(a)) l.push_back(Corta(enlace::GradosNames[g].str(), kAnchoLinea));
  // For the sports area, the sports lines replace the blank line and the titles heading.
  if (a == kAreaDeportes) {
    for (const std::string& s : LineasDeportes()) l.push_back(s);
  } else {
    l.push_back(Blancos(kAnchoLinea));
    l.push_back(Corta(UI[326].str() + Blancos(12), kAnchoLinea));
  }
  for (int t : TitulosDeArea(a)) l.push_back(Corta(enlace::TitulosFPGS[t].str(), kAnchoLinea));
  return l;
}

std::string TituloInforme(const std::string& alumno) { return UI[284].str() + alumno; }

std::vector<LineaInforme> PrimeraParte(const std::vector<std::string>& filasCua,
                                       const std::vector<std::string>& filasInt,
                                       const std::vector<std::string>& filasMedia) {
  std::vector<LineaInforme> l;
  auto bloque = [&l](const std::vector<std::string>& filas) {
    // Every row is indented six blanks. Each block adds as many lines as rows given, and an empty
    // block adds none.
    for (const std::string& f : filas) l.push_back({Blancos(6) + f});
  };
  l.push_back({UI[596].str() + " " + UI[597].str()});
  l.push_back({});
  l.push_back({Blancos(27) + UI[279].str(), true});
  l.push_back({});
  bloque(filasCua);
  l.push_back({});
  l.push_back({});
  l.push_back({Blancos(27) + UI[280].str(), true});
  l.push_back({});
  bloque(filasInt);
  l.push_back({});
  l.push_back({});
  l.push_back({Blancos(12) + UI[285].str(), true});
  l.push_back({});
  bloque(filasMedia);
  l.push_back({});
  l.push_back({Blancos(45) + UI[598].str()});
  return l;
}

std::vector<LineaInforme> SegundaParte(const std::vector<int>& areas) {
  std::vector<LineaInforme> l;
  l.push_back({UI[340].str()});
  l.push_back({});
  for (int a : areas) {
    // The area name is bold. An area out of range prints an empty bold line.
    l.push_back({a >= 1 && a <= enlace::kMaxLista ? enlace::AreaNames[a].str() : std::string(), true});
    l.push_back({});
    l.push_back({UI[327].str()});
    for (int g : GradosDeArea(a)) l.push_back({" " + enlace::GradosNames[g].str()});
    l.push_back({});
    if (a == kAreaDeportes) {
      for (const std::string& s : LineasDeportes()) l.push_back({s});
    } else {
      l.push_back({UI[326].str()});
    }
    for (int t : TitulosDeArea(a)) l.push_back({" " + enlace::TitulosFPGS[t].str()});
    l.push_back({});
    // A rule of 30 underscores closes each area.
    l.push_back({std::string(30, '_')});
    l.push_back({});
  }
  return l;
}

void CargaBuffer(const std::vector<LineaInforme>& lineas, int desde) {
  // With desde 1, the first line lands at index 1. With desde ListaCount+1, the lines are appended
  // after the earlier ones.
  int n = desde - 1;
  // Each call restarts the bold list, so only this call's bold lines are listed.
  enlace::ImpNegritas[0] = 0;
  for (const LineaInforme& linea : lineas) {
    // Writing stops at kMaxImp, and later lines are dropped. The bold list also stops growing at
    // kMaxNegritas.
    if (n + 1 > enlace::kMaxImp) break;
    enlace::ImpBuffer[++n] = linea.texto;
    if (linea.negrita && enlace::ImpNegritas[0] < enlace::kMaxNegritas)
      enlace::ImpNegritas[++enlace::ImpNegritas[0]] = n;
  }
  // ListaCount never goes below 0. Example: desde 0 with no lines gives n = -1, stored as 0.
  enlace::ListaCount = std::max(n, 0);
}

std::string TextoGuardado(const enlace::ListaImp& buffer, int n) {
  std::string texto;
  // n is capped at kMaxImp. An n of 0 or less gives an empty string.
  for (int i = 1; i <= std::min(n, enlace::kMaxImp); ++i) {
    texto += buffer[i].str();
    texto += "\r\n";
  }
  return texto;
}

std::string NombreFichero(const std::string& alumno) {
  std::string nombre;
  for (char c : alumno) {
    const auto u = static_cast<unsigned char>(c);
    // Slashes, backslashes, bytes below 0x20 and DEL are dropped, and the rest is trimmed.
    // Example: "  a/b " gives "ab". Bytes from 0x80 up are kept.
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) continue;
    nombre += c;
  }
  return platform::Trim(nombre);
}

}  // namespace consejo
