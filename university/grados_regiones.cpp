/*
 * Builds, from the catalogue tables, the rows of the where-to-study views and the listings they
 * print. Counts are clamped to the tables' sizes before any lookup. Grid rows are padded lines of
 * at most 60 characters, which PartirLinea splits into a name column and a mark column.
 * ParesDeGrado feeds both the on-screen and the printed double degrees of a degree. Printed views
 * are built as a Listado and copied into ImpBuffer and ImpNegritas by PonEnImpBuffer.
 */
#include "university/grados_regiones.h"

#include <algorithm>
#include <optional>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/idiomas.h"
#include "core/data/textos.h"
#include "platform/text.h"

using namespace enlace;
using platform::Trim;

namespace grados {

namespace {

// Clamping keeps a count larger than a table from indexing past its end, and turns a negative
// count into 0.
int Grados() { return std::clamp(GradosCount, 0, kMaxGrados); }
bool GradoValido(int grado) { return grado >= 1 && grado <= Grados(); }
int UnisDobles() { return std::clamp(DoblesCount, 0, kMaxDoblesUnis); }
// The number of pairs of double-degree university u, kept in column 0 of its row; 0 outside
// 1..kMaxDoblesUnis.
int Pares(int u) { return (u >= 1 && u <= kMaxDoblesUnis) ? std::clamp(DoblesParesCount[u][0], 0, kMaxDoblesPares) : 0; }

// Cuts or fills with blanks to exactly n characters: Pad("Ab", 4) is "Ab  " and Pad("Abcdef", 4)
// is "Abcd".
std::string Pad(std::string_view s, std::size_t n) {
  std::string r(s.substr(0, std::min(n, s.size())));
  r.resize(n, ' ');
  return r;
}

// Empty for a degree outside the loaded range.
std::string NombreGrado(int grado) { return GradoValido(grado) ? GradosNames[grado].str() : std::string(); }

// The name a university gives a degree: its official title there, or the
// degree's own name.
std::string NombreEnUniversidad(int grado, int universidad) {
  const int t = TituloEnUniversidad(grado, universidad);
  return t > 0 ? TitulosNames[t].str() : NombreGrado(grado);
}

// The work lists hold 60 characters a line.
std::string Linea60(const std::string& s) { return s.substr(0, std::min<std::size_t>(s.size(), 60)); }

// Column 1 is characters 1..55 of the line, column 2 a blank and its last four.
FilaNotas PartirLinea(const std::string& linea) {
  // Copy counts from 1. A degree row is "<", a 55-character name and a 4-character mark, 60 in
  // all, so column 1 holds "<" and the name's first 54 characters. A line shorter than four
  // characters goes whole into column 2.
  if (linea.empty()) return {"", ""};
  const std::size_t corte = linea.size() >= 4 ? linea.size() - 4 : 0;
  return {platform::Copy(linea, 1, 55), " " + linea.substr(corte)};
}

std::string Recorta(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

}  // namespace

// Each row's number is the line of its table, so a click can open it directly.
std::vector<FilaRegion> FilasRegion(int region, bool dobles) {
  std::vector<FilaRegion> filas;
  if (dobles) {
    for (int d = 1; d <= UnisDobles(); ++d)
      if (DoblesUniRegion[d] == region) filas.push_back({DoblesUniNames[d].str(), d});
  } else {
    const int unis = std::clamp(UnisCount, 0, kMaxLista);
    for (int u = 1; u <= unis; ++u)
      if (UnisRegion[u] == region) filas.push_back({UnisNames[u].str(), u});
  }
  return filas;
}

// The first entry of the university that carries a title wins; entries with title 0 are skipped,
// so a later entry of the same university can still give one. A title outside 1..kMaxGrados counts
// as none.
int TituloEnUniversidad(int grado, int universidad) {
  if (!GradoValido(grado)) return 0;
  const int n = std::clamp(GradoUnis[grado][0], 0, kMaxUnisGrado);
  for (int k = 1; k <= n; ++k) {
    const int t = GradoTitulos[grado][k];
    if (GradoUnis[grado][k] == universidad && t != 0) return (t >= 1 && t <= kMaxGrados) ? t : 0;
  }
  return 0;
}

// Scans every degree's university list and adds one row for each entry of this university, so a
// university listed twice under a degree gives two rows.
GridUniversidad ConstruyeGridUniversidad(int universidad) {
  struct Fila {
    std::string linea;
    int grado = 0;
    int rama = 0;
    std::optional<FilaNotas> entera;  // when the name may be longer than the grid's column
  };
  std::vector<Fila> filas;
  for (int d = 1; d <= Grados(); ++d) {
    const int n = std::clamp(GradoUnis[d][0], 0, kMaxUnisGrado);
    for (int k = 1; k <= n; ++k) {
      if (GradoUnis[d][k] != universidad) continue;
      const int t = GradoTitulos[d][k];
      const std::string nombre = (t >= 1 && t <= kMaxGrados) ? TitulosNames[t].str() : GradosNames[d].str();
      const std::string nota = TextoNota(GradoCortes[d][k]);
      filas.push_back({Linea60("<" + Pad(nombre, 55) + nota), d, GradosData[d][1],
                       FilaNotas{"<" + TrimRightSpaces(nombre), " " + nota}});
    }
  }
  // Five branch headings (UI texts 515..519), each followed by its rows. A heading with no rows is
  // removed again, and rows whose branch is outside 1..5 are dropped. For example, 20 rows in
  // branches 1 and 3 give heading 1, its rows, heading 3, its rows.
  if (filas.size() > 15) {
    std::vector<Fila> agrupadas;
    for (int b = 1; b <= 5; ++b) {
      const std::size_t cabecera = agrupadas.size();
      agrupadas.push_back({Linea60("-   " + UI[514 + b].str() + "     "), 0, b, std::nullopt});
      for (const Fila& f : filas)
        if (f.rama == b) agrupadas.push_back(f);
      if (agrupadas.size() == cabecera + 1) agrupadas.pop_back();
    }
    filas = std::move(agrupadas);
  }
  // A blank row and a heading, then three rows per pair: the first degree with the mark, " + " and
  // the second degree, and a dashed separator.
  if (Pares(universidad) > 0) {
    filas.push_back({"", 0, 0, std::nullopt});
    filas.push_back({Linea60("-" + std::string(16, ' ') + UI[242].str() + "     "), 0, 0, std::nullopt});
    for (int j = 1; j <= Pares(universidad); ++j) {
      const std::string a = NombreEnUniversidad(DoblesGradoA[universidad][j], universidad);
      const std::string b = NombreEnUniversidad(DoblesGradoB[universidad][j], universidad);
      // The mark is padded to 4 so it fills the last four columns that PartirLinea puts in column
      // 2.
      const std::string nota = Pad(DoblesNota[universidad][j].str(), 4);
      filas.push_back({Linea60(Pad(a, 55) + nota), 0, 0, FilaNotas{TrimRightSpaces(a), " " + nota}});
      filas.push_back({Linea60(" + " + Pad(b, 51) + "    "), 0, 0, FilaNotas{" + " + TrimRightSpaces(b), "     "}});
      filas.push_back({std::string(17, ' ') + "-----" + std::string(5, ' '), 0, 0, std::nullopt});
    }
  }
  GridUniversidad grid;
  for (const Fila& f : filas) {
    grid.filas.push_back(PartirLinea(f.linea));
    grid.grados.push_back(f.grado);
    // A row with no whole form is printed as the grid shows it, so enteras always has one entry
    // per row.
    grid.enteras.push_back(f.entera.value_or(grid.filas.back()));
  }
  return grid;
}

namespace {

// A line of the double degrees of a degree: the pair, then its mark (" >" and
// the cut-off mark), which the printed list keeps together.
struct ParDoble {
  std::string par;
  std::string marca;
  bool cabecera = false;
};

// A blank line goes before every university heading except the first, because the check runs on
// whether anything is listed yet. A pair with the degree on both sides gives two lines.
std::vector<ParDoble> ParesDeGrado(int grado) {
  std::vector<ParDoble> lineas;
  // A heading row carries no degree: it must not gather pairs with no degree in them.
  if (!GradoValido(grado)) return lineas;
  // The first 20 characters of the degree's name, trimmed, start each line: "Administración y
  // Dirección de Empresas" gives "Administración y Dir. + " and then the other degree.
  const std::string propio = Trim(platform::Copy(NombreGrado(grado), 1, 20));
  for (int d = 1; d <= UnisDobles(); ++d) {
    bool primera = true;
    auto linea = [&](int otro, int j) {
      if (primera) {
        if (!lineas.empty()) lineas.push_back({"", "", false});
        lineas.push_back({std::string(8, ' ') + DoblesUniNames[d].str(), "", true});
        primera = false;
      }
      lineas.push_back({propio + ". + " + Trim(NombreGrado(otro)), " >" + DoblesNota[d][j].str(), false});
    };
    for (int j = 1; j <= Pares(d); ++j) {
      if (DoblesGradoA[d][j] == grado) linea(DoblesGradoB[d][j], j);
      if (DoblesGradoB[d][j] == grado) linea(DoblesGradoA[d][j], j);
    }
  }
  return lineas;
}

}  // namespace

std::vector<LineaDoble> LineasDoblesDeGrado(int grado) {
  std::vector<LineaDoble> lineas;
  // Each pair joined with its mark and cut at 90 characters.
  for (const ParDoble& p : ParesDeGrado(grado)) lineas.push_back({Recorta(p.par + p.marca, 90), p.cabecera});
  return lineas;
}

// The three title rows are returned even when the degree is invalid.
std::vector<FilaNotas> FilasDoblesRegion(int grado, int region) {
  std::vector<FilaNotas> filas = {{"     " + UI[242].str() + " de...", ""},
                                  {"- " + TrimRightSpaces(NombreGrado(grado)), ""},
                                  {"     " + UI[593].str() + "...", ""}};
  if (!GradoValido(grado)) return filas;
  for (int d = 1; d <= UnisDobles(); ++d) {
    if (DoblesUniRegion[d] != region) continue;
    bool primera = true;
    // A university's "- " heading is added only before its first pair, so a university with no
    // pair of this degree adds nothing.
    auto linea = [&](int otro, int j) {
      if (primera) filas.push_back({Linea60("- " + DoblesUniNames[d].str()), ""});
      primera = false;
      // "+ ", the name padded to 45 and the mark padded to 4 make 51 characters. Characters 1..47
      // hold the name and 48..51 the mark, which goes to column 2.
      const std::string l = Linea60("+ " + Pad(NombreGrado(otro), 45) + Pad(DoblesNota[d][j].str(), 4));
      filas.push_back({platform::Copy(l, 1, 47), " " + platform::Copy(l, 48, 4)});
    };
    for (int j = 1; j <= Pares(d); ++j) {
      if (DoblesGradoA[d][j] == grado) linea(DoblesGradoB[d][j], j);
      if (DoblesGradoB[d][j] == grado) linea(DoblesGradoA[d][j], j);
    }
  }
  return filas;
}

int PonEnImpBuffer(const Listado& listado) {
  PonTituloImp(ImpBuffer, listado.titulo);
  const int n = std::min<int>(static_cast<int>(listado.lineas.size()), kMaxImp);
  for (int i = 1; i <= n; ++i) ImpBuffer[i] = listado.lineas[i - 1];
  int negritas = 0;
  for (int l : listado.negritas)
    if (l <= n && negritas < kMaxNegritas) ImpNegritas[++negritas] = l;
  ImpNegritas[0] = negritas;
  return n;
}

namespace {

// Only the body lines are cut to 65 characters; the title stays whole.
Listado Cortado(std::string titulo, const std::vector<std::string>& lineas) {
  Listado l;
  l.titulo = std::move(titulo);
  for (const std::string& s : lineas) l.lineas.push_back(Recorta(s, 65));
  return l;
}

}  // namespace

Listado ListadoDoblesDeGrado(int grado) {
  constexpr std::size_t kAncho = 65;  // a line of ImpBuffer
  Listado listado;
  listado.titulo = UI[242].str() + ": " + TrimRightSpaces(NombreGrado(grado));
  for (const ParDoble& p : ParesDeGrado(grado)) {
    std::vector<std::string> partes = {p.par + p.marca};
    // With kAncho 65 and a mark " >12.5" of 6 characters, a last line of 62 characters gives 68 >
    // 65. The pair is then rewrapped at 59, so every line, including the last, leaves room for the
    // mark.
    if (partes.front().size() > kAncho) {
      // A line too long for the buffer goes on at a word on indented lines,
      // a pair with its mark whole at the end: where the last line has no
      // room for the mark, every line leaves it that room.
      partes = PartePorPalabras(p.par, kAncho, "   ");
      if (partes.back().size() + p.marca.size() > kAncho)
        partes = PartePorPalabras(p.par, kAncho - p.marca.size(), "   ");
      partes.back() += p.marca;
    }
    // A heading is bold on every line it takes; the bold lines are counted
    // after the lines inserted above them.
    for (std::string& s : partes) {
      listado.lineas.push_back(std::move(s));
      // The size right after the push is the line's 1-based number.
      if (p.cabecera) listado.negritas.push_back(static_cast<int>(listado.lineas.size()));
    }
  }
  return listado;
}

Listado ListadoUniversidad(int universidad, const std::vector<FilaNotas>& filas) {
  constexpr std::size_t kAnchoNombre = 50;
  const std::string nombre =
      (universidad >= 1 && universidad <= kMaxLista) ? UnisNames[universidad].str() : std::string();
  // The grid cuts a long name at its column; printing the university's own
  // rows, each name is taken whole.
  const GridUniversidad grid = ConstruyeGridUniversidad(universidad);
  // Whole names are used only when the rows passed in equal the university's own grid row for row;
  // any other rows print as given.
  const std::vector<FilaNotas>& impresas = grid.filas == filas ? grid.enteras : filas;
  // The column-heads line comes first and is bold, so negrita runs parallel to lineas.
  std::vector<std::string> lineas = {"    " + UI[48].str() + std::string(24, ' ') + UI[296].str()};
  std::vector<bool> negrita = {true};
  for (const FilaNotas& f : impresas) {
    // Headings are bold, and so is every line they take.
    const std::string linea = Pad(f.col0, kAnchoNombre) + f.col1;
    // Lines starting with '-' or with three blanks are headings, and the bold flag of the first
    // line carries to every line the name takes.
    const bool b = linea.rfind('-', 0) == 0 || linea.rfind("   ", 0) == 0;
    if (TrimRightSpaces(f.col0).size() <= kAnchoNombre) {
      lineas.push_back(linea);
      negrita.push_back(b);
      continue;
    }
    // The mark stays beside the name's first line.
    std::vector<std::string> partes = PartePorPalabras(f.col0, kAnchoNombre, "   ");
    // Only the first part gets the mark column; continuation parts keep the indent
    // PartePorPalabras gives them.
    partes.front() = Pad(partes.front(), kAnchoNombre) + f.col1;
    for (std::string& p : partes) {
      lineas.push_back(std::move(p));
      negrita.push_back(b);
    }
  }
  Listado listado = Cortado(UI[289].str() + ": " + nombre, lineas);
  // Cortado keeps one line per entry, so index i of negrita still matches body line i + 1.
  for (std::size_t i = 0; i < listado.lineas.size(); ++i)
    if (negrita[i]) listado.negritas.push_back(static_cast<int>(i) + 1);
  return listado;
}

std::vector<std::string> TextoOtroEstudio(int estudio) {
  std::vector<std::string> lineas;
  if (estudio < 1 || estudio > kMaxOtros) return lineas;
  const BloqueOtros& b = AsignaturasOtros[estudio];
  // A line counts as blank when its first 16 characters are.
  auto blanca = [&b](int i) { return IsBlank(platform::Copy(b[i].str(), 1, 16)); };
  int n = 50;
  for (int i = 2; i <= 50; ++i)
    if (blanca(i) && blanca(i - 1)) {
      n = i - 2;
      break;
    }
  for (int i = 1; i <= n; ++i) lineas.push_back(b[i].str());
  return lineas;
}

Listado ListadoOtroEstudio(int estudio) {
  const std::string nombre = (estudio >= 1 && estudio <= kMaxLista) ? OtrosNames[estudio].str() : std::string();
  Listado listado = Cortado(UI[290].str() + ": " + nombre, TextoOtroEstudio(estudio));
  for (std::size_t i = 0; i < listado.lineas.size(); ++i)
    if (listado.lineas[i].rfind('-', 0) == 0) listado.negritas.push_back(static_cast<int>(i) + 1);
  return listado;
}

AccionOtros AccionFilaOtros(int fila, const std::string& texto) {
  // Row 2 is checked first, so it always opens the ministry's search whatever its text says.
  if (fila == 2) return AccionOtros::BuscadorMinisterio;
  const std::string inicio = texto.substr(0, std::min<std::size_t>(3, texto.size()));
  if (inicio == "   ") return AccionOtros::Nada;
  if (inicio == "  1") return AccionOtros::CursosFormacion;
  if (inicio == "  2") return AccionOtros::CentrosNoReglados;
  // The list never offers a text the catalogue cannot hold.
  if (fila < 0 || fila + 1 > kMaxOtros) return AccionOtros::Nada;
  return AccionOtros::Texto;
}

// Each address joins a scheme, a host from Hosts and a fixed path; only the title registry uses
// http.
std::string UrlBuscadorCentros() { return "https://" + Hosts.ministerio + "/centros/home.do"; }
std::string UrlCursosFormacion() { return "https://" + Hosts.portal + "/cursos-formacion/"; }
std::string UrlCentrosNoReglados() { return "https://" + Hosts.portal + "/centros/centros-estudios-no-reglados/"; }
std::string UrlRegistroTitulos() { return "http://" + Hosts.registro + "/ListadoTitulos/"; }
std::string UrlWebUniversidades() { return "https://" + Hosts.propia + "/rumbora/index.php?id=universidad"; }
std::string UrlWebBecas() { return "https://" + Hosts.propia + "/rumbora/index.php?id=becas"; }

std::string HintDobleClic(const std::string& texto) {
  // The language texts hold no word for the double click: the run's
  // language names it.
  return std::string(IdiomaDeLaEjecucion().dobleClic) + " - " + texto;
}

std::string UrlUniversidad(int universidad) {
  if (universidad < 1 || universidad > std::clamp(UnisCount, 0, kMaxLista)) return std::string();
  const std::string web = Trim(UnisWeb[universidad].str());
  return web.empty() ? std::string() : "http://www." + web;
}

}  // namespace grados
