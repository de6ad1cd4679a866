// The title search of the degree browser.
#include <gtest/gtest.h>

#include "support/catalogo_grados.h"
#include "university/grados_busqueda.h"
#include "university/grados_filas.h"

using namespace enlace;
using grados::FilaBusqueda;

namespace {

// Each case pairs a raw input with the exact string PliegaBusqueda must return; the first shows
// that blanks on both sides are dropped.
TEST(PliegaBusqueda, IgnoresAccentsCaseAndOuterBlanks) {
  const struct {
    const char* texto;
    const char* plegado;
  } casos[] = {
      {"  Psicolog\xCD" "A  ", "psicologia"},
      {"\xC1\xC9\xCD\xD3\xDA\xE0\xE8\xEC\xF2\xF9\xC4\xEB\xCF\xF6\xDC\xE2\xCA\xEE\xD4\xFB", "aeiouaeiouaeiouaeiou"},
      // The tilde and the cedilla stay; only the case goes.
      {"ESPA\xD1" "OL", "espa\xF1" "ol"},
      {"Fran\xC7" "ais", "fran\xE7" "ais"},
      {"\xF1", "\xF1"},
  };
  for (const auto& c : casos) {
    // The expected folded text tags any failure, so the report shows which case broke.
    SCOPED_TRACE(c.plegado);
    EXPECT_EQ(grados::PliegaBusqueda(c.texto), c.plegado);
  }
  // QuitaAcentos is checked apart from folding: the expected output differs from the input only in
  // its first character.
  EXPECT_EQ(grados::QuitaAcentos("\xE1rbol \xD1"), "arbol \xD1");
  // N and the N with tilde stay different letters.
  EXPECT_FALSE(grados::CoincideBusqueda("ANO", "a\xF1o"));
  EXPECT_TRUE(grados::CoincideBusqueda("A\xD1O", "a\xF1o"));
  // A query of blanks matches nothing, even though an empty folded query would be found inside any
  // string by a plain substring test.
  EXPECT_FALSE(grados::CoincideBusqueda("   ", "algo"));
}

// The fixture builds a small catalogue on CatalogoTest: two groups, four degrees and three
// official titles, plus the UI texts the expected rows use.
class Busqueda : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    // UI[571] heads the matches listed outside any group and UI[41] is the single row given when
    // nothing matches; the expected vectors are built from them.
    UI[571] = "Otros grados";
    UI[41] = "No se ha encontrado";
    // The group name carries a trailing blank that the expected heading in the first case lacks,
    // so headings come out trimmed.
    Grupo(1, "Ingenier\xED" "as Inform\xE1ticas ");
    Grupo(2, "Salud");
    Grado(1, "Ingenier\xED" "a Inform\xE1tica", 3, 1);
    Grado(2, "Ciencia de Datos", 3, 1);
    Grado(3, "Medicina", 5, 2);
    Grado(4, "Inform\xE1tica y Matem\xE1ticas", 3, 0);
    // A count followed by title numbers, as {2, 3, 2} in a later test shows: degree 1 holds title
    // 1.
    GradoTitulosSet[1] = {1, 1};
    TitulosNames[1] = "Grado en Ingenier\xED" "a del Software";
    TitulosNames[2] = "Grado en Odontolog\xED" "a Cl\xEDnica";
    TitulosNames[3] = "Grado en Medicina Cl\xEDnica";
    TitulosCount = 3;
  }
  // G is the row expected for degree d: its name, an optional mark and its number, not a heading.
  // C is a heading row with degree 0.
  static FilaBusqueda G(int d, const std::string& marca = "") { return {GradosNames[d].str(), marca, d, false}; }
  static FilaBusqueda C(const std::string& t) { return {t, "", 0, true}; }
};

// Each case is an input and the exact rows BuscaTitulo must return, headings included, so both
// order and membership are checked.
TEST_F(Busqueda, GroupsThenDegreesThenOnlyThenOfficialTitles) {
  const struct {
    const char* nombre;
    const char* texto;
    std::vector<FilaBusqueda> filas;
  } casos[] = {
      // The group and one of its degrees both match: the degree once, under its group.
      {"group and name", "INFORMATICA",
       {C("Ingenier\xED" "as Inform\xE1ticas"), G(1, "+"), G(2), C("Otros grados"), G(4)}},
      {"name only, lower case without accents", "matem\xC1TICAS", {C("Otros grados"), G(4)}},
      {"official title", "clinica", {C("Otros grados"), G(3, "+")}},
      {"title held by no degree", "odontologia", {C("Otros grados")}},
      {"nothing", "arquitectura", {C(UI[41].str())}},
      {"empty", "", {C(UI[41].str())}},
      {"blank", "   ", {C(UI[41].str())}},
  };
  // Only in this test, degree 3 holds title 3, so "clinica" reaches it through that title. Title 2
  // stays held by no degree, so its case gives the "Otros grados" heading with nothing under it.
  GradoTitulosSet[3] = {1, 3};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(grados::BuscaTitulo(c.texto), c.filas);
  }
}

// Degree 3 now holds titles 3 and 2, and both contain the query once title 2 is renamed. Degree 3
// is therefore listed once for each matching title.
TEST_F(Busqueda, ADegreeHoldingTwoMatchingTitlesGetsTwoRows) {
  GradoTitulosSet[3] = {2, 3, 2};
  TitulosNames[2] = "Grado en Medicina y Odontolog\xED" "a";
  EXPECT_EQ(grados::BuscaTitulo("grado en medicina"), (std::vector<FilaBusqueda>{C("Otros grados"), G(3, "+"), G(3, "+")}));
}

TEST_F(Busqueda, RowsGoIntoTheBrowsersMapsWithinTheGrid) {
  // With this catalogue "informatica" gives the five rows of the first case above: a group
  // heading, degrees 1 and 2, "Otros grados" and degree 4.
  const int n = grados::PonBusqueda(grados::BuscaTitulo("informatica"));
  ASSERT_EQ(n, 5);
  // The browser arrays are 1-based: vector row 0 lands at index 1, so the headings sit at 1 and 4
  // and degree 1 with its mark at 2.
  EXPECT_EQ(ListaTemp[1].str(), "Ingenier\xED" "as Inform\xE1ticas");
  EXPECT_EQ(ListaResultados[2].str(), "+");
  EXPECT_EQ(FilaIndice[2], 1);
  EXPECT_TRUE(grados::FilaCabecera[1]);
  EXPECT_TRUE(grados::FilaCabecera[4]);
  EXPECT_FALSE(grados::FilaCabecera[5]);
  // Index 6, one past the five rows, holds degree 0.
  EXPECT_EQ(FilaIndice[6], 0);

  // Rows past the grid's capacity are dropped: 50 rows over kFilasGrid still report kFilasGrid.
  std::vector<FilaBusqueda> muchas(grados::kFilasGrid + 50, G(1));
  EXPECT_EQ(grados::PonBusqueda(muchas), grados::kFilasGrid);
}

}  // namespace

namespace grados {
// Lets gtest print a FilaBusqueda as text, mark, degree and heading flag in failure messages.
// gtest finds it by argument-dependent lookup, so it must stay in namespace grados.
void PrintTo(const FilaBusqueda& f, std::ostream* os) {
  *os << "{\"" << f.texto << "\", \"" << f.marca << "\", " << f.grado << (f.cabecera ? ", heading}" : "}");
}
}  // namespace grados
