/*
 * Defines the program's shared state: line widths, the lists and record tables that the data
 * readers fill, directory and file names, window and mode flags, the palette, bitmap pointers and
 * the print buffers with their title. InitRegionPos, InitProvinceCodes and InitPaleta copy
 * built-in values into their tables. FamiliaIcon turns a family number into an icon number and
 * keeps the last one chosen. ResetAll puts every variable it lists back to its starting or empty
 * value, then calls the resets of bitmaps, interface texts, messages and start-up state. It is
 * registered with the data reset layer.
 */
#include "core/data/tablas.h"

#include <type_traits>

#include "core/data/arranque.h"
#include "core/data/mensajes.h"
#include "core/data/textos.h"
#include "platform/reset.h"

namespace enlace {

// The widths are fixed values; the start-up sets them again.
int AnchoLinea = 60;
// ResetAll sets these five back to these same values, so a reset starts with the widths of a fresh
// run.
int AnchoTitulo = 60;
int AnchoCorto = 55;
int AnchoLargo = 90;
int AnchoHintMapa = 115;

Lista60 GradosNames;         int GradosCount = 0;
Lista60 GruposNames;         int GruposCount = 0;
Lista60 OtrosNames;          int OtrosCount = 0;
Lista60 AreaNames;           int AreaCount = 0;
Lista60 TitulosFPGS;         int TitulosFPGSCount = 0;
Lista60 FamiliasFPGS;        int FamiliasFPGSCount = 0;
std::array<int, kMaxLista + 1> FamiliasFPGSLinea;
Lista60 RequisitosFP;        int RequisitosFPCount = 0;
Lista60 ActividadesNames;    int ActividadesCount = 0;
Lista60 FamiliasNames;       int FamiliasCount = 0;
Lista60 ComunidadesNames;    int ComunidadesCount = 0;
// UnisNames and UnisWeb share the one count declared beside UnisWeb.
Lista60 UnisNames;
Lista60 UnisWeb;             int UnisCount = 0;
Lista60 CentrosFP1;          int CentrosFPCount1 = 0;
Lista60 CentrosFP2;          int CentrosFPCount2 = 0;
Lista60 CentrosFP3;          int CentrosFPCount3 = 0;
Lista60 CentrosFP4;          int CentrosFPCount4 = 0;
Lista60 TitulosFPGM;         int TitulosFPGMCount = 0;
Lista60 FamiliasFPGM;        int FamiliasFPGMCount = 0;
std::array<int, kMaxLista + 1> FamiliasFPGMLinea;
Lista60 TitulosFPBas;        int TitulosFPBasCount = 0;
Lista60 CertificadosNames;   int CertificadosCount = 0;
Lista60 CualidadItems;
Lista60 InteresItems;
Lista60 CuestionItems;
Lista60 ListaLineas;         int ListaCount = 0;
std::array<Str35, 8> ModalidadesNames;
Lista60 ListaTemp;
Lista60 ListaResultados;
Lista60 ListaTitulosCategoria;
Lista60 PreguntasTexto;
Lista60 ResultCua;
Lista60 ResultInt;

Lista75 Textos;
Lista75 CuesgmItems;         int CuesgmCount = 0;
Lista75 CuesgmTitulos;
Lista75 ListaInteresesGM;

ListaImp ImpBuffer;
ListaImp ImpBuffer2;
ListaImp ImpBuffer3;
// The title most recently given to PonTituloImp, kept as a std::string beside the copy in entry 0
// of the buffer that received it.
std::string ImpTitulo;
std::array<int, kMaxNegritas + 1> ImpNegritas;

// The title goes to two places: entry 0 of the buffer, stored in that buffer's element type, and
// ImpTitulo exactly as given. ImpTitulo keeps only the latest call, so with several buffers it
// belongs to the last one titled.
void PonTituloImp(ListaImp& buffer, const std::string& titulo) {
  buffer[0] = titulo;
  ImpTitulo = titulo;
}

std::string TituloImp(const ListaImp& buffer) {
  // Entry 0 is compared with ImpTitulo in its Str65 form. When they agree, the std::string kept by
  // PonTituloImp is returned; otherwise the buffer's own entry is returned, for example for a
  // buffer titled before another one.
  return Str65(ImpTitulo) == buffer[0] ? ImpTitulo : buffer[0].str();
}

std::array<BloqueAsignaturas, kMaxTitulosFP + 1> AsignaturasGS;
std::array<BloqueAsignaturas, kMaxTitulosFP + 1> AsignaturasGM;
std::array<BloqueAsignaturas, kMaxTitulosFP + 1> AsignaturasBas;
std::array<BloqueOtros, kMaxOtros + 1> AsignaturasOtros;

std::array<PerfilArea, kMaxPerfiles + 1> PerfilesCua;
std::array<PerfilArea, kMaxPerfiles + 1> PerfilesInt;
std::array<PerfilArea, kMaxPerfiles + 1> PerfilesESO;

std::array<TGradoData, kMaxGrados + 1> GradosData;
std::array<int, kMaxGrados + 1> RamaGrado;
std::array<RegistroGradoUnis, kMaxGrados + 1> GradoUnis;
std::array<RegistroGradoCortes, kMaxGrados + 1> GradoCortes;
std::array<RegistroGradoUnis, kMaxGrados + 1> GradoTitulos;
std::array<RegistroTitulosSet, kMaxGrados + 1> GradoTitulosSet;
std::array<Str120, kMaxGrados + 1> TitulosNames;  int TitulosCount = 0;
std::array<int, kMaxLista + 1> UnisRegion;
std::array<std::string, kMaxComunidadesWeb + 1> ComunidadesWeb;

std::array<TTituloGSData, kMaxTitulosFP + 1> DatosFPGS;
std::array<TTituloGMData, kMaxTitulosFP + 1> DatosFPGM;
TablaOferta OfertaGS1, OfertaGS2, OfertaGS3, OfertaGS4;
TablaOferta OfertaGM1, OfertaGM2, OfertaGM3, OfertaGM4;
TablaOferta OfertaBas1, OfertaBas2, OfertaBas3, OfertaBas4;
std::array<Str90, kMaxCertificados + 1> CertificadosDatos;

std::array<Str70, kMaxMaterias + 1> MateriasNames;        int MateriasCount = 0;
std::array<Str50, kMaxProfesiones + 1> ProfesionesNames;  int ProfesionesCount = 0;
std::array<Str4, kMaxProfesiones + 1> ProfesionesCodigo1;
std::array<Str4, kMaxProfesiones + 1> ProfesionesCodigo2;
std::array<Str4, kMaxActividadesCodigos + 1> ActividadesCodigos;
std::array<Str60, 6> RamasNames;
std::array<std::string, 11> PrefamiliasGS;
std::array<std::array<int, 4>, kPrefamilias + 1> PrefamiliasGSFam;
int PrefamiliasCount = 0;
int LineaMarcaGS1 = 0;
int LineaMarcaGM1 = 0;
int LineaMarcaGM2 = 0;

std::array<Str100, kMaxInforma + 1> InformaLineas;   int InformaLineasCount = 0;
std::array<Str100, kMaxInforma + 1> MateriasLineas;  int MateriasLineasCount = 0;

std::array<Str40, kMaxDoblesUnis + 1> DoblesUniNames;  int DoblesCount = 0;
std::array<int, kMaxDoblesUnis + 1> DoblesUniRegion;
std::array<std::array<int, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesParesCount;
std::array<std::array<int, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesGradoA;
std::array<std::array<int, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesGradoB;
std::array<std::array<Str4, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesNota;

std::array<std::string, kMaxComarcas + 1> ComarcasNames;
std::array<Str2, kMaxComarcas + 1> ComarcasCodigo;
int ComarcasCount = 0;
std::array<std::string, kMaxMunicipiosMadrid + 1> MunicipiosMadrid;
std::array<Str2, kMaxMunicipiosMadrid + 1> ZonasMadridCodigo;
int ZonasMadridCount = 0;
std::array<std::array<int, kLineasPorZona + 1>, kZonasMadrid + 1> ZonasMadrid;

std::array<std::string, kMaxLineasBuf + 1> LineasBuf;

std::array<int, kMaxLista + 1> FilaIndice;
std::array<int, kMaxFilaTitulo + 1> FilaTitulo;

// Indexed from 0 in both dimensions. The map grids below are sized one past kPuntosX and their
// heights.
std::array<std::array<std::int32_t, kPuntosPorX>, kPuntosX> PuntosRaw;
std::array<std::array<std::uint8_t, kMapaRegionAlto + 1>, kPuntosX + 1> ComunidadMapa;
std::array<std::array<std::uint8_t, kMapaZonaAlto + 1>, kPuntosX + 1> ComarcaMapa;
std::array<std::array<std::uint8_t, kMapaZonaAlto + 1>, kPuntosX + 1> ZonaMapa;
std::array<int, kRegiones + 1> RegionPosX;
std::array<int, kRegiones + 1> RegionPosY;
std::array<bool, kRegiones + 1> RegionMarcada;
std::array<Str2, kProvincias + 1> ProvinciaCodigos;

std::string ExeDir;
std::string DataDir;
std::string LangSuffix;
std::string NombreCentro;
int IdiomaIndex = 0;
bool IdiomaNoCastellano = false;
bool AnimacionConfig = false;
std::string FicheroDXG;
std::string FicheroVector;
std::string FicheroPortada;
std::string FicheroParte;
std::string FicheroSuelo;
std::string FicheroMarcoDer;
std::string FicheroMarcoIzq;
std::string FicheroMarcoArriba;
std::string FicheroRotulon;

// FaltaFichero raises this for every list or text file that fails to open, and ResetAll lowers it
// again.
bool FaltanFicheros = false;
bool AnimacionActiva = false;
bool ModoAnimacion = false;
bool DesdeAsistente = false;
bool DisplayModeChanged = false;
int DirectXVersion = 0;
bool CentrarVentanas = false;
int PasoAyuda = 0;
int FotoAyuda = 0;
bool ModoImprimir = false;
int AbrirIndice = 0;
bool AbrirGradoFlag = false;
bool AbrirTituloFP = false;
bool CentrosListados = false;
bool VistaCatalogoGS = false;
bool TituloDesdeCuestionario = false;
bool MostrarSegundaColumna = false;
int MapHoverRegion = 0;
int ParpadeoPaso = 0;
bool ModoLugar = false;
bool ModoTitulo = false;
bool ModoLugarGS = false;
bool HeliIntro = false;
bool DetalleFijo = false;
int AjusteFuente = 0;
int PuertaSel = 0;
int FamiliaMarcaGS = 0;
int FamiliaMarcaGM = 0;
int VistaEstadisticaFP = 0;
int TituloEstadistica = 0;
int FamiliaEstadistica = 0;
bool DesdeCuestionarioGM = false;
Str45 AlumnoNombre;
int ImpCountCuestionario = 0;

TPaleta Paleta;

// These pointers are not among the variables that ResetAll clears with LimpiarTodo; it calls
// FreeSharedBitmaps for them instead.
platform::Bitmap* BmpAyuda = nullptr;
platform::Bitmap* BmpChica = nullptr;
platform::Bitmap* BmpParte = nullptr;
platform::Bitmap* BmpHeli = nullptr;
platform::Bitmap* BmpMapa = nullptr;
platform::Bitmap* BmpMapaC = nullptr;
platform::Bitmap* BmpMapaM = nullptr;
platform::Bitmap* BmpSuelo = nullptr;
platform::Bitmap* BmpMarcoDer = nullptr;
platform::Bitmap* BmpMarcoIzq = nullptr;
platform::Bitmap* BmpMarcoArriba = nullptr;
platform::Bitmap* BmpPortada = nullptr;
platform::Bitmap* BmpFigura = nullptr;
platform::Bitmap* BmpPuerta = nullptr;
platform::Bitmap* BmpItin1 = nullptr;
platform::Bitmap* BmpItin2 = nullptr;
platform::Bitmap* BmpItin3 = nullptr;
platform::Bitmap* BmpItin4 = nullptr;
platform::Bitmap* BmpItin5 = nullptr;
platform::Bitmap* BmpItin6 = nullptr;

// The icon number last chosen by FamiliaIcon, which is also what FamiliaIcon returns for a family
// out of range.
int IconoResultado = 0;

// Copies regions 1..kRegiones from the built-in tables. Entry 0 of each built-in table is a
// placeholder and is not copied, so RegionPosX[0] and RegionPosY[0] keep their previous value.
void InitRegionPos() {
  static constexpr int kX[kRegiones + 1] = {0,   102, 156, 82,  221, 204, 111, 128, 100, 188, 77,
                                            58,  131, 114, 148, 143, 160, 130, 83,  136};
  static constexpr int kY[kRegiones + 1] = {0,  141, 73,  41,  100, 162, 42,  108, 68,  64, 111,
                                            49, 60,  89,  133, 52,  107, 47,  171, 174};
  for (int r = 1; r <= kRegiones; ++r) {
    RegionPosX[r] = kX[r];
    RegionPosY[r] = kY[r];
  }
}

// kCodigos is 0-based and ProvinciaCodigos is 1-based: province i takes kCodigos[i - 1], so
// province 1 gets the first code listed.
void InitProvinceCodes() {
  static constexpr const char* kCodigos[kProvincias] = {
      "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11", "2E",
      "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F", "1G",
      "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H",
      "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32"};
  for (int i = 1; i <= kProvincias; ++i) ProvinciaCodigos[i] = kCodigos[i - 1];
}

// Sets these thirteen colours to the values written. ResetAll replaces Paleta with TPaleta{} and
// does not call this, so the colours come back only when this runs again.
void InitPaleta() {
  Paleta.ColorFondo = 0xF9ECDF;
  Paleta.ColorLista = 0xCEEFFF;
  Paleta.ColorAviso = 0xE1FFFF;
  Paleta.ColorTitulo = 0x800000;
  Paleta.ColorRotulo = 0x800000;
  Paleta.ColorEtiqueta = 0x800000;
  Paleta.ColorGranate = 0x000080;
  Paleta.ColorResalte = 0x0000FF;
  Paleta.ColorBlanco = 0xFFFFFF;
  Paleta.ColorAzul = 0xFF0000;
  Paleta.ColorAzulCielo = 0xFBA900;
  Paleta.ColorCoral = 0x5E5AE7;
  Paleta.ColorDegradado = 0x99F9D8;
}

// A family outside 1..kFamilias leaves IconoResultado unchanged, so the result is the last icon
// chosen, or 0 after ResetAll.
int FamiliaIcon(int familia) {
  static constexpr int kIconos[kFamilias + 1] = {0,  31, 2,  1,  32, 9,  3,  28, 33, 34, 0,  18, 37, 36,
                                                 19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8,  42};
  if (familia >= 1 && familia <= kFamilias) IconoResultado = kIconos[familia];
  return IconoResultado;
}

namespace {

// Sets a value, or every element of a (nested) array, to its empty state
// without building a large temporary.
template <class T>
void Limpiar(T& x) {
  // A type with size(), operator[] and value_type is walked element by element, down through
  // nested arrays, so a large table is cleared in place rather than through a temporary as large
  // as itself. Types convertible to string_view, such as std::string, are excluded from this
  // branch and are assigned whole instead of being walked character by character.
  if constexpr (requires { x.size(); x[0]; typename T::value_type; } &&
                !std::is_convertible_v<T, std::string_view>) {
    for (auto& e : x) Limpiar(e);
  } else {
    // Value-initialisation gives 0 for ints, false for bools, an empty string, and a
    // value-initialised struct or fixed string.
    x = T{};
  }
}

// The fold expression clears the arguments one after another, in the order they are written.
template <class... T>
void LimpiarTodo(T&... x) {
  (Limpiar(x), ...);
}

}  // namespace

// The widths are set by hand because LimpiarTodo would leave them at 0 instead of their starting
// values.
void ResetAll() {
  AnchoLinea = 60;
  AnchoTitulo = 60;
  AnchoCorto = 55;
  AnchoLargo = 90;
  AnchoHintMapa = 115;
  LimpiarTodo(GradosNames, GradosCount, GruposNames, GruposCount, OtrosNames, OtrosCount, AreaNames,
              AreaCount, TitulosFPGS, TitulosFPGSCount, FamiliasFPGS, FamiliasFPGSCount,
              FamiliasFPGSLinea, RequisitosFP, RequisitosFPCount, ActividadesNames, ActividadesCount,
              FamiliasNames, FamiliasCount, ComunidadesNames, ComunidadesCount, UnisNames, UnisWeb,
              UnisCount, CentrosFP1, CentrosFPCount1, CentrosFP2, CentrosFPCount2, CentrosFP3,
              CentrosFPCount3, CentrosFP4, CentrosFPCount4, TitulosFPGM, TitulosFPGMCount,
              FamiliasFPGM, FamiliasFPGMCount, FamiliasFPGMLinea, TitulosFPBas, TitulosFPBasCount,
              CertificadosNames, CertificadosCount, CualidadItems, InteresItems, CuestionItems,
              ListaLineas, ListaCount, ListaTemp, ListaResultados, ListaTitulosCategoria,
              PreguntasTexto, ResultCua, ResultInt, ModalidadesNames);
  LimpiarTodo(Textos, CuesgmItems, CuesgmCount, CuesgmTitulos, ListaInteresesGM, ImpBuffer, ImpBuffer2, ImpBuffer3,
              ImpTitulo, ImpNegritas);
  LimpiarTodo(AsignaturasGS, AsignaturasGM, AsignaturasBas, AsignaturasOtros, PerfilesCua, PerfilesInt,
              PerfilesESO);
  LimpiarTodo(GradosData, RamaGrado, GradoUnis, GradoCortes, GradoTitulos, GradoTitulosSet, TitulosNames,
              TitulosCount, UnisRegion, ComunidadesWeb);
  LimpiarTodo(DatosFPGS, DatosFPGM, OfertaGS1, OfertaGS2, OfertaGS3, OfertaGS4, OfertaGM1, OfertaGM2,
              OfertaGM3, OfertaGM4, OfertaBas1, OfertaBas2, OfertaBas3, OfertaBas4, CertificadosDatos);
  LimpiarTodo(MateriasNames, MateriasCount, ProfesionesNames, ProfesionesCount, ProfesionesCodigo1,
              ProfesionesCodigo2, ActividadesCodigos, RamasNames, PrefamiliasGS, PrefamiliasGSFam,
              PrefamiliasCount, LineaMarcaGS1, LineaMarcaGM1, LineaMarcaGM2);
  LimpiarTodo(InformaLineas, InformaLineasCount, MateriasLineas, MateriasLineasCount);
  LimpiarTodo(DoblesUniNames, DoblesCount, DoblesUniRegion, DoblesParesCount, DoblesGradoA, DoblesGradoB,
              DoblesNota);
  LimpiarTodo(ComarcasNames, ComarcasCodigo, ComarcasCount, MunicipiosMadrid, ZonasMadridCodigo,
              ZonasMadridCount, ZonasMadrid);
  LimpiarTodo(LineasBuf, FilaIndice, FilaTitulo);
  LimpiarTodo(PuntosRaw, ComunidadMapa, ComarcaMapa, ZonaMapa, RegionPosX, RegionPosY, RegionMarcada,
              ProvinciaCodigos);
  LimpiarTodo(ExeDir, DataDir, LangSuffix, NombreCentro, IdiomaIndex, IdiomaNoCastellano, AnimacionConfig,
              FicheroDXG, FicheroVector, FicheroPortada, FicheroParte, FicheroSuelo, FicheroMarcoDer,
              FicheroMarcoIzq, FicheroMarcoArriba, FicheroRotulon);
  LimpiarTodo(FaltanFicheros, AnimacionActiva, ModoAnimacion, DesdeAsistente, DisplayModeChanged,
              DirectXVersion, CentrarVentanas, PasoAyuda, FotoAyuda, ModoImprimir, AbrirIndice,
              AbrirGradoFlag, AbrirTituloFP, CentrosListados, VistaCatalogoGS,
              TituloDesdeCuestionario, MostrarSegundaColumna, MapHoverRegion,
              ParpadeoPaso, ModoLugar, ModoTitulo, ModoLugarGS, HeliIntro, DetalleFijo, AjusteFuente,
              PuertaSel, FamiliaMarcaGS, FamiliaMarcaGM, DesdeCuestionarioGM, AlumnoNombre,
              ImpCountCuestionario, IconoResultado);
  LimpiarTodo(VistaEstadisticaFP, TituloEstadistica, FamiliaEstadistica);
  // Only the palette object is emptied here; the colours return only through a later InitPaleta.
  Paleta = TPaleta{};
  // After the tables are cleared, these calls pass the reset on to the bitmaps, the interface
  // texts, the messages and the start-up state.
  FreeSharedBitmaps();
  ResetTextosUI();
  // FaltanFicheros was lowered above and the set of named paths is emptied here, so after a reset
  // a missing file is named again and raises the flag anew.
  ResetMensajes();
  ResetArranque();
}

namespace {
// The data store's reset runs wherever its tables are linked.
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Data, &ResetAll);
}  // namespace

}  // namespace enlace
