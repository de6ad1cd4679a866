// The FP statistics window's own readings of "fp", "familias" and
// "fami_estad.txt", and the values of its two charts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "platform/files.h"
#include "support/fixture_folder.h"
#include "vocational/estadistica_datos.h"
#include "vocational/fp_datos.h"

using namespace estadistica;
using testsupport::Lines;

namespace {

// Each test runs between two calls to ResetEstadistica, made inside the FP fixture's own set-up
// and tear-down, so lists and counts filled by one test do not carry into the next; carpeta holds
// the files the tests write.
class DatosEstadistica : public fp_test::FPTest {
 protected:
  void SetUp() override {
    FPTest::SetUp();
    ResetEstadistica();
  }
  void TearDown() override {
    ResetEstadistica();
    FPTest::TearDown();
  }
  testsupport::FixtureFolder carpeta;
};

// The lists are read from index 1, so this returns entries 1..n and skips slot 0; with n = 3 it
// gives l[1], l[2] and l[3].
std::vector<std::string> Primeras(const ListaEstad& l, int n) { return {l.begin() + 1, l.begin() + 1 + n}; }

TEST_F(DatosEstadistica, TitleListCountsUpToItsEndLine) {
  struct Caso {
    const char* nombre;
    std::string texto;
    int count;
    std::vector<std::string> lineas;  // the lines stored (the end line too)
    std::vector<int> familias;        // of the counted lines
  };
  const std::vector<Caso> casos = {
      {"end line stored, not counted",
       Lines({"-Agraria", "Paisajismo", "-!Deportivas", "Futbol"}), 2,
       {"-Agraria", "Paisajismo", "-!Deportivas"}, {1, 1}},
      {"no end line: the last line still counts",
       Lines({"-Agraria", "Paisajismo", "Ganaderia"}), 3, {"-Agraria", "Paisajismo", "Ganaderia"}, {1, 1, 1}},
      {"an empty line ends the list",
       Lines({"-Agraria", "Paisajismo", "", "-Sanidad", "-!"}), 2, {"-Agraria", "Paisajismo"}, {1, 1}},
      {"a line of blanks and tabs is empty",
       Lines({"-Agraria", " \t ", "Paisajismo"}), 1, {"-Agraria"}, {1}},
      {"\"-|\" loses its bar and counts as a header",
       Lines({"  -Agraria  ", "Paisajismo\t", "-|Artes Plasticas", "Joyeria", "-!"}), 4,
       {"-Agraria", "Paisajismo", "-Artes Plasticas", "Joyeria", "-!"}, {1, 1, 2, 2}},
      {"titles before the first header have family 0",
       Lines({"Suelto", "-Agraria", "Paisajismo", "-!"}), 3, {"Suelto", "-Agraria", "Paisajismo", "-!"},
       {0, 1, 1}},
      {"empty file", "", 0, {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The lists are shared, so each case starts empty; otherwise a shorter case would still show
    // lines left by a longer one.
    ResetEstadistica();
    // The count starts at -1, so a load that never sets it fails every case, even the empty file's
    // expected 0.
    int count = -1;
    LoadFpEstad(carpeta.Write("fp", c.texto), EstadTitulosFP, EstadFamiliaLinea, count);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(Primeras(EstadTitulosFP, static_cast<int>(c.lineas.size())), c.lineas);
    // The slot after the stored lines must be empty, which shows nothing more was kept. In the
    // first case three lines are stored, so slot 4 is "" even though "Futbol" follows in the file.
    EXPECT_EQ(EstadTitulosFP[c.lineas.size() + 1], "");
    // Families are compared only for the counted lines, from slot 1 up to count, so the stored end
    // line has none.
    std::vector<int> familias(EstadFamiliaLinea.begin() + 1, EstadFamiliaLinea.begin() + 1 + c.count);
    EXPECT_EQ(familias, c.familias);
  }
}

TEST_F(DatosEstadistica, ListsStopAtTheirRoomAndMissingFilesRaise) {
  std::string largo;
  for (int i = 1; i <= kMaxEstad + 5; ++i) largo += "linea " + std::to_string(i) + "\n";
  int count = 0;
  LoadLineasEstad(carpeta.Write("familias", largo), EstadFamilias, count);
  EXPECT_EQ(count, kMaxEstad);
  EXPECT_EQ(EstadFamilias[kMaxEstad], "linea 200");
  // Only the first line with no room is reported, once, at line kMaxEstad + 1; the four lines
  // after it add no errors.
  ASSERT_EQ(enlace::ErroresDatos().size(), 1u);
  EXPECT_EQ(enlace::ErroresDatos()[0].linea, kMaxEstad + 1);

  LoadFpEstad(carpeta.Write("fp", largo), EstadTitulosFP, EstadFamiliaLinea, count);
  EXPECT_EQ(count, kMaxEstad);

  // Not a missing-file notice: the window being created shows the error.
  EXPECT_THROW(LoadLineasEstad(carpeta.PathOf("nada"), EstadPorcentajes, count), platform::EInOutError);
  EXPECT_THROW(LoadFpEstad(carpeta.PathOf("nada"), EstadTitulosFP, EstadFamiliaLinea, count),
               platform::EInOutError);
  // A missing file throws EInOutError and does not set the missing-files flag.
  EXPECT_FALSE(enlace::FaltanFicheros);
}

TEST_F(DatosEstadistica, TitleValuesCountOffersOfAllFourGroupsAndSkipUncountedTitles) {
  // Only titles 1..4 count. Title 2 is offered by centres 1, 2 and 4, title 3 by centre 1 and
  // title 4 by centres 3 and 4, which gives {0, 0, 3, 1, 2}, with slot 0 unused.
  EstadTitulosFPCount = 4;
  Centro('1', 'A', "Uno", "Centro A", {2, 3});
  Centro('2', 'B', "Dos", "Centro B", {2, 0, 5, -1, 999});  // 0, 5, -1 and 999 are not counted titles
  Centro('3', 'C', "Tres", "Centro C", {4});
  Centro('4', 'D', "Cuatro", "Centro D", {2, 4});
  EXPECT_EQ(ValoresTitulos(), (std::vector<int>{0, 0, 3, 1, 2}));

  // A centre's list longer than its record is read up to the record's room.
  enlace::OfertaGS1[1][0] = 500;
  EXPECT_EQ(ValoresTitulos(), (std::vector<int>{0, 0, 3, 1, 2}));
}

TEST_F(DatosEstadistica, FamilyRowsReadThePercentageWithAPointOnly) {
  struct Caso {
    const char* linea;
    std::string texto;
    int valor;
    bool numero;
  };
  // valor is the percentage times ten, rounded. 12.75 becomes 127.5 and rounds up to 128, 12.25
  // becomes 122.5 and rounds down to 122, and 5.10 becomes 51. A comma, a second point or no
  // digits give 0 with numero false.
  const std::vector<Caso> casos = {
      {"12.75 Sanidad", "12.75", 128, true},  // halves to the even neighbour
      {"12.25 Sanidad", "12.25", 122, true},
      {" 5.10 Deporte", "5.10", 51, true},
      {"15.7", "15.7", 157, true},
      {"   .5", ".5", 5, true},
      {"12,75 Sanidad", "12,75", 0, false},
      {"abcde", "abcde", 0, false},
      {"1.2.3", "1.2.3", 0, false},
      {"", "", 0, false},
  };
  for (int f = 1; f <= kFamiliasEstad; ++f) {
    // The leading 'A' is the one-character code that the row label drops. Families beyond the
    // cases get "0.0".
    EstadFamilias[static_cast<std::size_t>(f)] = std::string(1, 'A') + "Familia " + std::to_string(f);
    const std::size_t k = static_cast<std::size_t>(f - 1);
    EstadPorcentajes[static_cast<std::size_t>(f)] = k < casos.size() ? casos[k].linea : "0.0";
  }
  const std::vector<FilaFamilia> filas = FilasFamilias();
  // There is one row per family plus slot 0, which the loop below skips.
  ASSERT_EQ(filas.size(), static_cast<std::size_t>(kFamiliasEstad) + 1);
  for (std::size_t k = 0; k < casos.size(); ++k) {
    SCOPED_TRACE(casos[k].linea);
    const FilaFamilia& fila = filas[k + 1];
    EXPECT_EQ(fila.texto, casos[k].texto);
    EXPECT_EQ(fila.valor, casos[k].valor);
    EXPECT_EQ(fila.numero, casos[k].numero);
  }
  // The label is the line without its code.
  EXPECT_EQ(filas[26].etiqueta, "Familia 26");
}

}  // namespace

namespace {

// Title n is the same title in every language, so each language's list must
// count as many lines as the Spanish one, and every family needs its name
// and its percentage.
TEST(DatosEstadisticaMuestra, EveryLanguageCountsTheSameTitlesAndNamesEveryFamily) {
  // The sample data folder comes from a build macro; each language has its own subfolder.
  const std::string datos = std::string(RUMBORA_SAMPLE_DATA_DIR) + "/";
  int espanol = 0;
  // The Spanish count is the reference that every language must match.
  LoadFpEstad(datos + "cas/fp", EstadTitulosFP, EstadFamiliaLinea, espanol);
  EXPECT_GT(espanol, 100);
  for (const char* lengua : {"cas/", "catVal/", "galego/", "euskera/"}) {
    SCOPED_TRACE(lengua);
    ResetEstadistica();
    int count = 0;
    LoadFpEstad(datos + lengua + "fp", EstadTitulosFP, EstadFamiliaLinea, count);
    EXPECT_EQ(count, espanol);
    // The stored line just after the last counted title is the "-!" end line.
    EXPECT_EQ(EstadTitulosFP[static_cast<std::size_t>(count) + 1].substr(0, 2), "-!");
    LoadLineasEstad(datos + lengua + "familias", EstadFamilias, count);
    EXPECT_GE(count, kFamiliasEstad);
  }
  int count = 0;
  // The percentages file lies at the data root, shared by all languages rather than read per
  // language.
  LoadLineasEstad(datos + "fami_estad.txt", EstadPorcentajes, count);
  const std::vector<FilaFamilia> filas = FilasFamilias();
  for (std::size_t k = 1; k < filas.size(); ++k) {
    const FilaFamilia& f = filas[k];
    SCOPED_TRACE(f.etiqueta);
    EXPECT_TRUE(f.numero);
    EXPECT_FALSE(f.etiqueta.empty());
  }
  // This test has no fixture, so it resets the shared lists itself.
  ResetEstadistica();
}

}  // namespace
