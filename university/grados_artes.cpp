/*
 * Turns the lines of one higher artistic study's text file into the lines the window shows and
 * prints. Lines are numbered from 1, and marker lines beginning with "f1" and "f2" divide a file
 * into an introduction, specialities and places; MarcaArte finds the first line with each marker,
 * or 0. In the plastic arts file, f1 is followed by a fixed number of speciality names, then
 * schools, each on a line numbered by region with its detail on the line below. EscuelasPlasticas
 * parses these, and the region, speciality and printed listings are built from its result. Fields
 * are read at fixed 1-based columns.
 */
#include "university/grados_artes.h"

#include <algorithm>
#include <cctype>

#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"

using namespace enlace;
using platform::Copy;
using platform::Columns;

namespace grados {

namespace {

// In the drama file these specialities are named on lines f2+2 to f2+9.
constexpr int kEspecialidadesDrama = 8;

int Lineas(const LineasArte& l) { return static_cast<int>(l.size()); }
// Line i (1-based); empty outside the file.
std::string Linea(const LineasArte& l, int i) {
  return (i >= 1 && i <= Lineas(l)) ? l[static_cast<std::size_t>(i - 1)] : std::string();
}

// Two columns that read as a whole number (" 5" and "05" do; "5 " and "  " do not).
bool Numero(const std::string& campo, int& valor) {
  // CampoEntero must accept the field and the value must not be negative.
  return campo.size() == 2 && CampoEntero(campo, valor) && valor >= 0;
}

// Cuts to n bytes, 60 unless given; a shorter string is returned unchanged.
std::string Cortada(std::string s, std::size_t n = 60) {
  if (s.size() > n) s.resize(n);
  return s;
}

std::vector<std::string> NombresPlasticas(const LineasArte& l) {
  std::vector<std::string> nombres;
  const int f1 = MarcaArte(l, "f1");
  if (f1 == 0) return nombres;
  for (int i = f1 + 1; i <= std::min(f1 + kEspecialidadesPlasticas, Lineas(l)); ++i)
    nombres.push_back(TrimRightSpaces(Copy(Linea(l, i), 3, 58)));
  return nombres;
}

// An index with no name gives an empty string, so a bad speciality number prints as an empty line.
std::string Especialidad(const std::vector<std::string>& nombres, int n) {
  return (n >= 0 && n < static_cast<int>(nombres.size())) ? nombres[static_cast<std::size_t>(n)] : std::string();
}

std::string LineaEscuela(const EscuelaArte& e, const char* sangria) {
  return sangria + TrimRightSpaces(e.nombre) + "  -  Tel. " + e.telefono;
}

}  // namespace

const char* FicheroArte(Arte arte) {
  switch (arte) {
    case Arte::Plasticas: return "artesplas";
    case Arte::Musica: return "musica";
    case Arte::Danza: return "danza";
    case Arte::Dramatico: return "dramatico";
  }
  // Reached only by a value outside the four enumerators, which gives an empty file name.
  return "";
}

// The UI text index is 529 plus the enumerator's value, so those UI texts follow the enum's order.
int TituloArte(Arte arte) { return 529 + static_cast<int>(arte); }

int MarcaArte(const LineasArte& l, const char* marca) {
  for (int i = 1; i <= Lineas(l); ++i)
    if (Linea(l, i).rfind(marca, 0) == 0) return i;
  return 0;
}

std::vector<std::string> IntroduccionArte(const LineasArte& l) {
  const int f1 = MarcaArte(l, "f1");
  const int fin = f1 == 0 ? Lineas(l) : f1 - 1;
  return {l.begin(), l.begin() + fin};
}

std::vector<std::string> EspecialidadesArte(Arte arte, const LineasArte& l) {
  if (arte == Arte::Plasticas) return NombresPlasticas(l);
  std::vector<std::string> r;
  const int f1 = MarcaArte(l, "f1");
  if (f1 == 0) return r;
  const int f2 = MarcaArte(l, "f2");
  const int fin = f2 > f1 ? f2 - 1 : Lineas(l);
  for (int i = f1 + 1; i <= fin; ++i) r.push_back(Linea(l, i));
  return r;
}

std::string NombreRegion(int region) {
  // Outside 1..kMaxLista the name is empty; otherwise it is the region's entry from column 3.
  if (region < 1 || region > kMaxLista) return std::string();
  return TrimRightSpaces(Copy(ComunidadesNames[region].str(), 3, 60));
}

std::vector<std::string> LugaresArte(Arte arte, const LineasArte& l) {
  std::vector<std::string> r;
  const int f2 = MarcaArte(l, "f2");
  if (f2 == 0 || arte == Arte::Plasticas) return r;
  switch (arte) {
    case Arte::Musica:
      for (int i = f2 + 1; i <= Lineas(l); ++i) {
        const std::string s = Linea(l, i);
        int region = 0;
        // A line whose first two columns read as a region from 1 to kRegiones adds a "- " heading;
        // the same line may also hold a place.
        if (Numero(Copy(s, 1, 2), region) && region >= 1 && region <= kRegiones)
          r.push_back("- " + NombreRegion(region));
        const std::size_t p = s.find("http");
        // A place needs "http" at index 3 or later. With "http" at index 20, Copy takes 18
        // characters from column 3, columns 3 to 20, the name just before the address; the address
        // line keeps at most 60 characters from "http".
        if (p != std::string::npos && p >= 3) {
          r.push_back("  " + TrimRightSpaces(Copy(s, 3, static_cast<int>(p) - 2)));
          r.push_back(TrimRightSpaces(s.substr(p, 60)));
        }
      }
      break;
    case Arte::Danza:
      for (int i = f2 + 1; i <= Lineas(l); ++i) r.push_back(Linea(l, i));
      break;
    case Arte::Dramatico: {
      std::vector<std::string> nombres;
      // Names start from column 2, for 59 characters.
      for (int i = f2 + 2; i <= std::min(f2 + 1 + kEspecialidadesDrama, Lineas(l)); ++i)
        nombres.push_back(TrimRightSpaces(Copy(Linea(l, i), 2, 59)));
      for (int i = f2 + 8; i <= Lineas(l); ++i) {
        const std::string s = Linea(l, i);
        // A school line gives its name columns followed by speciality 0's name, one indented name
        // for each digit from column 41 to 47 until a non-digit, and its phone columns; digits 8
        // and 9 add nothing.
        if (s.rfind('-', 0) == 0) {
          r.push_back(Columns(s, 1, 25) + Especialidad(nombres, 0));
          for (int c = 41; c <= 47 && c <= static_cast<int>(s.size()); ++c) {
            const unsigned char ch = static_cast<unsigned char>(s[static_cast<std::size_t>(c - 1)]);
            if (!std::isdigit(ch)) break;
            const int d = ch - '0';
            if (d < kEspecialidadesDrama) r.push_back("   " + Especialidad(nombres, d));
          }
          r.push_back("Tel. " + Columns(s, 26, 34));
        } else if (s.rfind("http", 0) == 0) {
          r.push_back(s);
          r.push_back("");
        }
      }
      break;
    }
    case Arte::Plasticas: break;
  }
  return r;
}

std::vector<EscuelaArte> EscuelasPlasticas(const LineasArte& l) {
  std::vector<EscuelaArte> escuelas;
  const int f1 = MarcaArte(l, "f1");
  if (f1 == 0) return escuelas;
  // The last line of the file is only ever the line under a school.
  for (int i = f1 + 1 + kEspecialidadesPlasticas; i < Lineas(l); ++i) {
    const std::string s = Linea(l, i);
    EscuelaArte e;
    // Lines whose first two columns are not a number are skipped.
    if (!Numero(Copy(s, 1, 2), e.region)) continue;
    e.nombre = Columns(s, 3, 24);
    e.telefono = Columns(s, 25, 33);
    // Up to five two-column speciality numbers, in columns 35, 37, 39, 41 and 43; each is kept
    // only when it is below kEspecialidadesPlasticas.
    for (int c = 35; c <= 43; c += 2) {
      int n = 0;
      if (Numero(Copy(s, c, 2), n) && n < kEspecialidadesPlasticas) e.especialidades.push_back(n);
    }
    e.debajo = TrimRightSpaces(Linea(l, i + 1));
    escuelas.push_back(std::move(e));
  }
  return escuelas;
}

std::vector<std::string> EscuelasDeRegion(const LineasArte& l, int region) {
  const std::vector<std::string> nombres = NombresPlasticas(l);
  std::vector<std::string> r;
  for (const EscuelaArte& e : EscuelasPlasticas(l)) {
    if (e.region != region) continue;
    r.push_back(LineaEscuela(e, "-  "));
    for (int n : e.especialidades) r.push_back(Especialidad(nombres, n));
    r.push_back("     " + e.debajo);
    r.push_back("");
  }
  return r;
}

std::vector<std::string> EscuelasDeEspecialidad(const LineasArte& l, int especialidad) {
  std::vector<std::string> r;
  int anterior = -1;
  for (const EscuelaArte& e : EscuelasPlasticas(l)) {
    for (int n : e.especialidades) {
      if (n != especialidad) continue;
      // A region heading is written only when the region differs from the last matching school's,
      // so adjacent schools of one region share a heading; a school listing the speciality twice
      // appears twice.
      if (e.region != anterior) r.push_back("- " + NombreRegion(e.region));
      anterior = e.region;
      r.push_back(LineaEscuela(e, "   "));
      r.push_back("     " + e.debajo);
      r.push_back("");
    }
  }
  return r;
}

ListadoArte ListadoDeArte(Arte arte, const LineasArte& l) {
  ListadoArte listado;
  std::vector<std::string>& r = listado.lineas;
  // Every listing opens with the study's title and an empty line.
  r = {UI[TituloArte(arte)].str(), ""};
  const int f1 = MarcaArte(l, "f1");
  const int f2 = MarcaArte(l, "f2");
  switch (arte) {
    case Arte::Musica:
    case Arte::Danza:
      for (int i = 1; i <= Lineas(l); ++i) {
        // The marker lines themselves are not printed.
        if (i == f1 || i == f2) continue;
        const std::string s = Linea(l, i);
        // The places of music print without their region numbers; a line
        // with text in those columns (a heading) prints whole.
        const std::string numero = Copy(s, 1, 2);
        // After f2 in the music file, a line whose first two columns are only spaces and digits,
        // such as "07Conservatory", prints from column 3.
        const bool sinNumero = arte == Arte::Musica && f2 > 0 && i > f2 &&
                               std::all_of(numero.begin(), numero.end(), [](char c) {
                                 return c == ' ' || std::isdigit(static_cast<unsigned char>(c));
                               });
        r.push_back(TrimRightSpaces(sinNumero ? Copy(s, 3, 60) : s));
      }
      break;
    case Arte::Plasticas: {
      for (const std::string& s : IntroduccionArte(l)) r.push_back(TrimRightSpaces(s));
      if (f1 == 0) break;
      const std::vector<std::string> nombres = NombresPlasticas(l);
      int anterior = -1;
      for (const EscuelaArte& e : EscuelasPlasticas(l)) {
        // Every line of the plastic arts schools is cut to 60 characters.
        if (e.region != anterior) r.push_back(Cortada("- " + NombreRegion(e.region)));
        anterior = e.region;
        r.push_back(Cortada(LineaEscuela(e, "  ")));
        for (int n : e.especialidades) r.push_back(Cortada(Especialidad(nombres, n)));
        r.push_back(Cortada("     " + e.debajo));
      }
      break;
    }
    case Arte::Dramatico: {
      // Drama prints everything before f2 except the f1 line, then its places formatted by
      // LugaresArte.
      const int fin = f2 == 0 ? Lineas(l) : f2 - 1;
      for (int i = 1; i <= fin; ++i)
        if (i != f1) r.push_back(TrimRightSpaces(Linea(l, i)));
      if (f2 > 0)
        for (const std::string& s : LugaresArte(arte, l)) r.push_back(TrimRightSpaces(s));
      break;
    }
  }
  // Index 0, the title, is never bold; the indices recorded are positions in lineas.
  for (std::size_t i = 1; i < r.size(); ++i)
    if (r[i].rfind('-', 0) == 0) listado.negritas.push_back(static_cast<int>(i));
  return listado;
}

std::string DireccionWeb(std::string_view linea) {
  const std::string t = platform::Trim(linea);
  std::size_t host = 0;
  if (t.rfind("http://", 0) == 0)
    host = 7;
  else if (t.rfind("https://", 0) == 0)
    host = 8;
  else
    return {};
  // A host of letters, digits, dots and hyphens, then an optional port and path.
  std::size_t i = host;
  while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '.' || t[i] == '-')) ++i;
  // The host must not be empty and must not start with a dot or a hyphen.
  if (i == host || t[host] == '.' || t[host] == '-') return {};
  // The host must end the line or be followed by a slash, colon, question mark or hash; anything
  // else, such as "@", rejects the line.
  if (i < t.size() && t[i] != '/' && t[i] != ':' && t[i] != '?' && t[i] != '#') return {};
  // After the host, spaces, control characters, non-ASCII bytes and the listed characters each
  // reject the line, so one of them anywhere gives an empty result.
  for (; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c <= ' ' || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' ||
        c == '}' || c == '|' || c == '^')
      return {};
  }
  return t;
}

}  // namespace grados
