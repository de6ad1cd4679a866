/*
 * Builds a degree's pages and its printed listing. BloqueGrado cuts a degree's block out of
 * "grados.txt", using the language folder's copy when there is one. ParrafosPagina sorts each line
 * into text, heading or bullet, and BuscaPalabra finds whole words to highlight. LineasRequisitos
 * writes the access page from the tables and the UI texts. ConstruyeListadoGrado fills ListaLineas
 * through the shared ListaCount, then copies it with the page into ImpBuffer and marks bold lines
 * in ImpNegritas.
 */
#include "core/services/grado_paginas.h"

#include <algorithm>
#include <array>

#include "core/data/lectura.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/grado_unis.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/text.h"

using namespace enlace;

namespace grados {

namespace {

// A code with no block gets this many lines of two blanks.
constexpr int kLineasBloqueVacio = 101;
constexpr char kVineta = '\x95';  // the round bullet of the code page

// The headings of a degree page in the four languages.
const std::array<const char*, 10> kTitulosPagina = {
    "Salidas Profesionales", "Qu\xE9 estudiar\xE9",  "Plan de Estudios", "Perfil del Alumno",
    "Perfil",                "Sortides professionals", "Asignaturas",      "Sa\xED" "das profesionais",
    "Pla d'estudis",         "Perfil"};

bool GradoValido(int grado) { return grado >= 1 && grado <= std::min(GradosCount, kMaxGrados); }

// Only a..z are folded: accented letters must match as written.
std::string MayusculasAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// Decides whether a neighbouring byte continues a word. It accepts ASCII letters and digits plus
// the code page's letter bytes, so a match inside a longer word is rejected.
bool EsLetra(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c >= 0xC0 && c != 0xD7 && c != 0xF7) return true;
  switch (c) {
    case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
      return true;
    default:
      return false;
  }
}

// ListaLineas line i; lines past the table are dropped rather than written.
void Pon(int i, std::string_view texto) {
  if (i >= 1 && i <= kMaxLista) ListaLineas[i] = texto;
}

std::string Vineta(std::string_view texto) { return std::string(1, kVineta) + "  " + std::string(texto); }

std::string Materia(int m) { return (m >= 1 && m <= kMaxMaterias) ? MateriasNames[m].str() : std::string(); }

// The subjects each branch advises besides the degree's own.
std::vector<int> MateriasDeRama(int rama) {
  switch (rama) {
    case 2: return {3, 21, 11, 19};
    case 3: return {9, 20, 12, 18};
    case 4: return {19, 21, 11, 7, 9};
    case 5: return {3, 21, 19, 11};
    default: return {};
  }
}

}  // namespace

// ------------------------------------------------------- "grados.txt"

std::string ClaveGrado(int codigo) { return "<<" + platform::FormatInt(codigo, 3); }

std::string RutaGradosTxt() {
  const std::string idioma = DataDir + LangSuffix + "grados.txt";
  return platform::FileExists(idioma) ? idioma : DataDir + "grados.txt";
}

std::vector<std::string> LeeGradosTxt() { return enlace::LeerLineasDatos(RutaGradosTxt()); }

std::vector<std::string> BloqueGrado(const std::vector<std::string>& lineas, int codigo) {
  const std::string clave = ClaveGrado(codigo);
  const std::size_t n = lineas.size();
  std::size_t k = 0;
  while (k < n && lineas[k].find(clave) == std::string::npos) ++k;
  if (k == n) return std::vector<std::string>(kLineasBloqueVacio, "  ");
  // The closing line is looked for from the third line after the key on; the
  // last block of the file ends with the file.
  std::size_t fin = k + 3;
  while (fin < n && lineas[fin].find("<<") == std::string::npos) ++fin;
  fin = std::min(fin, n);
  std::vector<std::string> bloque;
  for (std::size_t i = k + 2; i < fin; ++i)
    if (lineas[i].rfind("<<", 0) != 0) bloque.push_back(lineas[i]);
  return bloque;
}

TipoLinea ClasificaLinea(std::string_view linea) {
  // The marker is tested before trimming, so only a "*" in the first column makes a bullet.
  // Headings match after trimming, with only a..z folded.
  if (!linea.empty() && linea[0] == '*') return TipoLinea::Vineta;
  const std::string t = MayusculasAscii(platform::Trim(linea));
  for (const char* titulo : kTitulosPagina)
    if (t == MayusculasAscii(titulo)) return TipoLinea::Titulo;
  return TipoLinea::Texto;
}

std::vector<ParrafoPagina> ParrafosPagina(const std::vector<std::string>& bloque) {
  std::vector<ParrafoPagina> parrafos;
  for (std::size_t i = 0; i < bloque.size(); ++i) {
    if (i == 0) {
      // The first line is always plain text and the only one whose third field is true.
      parrafos.push_back({bloque[0], TipoLinea::Texto, true});
      continue;
    }
    const TipoLinea tipo = ClasificaLinea(bloque[i]);
    // Bullet lines are copied from position 3 to the end.
    parrafos.push_back({tipo == TipoLinea::Vineta ? platform::Copy(bloque[i], 3, 1 << 20) : bloque[i], tipo, false});
  }
  return parrafos;
}

std::vector<ParrafoPagina> ParrafosGrado(int grado) {
  if (!GradoValido(grado)) return {};
  // Field 10 is the code that names the block, and the file is read again on every call.
  return ParrafosPagina(BloqueGrado(LeeGradosTxt(), GradosData[grado][10]));
}

std::vector<std::string> LineasPagina(const std::vector<ParrafoPagina>& parrafos) {
  std::vector<std::string> lineas;
  for (const ParrafoPagina& p : parrafos) lineas.push_back(p.texto);
  return lineas;
}

std::vector<std::string> PalabrasResaltadas() { return {"profesiones", "ocupaci\xF3n", "trabajar"}; }

std::vector<std::pair<std::size_t, std::size_t>> BuscaPalabra(std::string_view texto, std::string_view palabra) {
  std::vector<std::pair<std::size_t, std::size_t>> encontradas;
  // An empty word would be found at every position without advancing.
  if (palabra.empty()) return encontradas;
  const std::string t = platform::cp1252::UpperCase(texto);
  const std::string p = platform::cp1252::UpperCase(palabra);
  std::size_t desde = 0;
  while (true) {
    const std::size_t i = t.find(p, desde);
    if (i == std::string::npos) break;
    const std::size_t fin = i + p.size();
    const bool antes = i == 0 || !EsLetra(static_cast<unsigned char>(t[i - 1]));
    const bool despues = fin >= t.size() || !EsLetra(static_cast<unsigned char>(t[fin]));
    // Positions refer to the upper-cased text. A hit resumes the search past its end, and a
    // rejected match one byte on. For example, "trabajar" in "TRABAJARON TRABAJAR" rejects
    // position 0, which is followed by O, and returns (11, 8).
    if (antes && despues) {
      encontradas.emplace_back(i, p.size());
      desde = fin;
    } else {
      desde = i + 1;
    }
  }
  return encontradas;
}

// ------------------------------------------- access-requirements page

std::vector<std::string> LineasRequisitos(int grado, bool catalogo) {
  std::vector<std::string> lineas;
  if (!GradoValido(grado)) return lineas;
  // Each line is cut to 60 characters as it is added.
  auto linea = [&lineas](std::string_view texto) { lineas.push_back(Str60(texto).str()); };

  linea("-     " + UI[277].str());
  linea("");
  linea(UI[674].str());
  const ValoracionNotas v = ValoraNotasCorte(grado);
  if (v.medias) linea(UI[720].str());
  // The mean is divided by 10 because the cut-off marks are kept in tenths.
  if (v.altas) linea(UI[721].str() + " " + platform::FormatFixed(v.media / 10.0, 3, 1));
  if (v.medias && v.algunasAltas) linea(UI[722].str());
  linea("");
  linea(UI[723].str());
  linea(UI[724].str());
  const int rama = RamaGrado[grado];
  linea(rama >= 1 && rama <= 5 ? RamasNames[rama].str() : std::string());
  linea("");
  linea("-  " + UI[725].str());
  linea(UI[726].str());

  std::array<bool, kMaxMaterias + 1> listada{};
  for (int f = 11; f <= 14; ++f) {
    const int m = GradosData[grado][f];
    // Code 50 ends the list with UI text 55, and fields of 0 or less are skipped. listada
    // remembers the subjects shown so the branch advice below does not repeat them.
    if (m == 50) {
      linea("    " + UI[55].str());
      break;
    }
    if (m <= 0) continue;
    linea(Vineta(Materia(m)));
    if (m <= kMaxMaterias) listada[m] = true;
  }
  linea("");
  // Branch 1 gives one fixed advice text, and branches 2..5 list their advised subjects not shown
  // yet. Any other branch adds neither.
  if (rama == 1) {
    linea(UI[727].str());
    linea(Vineta(UI[728].str()));
  } else if (rama >= 2 && rama <= 5) {
    linea(UI[727].str());
    for (int m : MateriasDeRama(rama))
      if (!listada[m]) linea(Vineta(Materia(m)));
  }
  linea("");
  linea(UI[730].str());
  // The catalogue page stops here, and the full page adds texts 731, 732, 717 and 711..715.
  if (catalogo) return lineas;
  linea(UI[731].str());
  linea(UI[732].str());
  linea("");
  linea("- " + UI[717].str());
  for (int t = 711; t <= 715; ++t) linea(UI[t].str());
  return lineas;
}

// ------------------------------------------------------------ listing

std::string TituloListado(int grado) {
  if (grado < 0 || grado > kMaxLista) return {};
  const std::string nombre = GradosNames[grado].str();
  const std::string recortado = platform::Trim(nombre);
  // A trimmed name of 50 or more characters is returned untrimmed and without the UI 522 prefix.
  if (recortado.size() >= 50) return nombre;
  return UI[522].str() + ": " + recortado;
}

namespace {

// The universities list from line 1, its "Not." line bold (entry 1).
void ListaUnisImpresion(int grado) {
  ++ListaCount;
  Pon(ListaCount, "");
  // The bold line is the one after the blank. The list builder's result replaces the count.
  ImpNegritas[1] = ListaCount + 1;
  ListaCount = ConstruyeListaUnis(grado);
}

// An empty line, then the requirements page, its heading bold (entry 3).
void RequisitosImpresion(int grado) {
  ++ListaCount;
  Pon(ListaCount, "");
  // Entry 3 points at the first requirements line, just after the blank.
  ImpNegritas[3] = ListaCount + 1;
  for (const std::string& l : LineasRequisitos(grado, false)) Pon(++ListaCount, l);
}

// ImpBuffer from ListaLineas[0..ListaCount], the degree page's heading and
// its lines.
void ConstruyeImpBuffer(const std::vector<std::string>& pagina) {
  // Only lines both tables hold are copied, at most 1100. Lines past 1500 are dropped below, and
  // ListaCount ends as the buffer's line count, which can exceed kMaxLista.
  int n = std::clamp(ListaCount, 0, std::min(kMaxLista, kMaxImp));
  PonTituloImp(ImpBuffer, ListaLineas[0].str());
  for (int i = 1; i <= n; ++i) ImpBuffer[i] = ListaLineas[i].str();
  auto linea = [&n](std::string_view texto) {
    if (n < kMaxImp) ImpBuffer[++n] = texto;
  };
  linea(std::string(13, ' ') + UI[278].str());
  for (const std::string& l : pagina) linea(l);
  ListaCount = n;
  ImpNegritas[2] = 0;
  ImpNegritas[4] = 0;
  ImpNegritas[0] = 4;
}

}  // namespace

void ConstruyeListadoGrado(int grado, const std::vector<std::string>& pagina) {
  // Each step appends after ListaCount, so the count is reset first and the steps must run in this
  // order.
  ListaCount = 0;
  ListaLineas[0] = TituloListado(grado);
  ListaUnisImpresion(grado);
  RequisitosImpresion(grado);
  ConstruyeImpBuffer(pagina);
}

void ListadoGrado(int grado) { ConstruyeListadoGrado(grado, LineasPagina(ParrafosGrado(grado))); }

}  // namespace grados
