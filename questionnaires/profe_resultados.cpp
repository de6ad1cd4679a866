/*
 * Keeps a table of the studies that lead to each profession and turns the final list into the
 * results: activity scores and their ranking, the professions of the chosen phrase, the rows of
 * the detail panes and the report's lines. EstudiosProfesion is shared state:
 * BuildEstudiosProfesion must fill it before EstudiosDe or LineasInforme can list any study, and a
 * reset registered on the Sections layer empties it. Everything else reads the enlace catalogue
 * tables, with their counts clamped to the array sizes.
 */
#include "questionnaires/profe_resultados.h"

#include <algorithm>

#include "core/data/profesiones.h"
#include "core/data/textos.h"
#include "platform/reset.h"

namespace profesion {

// Indexed by profession number; entry 0 is never filled.
std::array<Estudios, enlace::kMaxProfesiones + 1> EstudiosProfesion;

namespace {

using enlace::UI;

void ResetEstudios() { EstudiosProfesion.fill(Estudios{}); }
// Registered during static initialisation; the flag only holds the call's result.
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Sections, &ResetEstudios);

constexpr int kLineasEstudios = 30;
constexpr std::size_t kAnchoEstudio = 70;
const char* const kVineta = "\x95";

// Other studies 49 and 50 are the artistic and the sports studies, named by
// UI texts; the others are lines of "otros".
struct OtroFijo {
  int profesion;
  std::vector<int> estudios;
};
const std::vector<OtroFijo>& OtrosFijos() {
  // Each pair gives a profession and its other studies; these replace whatever that profession had
  // rather than add to it.
  static const std::vector<OtroFijo> k = {{32, {7}}, {33, {6}}, {35, {5, 8}}, {36, {6, 9}}, {52, {49}}, {53, {50}}};
  return k;
}

std::string Corta(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// Clamping keeps the loops over catalogue counts inside the arrays they index.
int Profesiones() { return std::clamp(enlace::ProfesionesCount, 0, enlace::kMaxProfesiones); }
int Actividades() { return std::clamp(enlace::ActividadesCount, 0, enlace::kMaxActividadesTexto); }

bool DeActividad(int p, int a) {
  const std::string codigo = enlace::ActividadesCodigos[a].str();
  return enlace::ProfesionesCodigo1[p].str() == codigo || enlace::ProfesionesCodigo2[p].str() == codigo;
}

std::string NombreOtro(int n) {
  if (n == 49) return UI[609].str();
  if (n == 50) return UI[610].str();
  return n >= 1 && n <= enlace::kMaxLista ? enlace::OtrosNames[n].str() : std::string();
}

}  // namespace

void BuildEstudiosProfesion() {
  // Emptying first keeps a second build from listing every study twice.
  ResetEstudios();
  const int n = Profesiones();
  auto valida = [n](int p) { return p >= 1 && p <= n; };
  // Fields 5 to 8 of a degree, 18 to 23 of a Grado Superior title and 1 to 3 of a Grado Medio
  // title hold profession numbers; 0 and numbers past the count are skipped.
  for (int g = 1; g <= std::clamp(enlace::GradosCount, 0, enlace::kMaxGrados); ++g)
    for (int f = 5; f <= 8; ++f)
      if (valida(enlace::GradosData[g][f])) EstudiosProfesion[enlace::GradosData[g][f]].grado.push_back(g);
  for (int t = 1; t <= std::clamp(enlace::TitulosFPGSCount, 0, enlace::kMaxTitulosFP); ++t)
    for (int f = 18; f <= 23; ++f)
      if (valida(enlace::DatosFPGS[t][f])) EstudiosProfesion[enlace::DatosFPGS[t][f]].gs.push_back(t);
  for (int t = 1; t <= std::clamp(enlace::TitulosFPGMCount, 0, enlace::kMaxTitulosFP); ++t)
    for (int f = 1; f <= 3; ++f)
      if (valida(enlace::DatosFPGM[t][f])) EstudiosProfesion[enlace::DatosFPGM[t][f]].gm.push_back(t);
  for (const OtroFijo& o : OtrosFijos())
    if (o.profesion <= enlace::kMaxProfesiones) EstudiosProfesion[o.profesion].otros = o.estudios;
}

std::vector<double> PuntosActividades(const std::vector<FilaFinal>& filas) {
  std::vector<double> puntos(static_cast<std::size_t>(Actividades()), 0.0);
  for (int a = 1; a <= Actividades(); ++a) {
    const std::string codigo = enlace::ActividadesCodigos[a].str();
    double& s = puntos[static_cast<std::size_t>(a) - 1];
    for (const FilaFinal& f : filas) {
      if (f.frase < 1 || f.frase > enlace::kMaxFrasesCortas) continue;
      const std::string c1 = enlace::FraseCortaCodigo1[f.frase].str();
      const std::string c2 = enlace::FraseCortaCodigo2[f.frase].str();
      // A picked row weighs 2.5 times as much: a picked row matching by its first code adds 2.5
      // and an unpicked one matching by its second code adds 0.5, 3.0 together; a row carrying the
      // same code twice adds both parts.
      if (c1 == codigo) s += f.elegida ? 2.5 : 1.0;
      if (c2 != "    " && c2 == codigo) s += f.elegida ? 1.25 : 0.5;
    }
  }
  return puntos;
}

std::vector<int> OrdenarActividades(const std::vector<double>& puntos) {
  std::vector<int> r;
  // Only scores above 0 enter, as 1-based activity numbers: scores {0, 3, 1.5, 3} rank activities
  // 2, 4, 3.
  for (std::size_t i = 0; i < puntos.size(); ++i)
    if (puntos[i] > 0) r.push_back(static_cast<int>(i) + 1);
  // A stable sort: neighbours swap only when the earlier scores strictly less.
  std::stable_sort(r.begin(), r.end(), [&puntos](int a, int b) {
    return puntos[static_cast<std::size_t>(a) - 1] > puntos[static_cast<std::size_t>(b) - 1];
  });
  return r;
}

std::vector<std::string> FilasActividades(const std::vector<int>& ranking) {
  std::vector<std::string> f = {std::string(9, ' ') + UI[625].str()};
  // The heading row is always there; with fewer than two scored activities fewer rows follow, and
  // ranks past the second are never shown.
  for (std::size_t i = 0; i < std::min<std::size_t>(ranking.size(), 2); ++i)
    f.push_back(std::to_string(i + 1) + "\xBA " + enlace::ActividadesTexto[ranking[i]].str());
  return f;
}

std::vector<int> ProfesionesDeFrase(int q) {
  std::vector<int> r;
  std::vector<std::string> nombres;
  // Phrase 0 stands for none and reaches no profession.
  if (q == 0) return r;
  for (int p = 1; p <= Profesiones(); ++p) {
    if (enlace::ProfesionFrase1[p] != q && enlace::ProfesionFrase2[p] != q) continue;
    const std::string nombre = enlace::ProfesionesNames[p].str();
    // Professions are told apart by name: a later one with an already listed name is skipped and
    // the first number stays.
    if (std::find(nombres.begin(), nombres.end(), nombre) != nombres.end()) continue;
    nombres.push_back(nombre);
    r.push_back(p);
  }
  return r;
}

std::vector<std::string> FilasProfesiones(const std::vector<int>& profesiones) {
  // The leading blank row makes row r of ListResulProf (1-based) show profesiones[r - 2].
  std::vector<std::string> f = {""};
  for (int p : profesiones) f.push_back(std::string(kVineta) + " " + enlace::ProfesionesNames[p].str());
  return f;
}

std::vector<LineaEstudio> EstudiosDe(int p, bool informe) {
  std::vector<LineaEstudio> l;
  if (p < 1 || p > enlace::kMaxProfesiones) return l;
  const Estudios& e = EstudiosProfesion[p];
  const std::string previo = informe ? "- " : "";
  auto grupo = [&](int texto, const std::vector<int>& estudios, auto nombre) {
    if (estudios.empty()) return;
    l.push_back({std::string(6, ' ') + UI[texto].str() + ":", true});
    for (int k : estudios) l.push_back({previo + nombre(k), false});
  };
  grupo(627, e.grado, [](int g) { return enlace::GradosNames[g].str(); });
  grupo(47, e.gs, [](int t) { return enlace::TitulosFPGS[t].str(); });
  grupo(113, e.gm, [](int t) { return enlace::TitulosFPGM[t].str(); });
  grupo(628, e.otros, NombreOtro);
  // The 30-line cap can cut a group just after its heading; each remaining line is then cut to 70
  // characters.
  if (l.size() > kLineasEstudios) l.resize(kLineasEstudios);
  for (LineaEstudio& x : l) x.texto = Corta(x.texto, kAnchoEstudio);
  return l;
}

std::vector<std::string> ProfesionesActividad(int rango, int a) {
  // Any rango other than 1 is labelled as the second rank.
  std::vector<std::string> l = {std::string(5, ' ') + UI[624].str() + (rango == 1 ? " 1\xBA" : " 2\xBA")};
  if (a < 1 || a > Actividades()) return l;
  for (int p = 1; p <= Profesiones(); ++p)
    if (DeActividad(p, a)) l.push_back(enlace::ProfesionesNames[p].str());
  return l;
}

std::vector<consejo::LineaInforme> LineasInforme(const Informe& in) {
  std::vector<consejo::LineaInforme> l;
  l.push_back({in.titulo, true});
  l.push_back({});
  l.push_back({UI[124].str()});
  l.push_back({in.titProfesiones, true});
  l.push_back({"      - " + in.titEstudios});
  // Starts at 1 to skip the blank row; row r's studies are those of profesiones[r - 1], none when
  // that list is shorter.
  for (std::size_t r = 1; r < in.filasProfesiones.size(); ++r) {
    l.push_back({in.filasProfesiones[r], true});
    const int p = r - 1 < in.profesiones.size() ? in.profesiones[r - 1] : 0;
    for (const LineaEstudio& e : EstudiosDe(p, true)) l.push_back({"    " + e.texto});
  }
  l.push_back({});
  l.push_back({UI[642].str(), true});
  for (const std::string& f : in.filasActividades) l.push_back({f});
  l.push_back({});
  l.push_back({std::string(5, ' ') + UI[624].str() + " 1\xBA:"});
  // Ends with the professions of the first-ranked activity, none when no activity scored.
  if (in.primeraActividad >= 1 && in.primeraActividad <= Actividades())
    for (int p = 1; p <= Profesiones(); ++p)
      if (DeActividad(p, in.primeraActividad))
        l.push_back({std::string(2, ' ') + kVineta + " " + enlace::ProfesionesNames[p].str()});
  return l;
}

}  // namespace profesion
