#pragma once
// The centre lists of the three FP windows, written once for the three levels:
// the centres of a region that teach a title, and the centres of a province,
// comarca or Madrid zone with the titles each teaches. The builders return
// rows; the windows put them in their grids or in the print buffer.
//
// Also here: the area codes of the centres of groups 2 and 4 (the Madrid zones
// and the comarcas they lie in), the provinces of a region, and which regions
// teach a title.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/data/tablas.h"

namespace fp {

// ------------------------------------------------------------ the levels

enum class Nivel { Superior, Medio, Basica };

// What a level lists and how its lists look.
struct DatosNivel {
  Nivel nivel;
  const char* cierreRegion;  // closes the region heading of a title report
  bool marcaTitulos;         // title rows open the title (FilaTitulo)
  bool lineaLarga;           // the blank line after a centre is 60 blanks
  bool segundaSiempre;       // the second grid column is always shown
  bool todosNiveles;         // the level has the all-levels listing
  bool claveLarga2H;         // "2H" is among the long-key provinces
  bool pitidoSinCentros;     // a region without centres also beeps
};
const DatosNivel& Datos(Nivel nivel);

// The level's title list and its count.
const enlace::Lista60& Titulos(Nivel nivel);
int CuentaTitulos(Nivel nivel);
// The level's offer table of centre group '1'..'4' (null for another group).
const enlace::TablaOferta* Ofertas(Nivel nivel, char grupo);
// The centre table of group '1'..'4' and its count (null / 0 otherwise).
const enlace::Lista60* Centros(char grupo);
int CuentaCentros(char grupo);

// The centre tables a listing reads, one per group '1'..'4' with its count:
// the shared tables, or a window's own copy in place of one of them.
struct TablasCentros {
  std::array<const enlace::Lista60*, 4> tablas{};
  std::array<int, 4> cuentas{};
  // Null / 0 for a group other than '1'..'4'.
  const enlace::Lista60* Centros(char grupo) const;
  int Cuenta(char grupo) const;
  // The same tables with group `grupo` read from `tabla` (count clamped to
  // the table's room).
  TablasCentros Con(char grupo, const enlace::Lista60& tabla, int cuenta) const;
};
// CentrosFP1..CentrosFP4 with their counts as they stand now.
TablasCentros TablasCompartidas();

// The titles of one centre at one level, [0] the count: never more than the
// record holds, whatever the count says.
int NumTitulos(const enlace::OfertaCentro& oferta);

// The title numbers of an offer list that name a title of the level. A number
// outside the level's list is skipped, and the first one of a run is reported
// (with the line of the offer file it comes from).
std::vector<int> TitulosValidos(Nivel nivel, char grupo, int centro);

// ------------------------------------------------------------ area codes

// One two-character code per centre of CentrosFP4 / CentrosFP2 (empty where
// none is derived): the province character followed by the area character.
extern std::array<std::string, enlace::kMaxLista + 1> CodigoAreaCentros4;
extern std::array<std::string, enlace::kMaxLista + 1> CodigoAreaCentros2;

// Rewrites the Catalan centres of group 4 ("A" becomes "5") and derives their
// comarca codes from the first "5" line on.
void DerivaCodigosGrupo4();
// Rewrites the Madrid centres of group 2 ("H" becomes "8") and derives their
// zone codes from the first "8" line up to the line before the first "D".
void DerivaCodigosGrupo2();

// ------------------------------------------------------------ regions

// A region of the map with its provinces, as a region click reads them.
struct RegionElegida {
  int comunidad = 0;          // 1..19
  int provinciaPrimera = 0;   // its first entry of ProvinciaCodigos
  std::vector<std::string> provincias;       // names, 35 characters
  std::vector<std::string> provinciasLista;  // names, 55 characters (the province list)
  char grupo() const;         // '1'..'4', ' ' when unknown
  // The province character of province p (1-based).
  char provincia(int p) const;
};
RegionElegida LeeRegion(int comunidad);

// Whether some centre of the province teaches the title at the level.
bool ProvinciaTieneTitulo(Nivel nivel, int titulo, char grupo, char provincia);
// The regions 1..19 with a centre teaching the title ([0] unused).
std::array<bool, enlace::kRegiones + 1> RegionesConTitulo(Nivel nivel, int titulo);

// ------------------------------------------------------------ rows

struct FilaCentro {
  std::string col0;
  std::string col1;
  int titulo = 0;  // the title a double-click opens (0 none)
  friend bool operator==(const FilaCentro&, const FilaCentro&) = default;
};

// The centres of the region that teach the title, province by province; a
// heading per province when the region has several, a blank row after each
// province with centres.
std::vector<FilaCentro> FilasCentrosTitulo(Nivel nivel, int titulo, const RegionElegida& region,
                                           const TablasCentros& tablas = TablasCompartidas());

// The offer file of the level, in the data folder.
std::string FicheroOfertas(Nivel nivel);

// The rows a title listing shows: UI text 292 alone when the region has no
// centre teaching the title (with a beep at the levels that give one).
std::vector<FilaCentro> FilasMostradasTitulo(Nivel nivel, std::vector<FilaCentro> filas);

// The print buffer of a listing: lines 1..count of a fixed-room buffer. Adding
// past its room is refused, and the file whose lines made the listing too
// long is reported once per run.
class BufferImp {
 public:
  BufferImp(enlace::ListaImp& buffer, int& count, std::string fichero)
      : buffer_(buffer), count_(count), fichero_(std::move(fichero)) {}
  bool Anade(const std::string& linea);
  int count() const { return count_; }

 private:
  enlace::ListaImp& buffer_;
  int& count_;
  std::string fichero_;
};

// The region's block of a title report: "***  " + its name in capitals + the
// level's closing, a blank line, then each row as its two columns. A region
// without rows adds nothing.
void AnadeRegionInforme(Nivel nivel, int comunidad, const std::vector<FilaCentro>& filas, BufferImp& buffer);

// ------------------------------------------------------------ places

enum class TipoLugar { Provincia, Comarca, Zona };

struct Lugar {
  TipoLugar tipo = TipoLugar::Provincia;
  char grupo = ' ';       // the centre group; '4' for comarcas, '2' for zones
  char provincia = ' ';   // province mode
  int comarca = 0;        // ComarcaSel
  int zona = 0;           // ZonaMadridSel
  bool todosNiveles = false;
  bool claveLarga = false;
};

// Whether the group and province characters take the 35-character key.
bool ClaveLocalidadLarga(Nivel nivel, char grupo, char provincia);

// The centres of the place, in table order. In a province only those teaching
// at the level, or all of them with the all-levels listing; comarcas and zones
// go by the area codes of the shared tables.
std::vector<int> CentrosLugar(Nivel nivel, const Lugar& lugar, const TablasCentros& tablas = TablasCompartidas());

struct Localidad {
  std::string clave;
  int primerCentro = 0;
  friend bool operator==(const Localidad&, const Localidad&) = default;
};
// The runs of equal locality keys among the centres, in their order.
std::vector<Localidad> Localidades(char grupo, const std::vector<int>& centros, bool claveLarga,
                                   const TablasCentros& tablas = TablasCompartidas());

struct ListadoLugar {
  std::vector<FilaCentro> filas;
  int filaArriba = 0;  // the grid row the chosen locality starts on
};
// Every centre with the titles it teaches: a "-" centre line, its title lines
// (or the three levels' lines with their separators) and a blank line; a
// centre without title lines leaves nothing. primerCentro: the first centre of
// the chosen locality (0 none).
ListadoLugar FilasCentrosLugar(Nivel nivel, char grupo, const std::vector<int>& centros, bool todosNiveles,
                               int primerCentro, const TablasCentros& tablas = TablasCompartidas());

// A place listing as it prints: each row as its first 44 characters followed
// by its second column; a centre line keeps just that (its 45th character is
// its area code). A title with nothing beside it keeps the whole print line;
// one longer than a print line, or one with a second column, goes on at a
// word on lines of 44 below it, indented. `centro` marks the centre lines.
struct LineaImpresa {
  std::string texto;
  bool centro = false;
  friend bool operator==(const LineaImpresa&, const LineaImpresa&) = default;
};
inline constexpr std::size_t kAnchoImpresionLugar = 44;
inline constexpr std::size_t kAnchoLineaImpresa = 65;
std::vector<LineaImpresa> LineasImpresionLugar(const std::vector<FilaCentro>& filas);
// Puts a place listing in ImpBuffer: line 0 `titulo`, then those print lines
// from line 1, counted in `cuenta` (the level's print counter). The centre
// lines are the bold ones when `negritas`, else there are none. Returns the
// lines written.
int ImprimeListadoLugar(Nivel nivel, const std::string& titulo, const std::vector<FilaCentro>& filas, int& cuenta,
                        bool negritas);

// The title a double-click on grid row `fila` (0-based) opens: only in a
// place listing, and only on a title row of the window's own level (0 none).
int TituloDeFila(const std::vector<FilaCentro>& filas, int fila, bool centrosListados);

// The caption of a place listing: UI text 190 + " - " + the level's text, or
// UI text 391 with all levels.
std::string TituloListadoLugar(Nivel nivel, bool todosNiveles);

// The Grado Medio questionnaire's report gets the centre list of the chosen
// title: a blank line, UI text 592 (bold line 4), the title, a blank line,
// UI text 593 + ":", a blank line and the rows.
// Returns the line of the heading (0 when there was no room for it).
int AnadeCentrosCuestionarioGM(const std::string& titulo, const std::vector<FilaCentro>& filas);

// Reports a data fault of the file once per run (later faults of the same
// file pass unreported).
void ReportaUnaVez(const std::string& path, int linea, const std::string& detalle);

// Forgets which files have been reported (each run reports a file once).
void ResetFP();

}  // namespace fp
