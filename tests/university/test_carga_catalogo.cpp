// The catalogue load of the degrees window: the counts it fixes, the family
// groups and activity codes it derives, the marks of "fp" and the headings of
// entry 0, and where a missing file stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "university/grados_carga.h"

namespace {

using testsupport::FixtureFolder;

// The families of group g, where the FP Grado Superior window reads them
// ([1..3]); [0] stays unused.
std::array<int, 4> Familias(int g) {
  const auto& f = enlace::PrefamiliasGSFam[g];
  return {f[0], f[1], f[2], f[3]};
}

// Each test gets a fresh folder of list files under "cas/" plus scripted dialogs. The clean-state
// SetUp runs first, so the globals set here are still in place when the test body runs.
class CargaCatalogoTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // DataDir and LangSuffix point the load at the "cas/" subfolder that Escribir writes into.
    enlace::DataDir = carpeta.path();
    enlace::LangSuffix = "cas/";
    // These UI texts get recognisable values so that the headings of entry 0 can be checked as
    // "texto N".
    for (int n : {48, 275, 276, 277, 279, 280, 281, 294}) enlace::UI[n] = "texto " + std::to_string(n);
    // Branch names come from these five texts; the first test expects entry 3 to be "rama 517".
    for (int n = 515; n <= 519; ++n) enlace::UI[n] = "rama " + std::to_string(n);
    std::string familias;
    // 29 family lines, then one line per group. Two-digit family numbers come before each group
    // name: "010203" gives families 1, 2, 3, "000000" gives none, and "0400" gives 4 and then 0.
    for (int i = 1; i <= 29; ++i) familias += "Familia " + std::to_string(i) + "\n";
    familias += "010203Grupo uno\n";
    familias += "000000   Grupo sin familias   \n";
    for (int g = 3; g <= 9; ++g) familias += "0400  Grupo " + std::to_string(g) + "\n";
    Escribir("familias", familias);
    Escribir("activida", "A001 Dise\xC3\xB1" "ar\nB002 Cuidar\n");  // UTF-8 here, Windows-1252 on disk
    Escribir("itinerar", "Area 1\nArea 2\n");
    // Two family headers, the second starting with "|", and one title marked with "|"; the marks
    // that the first test checks come from this text.
    Escribir("fp", "-Familia A\n Titulo uno\n-|Otros estudios\n || Titulo marcado\n");
    // Each remaining list gets one line so the file exists; "profesio" therefore yields
    // ProfesionesCount 1.
    for (const char* f : {"materiasp", "carreran", "carrenue", "carreranb", "otros", "reqfp", "asignafp", "asignaot",
                          "profesio"})
      Escribir(f, "linea\n");
  }
  // Names are relative to "cas/", and the text goes through Write's Windows-1252 and CRLF
  // conversion.
  void Escribir(const std::string& nombre, const std::string& texto) { carpeta.Write("cas/" + nombre, texto); }

  FixtureFolder carpeta;
  // Messages shown during a load are collected here, and the missing-file tests read them.
  platform::ScopedScriptedDialogs dialogs;
};

TEST_F(CargaCatalogoTest, FixedCountsGroupsActivitiesMarksAndHeadings) {
  grados::CargarListasIdioma();
  grados::CompletarListasIdioma();
  EXPECT_FALSE(enlace::FaltanFicheros);
  // Checked as fixed values: 12 areas and 26 families do not follow the two-line "itinerar" or the
  // 29-line "familias" written in SetUp.
  EXPECT_EQ(enlace::AreaCount, 12);       // whatever "itinerar" holds
  EXPECT_EQ(enlace::FamiliasCount, 26);   // whatever "familias" holds
  EXPECT_EQ(enlace::RamasNames[3].str(), "rama 517");

  // Groups 3 to 9 bring the count to nine, and the padded "Grupo sin familias" comes back trimmed.
  EXPECT_EQ(enlace::PrefamiliasCount, 9);
  EXPECT_EQ(enlace::PrefamiliasGS[1], "Grupo uno");
  EXPECT_EQ(Familias(1), (std::array<int, 4>{0, 1, 2, 3}));
  EXPECT_EQ(enlace::PrefamiliasGS[2], "Grupo sin familias");
  EXPECT_EQ(Familias(2), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(Familias(3), (std::array<int, 4>{0, 4, 0, 0}));

  EXPECT_EQ(enlace::ActividadesCodigos[1].str(), "A001");
  // The name keeps its Windows-1252 byte because the file was converted when it was written.
  EXPECT_EQ(enlace::ActividadesNames[1].str(), "Dise\xF1" "ar");
  EXPECT_EQ(enlace::ActividadesCodigos[2].str(), "B002");

  EXPECT_EQ(enlace::FamiliaMarcaGS, 1);  // the second family header starts with "|"
  EXPECT_EQ(enlace::LineaMarcaGS1, 3);  // "-|Otros estudios"

  // Entry 0 of each list holds a heading taken from a UI text; the question and quality lists
  // share one.
  const struct {
    const enlace::Lista60* tabla;
    const char* titulo;
  } cabeceras[] = {{&enlace::GradosNames, "texto 48"},       {&enlace::AreaNames, "texto 281"},
                   {&enlace::InteresItems, "texto 280"},     {&enlace::CuestionItems, "texto 279"},
                   {&enlace::CualidadItems, "texto 279"},    {&enlace::TitulosFPGS, "texto 294"},
                   {&enlace::CentrosFP1, "texto 276"},       {&enlace::CentrosFP2, "texto 276"},
                   {&enlace::CentrosFP3, "texto 276"},       {&enlace::CentrosFP4, "texto 276"},
                   {&enlace::RequisitosFP, "texto 277"},     {&enlace::ComunidadesNames, "texto 275"}};
  for (const auto& c : cabeceras) EXPECT_EQ((*c.tabla)[0].str(), c.titulo);
  EXPECT_EQ(grados::ItemsAgrupacion().size(), 5u);
}

TEST_F(CargaCatalogoTest, NoMarkerHeaderKeepsThePreviousMark) {
  Escribir("fp", "-Familia A\n Titulo uno\n");
  // With no "|" header in "fp", the mark is left at whatever it held before the load, here 0.
  enlace::FamiliaMarcaGS = 0;
  grados::CargarListasIdioma();
  grados::CompletarListasIdioma();
  EXPECT_EQ(enlace::FamiliaMarcaGS, 0);
}

TEST_F(CargaCatalogoTest, AMissingListIsReportedAndTheLoadGoesOnButLeavesNoHeadings) {
  // Only "carreranb" is removed. The load reports it and keeps reading, but entry 0 of GradosNames
  // is not replaced by "texto 48".
  std::filesystem::remove(carpeta.PathOf("cas/carreranb"));
  grados::CargarListasIdioma();
  grados::CompletarListasIdioma();
  EXPECT_TRUE(enlace::FaltanFicheros);
  ASSERT_FALSE(dialogs->Messages.empty());
  EXPECT_NE(dialogs->Messages[0].Text.find("cas/carreranb"), std::string::npos);
  EXPECT_EQ(enlace::ProfesionesCount, 1);  // the lists after it were still read
  EXPECT_TRUE(enlace::GradosNames[0].str().find("carreran") != std::string::npos);
}

// "fp" is read twice (titles, then family headers); the pupil is told once.
TEST_F(CargaCatalogoTest, AListReadTwiceIsReportedMissingOnce) {
  std::filesystem::remove(carpeta.PathOf("cas/fp"));
  grados::CargarListasIdioma();
  EXPECT_TRUE(enlace::FaltanFicheros);
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  // Exactly one message is shown, built for the full path, even though "fp" is read twice.
  EXPECT_EQ(dialogs->Messages[0].Text, enlace::MensajeFaltanFicheros(carpeta.PathOf("cas/fp")));
  EXPECT_EQ(enlace::ProfesionesCount, 1);  // both reads happened and the load went on
}

TEST_F(CargaCatalogoTest, ASubjectsFileThatCannotBeOpenedStopsTheLoad) {
  // A missing "materiasp" throws EInOutError out of the load before any degree is counted and
  // without setting FaltanFicheros.
  std::filesystem::remove(carpeta.PathOf("cas/materiasp"));
  EXPECT_THROW(grados::CargarListasIdioma(), platform::EInOutError);
  EXPECT_EQ(enlace::GradosCount, 0);
  EXPECT_FALSE(enlace::FaltanFicheros);
}

TEST_F(CargaCatalogoTest, AMissingDataTableStopsTheDataPartThere) {
  // "comunida" is written at the top of the folder, not under "cas/". The data tables are read
  // from there: one region is counted, and the throw on "lugar" leaves the FP centres at zero.
  carpeta.Write("comunida", "01Andaluc\xC3\xAD" "a\n");
  EXPECT_THROW(grados::CargarTablasDatos(), platform::EInOutError);  // "lugar" is missing
  EXPECT_EQ(enlace::ComunidadesCount, 1);
  EXPECT_EQ(enlace::CentrosFPCount1, 0);
}

}  // namespace
