/*
 * Builds the text of the FP Basica window from the loaded tables: groups and their families, the
 * titles of a family, each title's pages and its printed report. Families are found by position.
 * LineasFamilias returns the header lines of TitulosFPBas (those starting with '-'), and family
 * number k means the k-th header, so callers pass that list on to FamiliasDeGrupo, FamiliasDeItems
 * and Titulos. Page text combines shared information lines, picked by a two-character section
 * code, with each title's own block of lines in AsignaturasBas.
 */
#include "vocational/basica_listas.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/codec.h"
#include "platform/text.h"

namespace basica {

using namespace enlace;

namespace {

// A title line must lie within both the loaded count and the table.
bool EsTitulo(int t) { return t >= 1 && t <= std::min(TitulosFPBasCount, kMaxLista); }
// A header line starts with '-' and names a family rather than a title.
bool EsCabecera(int t) { return EsTitulo(t) && !TitulosFPBas[t].str().empty() && TitulosFPBas[t].str()[0] == '-'; }

// The information lines of a section code (columns 1-2), from column 3.
std::vector<std::string> Informacion(const char* codigo) {
  std::vector<std::string> v;
  for (int i = 1; i <= std::min(InformaLineasCount, kMaxInforma); ++i) {
    const std::string linea = InformaLineas[i].str();
    // Lines whose first two characters match the code are kept from column 3 on, so " 8" and "10"
    // pick different sections. A line shorter than two characters never matches.
    if (linea.compare(0, 2, codigo) == 0) v.push_back(platform::Copy(linea, 3, AnchoLinea));
  }
  return v;
}

// Lines a..b of the title's block (none for a line that has no block). The
// unused lines at the end are left out: a title with few jobs or subjects
// would show, and print, a gap of empty lines.
void AnadeBloque(std::vector<std::string>& v, int titulo, int a, int b) {
  if (titulo < 1 || titulo > kMaxTitulosFP) return;
  while (b >= a && IsBlank(AsignaturasBas[titulo][b].str())) --b;
  for (int k = a; k <= b; ++k) v.push_back(AsignaturasBas[titulo][k].str());
}

// Family number k (0..2) of a group line. A blank field is no family (the
// file, or an earlier one, may be missing or short); anything else that is not
// a number says which file and line it stands on.
int NumeroFamilia(const std::string& s, int k, int linea) {
  // Family k is read from columns 1 + 2k and 2 + 2k, so the three families sit in columns 1-2, 3-4
  // and 5-6.
  const std::string campo = platform::Trim(platform::Copy(s, 1 + 2 * k, 2));
  if (campo.empty()) return 0;
  try {
    return platform::StrToInt(campo);
  } catch (const platform::EConvertError& e) {
    // The conversion error is thrown again with the file name and line number added, so a bad
    // number is reported where it stands.
    throw platform::EConvertError(std::string(e.what()) + " en el fichero " + FamiliasNames[0].str() + " (l\xEDnea " +
                                  std::to_string(linea) + ")");
  }
}

}  // namespace

std::array<Grupo, kGrupos + 1> LeeGrupos() {
  std::array<Grupo, kGrupos + 1> g{};
  for (int linea = 40; linea <= 48; ++linea) {
    const std::string s = FamiliasNames[linea].str();
    Grupo& x = g[linea - 39];
    x.nombre = platform::Trim(platform::Copy(s, 7, 60));
    for (int k = 0; k < 3; ++k) x.familias[k] = NumeroFamilia(s, k, linea);
  }
  return g;
}

std::vector<int> LineasFamilias() {
  std::vector<int> v;
  for (int i = 1; i <= std::min(TitulosFPBasCount, kMaxLista); ++i)
    if (EsCabecera(i)) v.push_back(i);
  return v;
}

std::vector<std::string> FamiliasDeGrupo(const Grupo& grupo, const std::vector<int>& cabeceras) {
  std::vector<std::string> v;
  // A family number of 0 or beyond the headers is skipped. The name is its header line without the
  // leading '-'.
  for (int f : grupo.familias)
    if (f > 0 && f <= static_cast<int>(cabeceras.size()))
      v.push_back(platform::Copy(TitulosFPBas[cabeceras[f - 1]].str(), 2, 60));
  return v;
}

std::array<int, 4> FamiliasDeItems(const Grupo& grupo, const std::vector<int>& cabeceras) {
  std::array<int, 4> v{};
  int k = 0;
  for (int f : grupo.familias)
    if (f > 0 && f <= static_cast<int>(cabeceras.size())) v[++k] = f;
  return v;
}

TitulosFamilia Titulos(int familia, const std::vector<int>& cabeceras) {
  TitulosFamilia r;
  if (familia < 1 || familia > static_cast<int>(cabeceras.size())) return r;
  r.cabecera = cabeceras[familia - 1];
  // The last family runs to the end of the file.
  const int fin = familia < static_cast<int>(cabeceras.size()) ? cabeceras[familia]
                                                               : std::min(TitulosFPBasCount, kMaxLista) + 1;
  for (int t = r.cabecera + 1; t < fin; ++t) r.titulos.push_back(TitulosFPBas[t].str());
  return r;
}

std::string RotuloTitulos(const std::string& familia, bool hayTitulos) {
  // With titles, the caption is 26 blanks followed by UI[307]. Without titles, it is the family
  // name followed by UI[292].
  return hayTitulos ? std::string(26, ' ') + UI[307] + "..." : familia + " - " + UI[292];
}

std::vector<std::string> Vista(int titulo) {
  std::vector<std::string> v;
  // Family headers and out-of-range numbers get no view.
  if (!EsTitulo(titulo) || EsCabecera(titulo)) return v;
  v.push_back("    " + UI[271]);
  AnadeBloque(v, titulo, 1, 5);
  return v;
}

std::vector<std::string> LineasPagina(Pagina pagina, int titulo) {
  std::vector<std::string> v;
  switch (pagina) {
    case Pagina::Requisitos: return Informacion(" 8");
    case Pagina::Estudios:
      v = Informacion(" 9");
      v.emplace_back();
      AnadeBloque(v, titulo, 6, 25);
      return v;
    case Pagina::Trabajo: {
      v.emplace_back();
      v.push_back("  " + UI[199]);
      AnadeBloque(v, titulo, 1, 5);
      v.emplace_back();
      for (std::string& s : Informacion("10")) v.push_back(std::move(s));
      return v;
    }
  }
  return v;
}

std::string RotuloPagina(Pagina pagina) { return UI[pagina == Pagina::Requisitos ? 29 : 312]; }

std::vector<std::string> SeccionInforme(Pagina pagina, int titulo) {
  std::vector<std::string> v;
  switch (pagina) {
    case Pagina::Requisitos:
      v.push_back("** " + UI[29] + " **");
      for (std::string& s : Informacion(" 8")) v.push_back(std::move(s));
      break;
    case Pagina::Estudios:
      v.push_back("** " + UI[312] + " **");
      for (std::string& s : Informacion(" 9")) v.push_back(std::move(s));
      v.emplace_back();
      AnadeBloque(v, titulo, 6, 25);
      break;
    case Pagina::Trabajo:
      v.push_back("** " + UI[199] + " **");
      AnadeBloque(v, titulo, 1, 5);
      v.emplace_back();
      for (std::string& s : Informacion("10")) v.push_back(std::move(s));
      break;
  }
  // Every report line is cut to 65 characters.
  for (std::string& s : v) s = s.substr(0, 65);
  return v;
}

std::string TituloNivel() { return platform::Trim(platform::Copy(InformaLineas[54].str(), 4, 60)); }

}  // namespace basica

namespace basica {

Informe InformeTitulo(int titulo, int comunidad, const std::vector<std::pair<std::string, std::string>>& filas) {
  using namespace enlace;
  Informe r;
  // The stored title, never the blinking caption (empty half the time).
  const std::string nombre = EsTitulo(titulo) ? TrimRightSpaces(TitulosFPBas[titulo]) : std::string();
  r.titulo = nombre + " (" + UI[263] + ")";
  // The section lines are already 65 characters at most, and this cut also holds the headings, the
  // region line and the grid rows to that width.
  auto anade = [&r](const std::string& s) { r.lineas.push_back(s.substr(0, 65)); };
  for (Pagina p : {Pagina::Requisitos, Pagina::Estudios, Pagina::Trabajo}) {
    // negritas holds 1-based line numbers to print in bold: the first line of each section, the
    // line after the sections, and every line starting with "***".
    r.negritas.push_back(static_cast<int>(r.lineas.size()) + 1);
    for (const std::string& s : SeccionInforme(p, titulo)) anade(s);
    anade("");
  }
  r.negritas.push_back(static_cast<int>(r.lineas.size()) + 1);
  anade(UI[323]);
  const std::string region =
      comunidad >= 1 && comunidad <= kRegiones ? platform::cp1252::UpperCase(platform::Copy(ComunidadesNames[comunidad].str(), 3, 30)) : std::string();
  anade("***  " + region + "  ***");
  // Each grid row becomes its two columns joined by two blanks.
  for (const auto& [c0, c1] : filas) anade(c0 + "  " + c1);
  for (std::size_t i = 0; i < r.lineas.size(); ++i)
    if (r.lineas[i].rfind("***", 0) == 0) r.negritas.push_back(static_cast<int>(i) + 1);
  return r;
}

}  // namespace basica
