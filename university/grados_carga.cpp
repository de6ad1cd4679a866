/*
 * Fills the shared enlace tables with the degree catalogue. L builds paths as DataDir + LangSuffix
 * + name for the language folder, and D builds DataDir + name for the data folder.
 * CargarListasIdioma reads the lists in a fixed order and then derives the family groups and
 * activity codes from lines already loaded, so both derivations need FamiliasNames and
 * ActividadesNames read first. CompletarListasIdioma then locates the "|" marks in the FP lists
 * and writes the headings into entry 0 of several lists. CargarTablasDatos reads the data tables
 * and copies each degree's branch once "datgradosphp" is in.
 */
#include "university/grados_carga.h"

#include <algorithm>

#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"

namespace grados {

using namespace enlace;

namespace {

std::string L(const char* nombre) { return DataDir + LangSuffix + nombre; }
std::string D(const char* nombre) { return DataDir + nombre; }

// The integer of a two-column field, 0 when it holds none.
int Campo(const std::string& linea, int desde) {
  // Two columns are trimmed and parsed, and a blank or non-numeric field yields 0. For a line
  // starting "071204" with desde 3, the field is "12", which gives 12.
  return platform::StrToIntDef(platform::Trim(platform::Columns(linea, desde, desde + 1)), 0);
}

}  // namespace

void DerivarPrefamilias() {
  for (int g = 1; g <= kPrefamilias; ++g) {
    const std::string linea = FamiliasNames[29 + g].str();
    PrefamiliasGS[g] = platform::Trim(platform::Columns(linea, 7, 66));
    // Entries 1..3, where the FP Grado Superior window looks for them.
    PrefamiliasGSFam[g][0] = 0;
    // k = 1, 2, 3 reads columns 1-2, 3-4 and 5-6, since the start column is 2k - 1.
    for (int k = 1; k <= 3; ++k) PrefamiliasGSFam[g][k] = Campo(linea, 2 * k - 1);
  }
  PrefamiliasCount = kPrefamilias;
}

void DerivarActividades() {
  // The codes table has its own, smaller room.
  const int n = std::min(ActividadesCount, kMaxActividadesCodigos);
  for (int k = 1; k <= n; ++k) {
    const std::string linea = ActividadesNames[k].str();
    ActividadesCodigos[k] = platform::Columns(linea, 1, 4);
    // Each name is overwritten with its own columns 6..65, so this must run once per load. A
    // second run would cut the already cut name again.
    ActividadesNames[k] = platform::Columns(linea, 6, 65);
  }
}

void CargarListasIdioma() {
  for (int r = 1; r <= 5; ++r) RamasNames[r] = UI[514 + r].str();
  LoadMateriasFile(L("materiasp"), MateriasNames, MateriasCount);
  LoadLines60(L("carreran"), GradosNames, GradosCount, AnchoLinea);
  LoadLines120(L("carrenue"), TitulosNames, TitulosCount);
  LoadLines60(L("carreranb"), GruposNames, GruposCount, AnchoLinea);
  LoadLines60(L("otros"), OtrosNames, OtrosCount, AnchoCorto);
  LoadLines60(L("itinerar"), AreaNames, AreaCount, AnchoLinea);
  // "fp" is read twice: once as plain titles and once as dash-marked family lines.
  LoadLines60(L("fp"), TitulosFPGS, TitulosFPGSCount, AnchoTitulo);
  LoadDashLines60(L("fp"), FamiliasFPGS, FamiliasFPGSCount, FamiliasFPGSLinea, AnchoTitulo);
  LoadLines60(L("reqfp"), RequisitosFP, RequisitosFPCount, AnchoCorto);
  // The blocks are read per FP title, so TitulosFPGSCount must already be loaded.
  LoadBlocks25(L("asignafp"), AsignaturasGS, TitulosFPGSCount);
  int bloquesOtros = 0;
  LoadBlocks50(L("asignaot"), bloquesOtros);
  ReadNames60(L("activida"), ActividadesNames, ActividadesCount);
  // AreaCount is fixed at 12 and FamiliasCount at kFamilias, whatever their files held.
  AreaCount = 12;
  ReadNames60(L("familias"), FamiliasNames, FamiliasCount);
  FamiliasCount = kFamilias;
  DerivarPrefamilias();
  DerivarActividades();
  LoadProfesionesFile(L("profesio"), ProfesionesCount);
}

std::vector<std::string> ItemsAgrupacion() {
  return {UI[375].str(), UI[374].str(), UI[377].str(), UI[376].str(), UI[372].str()};
}

std::string TextoAgrupacion() { return UI[373].str(); }

void CompletarListasIdioma() {
  if (FaltanFicheros) return;
  for (int k = 1; k <= FamiliasFPGSCount; ++k) {
    // FamiliaMarcaGS is the entry before the first family whose first character is "|". With "|"
    // at entry 8 it becomes 7, and it stays unchanged when no entry has one.
    if (FamiliasFPGS[k].At(1) == '|') {
      FamiliaMarcaGS = k - 1;
      break;
    }
  }
  for (int t = 1; t <= TitulosFPGSCount; ++t) {
    // LineaMarcaGS1 is the first title whose second character is "|", and stays unchanged when
    // none has one.
    if (TitulosFPGS[t].At(2) == '|') {
      LineaMarcaGS1 = t;
      break;
    }
  }
  GradosNames[0] = UI[48].str();
  AreaNames[0] = UI[281].str();
  InteresItems[0] = UI[280].str();
  CuestionItems[0] = UI[279].str();
  CualidadItems[0] = UI[279].str();
  TitulosFPGS[0] = UI[294].str();
  for (Lista60* centros : {&CentrosFP1, &CentrosFP2, &CentrosFP3, &CentrosFP4}) (*centros)[0] = UI[276].str();
  RequisitosFP[0] = UI[277].str();
  ComunidadesNames[0] = UI[275].str();
}

void CargarTablasDatos() {
  LoadLines60(D("comunida"), ComunidadesNames, ComunidadesCount, AnchoCorto);
  LoadLugarFile(D("lugar"), UnisCount);
  int regionesWeb = 0;
  LoadComuintFile(D("comuint"), regionesWeb);
  LoadLines60(D("lu1"), CentrosFP1, CentrosFPCount1, AnchoLinea);
  LoadLines60(D("lu2"), CentrosFP2, CentrosFPCount2, AnchoLinea);
  LoadLines60(D("lu3"), CentrosFP3, CentrosFPCount3, AnchoLinea);
  LoadLines60(D("lu4"), CentrosFP4, CentrosFPCount4, AnchoLinea);
  LoadPerfilesCua(D("cuestiocua"));
  LoadPerfilesInt(D("cuestioint"));
  LoadPerfilesESO(D("cuestioESO"));
  // "datcarnphp" is read together with the language folder's "carreran", which is why the lists
  // load before this table.
  LoadDatCarnFile(D("datcarnphp"), L("carreran"));
  LoadDatGradosFile(D("datgradosphp"));
  // RamaGrado copies column 1 of each degree's data, which the double-degree list compares with
  // branches 1..5.
  for (int g = 1; g <= std::min(GradosCount, kMaxGrados); ++g) RamaGrado[g] = GradosData[g][1];
  LoadDatFpsFile(D("datfpsphp"));
  // The centre lists lu1..lu4 loaded above must be in place before the GS titles are matched to
  // centres.
  LoadGSTitlesAtCentres(D("datluggsphp"), ListasDeCentros(DataDir));
  LoadDoblesFile(D("dobles"), DoblesCount);
}

}  // namespace grados
