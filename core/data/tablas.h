#pragma once
// The shared tables of the data store: the catalogue read from the data files,
// the work lists and print buffers, the shared flags and selections, the
// colours, the shared bitmaps and the pixel-to-region maps.
//
// Every table is a plain global in namespace enlace, indexed from 1 as the data
// files count lines. A list table of capacity n has entries 0..n; entry 0 holds
// the source file's path (the list readers put it there). Each table's number of
// entries is a separate integer count. Table strings are Windows-1252 bytes with
// a fixed capacity (assigning a longer text keeps its first bytes).
//
// Tests start clean with ResetAll(), which puts every global back to the state
// the program has before its start-up runs.
#include <array>
#include <cstdint>
#include <string>

#include "platform/text.h"

namespace platform {
class Bitmap;
}

namespace enlace {

using platform::FixedString;
using Str2 = FixedString<2>;
using Str4 = FixedString<4>;
using Str35 = FixedString<35>;
using Str40 = FixedString<40>;
using Str45 = FixedString<45>;
using Str50 = FixedString<50>;
using Str60 = FixedString<60>;
using Str65 = FixedString<65>;
using Str70 = FixedString<70>;
using Str75 = FixedString<75>;
using Str90 = FixedString<90>;
using Str100 = FixedString<100>;
using Str120 = FixedString<120>;

// ---------------------------------------------------------------- capacities

inline constexpr int kMaxLista = 1100;      // entries 0..1100 of the text lists
inline constexpr int kMaxImp = 1500;        // print buffers 0..1500
inline constexpr int kMaxGrados = 350;      // degrees and official titles
inline constexpr int kMaxTitulosFP = 200;   // titles of one FP level
inline constexpr int kMaxOtros = 50;        // blocks of the other studies
inline constexpr int kMaxPerfiles = 20;     // area profiles of one questionnaire
inline constexpr int kMaxItemsPerfil = 50;  // items of one area profile
inline constexpr int kMaxUnisGrado = 125;   // universities of one degree
inline constexpr int kMaxTitulosOferta = 25;  // titles one centre teaches at one level
inline constexpr int kMaxTitulosSet = 15;   // distinct official titles of one degree
inline constexpr int kMaxLineasBuf = 4400;  // raw lines of a ";" file
inline constexpr int kMaxCertificados = 250;
inline constexpr int kMaxMaterias = 100;
inline constexpr int kMaxProfesiones = 250;
inline constexpr int kMaxActividadesCodigos = 30;
inline constexpr int kMaxInforma = 600;
inline constexpr int kMaxComunidadesWeb = 20;
inline constexpr int kMaxDoblesUnis = 200;
inline constexpr int kMaxDoblesPares = 50;
inline constexpr int kMaxComarcas = 60;
inline constexpr int kComarcasCatalanas = 41;
inline constexpr int kMaxMunicipiosMadrid = 100;
inline constexpr int kZonasMadrid = 28;
inline constexpr int kLineasPorZona = 3;
inline constexpr int kMaxNegritas = 200;
inline constexpr int kMaxFilaTitulo = 3000;
inline constexpr int kRegiones = 19;
inline constexpr int kProvincias = 64;
inline constexpr int kFamilias = 26;
inline constexpr int kPrefamilias = 9;

// The pixel-to-region file: 281 records (x) of 636 integers.
inline constexpr int kPuntosX = 281;
inline constexpr int kPuntosPorX = 636;
inline constexpr int kMapaRegionAlto = 196;  // region map, 281 x 196
inline constexpr int kMapaZonaAlto = 220;    // comarca and Madrid-zone maps, 281 x 220
inline constexpr std::size_t kPuntosBytes = std::size_t(kPuntosX) * kPuntosPorX * 4;  // 714,864

// ------------------------------------------------------------------- records

// One degree, fields 1..14 (index 0 unused): 1 branch 1..5, 2 degree group,
// 3-4 questionnaire areas, 5..8 professions, 9 catalogue family, 10 degree
// code (3 digits), 11..14 recommended Bachillerato subjects (50 ends the list).
using TGradoData = std::array<int, 15>;
// One FP Grado Superior title, fields 1..25 (25 always 0): 1..4 areas, 5..17
// lines of RequisitosFP, 18..23 professions, 24 the statistics family.
using TTituloGSData = std::array<int, 26>;
// One FP Grado Medio title, fields 1..7: 1..3 professions, 4 family, 5..7
// interest codes.
using TTituloGMData = std::array<int, 8>;
// One questionnaire area profile: [0] the number of items n, [1..n] the items.
using PerfilArea = std::array<std::uint8_t, kMaxItemsPerfil + 1>;
// The titles one centre teaches at one level: [0] n (at most 25), [1..n] lines
// of the level's title list.
using OfertaCentro = std::array<int, kMaxTitulosOferta + 1>;
// The 25-line block of one FP title: lines 1..5 jobs, 6..25 subjects.
using BloqueAsignaturas = std::array<Str60, 26>;
// The block of one other study: lines 1..50 used (60 lines of room).
using BloqueOtros = std::array<Str60, 61>;
// Universities and official titles of one degree: [0] the number of
// universities n, [1..n] university numbers (lines of UnisNames) or official
// titles (lines of TitulosNames, 0 none). Kept as full integers, so numbers
// above 255 stay as the data files write them.
using RegistroGradoUnis = std::array<int, kMaxUnisGrado + 1>;
// Cut-off marks of one degree: [0] n, [k] the mark at university k in tenths
// of a point (10 means no mark), kept modulo 256 as one byte.
using RegistroGradoCortes = std::array<std::uint8_t, kMaxUnisGrado + 1>;
// The distinct non-zero official titles of one degree: [0] count, [1..15].
using RegistroTitulosSet = std::array<int, kMaxTitulosSet + 1>;

// Lists of text (entries 0..1100).
using Lista60 = std::array<Str60, kMaxLista + 1>;
using Lista75 = std::array<Str75, kMaxLista + 1>;
using ListaImp = std::array<Str65, kMaxImp + 1>;

// ------------------------------------------------------------ fixed widths

extern int AnchoLinea;     // 60: the standard list width
extern int AnchoTitulo;    // 60: title lists
extern int AnchoCorto;     // 55: region names, other studies, requirement lines
extern int AnchoLargo;     // 90: the certificate data and the arts lists
extern int AnchoHintMapa;  // 115: hint panel over a map (the Madrid-zone map uses 250)

// ------------------------------------------------------- lists of text (60)

extern Lista60 GradosNames;         extern int GradosCount;
extern Lista60 GruposNames;         extern int GruposCount;
extern Lista60 OtrosNames;          extern int OtrosCount;
extern Lista60 AreaNames;           extern int AreaCount;
extern Lista60 TitulosFPGS;         extern int TitulosFPGSCount;
extern Lista60 FamiliasFPGS;        extern int FamiliasFPGSCount;
extern std::array<int, kMaxLista + 1> FamiliasFPGSLinea;
extern Lista60 RequisitosFP;        extern int RequisitosFPCount;
extern Lista60 ActividadesNames;    extern int ActividadesCount;
extern Lista60 FamiliasNames;       extern int FamiliasCount;
extern Lista60 ComunidadesNames;    extern int ComunidadesCount;
extern Lista60 UnisNames;
extern Lista60 UnisWeb;             extern int UnisCount;
extern Lista60 CentrosFP1;          extern int CentrosFPCount1;
extern Lista60 CentrosFP2;          extern int CentrosFPCount2;
extern Lista60 CentrosFP3;          extern int CentrosFPCount3;
extern Lista60 CentrosFP4;          extern int CentrosFPCount4;
extern Lista60 TitulosFPGM;         extern int TitulosFPGMCount;
extern Lista60 FamiliasFPGM;        extern int FamiliasFPGMCount;
extern std::array<int, kMaxLista + 1> FamiliasFPGMLinea;
extern Lista60 TitulosFPBas;        extern int TitulosFPBasCount;
extern Lista60 CertificadosNames;   extern int CertificadosCount;
extern Lista60 CualidadItems;
extern Lista60 InteresItems;
extern Lista60 CuestionItems;
extern Lista60 ListaLineas;         extern int ListaCount;
extern Lista60 ListaTemp;
extern Lista60 ListaResultados;
extern Lista60 ListaTitulosCategoria;
extern Lista60 PreguntasTexto;
extern Lista60 ResultCua;
extern Lista60 ResultInt;
// The seven Bachillerato modalities (lines 21..27 of "itinerar", with their
// trailing blanks), entries 1..7.
extern std::array<Str35, 8> ModalidadesNames;

// ------------------------------------------------------- lists of text (75)

extern Lista75 Textos;  // the language file "textos", lines right-trimmed; no count
// The FP Grado Medio interests ("cuesgm"): the pathways window loads them,
// the FP Grado Medio window lists them.
extern Lista75 CuesgmItems;          extern int CuesgmCount;
extern Lista75 CuesgmTitulos;
extern Lista75 ListaInteresesGM;

// ------------------------------------------------------------ print buffers

extern ListaImp ImpBuffer;   // line 0 the listing's title (its first 65 characters), 1..n the body
extern ListaImp ImpBuffer2;  // second column of two-column listings
extern ListaImp ImpBuffer3;  // report of the Grado Medio questionnaire
// The whole title of the listing last put in a print buffer, which the page
// header prints; line 0 keeps its first 65 characters.
extern std::string ImpTitulo;
// Puts a listing's title in a print buffer: line 0 and ImpTitulo.
void PonTituloImp(ListaImp& buffer, const std::string& titulo);
// The title of the listing in a print buffer: ImpTitulo when line 0 is its
// start, else line 0 (a buffer whose line 0 was written some other way).
std::string TituloImp(const ListaImp& buffer);
// [0] the number of bold lines, [1..] the ImpBuffer lines printed bold.
extern std::array<int, kMaxNegritas + 1> ImpNegritas;

// ------------------------------------------------------------ block tables

extern std::array<BloqueAsignaturas, kMaxTitulosFP + 1> AsignaturasGS;
extern std::array<BloqueAsignaturas, kMaxTitulosFP + 1> AsignaturasGM;
extern std::array<BloqueAsignaturas, kMaxTitulosFP + 1> AsignaturasBas;
extern std::array<BloqueOtros, kMaxOtros + 1> AsignaturasOtros;

// ---------------------------------------------------------- profile tables

extern std::array<PerfilArea, kMaxPerfiles + 1> PerfilesCua;
extern std::array<PerfilArea, kMaxPerfiles + 1> PerfilesInt;
extern std::array<PerfilArea, kMaxPerfiles + 1> PerfilesESO;

// ------------------------------------------------- degrees and universities

extern std::array<TGradoData, kMaxGrados + 1> GradosData;
extern std::array<int, kMaxGrados + 1> RamaGrado;  // branch of each degree (field 1)
extern std::array<RegistroGradoUnis, kMaxGrados + 1> GradoUnis;
extern std::array<RegistroGradoCortes, kMaxGrados + 1> GradoCortes;
extern std::array<RegistroGradoUnis, kMaxGrados + 1> GradoTitulos;
extern std::array<RegistroTitulosSet, kMaxGrados + 1> GradoTitulosSet;
extern std::array<Str120, kMaxGrados + 1> TitulosNames;  extern int TitulosCount;
extern std::array<int, kMaxLista + 1> UnisRegion;
extern std::array<std::string, kMaxComunidadesWeb + 1> ComunidadesWeb;

// ------------------------------------------------------------- FP titles

extern std::array<TTituloGSData, kMaxTitulosFP + 1> DatosFPGS;
extern std::array<TTituloGMData, kMaxTitulosFP + 1> DatosFPGM;
using TablaOferta = std::array<OfertaCentro, kMaxLista + 1>;
extern TablaOferta OfertaGS1, OfertaGS2, OfertaGS3, OfertaGS4;
extern TablaOferta OfertaGM1, OfertaGM2, OfertaGM3, OfertaGM4;
extern TablaOferta OfertaBas1, OfertaBas2, OfertaBas3, OfertaBas4;
extern std::array<Str90, kMaxCertificados + 1> CertificadosDatos;

// ------------------------------------- subjects, professions, activities

extern std::array<Str70, kMaxMaterias + 1> MateriasNames;        extern int MateriasCount;
extern std::array<Str50, kMaxProfesiones + 1> ProfesionesNames;  extern int ProfesionesCount;
extern std::array<Str4, kMaxProfesiones + 1> ProfesionesCodigo1;
extern std::array<Str4, kMaxProfesiones + 1> ProfesionesCodigo2;
extern std::array<Str4, kMaxActividadesCodigos + 1> ActividadesCodigos;
extern std::array<Str60, 6> RamasNames;  // the five degree branches
// The nine family groups (lines 30..38 of "familias"), each with up to three
// families (0 none). The catalogue load writes them at [0..2] from columns
// 1-2, 3-4 and 5-6; a fourth cell keeps a reading at [1..3] inside the record.
extern std::array<std::string, 11> PrefamiliasGS;
extern std::array<std::array<int, 4>, kPrefamilias + 1> PrefamiliasGSFam;
extern int PrefamiliasCount;
// The first line of TitulosFPGS whose second character is "|".
extern int LineaMarcaGS1;
// The first lines of TitulosFPGM whose second character is "|" and "!".
extern int LineaMarcaGM1;
extern int LineaMarcaGM2;

// ---------------------------------------------------- information texts

extern std::array<Str100, kMaxInforma + 1> InformaLineas;   extern int InformaLineasCount;
extern std::array<Str100, kMaxInforma + 1> MateriasLineas;  extern int MateriasLineasCount;

// -------------------------------------------------------- double degrees

extern std::array<Str40, kMaxDoblesUnis + 1> DoblesUniNames;  extern int DoblesCount;
extern std::array<int, kMaxDoblesUnis + 1> DoblesUniRegion;
// Per university: [0] the number of pairs p, [1..50] cleared.
extern std::array<std::array<int, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesParesCount;
extern std::array<std::array<int, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesGradoA;
extern std::array<std::array<int, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesGradoB;
extern std::array<std::array<Str4, kMaxDoblesPares + 1>, kMaxDoblesUnis + 1> DoblesNota;

// ------------------------------------------------ comarcas and Madrid zones

extern std::array<std::string, kMaxComarcas + 1> ComarcasNames;
extern std::array<Str2, kMaxComarcas + 1> ComarcasCodigo;
extern int ComarcasCount;
extern std::array<std::string, kMaxMunicipiosMadrid + 1> MunicipiosMadrid;
extern std::array<Str2, kMaxMunicipiosMadrid + 1> ZonasMadridCodigo;
extern int ZonasMadridCount;
// Per Madrid zone 1..28 up to three lines of MunicipiosMadrid ([1..3], 0 none).
extern std::array<std::array<int, kLineasPorZona + 1>, kZonasMadrid + 1> ZonasMadrid;

// ------------------------------------------------------- raw ";" lines

extern std::array<std::string, kMaxLineasBuf + 1> LineasBuf;

// ------------------------------------------------------------ row maps

extern std::array<int, kMaxLista + 1> FilaIndice;
extern std::array<int, kMaxFilaTitulo + 1> FilaTitulo;

// ---------------------------------------------------- pixel-to-region maps

// "puntos3" as read: [x 0..280][i 0..635] (0-based; x 1..281 is row x - 1).
extern std::array<std::array<std::int32_t, kPuntosPorX>, kPuntosX> PuntosRaw;
extern std::array<std::array<std::uint8_t, kMapaRegionAlto + 1>, kPuntosX + 1> ComunidadMapa;
extern std::array<std::array<std::uint8_t, kMapaZonaAlto + 1>, kPuntosX + 1> ComarcaMapa;
extern std::array<std::array<std::uint8_t, kMapaZonaAlto + 1>, kPuntosX + 1> ZonaMapa;
extern std::array<int, kRegiones + 1> RegionPosX;
extern std::array<int, kRegiones + 1> RegionPosY;
extern std::array<bool, kRegiones + 1> RegionMarcada;
extern std::array<Str2, kProvincias + 1> ProvinciaCodigos;

// The region dots on the region map picture.
void InitRegionPos();
// The 64 province codes, in their fixed order.
void InitProvinceCodes();

// ------------------------------------------------- paths and configuration

extern std::string ExeDir;        // the executable's folder, ending in "/"
extern std::string DataDir;       // ExeDir + "rumbora22_23/"
extern std::string LangSuffix;    // the language folder of the run, with its slash
extern std::string NombreCentro;  // the centre's name
extern int IdiomaIndex;           // the saved language, an index of kIdiomas (0 Castilian)
extern bool IdiomaNoCastellano;
extern bool AnimacionConfig;      // the persisted animation setting
// Picture file names (in DataDir).
extern std::string FicheroDXG;          // "segdxg1.DXG"
extern std::string FicheroVector;       // "vector.DXG"
extern std::string FicheroPortada;      // "portada"
extern std::string FicheroParte;        // "parte"
extern std::string FicheroSuelo;        // "suelo"
extern std::string FicheroMarcoDer;     // "marco"
extern std::string FicheroMarcoIzq;     // "marco"
extern std::string FicheroMarcoArriba;  // "marcoar"
extern std::string FicheroRotulon;      // "rotulon.bmp"

// --------------------------------------------- shared flags and selections

extern bool FaltanFicheros;
extern bool AnimacionActiva;
extern bool ModoAnimacion;
extern bool DesdeAsistente;
extern bool DisplayModeChanged;
extern int DirectXVersion;  // -1 before the check, 0 when unknown
extern bool CentrarVentanas;
extern int PasoAyuda;
extern int FotoAyuda;
extern bool ModoImprimir;
extern int AbrirIndice;
extern bool AbrirGradoFlag;
extern bool AbrirTituloFP;
extern bool CentrosListados;
extern bool VistaCatalogoGS;
extern bool TituloDesdeCuestionario;
extern bool MostrarSegundaColumna;
extern int MapHoverRegion;
extern int ParpadeoPaso;
extern bool ModoLugar;
extern bool ModoTitulo;
extern bool ModoLugarGS;
extern bool HeliIntro;
extern bool DetalleFijo;
extern int AjusteFuente;
extern int PuertaSel;
extern int FamiliaMarcaGS;
extern int FamiliaMarcaGM;
// What the FP Grado Superior window hands to the FP statistics window before
// it opens it: the view (1 the title chart, 2 the family chart, 3 the
// information panel), the title chosen (a line of TitulosFPGS) and the family
// 1..26 whose row the family chart animates.
extern int VistaEstadisticaFP;
extern int TituloEstadistica;
extern int FamiliaEstadistica;
extern bool DesdeCuestionarioGM;
extern Str45 AlumnoNombre;
extern int ImpCountCuestionario;

// ----------------------------------------------------------------- colours

// Colours are $00BBGGRR values (blue in the high byte).
using TColor = std::int32_t;  // as platform::TColor
struct TPaleta {
  TColor ColorFondo = 0;      // $F9ECDF window and panel background, splash
  TColor ColorLista = 0;      // $CEEFFF list boxes, grids, selected cells
  TColor ColorAviso = 0;      // $E1FFFF notice dialog, label backgrounds
  TColor ColorTitulo = 0;     // $800000 titles and highlighted fonts
  TColor ColorRotulo = 0;     // $800000 captions of the world and the splash
  TColor ColorEtiqueta = 0;   // $800000 label fonts
  TColor ColorGranate = 0;    // $000080 title fonts
  TColor ColorResalte = 0;    // $0000FF hover colour of labels and menu items
  TColor ColorBlanco = 0;     // $FFFFFF shadows
  TColor ColorAzul = 0;       // $FF0000 the FP Básica window
  TColor ColorAzulCielo = 0;  // $FBA900 sky blue
  TColor ColorCoral = 0;      // $5E5AE7 the degrees window
  TColor ColorDegradado = 0;  // $99F9D8 end colour of the gradient backgrounds
};
extern TPaleta Paleta;
// Gives Paleta its 13 colours (the data store's start-up does this).
void InitPaleta();

// ---------------------------------------------------------- shared bitmaps

// Created by the start-up (CreateSharedBitmaps), released by FreeSharedBitmaps
// (and by ResetAll). Null before the start-up and after release.
extern platform::Bitmap* BmpAyuda;
extern platform::Bitmap* BmpChica;        // "chica.bmp", the logo of printed headers
extern platform::Bitmap* BmpParte;        // "parte"
extern platform::Bitmap* BmpHeli;         // "heli.bmp"
extern platform::Bitmap* BmpMapa;         // "mapa", the region map, 281 x 196
extern platform::Bitmap* BmpMapaC;        // "mapac", the comarca map, 281 x 220
extern platform::Bitmap* BmpMapaM;        // "mapam", the Madrid-zone map, 281 x 220
extern platform::Bitmap* BmpSuelo;        // "suelo", the background texture
extern platform::Bitmap* BmpMarcoDer;     // "marco"
extern platform::Bitmap* BmpMarcoIzq;     // "marco"
extern platform::Bitmap* BmpMarcoArriba;  // "marcoar"
extern platform::Bitmap* BmpPortada;      // the splash picture
extern platform::Bitmap* BmpFigura;
extern platform::Bitmap* BmpPuerta;
// Created by the pathways window; released with the others.
extern platform::Bitmap* BmpItin1;
extern platform::Bitmap* BmpItin2;
extern platform::Bitmap* BmpItin3;
extern platform::Bitmap* BmpItin4;
extern platform::Bitmap* BmpItin5;
extern platform::Bitmap* BmpItin6;

// Creates the fourteen shared bitmaps, empty (the pathways pictures are left
// to their window). Bitmaps that already exist are kept.
void CreateSharedBitmaps();
// Releases every shared bitmap, the pathways pictures included.
void FreeSharedBitmaps();

// --------------------------------------------------------- family icons

// The icon of professional family 1..26 in the main window's icon list; it is
// also left in IconoResultado. A family outside 1..26 changes nothing and
// gives the icon of the previous call.
int FamiliaIcon(int familia);
extern int IconoResultado;

// ------------------------------------------------------------------ reset

// Puts every global of the data store back to its start state: tables empty,
// counts and flags as before the start-up, bitmaps released, UI texts empty.
void ResetAll();

}  // namespace enlace
