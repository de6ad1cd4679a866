// The bundled data folder, loaded through the program's readers in the order
// the start-up and the window creations read it, then checked across files:
// every number that points into another table must land on an entry of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "platform/system.h"
#include "support/fixture_folder.h"

using namespace enlace;

namespace {

// What the load met on the way.
struct Carga {
  // Warnings that reach the aviso handler during the suite's load;
  // LoadsWithoutMissingFilesOrDataErrors turns each one into a failure.
  std::vector<std::string> mensajes;
  std::vector<std::string> errores;  // exceptions raised by a window's loads
  bool faltan = false;                // FaltanFicheros was set on the way
  // Counts that windows keep for themselves.
  int cualidadCount = 0;
  // These counts are filled here rather than in the program's globals. Later tests use them as the
  // upper bound for the item numbers that other files point at.
  int interesCount = 0;
  int preguntasCount = 0;
  int cuesgmCount = 0;
  int itinerarCount = 0;
  int certificadosDatosCount = 0;
  // Raw line counts of the files that run parallel to a list, taken with LineasDe before their
  // loaders run. A value of -1 means the file could not be read.
  int lineasDatFps = 0;
  int lineasDatGrados = 0;
  // Index 0 holds the Grado Superior offer file, 1 the Grado Medio one and 2 the FP Básica one.
  // Each should equal the summed line counts of lu1..lu4.
  int lineasOfertas[3] = {0, 0, 0};
  // The FP Básica window reads "lu2" again into this table of its own, so the global CentrosFP2
  // and CentrosFPCount2 keep the values the degrees window loaded.
  std::array<Str60, kMaxLista + 1> centrosFP2Bas;
  int centrosFP2BasCount = 0;
};

// The function-local static lets the fixture's static SetUpTestSuite and every TEST_F share one
// load result. It is built on the first call.
Carga& LaCarga() {
  static Carga c;
  return c;
}

std::string Sitio(const std::string& fichero, int linea) {
  return "\"" + fichero + "\" line " + std::to_string(linea);
}

// Runs the loads of one window; an error ends that window's loads, as it does
// in the program, and is noted.
void Ventana(const char* nombre, const std::function<void()>& cargas) {
  // Only exceptions derived from std::exception are caught and noted. Once one is thrown, the
  // remaining loads in the same lambda are skipped, while the windows after it still run.
  try {
    cargas();
  } catch (const std::exception& e) {
    LaCarga().errores.push_back(std::string(nombre) + ": " + e.what());
  }
}

// A file that cannot be read gives -1 instead of throwing, so it fails the count comparisons
// rather than ending the suite. An empty file gives 0.
int LineasDe(const std::string& path) {
  try {
    return static_cast<int>(platform::ReadAllTextLines(path).size());
  } catch (const std::exception&) {
    return -1;
  }
}

class DatosDeMuestra : public ::testing::Test {
 protected:
  // Registered state is reset first so that globals left by earlier suites in the same binary
  // cannot feed this load. The previous aviso handler is put back once the last window has loaded.
  static void SetUpTestSuite() {
    platform::ResetRegisteredState();
    Carga& c = LaCarga();
    AvisoFn previo = SetAvisoHandler([&c](const std::string& m) { c.mensajes.push_back(m); });
    platform::ForceDirectXVersion(7);
    // Static so the folder holding "rumbora.ini" outlives SetUpTestSuite, which passes its path to
    // the start-up.
    static testsupport::FixtureFolder config;
    const std::string sample = RUMBORA_SAMPLE_DATA_DIR;
    const std::string exe = std::filesystem::path(sample).parent_path().string() + "/";

    // The data store's start-up.
    Ventana("start-up", [&] { IniciarEnlace(OpcionesArranque{exe, config.PathOf("rumbora.ini"), {"S", "0"}}); });
    // Read only after the start-up, which is where DataDir and LangSuffix come from. L is the
    // language folder inside the data folder.
    const std::string D = DataDir;
    const std::string L = DataDir + LangSuffix;

    // The degrees window: the language folder's lists, then the data folder.
    Ventana("degrees window (language)", [&] {
      LoadMateriasFile(L + "materiasp", MateriasNames, MateriasCount);
      LoadLines60(L + "carreran", GradosNames, GradosCount, AnchoLinea);
      LoadLines120(L + "carrenue", TitulosNames, TitulosCount);
      LoadLines60(L + "carreranb", GruposNames, GruposCount, AnchoLinea);
      LoadLines60(L + "otros", OtrosNames, OtrosCount, AnchoCorto);
      LoadLines60(L + "itinerar", AreaNames, AreaCount, AnchoLinea);
      LoadLines60(L + "fp", TitulosFPGS, TitulosFPGSCount, AnchoTitulo);
      // "fp" is read a second time. LoadDashLines60 fills FamiliasFPGS, its count and
      // FamiliasFPGSLinea from the same file that gave the titles one line above.
      LoadDashLines60(L + "fp", FamiliasFPGS, FamiliasFPGSCount, FamiliasFPGSLinea, AnchoTitulo);
      LoadLines60(L + "reqfp", RequisitosFP, RequisitosFPCount, AnchoCorto);
      // Must follow the "fp" load, since the number of blocks it reads is TitulosFPGSCount.
      LoadBlocks25(L + "asignafp", AsignaturasGS, TitulosFPGSCount);
      LoadBlocks50(L + "asignaot", OtrosCount);
      ReadNames60(L + "activida", ActividadesNames, ActividadesCount);
      // AreaCount is overwritten to 12 whatever "itinerar" held. The area fields checked later are
      // bounded by 12 as well.
      AreaCount = 12;
      ReadNames60(L + "familias", FamiliasNames, FamiliasCount);
      FamiliasCount = 26;
      LoadProfesionesFile(L + "profesio", ProfesionesCount);
    });
    // Every file is read even when one is missing, so one run reports them all;
    // the entry screens clear the flag when they are created.
    c.faltan = FaltanFicheros;
    FaltanFicheros = false;
    {
      Ventana("degrees window (data)", [&] {
        LoadLines60(D + "comunida", ComunidadesNames, ComunidadesCount, AnchoCorto);
        LoadLugarFile(D + "lugar", UnisCount);
        // The region count from "comuint" is thrown away. CountsStayWithinTheirTables checks the
        // file's line count against kRegiones instead.
        int comuint = 0;
        LoadComuintFile(D + "comuint", comuint);
        LoadLines60(D + "lu1", CentrosFP1, CentrosFPCount1, AnchoLinea);
        LoadLines60(D + "lu2", CentrosFP2, CentrosFPCount2, AnchoLinea);
        LoadLines60(D + "lu3", CentrosFP3, CentrosFPCount3, AnchoLinea);
        LoadLines60(D + "lu4", CentrosFP4, CentrosFPCount4, AnchoLinea);
        LoadPerfilesCua(D + "cuestiocua");
        LoadPerfilesInt(D + "cuestioint");
        LoadPerfilesESO(D + "cuestioESO");
        LoadDatCarnFile(D + "datcarnphp");
        // Counted before loading, so the figure is the file's own line count and not what the
        // loader kept.
        c.lineasDatGrados = LineasDe(D + "datgradosphp");
        LoadDatGradosFile(D + "datgradosphp");
        c.lineasDatFps = LineasDe(D + "datfpsphp");
        LoadDatFpsFile(D + "datfpsphp");
        c.lineasOfertas[0] = LineasDe(D + "datluggsphp");
        // Fills OfertaGS1..4, which CentreOffersNameTitles walks group by group in lu1..lu4 order.
        LoadGSTitlesAtCentres(D + "datluggsphp");
        LoadDoblesFile(D + "dobles", DoblesCount);
      });
    }
    // The FP Grado Superior window: comarcas and Madrid zones.
    Ventana("FP Grado Superior window", [&] {
      LoadComarcasFile(D + "comarcas", ComarcasCount, 20);
      // ZonasMadridCount is later bounded by 98, a literal, rather than by a named capacity.
      LoadComarcasMFile(D + "comarcasm", ZonasMadridCount, 25);
    });
    // The questionnaire window.
    Ventana("questionnaire window", [&] {
      // The item counts go into Carga and later bound the item numbers in the profile files
      // "cuestiocua" and "cuestioint".
      LoadLines60(L + "cualidad", CualidadItems, c.cualidadCount, AnchoTitulo);
      LoadLines60(L + "interes", InteresItems, c.interesCount, AnchoTitulo);
    });
    // The pathways window.
    Ventana("pathways window", [&] {
      // These loads pass explicit widths (50, 75, 54) instead of the named width constants used
      // elsewhere.
      LoadLines60(L + "cuestion", CuestionItems, c.preguntasCount, 50);
      LoadLines75(L + "cuesgm", CuesgmItems, c.cuesgmCount, 75);
      // "itinerar" is loaded again with width 54. Its count goes into c.itinerarCount, so
      // AreaCount keeps the 12 set above.
      LoadLines60(L + "itinerar", AreaNames, c.itinerarCount, 54);
      LoadLines60(L + "fp2", TitulosFPGM, TitulosFPGMCount, AnchoTitulo);
      LoadDashLines60(L + "fp2", FamiliasFPGM, FamiliasFPGMCount, FamiliasFPGMLinea, AnchoTitulo);
      // Like "asignafp", this depends on the title count that the "fp2" load just before it set.
      LoadBlocks25(L + "asignagm", AsignaturasGM, TitulosFPGMCount);
      c.lineasOfertas[1] = LineasDe(D + "datluggmphp");
      LoadGMTitlesAtCentres(D + "datluggmphp");
      LoadDatFpmFile(D + "datfpmphp");
    });
    // The FP Básica window.
    Ventana("FP Basica window", [&] {
      // The line count is taken before the loader, as for the other two offer files.
      c.lineasOfertas[2] = LineasDe(D + "datlugbasphp");
      LoadBasTitlesAtCentres(D + "datlugbasphp");
      LoadLines60(L + "fpba", TitulosFPBas, TitulosFPBasCount, AnchoTitulo);
      LoadBlocks25(L + "asignaba", AsignaturasBas, TitulosFPBasCount);
      int count2 = 0;
      // The count is discarded; only the table in Carga keeps the second read of "lu2".
      LoadLines60(D + "lu2", c.centrosFP2Bas, count2, AnchoLinea);
    });
    // The professional certificates window.
    Ventana("certificates window", [&] {
      LoadLines60(L + "certifica", CertificadosNames, CertificadosCount, AnchoTitulo);
      // The count of "certificah" is later required to equal CertificadosCount, one data line per
      // certificate.
      ReadNames90(L + "certificah", CertificadosDatos, c.certificadosDatosCount);
    });
    // ORed with the flag saved after the language lists, so a missing file in either stretch is
    // reported.
    c.faltan = c.faltan || FaltanFicheros;
    platform::ForceDirectXVersion(-1);
    SetAvisoHandler(previo);
  }
  // Clears the globals this suite loaded so that later suites in the binary start from none of
  // them.
  static void TearDownTestSuite() { platform::ResetRegisteredState(); }
};

TEST_F(DatosDeMuestra, LoadsWithoutMissingFilesOrDataErrors) {
  const Carga& c = LaCarga();
  EXPECT_FALSE(c.faltan);
  for (const auto& m : c.mensajes) ADD_FAILURE() << "message shown: " << m;
  for (const auto& e : c.errores) ADD_FAILURE() << "error raised: " << e;
  // Each entry of ErroresDatos() carries a path, a line and a detail, reported through Sitio.
  for (const auto& e : ErroresDatos()) ADD_FAILURE() << "data error: " << Sitio(e.path, e.linea) << ": " << e.detalle;
}

TEST_F(DatosDeMuestra, CountsStayWithinTheirTables) {
  const Carga& c = LaCarga();
  struct Cuenta {
    const char* fichero;
    int count;
    int capacidad;
  };
  // Each entry must hold at least one line and no more than its table's capacity. An empty file
  // therefore fails here even when no reader complained.
  const Cuenta cuentas[] = {
      {"carreran", GradosCount, kMaxGrados},          {"carrenue", TitulosCount, kMaxGrados},
      {"fp", TitulosFPGSCount, kMaxTitulosFP},         {"fp2", TitulosFPGMCount, kMaxTitulosFP},
      {"fpba", TitulosFPBasCount, kMaxTitulosFP},      {"otros", OtrosCount, kMaxOtros},
      {"materiasp", MateriasCount, kMaxMaterias},      {"profesio", ProfesionesCount, kMaxProfesiones},
      {"activida", ActividadesCount, kMaxActividadesCodigos},
      {"dobles", DoblesCount, kMaxDoblesUnis},         {"comarcas", ComarcasCount, kMaxComarcas},
      {"comarcasm", ZonasMadridCount, 98},             {"certifica", CertificadosCount, kMaxCertificados},
      {"certificah", c.certificadosDatosCount, kMaxCertificados},
      {"comunida", ComunidadesCount, kMaxLista},       {"lugar", UnisCount, kMaxLista},
      {"lu1", CentrosFPCount1, kMaxLista},             {"lu2", CentrosFPCount2, kMaxLista},
      {"lu3", CentrosFPCount3, kMaxLista},             {"lu4", CentrosFPCount4, kMaxLista},
      {"carreranb", GruposCount, kMaxLista},           {"reqfp", RequisitosFPCount, kMaxLista},
      {"cualidad", c.cualidadCount, kMaxLista},        {"interes", c.interesCount, kMaxLista},
      {"cuestion", c.preguntasCount, kMaxLista},       {"cuesgm", c.cuesgmCount, kMaxLista},
      {"itinerar", c.itinerarCount, kMaxLista},        {"informa_l", InformaLineasCount, kMaxInforma},
      {"materias_l", MateriasLineasCount, kMaxInforma},
  };
  for (const auto& k : cuentas) {
    EXPECT_GT(k.count, 0) << "\"" << k.fichero << "\" read no lines";
    EXPECT_LE(k.count, k.capacidad) << "\"" << k.fichero << "\"";
  }
  // Files that run parallel to a list hold one line per entry of it.
  EXPECT_EQ(c.lineasDatGrados, GradosCount) << "\"datgradosphp\" against \"carreran\"";
  EXPECT_EQ(c.lineasDatFps, TitulosFPGSCount) << "\"datfpsphp\" against \"fp\"";
  EXPECT_EQ(c.certificadosDatosCount, CertificadosCount) << "\"certificah\" against \"certifica\"";
  // The offer files hold one line per centre across lu1..lu4 in order. With 10, 20, 5 and 7
  // centres, each offer file must have 42 lines.
  const int centros = CentrosFPCount1 + CentrosFPCount2 + CentrosFPCount3 + CentrosFPCount4;
  const char* ofertas[3] = {"datluggsphp", "datluggmphp", "datlugbasphp"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.lineasOfertas[i], centros) << "\"" << ofertas[i] << "\" against lu1..lu4";
  // The subject-block files checked below live in the language folder, not the data folder.
  const std::string L = DataDir + LangSuffix;
  EXPECT_EQ(LineasDe(DataDir + "datfpmphp"), TitulosFPGMCount) << "\"datfpmphp\" against \"fp2\"";
  EXPECT_EQ(LineasDe(DataDir + "comuint"), kRegiones) << "\"comuint\": one line per region";
  // Every region from 1 to kRegiones must have read a non-empty address from "comuint".
  for (int r = 1; r <= kRegiones; ++r) EXPECT_FALSE(ComunidadesWeb[r].empty()) << Sitio("comuint", r) << ": no address";
  // Block b of a subject file belongs to line b of its list: one block per line.
  struct Bloques {
    const char* fichero;
    const char* lista;
    int alto;
    int lineas;
  };
  // Block height times list length. With 30 titles in "fp", "asignafp" must have 26 × 30 = 780
  // lines.
  const Bloques bloques[] = {{"asignafp", "fp", 26, TitulosFPGSCount},
                             {"asignagm", "fp2", 26, TitulosFPGMCount},
                             {"asignaba", "fpba", 26, TitulosFPBasCount},
                             {"asignaot", "otros", 51, OtrosCount}};
  for (const auto& b : bloques) {
    EXPECT_EQ(LineasDe(L + b.fichero), b.alto * b.lineas)
        << "\"" << b.fichero << "\": " << b.alto << " lines for each line of \"" << b.lista << "\"";
  }
}

TEST_F(DatosDeMuestra, DegreesPointAtExistingEntries) {
  std::map<int, int> codigos;
  // Bounded by kMaxGrados as well, so a count beyond the table is only reported by the capacity
  // test and never indexes past GradosData.
  for (int k = 1; k <= std::min(GradosCount, kMaxGrados); ++k) {
    const auto& g = GradosData[k];
    const std::string at = Sitio("datgradosphp", k);
    EXPECT_TRUE(g[1] >= 1 && g[1] <= 5) << at << ": branch " << g[1];
    EXPECT_TRUE(g[2] >= 0 && g[2] <= GruposCount) << at << ": group " << g[2];
    for (int f : {3, 4}) EXPECT_TRUE(g[f] >= 0 && g[f] <= 12) << at << ": area " << g[f];
    for (int f = 5; f <= 8; ++f) EXPECT_TRUE(g[f] >= 0 && g[f] <= ProfesionesCount) << at << ": profession " << g[f];
    EXPECT_TRUE(g[9] >= 1 && g[9] <= kFamilias) << at << ": family " << g[9];
    // Degree codes have three digits and appear once each. The map remembers the first line that
    // used a code.
    EXPECT_TRUE(g[10] >= 100 && g[10] <= 999) << at << ": code " << g[10];
    if (codigos.count(g[10])) ADD_FAILURE() << at << ": code " << g[10] << " also on line " << codigos[g[10]];
    // emplace leaves an existing key untouched, so the map keeps the first line number for the
    // duplicate report.
    codigos.emplace(g[10], k);
    for (int f = 11; f <= 14; ++f) {
      // Besides an index into the subject list, the value 50 is also accepted.
      EXPECT_TRUE((g[f] >= 0 && g[f] <= MateriasCount) || g[f] == 50) << at << ": subject " << g[f];
    }
    const int n = GradoUnis[k][0];
    EXPECT_EQ(GradoCortes[k][0], n) << Sitio("datcarnphp", GradosCount + k) << ": marks for " << n << " universities";
    EXPECT_EQ(GradoTitulos[k][0], n) << Sitio("datcarnphp", 2 * GradosCount + k) << ": titles for " << n << " universities";
    for (int j = 1; j <= n; ++j) {
      EXPECT_TRUE(GradoUnis[k][j] >= 1 && GradoUnis[k][j] <= UnisCount)
          << Sitio("datcarnphp", k) << ": university " << GradoUnis[k][j];
      EXPECT_TRUE(GradoTitulos[k][j] >= 0 && GradoTitulos[k][j] <= TitulosCount)
          << Sitio("datcarnphp", 2 * GradosCount + k) << ": official title " << GradoTitulos[k][j];
      // The blank-name check runs only for in-range numbers, so TitulosNames is never indexed
      // outside its table.
      if (GradoTitulos[k][j] >= 1 && GradoTitulos[k][j] <= std::min(TitulosCount, kMaxGrados)) {
        EXPECT_FALSE(IsBlank(TitulosNames[GradoTitulos[k][j]].str()))
            << Sitio("datcarnphp", 2 * GradosCount + k) << ": official title " << GradoTitulos[k][j] << " is blank";
      }
      if (GradoUnis[k][j] >= 1 && GradoUnis[k][j] <= std::min(UnisCount, kMaxLista)) {
        EXPECT_FALSE(IsBlank(UnisNames[GradoUnis[k][j]].str()))
            << Sitio("datcarnphp", k) << ": university " << GradoUnis[k][j] << " has no name";
      }
      const int nota = GradoCortes[k][j];
      // A cut-off mark is either exactly 10 or between 50 and 140.
      EXPECT_TRUE(nota == 10 || (nota >= 50 && nota <= 140))
          << Sitio("datcarnphp", GradosCount + k) << ": cut-off mark " << nota;
    }
  }
  for (int u = 1; u <= DoblesCount; ++u) {
    EXPECT_TRUE(DoblesUniRegion[u] >= 1 && DoblesUniRegion[u] <= kRegiones) << "\"dobles\" university " << u;
    // Entry 0 of DoblesParesCount[u] is the number of degree pairs of university u. Neither code
    // of a pair may be 0.
    for (int p = 1; p <= DoblesParesCount[u][0]; ++p) {
      EXPECT_NE(DoblesGradoA[u][p], 0) << "\"dobles\" university " << u << " pair " << p << ": first code";
      EXPECT_NE(DoblesGradoB[u][p], 0) << "\"dobles\" university " << u << " pair " << p << ": second code";
    }
  }
  for (int u = 1; u <= UnisCount; ++u) {
    // Every university read from "lugar" must sit in a region from 1 to kRegiones.
    EXPECT_TRUE(UnisRegion[u] >= 1 && UnisRegion[u] <= kRegiones) << Sitio("lugar", u) << ": region " << UnisRegion[u];
  }
}

// Offer rows name lines of their level's title list that are titles, not family headers.
TEST_F(DatosDeMuestra, CentreOffersNameTitles) {
  struct Nivel {
    const char* fichero;
    const char* lista;
    TablaOferta* tablas[4];
    const Lista60* titulos;
    int count;
  };
  const Nivel niveles[] = {
      {"datluggsphp", "fp", {&OfertaGS1, &OfertaGS2, &OfertaGS3, &OfertaGS4}, &TitulosFPGS, TitulosFPGSCount},
      {"datluggmphp", "fp2", {&OfertaGM1, &OfertaGM2, &OfertaGM3, &OfertaGM4}, &TitulosFPGM, TitulosFPGMCount},
      {"datlugbasphp", "fpba", {&OfertaBas1, &OfertaBas2, &OfertaBas3, &OfertaBas4}, &TitulosFPBas, TitulosFPBasCount},
  };
  const int counts[4] = {CentrosFPCount1, CentrosFPCount2, CentrosFPCount3, CentrosFPCount4};
  for (const auto& nivel : niveles) {
    int linea = 0;
    for (int g = 0; g < 4; ++g) {
      for (int k = 1; k <= counts[g]; ++k) {
        ++linea;
        const OfertaCentro& fila = (*nivel.tablas[g])[k];
        // Entry 0 of a row is the number of titles the centre offers, held in entries 1 onward.
        for (int i = 1; i <= fila[0]; ++i) {
          const int t = fila[i];
          // The range is tested first, so the title list is only indexed for numbers inside it.
          if (t < 1 || t > nivel.count) {
            ADD_FAILURE() << Sitio(nivel.fichero, linea) << ": title " << t << " outside \"" << nivel.lista << "\"";
          } else if ((*nivel.titulos)[t].At(1) == '-') {
            ADD_FAILURE() << Sitio(nivel.fichero, linea) << ": line " << t << " of \"" << nivel.lista
                          << "\" is a family header";
          } else if (IsBlank((*nivel.titulos)[t].str())) {
            ADD_FAILURE() << Sitio(nivel.fichero, linea) << ": line " << t << " of \"" << nivel.lista
                          << "\" is blank";
          }
        }
      }
    }
  }
}

TEST_F(DatosDeMuestra, ProfilesNameQuestionnaireItems) {
  const Carga& c = LaCarga();
  struct Perfiles {
    const char* fichero;
    const std::array<PerfilArea, kMaxPerfiles + 1>* tabla;
    int areas;
    int items;
  };
  // The ESO profiles have 20 areas against 12 for the other two. Their items come from "cuestion".
  const Perfiles perfiles[] = {{"cuestiocua", &PerfilesCua, 12, c.cualidadCount},
                               {"cuestioint", &PerfilesInt, 12, c.interesCount},
                               {"cuestioESO", &PerfilesESO, 20, c.preguntasCount}};
  for (const auto& p : perfiles) {
    for (int k = 1; k <= p.areas; ++k) {
      const PerfilArea& r = (*p.tabla)[k];
      // Every area must list at least one item; entry 0 holds the number of items.
      EXPECT_GT(r[0], 0) << Sitio(p.fichero, k) << ": no items";
      for (int j = 1; j <= r[0]; ++j) {
        // Converted with int so the item prints as a number in the message.
        EXPECT_TRUE(r[j] >= 1 && r[j] <= p.items) << Sitio(p.fichero, k) << ": item " << int(r[j]);
      }
    }
  }
}

TEST_F(DatosDeMuestra, TitlesPointAtFamiliesAreasAndRequirements) {
  // The min guard keeps the loop inside DatosFPGS even when the count went past kMaxTitulosFP.
  for (int t = 1; t <= std::min(TitulosFPGSCount, kMaxTitulosFP); ++t) {
    const auto& d = DatosFPGS[t];
    const std::string at = Sitio("datfpsphp", t);
    for (int f = 1; f <= 4; ++f) EXPECT_TRUE(d[f] >= 0 && d[f] <= 12) << at << ": area " << d[f];
    // Fields 5..17 are requirement numbers and fields 18..23 are professions; 0 passes in every
    // range.
    for (int f = 5; f <= 17; ++f) EXPECT_TRUE(d[f] >= 0 && d[f] <= RequisitosFPCount) << at << ": requirement " << d[f];
    for (int f = 18; f <= 23; ++f) EXPECT_TRUE(d[f] >= 0 && d[f] <= ProfesionesCount) << at << ": profession " << d[f];
    // Family 0 is allowed here, while a degree's family at field 9 must be at least 1.
    EXPECT_TRUE(d[24] >= 0 && d[24] <= kFamilias) << at << ": family " << d[24];
  }
  for (int t = 1; t <= std::min(TitulosFPGMCount, kMaxTitulosFP); ++t) {
    const auto& d = DatosFPGM[t];
    const std::string at = Sitio("datfpmphp", t);
    for (int f = 1; f <= 3; ++f) EXPECT_TRUE(d[f] >= 0 && d[f] <= ProfesionesCount) << at << ": profession " << d[f];
    EXPECT_TRUE(d[4] >= 0 && d[4] <= kFamilias) << at << ": family " << d[4];
    for (int f = 5; f <= 7; ++f) {
      // Bounded by the number of "cuesgm" lines that the pathways window loaded into Carga.
      EXPECT_TRUE(d[f] >= 0 && d[f] <= LaCarga().cuesgmCount) << at << ": interest item " << d[f];
    }
  }
  // Families 1..26 carry their letter; the two group blocks name families 0..26.
  const std::string letras = "123456789ABCDEFGHIJKLMNOPQ";
  // The first character of family f must be letras[f-1]: family 9 starts with '9' and family 10
  // with 'A'.
  for (int f = 1; f <= kFamilias; ++f) {
    EXPECT_EQ(FamiliasNames[f].At(1), letras[f - 1]) << Sitio("familias", f);
  }
  for (int linea : {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48}) {
    const std::string s = FamiliasNames[linea].str();
    // Columns 1-2, 3-5 and 5-6 hold three family numbers. Text that is not a number becomes -1 and
    // fails the range.
    for (int col = 1; col <= 5; col += 2) {
      const int f = platform::StrToIntDef(platform::Columns(s, col, col + 1), -1);
      EXPECT_TRUE(f >= 0 && f <= kFamilias) << Sitio("familias", linea) << ": columns " << col << "-" << col + 1;
    }
    EXPECT_FALSE(IsBlank(platform::Columns(s, 7, 66))) << Sitio("familias", linea) << ": no group name";
  }
}

// Regions name the index of their first province; their provinces follow them
// in "comunida" and fill the province codes up to the next region's first one.
TEST_F(DatosDeMuestra, RegionsAndProvincesAgreeWithTheProvinceCodes) {
  // Fills ProvinciaCodigos, which the centre check at the end of this test reads.
  InitProvinceCodes();
  ASSERT_GE(ComunidadesCount, kRegiones);
  std::array<int, kRegiones + 2> primera{};
  for (int r = 1; r <= kRegiones; ++r) {
    // The first kRegiones lines of "comunida" are regions. Columns 1-2 give the index of their
    // first province.
    primera[r] = platform::StrToIntDef(platform::Columns(ComunidadesNames[r].str(), 1, 2), -1);
    EXPECT_TRUE(primera[r] >= 1 && primera[r] <= kProvincias) << Sitio("comunida", r);
  }
  // A sentinel so the last region's provinces run up to kProvincias. If region r starts at 5 and
  // region r+1 at 8, region r must have 3 province lines.
  primera[kRegiones + 1] = kProvincias + 1;
  std::array<int, kRegiones + 1> provincias{};
  // The lines after the regions are provinces, whose columns 1-2 name their region.
  for (int n = kRegiones + 1; n <= ComunidadesCount; ++n) {
    const int r = platform::StrToIntDef(platform::Columns(ComunidadesNames[n].str(), 1, 2), -1);
    if (r < 1 || r > kRegiones) {
      ADD_FAILURE() << Sitio("comunida", n) << ": region " << r;
      continue;
    }
    ++provincias[r];
  }
  for (int r = 1; r <= kRegiones; ++r) {
    EXPECT_EQ(provincias[r], primera[r + 1] - primera[r])
        << "region " << r << " (" << Sitio("comunida", r) << "): provinces in \"comunida\" against its codes";
  }
  std::set<std::string> codigos;
  for (int i = 1; i <= kProvincias; ++i) codigos.insert(ProvinciaCodigos[i].str());
  const Lista60* centros[4] = {&CentrosFP1, &CentrosFP2, &CentrosFP3, &CentrosFP4};
  const int counts[4] = {CentrosFPCount1, CentrosFPCount2, CentrosFPCount3, CentrosFPCount4};
  for (int g = 0; g < 4; ++g) {
    for (int k = 1; k <= counts[g]; ++k) {
      // The code is the group digit followed by the centre line's first character: a line of "lu3"
      // starting with '7' must match province code "37".
      const std::string codigo = std::string(1, char('1' + g)) + (*centros[g])[k].At(1);
      EXPECT_TRUE(codigos.count(codigo)) << Sitio("lu" + std::to_string(g + 1), k) << ": province " << codigo;
    }
  }
}

// The professions questionnaire's files: every activity code of a profession
// or a phrase is a line of "activida", every phrase number of a profession a
// line of "fracortas".
TEST_F(DatosDeMuestra, ProfessionsAndPhrasesLinkToActivitiesAndPhrases) {
  const std::string L = DataDir + LangSuffix;
  // Each line gets 22 blanks before its columns are cut, as the window reads it.
  auto lineas = [&](const char* fichero) {
    std::vector<std::string> v;
    try {
      // A read failure is recorded as a failure and leaves an empty vector, so the checks below
      // still run over the other files.
      v = platform::ReadAllTextLines(L + fichero);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    // The padding lets column cuts past a short line's end read blanks, as in the window.
    for (auto& l : v) l += std::string(22, ' ');
    return v;
  };
  const auto actividades = lineas("activida");
  const auto cortas = lineas("fracortas");
  const auto largas = lineas("fralargas");
  const auto profesiones = lineas("profesio");
  EXPECT_LE(static_cast<int>(actividades.size()), kMaxActividadesCodigos) << "\"activida\"";
  // "fracortas" may hold at most 120 lines and "fralargas" at most 20. "profesio" must hold
  // exactly ProfesionesCount lines.
  EXPECT_LE(static_cast<int>(cortas.size()), 120) << "\"fracortas\"";
  EXPECT_LE(static_cast<int>(largas.size()), 20) << "\"fralargas\"";
  EXPECT_EQ(static_cast<int>(profesiones.size()), ProfesionesCount) << "\"profesio\"";
  std::set<std::string> codigos;
  for (std::size_t i = 0; i < actividades.size(); ++i) {
    const std::string codigo = platform::Columns(actividades[i], 1, 4);
    EXPECT_FALSE(IsBlank(codigo)) << Sitio("activida", int(i) + 1) << ": no code";
    // The second value of insert is false when the code was already present, which flags a code
    // defined twice.
    EXPECT_TRUE(codigos.insert(codigo).second) << Sitio("activida", int(i) + 1) << ": code " << codigo << " twice";
  }
  // A code that must name an activity; blanks allowed only where `vacio` says so.
  auto actividad = [&](const std::string& codigo, bool vacio, const std::string& at) {
    // A blank code passes only when vacio allows it; any other code must be one of the codes from
    // "activida".
    if (vacio && IsBlank(codigo)) return;
    EXPECT_TRUE(codigos.count(codigo)) << at << ": activity code \"" << codigo << "\"";
  };
  for (std::size_t i = 0; i < cortas.size(); ++i) {
    const std::string at = Sitio("fracortas", int(i) + 1);
    actividad(platform::Columns(cortas[i], 1, 4), false, at);
    // The first code of a short phrase is required and the second may be blank. The phrase text
    // sits in columns 11..70.
    actividad(platform::Columns(cortas[i], 6, 9), true, at);
    EXPECT_FALSE(IsBlank(platform::Columns(cortas[i], 11, 70))) << at << ": no text";
  }
  for (std::size_t i = 0; i < largas.size(); ++i) {
    const std::string at = Sitio("fralargas", int(i) + 1);
    int usados = 0;
    // Four four-character codes at columns 116, 121, 126 and 131. Any of them may be blank, but at
    // least one must be set.
    for (int col = 116; col <= 131; col += 5) {
      const std::string codigo = platform::Columns(largas[i], col, col + 3);
      actividad(codigo, true, at);
      usados += !IsBlank(codigo);
    }
    EXPECT_GT(usados, 0) << at << ": no activity code in columns 116..134";
  }
  for (std::size_t i = 0; i < profesiones.size(); ++i) {
    const std::string at = Sitio("profesio", int(i) + 1);
    actividad(platform::Columns(profesiones[i], 1, 4), false, at);
    actividad(platform::Columns(profesiones[i], 6, 9), false, at);
    for (int col : {51, 54}) {
      // Two phrase numbers sit at columns 51-53 and 54-56. A value of 0 passes, and any other
      // value must be a line of "fracortas".
      const int frase = platform::LeadingInt(platform::Columns(profesiones[i], col, col + 2));
      EXPECT_TRUE(frase >= 0 && frase <= static_cast<int>(cortas.size())) << at << ": short phrase " << frase;
    }
  }
}

}  // namespace
