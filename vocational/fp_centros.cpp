/*
 * Ties each FP level (Superior, Medio, Basica) to the shared title lists, counts and per-group
 * offer tables, and builds from them the rows of the title and place listings and their print
 * buffers. Centre group codes '1'..'4' select the tables; every count is clamped to the list size,
 * and a group outside '1'..'4' yields no table and a count of 0. Title numbers outside a level's
 * list are skipped and reported, and each data file is reported at most once per run.
 * DerivaCodigosGrupo4 and DerivaCodigosGrupo2 must run on loaded centre lists before a comarca or
 * Madrid zone search, since CentrosLugar matches those codes; ResetFP clears them together with
 * the report record.
 */
#include "vocational/fp_centros.h"

#include <algorithm>
#include <set>

#include "core/data/cadenas.h"
#include "core/data/mensajes.h"
#include "core/data/textos.h"
#include "platform/codec.h"
#include "platform/reset.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace fp {

using namespace enlace;

// Entry i holds the two-character area code of group 4's line i; it is empty where no code was
// derived.
std::array<std::string, kMaxLista + 1> CodigoAreaCentros4;
std::array<std::string, kMaxLista + 1> CodigoAreaCentros2;

namespace {

// The files already reported in this run.
std::set<std::string>& Reportados() {
  // Keyed by path alone, so the first error of a file hides every later one, whatever its line or
  // detail.
  static std::set<std::string> s;
  return s;
}

// Registering during static initialisation makes ResetFP run with the Sections reset layer; the
// stored flag itself is never read.
const bool kRegistrado = platform::RegisterReset(platform::ResetLayer::Sections, &ResetFP);

// '1'..'4' become 0..3; any other character gives -1, which each lookup below turns into nullptr
// or a count of 0.
int IndiceGrupo(char grupo) { return (grupo >= '1' && grupo <= '4') ? grupo - '1' : -1; }

// The line of the offer file that holds centre `centro` of the group.
int LineaOferta(char grupo, int centro) {
  int linea = centro;
  for (char g = '1'; g < grupo; ++g) linea += std::clamp(CuentaCentros(g), 0, kMaxLista);
  return linea;
}

std::string Linea(const Lista60& centros, int i) { return centros[i].str(); }

}  // namespace

// ------------------------------------------------------------ levels

std::string FicheroOfertas(Nivel nivel) {
  switch (nivel) {
    case Nivel::Superior: return DataDir + "datluggsphp";
    case Nivel::Medio: return DataDir + "datluggmphp";
    case Nivel::Basica: return DataDir + "datlugbasphp";
  }
  return std::string();
}

const DatosNivel& Datos(Nivel nivel) {
  static const DatosNivel kSuperior{Nivel::Superior, "***", true, false, false, true, true, false};
  static const DatosNivel kMedio{Nivel::Medio, "  ***", true, false, false, true, true, false};
  static const DatosNivel kBasica{Nivel::Basica, "  ***", false, true, true, false, false, true};
  switch (nivel) {
    case Nivel::Superior: return kSuperior;
    case Nivel::Medio: return kMedio;
    case Nivel::Basica: return kBasica;
  }
  return kSuperior;
}

const Lista60& Titulos(Nivel nivel) {
  switch (nivel) {
    case Nivel::Superior: return TitulosFPGS;
    case Nivel::Medio: return TitulosFPGM;
    case Nivel::Basica: return TitulosFPBas;
  }
  return TitulosFPGS;
}

int CuentaTitulos(Nivel nivel) {
  int n = 0;
  switch (nivel) {
    case Nivel::Superior: n = TitulosFPGSCount; break;
    case Nivel::Medio: n = TitulosFPGMCount; break;
    case Nivel::Basica: n = TitulosFPBasCount; break;
  }
  // Clamping keeps loops over 1..count inside the arrays even when a stored count is negative or
  // too large.
  return std::clamp(n, 0, kMaxLista);
}

const TablaOferta* Ofertas(Nivel nivel, char grupo) {
  // Indexed by IndiceGrupo, so the order of the entries must stay group 1 to 4.
  static const TablaOferta* const kGS[4] = {&OfertaGS1, &OfertaGS2, &OfertaGS3, &OfertaGS4};
  static const TablaOferta* const kGM[4] = {&OfertaGM1, &OfertaGM2, &OfertaGM3, &OfertaGM4};
  static const TablaOferta* const kBas[4] = {&OfertaBas1, &OfertaBas2, &OfertaBas3, &OfertaBas4};
  const int g = IndiceGrupo(grupo);
  if (g < 0) return nullptr;
  switch (nivel) {
    case Nivel::Superior: return kGS[g];
    case Nivel::Medio: return kGM[g];
    case Nivel::Basica: return kBas[g];
  }
  return nullptr;
}

const Lista60* Centros(char grupo) {
  static const Lista60* const k[4] = {&CentrosFP1, &CentrosFP2, &CentrosFP3, &CentrosFP4};
  const int g = IndiceGrupo(grupo);
  return g < 0 ? nullptr : k[g];
}

int CuentaCentros(char grupo) {
  const int* const k[4] = {&CentrosFPCount1, &CentrosFPCount2, &CentrosFPCount3, &CentrosFPCount4};
  const int g = IndiceGrupo(grupo);
  // Reads the live count through the pointer, so a list reloaded later is seen by the next call.
  return g < 0 ? 0 : std::clamp(*k[g], 0, kMaxLista);
}

const Lista60* TablasCentros::Centros(char grupo) const {
  const int g = IndiceGrupo(grupo);
  return g < 0 ? nullptr : tablas[g];
}

int TablasCentros::Cuenta(char grupo) const {
  const int g = IndiceGrupo(grupo);
  // A slot left without a table counts as 0, so callers' loops over it run no times.
  return g < 0 || !tablas[g] ? 0 : std::clamp(cuentas[g], 0, kMaxLista);
}

// Returns a modified copy and leaves this object unchanged. Only the address of tabla is kept, so
// tabla must outlive the result; an invalid group returns an unchanged copy.
TablasCentros TablasCentros::Con(char grupo, const Lista60& tabla, int cuenta) const {
  TablasCentros t = *this;
  const int g = IndiceGrupo(grupo);
  if (g >= 0) {
    t.tablas[g] = &tabla;
    t.cuentas[g] = std::clamp(cuenta, 0, kMaxLista);
  }
  return t;
}

// A snapshot of the shared tables: the pointers stay current, but the counts are those at the time
// of the call.
TablasCentros TablasCompartidas() {
  TablasCentros t;
  for (char g = '1'; g <= '4'; ++g) {
    t.tablas[g - '1'] = Centros(g);
    t.cuentas[g - '1'] = CuentaCentros(g);
  }
  return t;
}

// Slot 0 of an offer holds how many title numbers follow in slots 1..n.
int NumTitulos(const OfertaCentro& oferta) { return std::clamp(oferta[0], 0, kMaxTitulosOferta); }

std::vector<int> TitulosValidos(Nivel nivel, char grupo, int centro) {
  std::vector<int> v;
  const TablaOferta* ofertas = Ofertas(nivel, grupo);
  // A missing level table, or a centre outside 1..kMaxLista, gives an empty list and no report.
  if (!ofertas || centro < 1 || centro > kMaxLista) return v;
  const OfertaCentro& o = (*ofertas)[centro];
  const int cuenta = CuentaTitulos(nivel);
  for (int k = 1; k <= NumTitulos(o); ++k) {
    const int t = o[k];
    if (t >= 1 && t <= cuenta) {
      v.push_back(t);
    } else {
      // The bad number is left out of the result. Because reports are keyed by file, only the
      // first bad entry in an offer file is ever logged.
      ReportaUnaVez(FicheroOfertas(nivel), LineaOferta(grupo, centro),
                    "titulo " + std::to_string(t) + " fuera de la lista");
    }
  }
  return v;
}

// ------------------------------------------------------------ area codes

namespace {

// From line `desde` to line `hasta`, each code is column 1 + column 45 and
// column 45 becomes a blank; every other line has no code.
void DerivaCodigos(Lista60& centros, std::array<std::string, kMaxLista + 1>& codigos, int desde, int hasta) {
  // Clearing everything first means lines outside desde..hasta, and codes from an earlier run, are
  // left with no code.
  for (int i = 0; i <= kMaxLista; ++i) codigos[i].clear();
  // The caller passes 0 when no starting line exists, which leaves every code empty.
  if (desde < 1) return;
  for (int i = desde; i <= hasta; ++i) {
    std::string linea = centros[i].str();
    // A short line is padded so column 45 exists; the padding is written back into the centre list
    // along with the blank.
    if (linea.size() < 45) linea.resize(45, ' ');
    // A line starting with '5' that has '3' in column 45 gets the code "53". The blank written
    // next keeps the code out of columns 2..45, which the listings display.
    codigos[i] = std::string(1, linea[0]) + linea[44];
    linea[44] = ' ';
    centros[i] = linea;
  }
}

void CambiaProvincia(Lista60& centros, int count, char de, char a) {
  for (int i = 1; i <= count; ++i) {
    // Only column 1, the province letter, changes; the rest of the line stays as it was.
    if (centros[i].At(1) != de) continue;
    std::string linea = centros[i].str();
    linea[0] = a;
    centros[i] = linea;
  }
}

int PrimeraLinea(const Lista60& centros, int count, char c) {
  for (int i = 1; i <= count; ++i)
    if (centros[i].At(1) == c) return i;
  // Returns 0 when no line starts with c, which DerivaCodigos reads as "no codes".
  return 0;
}

}  // namespace

void DerivaCodigosGrupo4() {
  const int n = CuentaCentros('4');
  // Province 'A' lines are relabelled '5' first, so the code range runs from the first '5' line to
  // the last counted centre.
  CambiaProvincia(CentrosFP4, n, 'A', '5');
  DerivaCodigos(CentrosFP4, CodigoAreaCentros4, PrimeraLinea(CentrosFP4, n, '5'), n);
}

void DerivaCodigosGrupo2() {
  const int n = CuentaCentros('2');
  // 'H' lines become '8'. The code range then runs from the first '8' line up to, but not
  // including, the first 'D' line.
  CambiaProvincia(CentrosFP2, n, 'H', '8');
  const int primera8 = PrimeraLinea(CentrosFP2, n, '8');
  const int primeraD = PrimeraLinea(CentrosFP2, n, 'D');
  // Without a "D" line there is no end to the Madrid lines: no codes.
  if (primera8 < 1 || primeraD < 1) {
    DerivaCodigos(CentrosFP2, CodigoAreaCentros2, 0, 0);
    return;
  }
  // If the first 'D' line comes before the first '8' line, the range is empty and every code stays
  // cleared.
  DerivaCodigos(CentrosFP2, CodigoAreaCentros2, primera8, primeraD - 1);
}

// ------------------------------------------------------------ regions

char RegionElegida::grupo() const {
  // The first character of a ProvinciaCodigos entry is the centre group and the second is the
  // province letter, which is compared with column 1 of the centre lines.
  if (provinciaPrimera < 1 || provinciaPrimera > kProvincias) return ' ';
  return ProvinciaCodigos[provinciaPrimera].At(1);
}

char RegionElegida::provincia(int p) const {
  // p counts from 1 within the region, so p = 1 is the region's first province.
  const int i = provinciaPrimera + p - 1;
  if (i < 1 || i > kProvincias) return ' ';
  return ProvinciaCodigos[i].At(2);
}

namespace {

int NumeroRegion(int linea) {
  if (linea < 1 || linea > kMaxLista) return 0;
  return platform::StrToIntDef(platform::Trim(platform::Columns(ComunidadesNames[linea].str(), 1, 2)), 0);
}

}  // namespace

RegionElegida LeeRegion(int comunidad) {
  RegionElegida r;
  if (comunidad < 1 || comunidad > kRegiones) return r;
  r.comunidad = comunidad;
  r.provinciaPrimera = NumeroRegion(comunidad);
  const int n = std::min(ComunidadesCount, kMaxLista);
  // Province lines follow the kRegiones region lines; each one whose number matches the region
  // adds its name, in a short form and a list form.
  for (int i = kRegiones + 1; i <= n; ++i) {
    if (NumeroRegion(i) != comunidad) continue;
    const std::string linea = ComunidadesNames[i].str();
    r.provincias.push_back(platform::Copy(linea, 3, 35));
    r.provinciasLista.push_back(platform::Copy(linea, 3, 55));
  }
  // A region with no province lines of its own is listed as its own single province.
  if (r.provincias.empty()) {
    const std::string linea = ComunidadesNames[comunidad].str();
    r.provincias.push_back(platform::Copy(linea, 3, 35));
    r.provinciasLista.push_back(platform::Copy(linea, 3, 55));
  }
  return r;
}

bool ProvinciaTieneTitulo(Nivel nivel, int titulo, char grupo, char provincia) {
  const Lista60* centros = Centros(grupo);
  const TablaOferta* ofertas = Ofertas(nivel, grupo);
  if (!centros || !ofertas) return false;
  const int n = CuentaCentros(grupo);
  for (int i = 1; i <= n; ++i) {
    if ((*centros)[i].At(1) != provincia) continue;
    const OfertaCentro& o = (*ofertas)[i];
    for (int k = 1; k <= NumTitulos(o); ++k)
      if (o[k] == titulo) return true;
  }
  return false;
}

std::array<bool, kRegiones + 1> RegionesConTitulo(Nivel nivel, int titulo) {
  std::array<bool, kRegiones + 1> marcadas{};
  for (int r = 1; r <= kRegiones; ++r) {
    const int primera = NumeroRegion(r);
    // A region's provinces run from its first index up to the next region's first. If region 3
    // starts at 5 and region 4 at 8, region 3 covers 5, 6 and 7; the last region covers only one
    // province.
    const int siguiente = r < kRegiones ? NumeroRegion(r + 1) : primera + 1;
    // max(primera, 1) skips a region whose line gave no number.
    for (int p = std::max(primera, 1); p < siguiente && p <= kProvincias; ++p) {
      const Str2& codigo = ProvinciaCodigos[p];
      if (ProvinciaTieneTitulo(nivel, titulo, codigo.At(1), codigo.At(2))) {
        marcadas[r] = true;
        break;
      }
    }
  }
  return marcadas;
}

// ------------------------------------------------------------ title rows

std::vector<FilaCentro> FilasCentrosTitulo(Nivel nivel, int titulo, const RegionElegida& region,
                                           const TablasCentros& tablas) {
  std::vector<FilaCentro> filas;
  const char grupo = region.grupo();
  const Lista60* centros = tablas.Centros(grupo);
  const TablaOferta* ofertas = Ofertas(nivel, grupo);
  if (!centros || !ofertas) return filas;
  const int n = tablas.Cuenta(grupo);
  const int provincias = static_cast<int>(region.provincias.size());
  for (int p = 1; p <= provincias; ++p) {
    const char c = region.provincia(p);
    const std::size_t inicio = filas.size();
    // A province heading is added only when the region has several provinces.
    if (provincias > 1) filas.push_back({"- " + region.provincias[p - 1] + std::string(7, ' '), "", 0});
    bool conCentros = false;
    for (int i = 1; i <= n; ++i) {
      if ((*centros)[i].At(1) != c) continue;
      const OfertaCentro& o = (*ofertas)[i];
      const std::string linea = Linea(*centros, i);
      for (int k = 1; k <= NumTitulos(o); ++k) {
        if (o[k] != titulo) continue;
        // The centre line's columns 2..45 become the name and columns 46..54 the second column;
        // each matching offer entry adds one row.
        filas.push_back({platform::Columns(linea, 2, 45), platform::Columns(linea, 46, 54), 0});
        conCentros = true;
      }
    }
    // A province with centres gets a blank 60-character spacer; otherwise the rows are cut back to
    // inicio, which also drops its heading.
    if (conCentros)
      filas.push_back({std::string(60, ' '), "", 0});
    else
      filas.resize(inicio);
  }
  return filas;
}

std::vector<FilaCentro> FilasMostradasTitulo(Nivel nivel, std::vector<FilaCentro> filas) {
  if (!filas.empty()) return filas;
  // With no rows, the level may beep, and UI text 292 becomes both ListaLineas[1] and the single
  // returned row.
  if (Datos(nivel).pitidoSinCentros) platform::MessageBeep();
  ListaLineas[1] = UI[292].str();
  return {{UI[292].str(), "", 0}};
}

bool BufferImp::Anade(const std::string& linea) {
  // When the buffer is full, the problem is reported once and false is returned with count_
  // unchanged; callers stop on false.
  if (count_ >= kMaxImp) {
    ReportaUnaVez(fichero_, count_ + 1, "el listado no cabe en el buffer de impresion");
    return false;
  }
  // Incrementing before storing keeps the buffer 1-based: the first line lands at index 1.
  ++count_;
  buffer_[count_] = linea;
  return true;
}

void AnadeRegionInforme(Nivel nivel, int comunidad, const std::vector<FilaCentro>& filas, BufferImp& buffer) {
  if (filas.empty() || comunidad < 1 || comunidad > kRegiones) return;
  // The region name is upper-cased with the cp1252 rules and printed under "***  " with the
  // level's closing text, followed by a blank line.
  const std::string nombre = platform::cp1252::UpperCase(platform::Copy(ComunidadesNames[comunidad].str(), 3, 30));
  buffer.Anade("***  " + nombre + Datos(nivel).cierreRegion);
  buffer.Anade("");
  for (const FilaCentro& f : filas)
    if (!buffer.Anade((f.col0 + f.col1).substr(0, 65))) return;
}

// ------------------------------------------------------------ places

bool ClaveLocalidadLarga(Nivel nivel, char grupo, char provincia) {
  // Group and province pairs whose locality key spans columns 2..36 instead of 2..18 (see
  // Localidades); "2H" counts only when the level's claveLarga2H is set.
  static const char* const kCodigos[] = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};
  const std::string codigo{grupo, provincia};
  for (const char* k : kCodigos) {
    if (codigo != k) continue;
    return !(codigo == "2H" && !Datos(nivel).claveLarga2H);
  }
  return false;
}

std::vector<int> CentrosLugar(Nivel nivel, const Lugar& lugar, const TablasCentros& tablas) {
  std::vector<int> v;
  switch (lugar.tipo) {
    case TipoLugar::Comarca: {
      if (lugar.comarca < 1 || lugar.comarca > kMaxComarcas) return v;
      const std::string codigo = ComarcasCodigo[lugar.comarca].str();
      for (int i = 1; i <= CuentaCentros('4'); ++i)
        if (!CodigoAreaCentros4[i].empty() && CodigoAreaCentros4[i] == codigo) v.push_back(i);
      return v;
    }
    case TipoLugar::Zona: {
      if (lugar.zona < 1 || lugar.zona > kZonasMadrid) return v;
      // The zone's first municipality selects the code, which is matched against group 2's derived
      // codes.
      const int primera = ZonasMadrid[lugar.zona][1];
      if (primera < 1 || primera > kMaxMunicipiosMadrid) return v;
      const std::string codigo = ZonasMadridCodigo[primera].str();
      for (int i = 1; i <= CuentaCentros('2'); ++i)
        if (!CodigoAreaCentros2[i].empty() && CodigoAreaCentros2[i] == codigo) v.push_back(i);
      return v;
    }
    case TipoLugar::Provincia: break;
  }
  const Lista60* centros = tablas.Centros(lugar.grupo);
  const TablaOferta* ofertas = Ofertas(nivel, lugar.grupo);
  if (!centros || !ofertas) return v;
  for (int i = 1; i <= tablas.Cuenta(lugar.grupo); ++i) {
    if ((*centros)[i].At(1) != lugar.provincia) continue;
    if (lugar.todosNiveles || NumTitulos((*ofertas)[i]) > 0) v.push_back(i);
  }
  return v;
}

std::vector<Localidad> Localidades(char grupo, const std::vector<int>& centros, bool claveLarga,
                                   const TablasCentros& tablas) {
  std::vector<Localidad> v;
  const Lista60* tabla = tablas.Centros(grupo);
  if (!tabla) return v;
  const int ultima = claveLarga ? 36 : 18;
  for (int i : centros) {
    const std::string clave = platform::Columns((*tabla)[i].str(), 2, ultima);
    // Consecutive centres with the same key merge into one locality that holds the first centre's
    // index; a key that returns after another key starts a new entry.
    if (v.empty() || v.back().clave != clave) v.push_back({clave, i});
  }
  return v;
}

ListadoLugar FilasCentrosLugar(Nivel nivel, char grupo, const std::vector<int>& centros, bool todosNiveles,
                               int primerCentro, const TablasCentros& tablas) {
  ListadoLugar r;
  const Lista60* tabla = tablas.Centros(grupo);
  if (!tabla) return r;
  const DatosNivel& datos = Datos(nivel);
  auto& filas = r.filas;
  for (int i : centros) {
    // Records the row index of primerCentro's header row.
    if (i == primerCentro) r.filaArriba = static_cast<int>(filas.size());
    const std::string linea = (*tabla)[i].str();
    // The leading "-" marks a centre header; LineasImpresionLugar relies on it.
    filas.push_back({"-" + platform::Columns(linea, 2, 45), platform::Columns(linea, 46, 54), 0});
    // ancla is the row count after the header; if nothing is added past it, the header is removed
    // below.
    std::size_t ancla = filas.size();
    // The all-levels listing is built only when it is both requested and allowed for this level.
    // Otherwise only this level's valid titles are listed, tagged with their number where
    // marcaTitulos is set, which is the value TituloDeFila returns.
    if (!todosNiveles || !datos.todosNiveles) {
      for (int t : TitulosValidos(nivel, grupo, i))
        filas.push_back({Titulos(nivel)[t].str(), "", datos.marcaTitulos ? t : 0});
    } else {
      for (int t : TitulosValidos(Nivel::Superior, grupo, i)) filas.push_back({"GS " + TitulosFPGS[t].str(), "", 0});
      if (filas.size() > ancla) {
        ancla = filas.size();
        // A " -----" row follows the GS titles, when there are any, before the GM titles.
        filas.push_back({" -----", "", 0});
      }
      for (int t : TitulosValidos(Nivel::Medio, grupo, i)) filas.push_back({"GM " + TitulosFPGM[t].str(), "", 0});
      if (filas.size() > ancla) {
        ancla = filas.size();
        filas.push_back({" -----", "", 0});
      }
      for (int t : TitulosValidos(Nivel::Basica, grupo, i))
        filas.push_back({UI[263] + " " + TitulosFPBas[t].str(), "", 0});
    }
    if (filas.size() != ancla) {
      // A centre with title rows ends with a spacer: 60 blanks or an empty text, depending on the
      // level.
      filas.push_back({datos.lineaLarga ? std::string(60, ' ') : std::string(), "", 0});
    } else {
      // A centre without any title line leaves no trace.
      filas.pop_back();
    }
  }
  return r;
}

std::vector<LineaImpresa> LineasImpresionLugar(const std::vector<FilaCentro>& filas) {
  std::vector<LineaImpresa> lineas;
  for (const FilaCentro& f : filas) {
    // Centre headers start with "-"; every other row is treated as a title or a spacer.
    const bool centro = !f.col0.empty() && f.col0[0] == '-';
    const std::string texto = TrimRightSpaces(f.col0);
    if (centro || texto.size() <= kAnchoImpresionLugar) {
      // Headers and short rows are cut to the printed column width, and the second column is
      // appended.
      lineas.push_back({f.col0.substr(0, std::min(f.col0.size(), kAnchoImpresionLugar)) + f.col1, centro});
      continue;
    }
    // A title alone on its line keeps the whole print line; a narrower
    // printed column wraps it there, with the line kept together.
    if (f.col1.empty() && texto.size() <= kAnchoLineaImpresa) {
      lineas.push_back({texto, false});
      continue;
    }
    // Under the title, past a "GS " or "GM " in front of it.
    std::vector<std::string> partes = PartePorPalabras(texto, kAnchoImpresionLugar, "   ");
    // Padding the first part makes the second column start at the same place as on unwrapped
    // lines.
    if (!f.col1.empty()) partes.front().resize(kAnchoImpresionLugar, ' ');
    partes.front() += f.col1;
    for (std::string& p : partes) lineas.push_back({std::move(p), false});
  }
  return lineas;
}

int ImprimeListadoLugar(Nivel nivel, const std::string& titulo, const std::vector<FilaCentro>& filas, int& cuenta,
                        bool negritas) {
  PonTituloImp(ImpBuffer, titulo);
  cuenta = 0;
  BufferImp b(ImpBuffer, cuenta, FicheroOfertas(nivel));
  int n = 0;
  for (const LineaImpresa& l : LineasImpresionLugar(filas)) {
    if (!b.Anade(l.texto)) break;
    if (!negritas || !l.centro) continue;
    // ImpNegritas[1..n] hold the buffer line numbers of centre headers to print in bold; any
    // beyond kMaxNegritas are reported once and printed plain.
    if (n < kMaxNegritas)
      ImpNegritas[++n] = b.count();
    else
      ReportaUnaVez(FicheroOfertas(nivel), 0, "mas centros en negrita que la lista");
  }
  // Slot 0 holds the number of bold lines that follow.
  ImpNegritas[0] = n;
  return b.count();
}

int TituloDeFila(const std::vector<FilaCentro>& filas, int fila, bool centrosListados) {
  // Returns 0 while no centre listing is shown or when the row is out of range. Headers, spacers
  // and rows of levels without title marks also hold 0.
  if (!centrosListados || fila < 0 || fila >= static_cast<int>(filas.size())) return 0;
  return filas[fila].titulo;
}

std::string TituloListadoLugar(Nivel nivel, bool todosNiveles) {
  // The all-levels title is the same whatever the level; Basica has no title of its own and gets
  // an empty string.
  if (todosNiveles) return UI[190] + " - " + UI[391];
  switch (nivel) {
    case Nivel::Superior: return UI[190] + " - " + UI[392];
    case Nivel::Medio: return UI[190] + " - " + UI[390];
    case Nivel::Basica: break;
  }
  return std::string();
}

int AnadeCentrosCuestionarioGM(const std::string& titulo, const std::vector<FilaCentro>& filas) {
  // Appends to the questionnaire buffer from its current ImpCountCuestionario rather than starting
  // again at 0.
  BufferImp b(ImpBuffer3, ImpCountCuestionario, FicheroOfertas(Nivel::Medio));
  b.Anade("");
  int cabecera = 0;
  // The heading's line number goes into ImpNegritas[4] and is returned; if the heading did not
  // fit, 0 is returned.
  if (b.Anade(UI[592].str())) ImpNegritas[4] = cabecera = b.count();
  b.Anade(titulo);
  b.Anade("");
  b.Anade(UI[593] + ":");
  b.Anade("");
  for (const FilaCentro& f : filas)
    if (!b.Anade(f.col0.substr(0, 44) + f.col1)) break;
  return cabecera;
}

void ReportaUnaVez(const std::string& path, int linea, const std::string& detalle) {
  // insert fails for a path already seen, so a file's later errors are dropped silently.
  if (!Reportados().insert(path).second) return;
  InformeDatos(path).Error(linea, detalle);
}

void ResetFP() {
  // After this the area codes are empty until DerivaCodigosGrupo4 or DerivaCodigosGrupo2 runs
  // again, so comarca and zone searches find nothing in the meantime.
  Reportados().clear();
  for (auto& c : CodigoAreaCentros4) c.clear();
  for (auto& c : CodigoAreaCentros2) c.clear();
}

}  // namespace fp
