// Where to study: a region's universities, a university's degrees with their
// marks and double degrees, the double degrees of a degree, the other studies
// and the listings these views print.
#include <gtest/gtest.h>

#include <vector>

#include "core/data/arranque.h"
#include "support/catalogo_grados.h"
#include "university/MapaEstrellas.h"
#include "university/grados_regiones.h"

using namespace enlace;
using grados::FilaNotas;

namespace {

// Branch names live in UI[515..519] and the double-degree heading in UI[242]; universities 1 and 3
// are in region 13, university 2 in region 1.
class Regiones : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    for (int b = 1; b <= 5; ++b) UI[514 + b] = "Rama " + std::to_string(b);
    UI[242] = "Dobles grados";
    Region(13, "Madrid");
    Uni(1, "Universidad A", 13);
    Uni(2, "Universidad B", 1);
    Uni(3, "Universidad C", 13);
  }
  // n degrees taught at university 1, branch by degree number (1..5 cycling).
  void GradosEnUni(int n) {
    for (int d = 1; d <= n; ++d) {
      Grado(d, "Grado " + std::to_string(d), (d - 1) % 5 + 1, 1);
      // Each degree d is taught at university 1 with cut 50 + d.
      Unis(d, {{1, 50 + d}});
    }
  }
  static std::string Fila(const std::string& nombre, const std::string& nota) {
    // The expected first column of a degree row is "<", the name and blanks, cut to 55 characters;
    // padding alone fills those 55, so the mark never survives, e.g. "<Derecho" plus 47 blanks.
    return ("<" + Pad(nombre, 55) + nota).substr(0, 55);
  }
  static void Par(int u, int j, int a, int b, const std::string& nota) {
    DoblesGradoA[u][j] = a;
    DoblesGradoB[u][j] = b;
    DoblesNota[u][j] = nota;
    // Raising both counts to include j and u lets a test add pairs and universities in any order.
    DoblesParesCount[u][0] = std::max(DoblesParesCount[u][0], j);
    DoblesCount = std::max(DoblesCount, u);
  }
};

TEST_F(Regiones, ARegionListsItsUniversitiesOrItsDoubleDegreeUniversities) {
  DoblesUniNames[1] = "Doble Sur";
  DoblesUniRegion[1] = 1;
  DoblesUniNames[2] = "Doble Madrid";
  DoblesUniRegion[2] = 13;
  DoblesCount = 2;
  // With false, region 13 yields its universities 1 and 3 with their numbers; with true, only
  // double-degree university 2, whose region is 13.
  EXPECT_EQ(grados::FilasRegion(13, false),
            (std::vector<grados::FilaRegion>{{"Universidad A", 1}, {"Universidad C", 3}}));
  EXPECT_EQ(grados::FilasRegion(13, true), (std::vector<grados::FilaRegion>{{"Doble Madrid", 2}}));
  EXPECT_TRUE(grados::FilasRegion(5, false).empty());
  // University numbers past one byte keep their own number.
  Uni(300, "Universidad Trescientos", 5);
  EXPECT_EQ(grados::FilasRegion(5, false), (std::vector<grados::FilaRegion>{{"Universidad Trescientos", 300}}));
}

TEST_F(Regiones, FifteenDegreesStayInFileOrderSixteenGoUnderTheirBranches) {
  // With fifteen degrees the grid has no branch headings: row i is degree i + 1, in file order.
  GradosEnUni(15);
  grados::GridUniversidad g = grados::ConstruyeGridUniversidad(1);
  ASSERT_EQ(g.filas.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(g.filas[i].col0, Fila("Grado " + std::to_string(i + 1), "")) << i;
    EXPECT_EQ(g.grados[i], i + 1);
  }

  GradosEnUni(16);
  GradosData[3][1] = 0;  // a branch outside 1..5 is not listed
  for (int d = 1; d <= 16; ++d)
    if (GradosData[d][1] == 4) GradosData[d][1] = 5;  // branch 4 left without degrees
  // From sixteen degrees on, rows group by branch: branch 1 holds 1, 6, 11, 16; branch 2 holds 2,
  // 7, 12; branch 3 loses degree 3; empty branch 4 gets no heading; branch 5 holds 4, 5, 9, 10,
  // 14, 15 in number order.
  g = grados::ConstruyeGridUniversidad(1);
  std::vector<std::string> col0;
  for (const FilaNotas& f : g.filas) col0.push_back(f.col0.substr(0, std::min<std::size_t>(f.col0.size(), 9)));
  EXPECT_EQ(col0, (std::vector<std::string>{"-   Rama ", "<Grado 1 ", "<Grado 6 ", "<Grado 11", "<Grado 16",
                                            "-   Rama ", "<Grado 2 ", "<Grado 7 ", "<Grado 12", "-   Rama ",
                                            "<Grado 8 ", "<Grado 13", "-   Rama ", "<Grado 4 ", "<Grado 5 ",
                                            "<Grado 9 ", "<Grado 10", "<Grado 14", "<Grado 15"}));
  // Row 12 is branch 5's heading, padded to 15 characters; heading rows open degree 0.
  EXPECT_EQ(g.filas[12].col0, "-   Rama 5     ");
  EXPECT_EQ(g.grados[0], 0);
  EXPECT_EQ(g.grados[1], 1);
  EXPECT_EQ(g.grados[12], 0);
}

TEST_F(Regiones, DegreeRowsShowTheOfficialTitleTheMarkAndEveryEntry) {
  Grado(1, "Derecho", 4, 1);
  Grado(2, "Medicina", 5, 1);
  TitulosNames[7] = "Grado en Derecho por la A";
  // Derecho twice at university 1, the second time under its official title.
  GradoUnis[1] = {3, 1, 2, 1};
  // Each list starts with its count, 3: the entries give universities 1, 2, 1, cuts 10, 80, 100
  // and titles 0, 0, 7. At university 1, entry 1 shows "Derecho" with "   - " and entry 3 shows
  // title 7 with " 10,0".
  GradoCortes[1] = {3, 10, 80, 100};
  GradoTitulos[1] = {3, 0, 0, 7};
  Unis(2, {{2, 95}});
  const grados::GridUniversidad g = grados::ConstruyeGridUniversidad(1);
  EXPECT_EQ(g.filas, (std::vector<FilaNotas>{{Fila("Derecho", ""), "   - "},
                                              {Fila("Grado en Derecho por la A", ""), " 10,0"}}));
  EXPECT_EQ(g.grados, (std::vector<int>{1, 1}));
  // University 1 reports title 7 from entry 3; degree 1's entry at university 2 has no title.
  EXPECT_EQ(grados::TituloEnUniversidad(1, 1), 7);
  EXPECT_EQ(grados::TituloEnUniversidad(1, 2), 0);
}

TEST_F(Regiones, DoubleDegreesFollowTheDegreesWithTheirHeadingAndSeparators) {
  Grado(1, "Derecho", 4, 1);
  Grado(2, "ADE", 4, 1);
  Unis(1, {{1, 90}});
  Unis(2, {{1, 80}});
  GradoTitulos[2] = {1, 9};
  TitulosNames[9] = "Administracion y Direccion de Empresas";
  grados::GridUniversidad g = grados::ConstruyeGridUniversidad(1);
  ASSERT_EQ(g.filas.size(), 2u);  // no pairs: it ends with its last degree

  Par(1, 1, 1, 2, "11,2");
  g = grados::ConstruyeGridUniversidad(1);
  const std::string adeA = Pad("Administracion y Direccion de Empresas", 55);
  // The pair Derecho + ADE adds a blank row, the UI[242] heading, the first half with its mark
  // right-aligned to five characters, the second half after " + " under ADE's title 9, and a
  // dashed separator; none of these rows opens a degree.
  EXPECT_EQ(std::vector<FilaNotas>(g.filas.begin() + 2, g.filas.end()),
            (std::vector<FilaNotas>{{"", ""},
                                    {"-" + std::string(16, ' ') + "Dobles grados     ", "     "},
                                    {Pad("Derecho", 55), " 11,2"},
                                    {(" + " + adeA).substr(0, 55), "     "},
                                    {std::string(17, ' ') + "-----" + std::string(5, ' '), "     "}}));
  EXPECT_EQ(g.grados, (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));
}

TEST_F(Regiones, DoubleDegreesOfADegreeAreListedUniversityByUniversity) {
  Grado(1, "Ingenieria Informatica y mas texto", 3, 1);
  Grado(2, "Matematicas", 3, 1);
  DoblesUniNames[1] = "Uni Uno";
  DoblesUniNames[2] = "Uni Dos";
  Par(1, 1, 1, 2, " 9,5");
  Par(2, 1, 2, 2, "10,0");  // both halves the same degree
  Par(2, 2, 1, 1, "12,1");
  // University headings are indented eight blanks and flagged; the queried degree's name is cut to
  // 20 characters plus ".", the other half stays whole, then ">" and the mark, with a blank line
  // between universities.
  const std::vector<grados::LineaDoble> esperadas = {
      {"        Uni Uno", true},
      {"Ingenieria Informati. + Matematicas > 9,5", false},
      {"", false},
      {"        Uni Dos", true},
      {"Ingenieria Informati. + Ingenieria Informatica y mas texto >12,1", false},
      {"Ingenieria Informati. + Ingenieria Informatica y mas texto >12,1", false}};
  // Pair 1 of Uni Dos has degree 2 twice, so degree 1 skips it; pair 2 has degree 1 twice and is
  // listed once per half.
  EXPECT_EQ(grados::LineasDoblesDeGrado(1), esperadas);
  EXPECT_EQ(grados::LineasDoblesDeGrado(2).size(), 6u);
  // A branch heading carries no degree: it gathers nothing.
  EXPECT_TRUE(grados::LineasDoblesDeGrado(0).empty());

  const grados::Listado l = grados::ListadoDoblesDeGrado(1);
  EXPECT_EQ(l.titulo, "Dobles grados: Ingenieria Informatica y mas texto");
  // The title is UI[242], ": " and the full name; negritas numbers the bold lines from 1, here
  // both university headings.
  EXPECT_EQ(l.negritas, (std::vector<int>{1, 4}));
}

TEST_F(Regiones, APrintedPairLongerThanALineGoesOnAtAWordWithItsMarkWhole) {
  Grado(1, "Administracion y Direccion de Empresas", 4, 1);  // printed as "Administracion y Dir."
  DoblesUniNames[1] = "Uni Uno";
  struct Caso {
    std::string pareja, nota;
    std::vector<std::string> lineas;
  };
  // Printed lines hold 65 characters. "Administracion y Dir. + " is 24; adding "Ciencia Politica y
  // Gestion Publicas" (35), " >" and " 7,0" makes 65, which fits; the 39-character Relaciones pair
  // makes 69, so "Humanos" moves down behind three blanks.
  const std::vector<Caso> casos = {
      {"Derecho", " 9,5", {"Administracion y Dir. + Derecho > 9,5"}},
      // 65 characters with the mark: still one line.
      {"Ciencia Politica y Gestion Publicas", " 7,0",
       {"Administracion y Dir. + Ciencia Politica y Gestion Publicas > 7,0"}},
      // The pair fits the line, its mark does not: the last word goes down with it.
      {"Relaciones Laborales y Recursos Humanos", " 8,0",
       {"Administracion y Dir. + Relaciones Laborales y Recursos", "   Humanos > 8,0"}},
      {"Ingenieria en Tecnologias de Telecomunicacion", "12,1",
       {"Administracion y Dir. + Ingenieria en Tecnologias de", "   Telecomunicacion >12,1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pareja);
    Grado(2, c.pareja, 4, 1);
    Par(1, 1, 2, 1, c.nota);
    std::vector<std::string> esperadas = {"        Uni Uno"};
    esperadas.insert(esperadas.end(), c.lineas.begin(), c.lineas.end());
    const grados::Listado l = grados::ListadoDoblesDeGrado(1);
    EXPECT_EQ(l.lineas, esperadas);
    EXPECT_EQ(l.negritas, (std::vector<int>{1}));
    for (const std::string& s : l.lineas) EXPECT_LE(s.size(), 65u) << s;
    // The list on screen wraps by itself: its line stays whole.
    EXPECT_EQ(grados::LineasDoblesDeGrado(1).back().texto, "Administracion y Dir. + " + c.pareja + " >" + c.nota);
  }

  // The bold lines are the university headings, wherever continuation lines
  // (three blanks, as a heading's start) have moved them.
  Grado(3, "Derecho", 4, 1);
  DoblesUniNames[2] = "Uni Dos";
  Par(1, 2, 1, 3, " 9,5");
  Par(2, 1, 2, 1, " 6,0");
  const grados::Listado l = grados::ListadoDoblesDeGrado(1);
  EXPECT_EQ(l.lineas, (std::vector<std::string>{"        Uni Uno", "Administracion y Dir. + Ingenieria en Tecnologias de",
                                                "   Telecomunicacion >12,1", "Administracion y Dir. + Derecho > 9,5", "",
                                                "        Uni Dos", "Administracion y Dir. + Ingenieria en Tecnologias de",
                                                "   Telecomunicacion > 6,0"}));
  EXPECT_EQ(l.negritas, (std::vector<int>{1, 6}));
  // PonEnImpBuffer returns the line count, 8; the title sits at ImpBuffer[0], so line k is at
  // index k, and ImpNegritas[0] holds the bold count, 2, followed by the bold line numbers.
  EXPECT_EQ(grados::PonEnImpBuffer(l), 8);
  EXPECT_EQ(ImpBuffer[3].str(), "   Telecomunicacion >12,1");
  EXPECT_EQ(ImpNegritas[0], 2);
  EXPECT_EQ(ImpNegritas[2], 6);
}

TEST_F(Regiones, TheStarMapListsARegionsDoubleDegreesUnderThreeTitleRows) {
  UI[593] = "Universidades";
  Grado(1, "Derecho", 4, 1);
  Grado(2, "ADE", 4, 1);
  DoblesUniNames[1] = "Uni Madrid";
  DoblesUniRegion[1] = 13;
  DoblesUniNames[2] = "Uni Sur";
  DoblesUniRegion[2] = 1;
  Par(1, 1, 2, 1, "11,0");
  Par(1, 2, 1, 1, " 9,0");
  Par(2, 1, 1, 2, " 8,0");
  const std::vector<FilaNotas> titulos = {{"     Dobles grados de...", ""},
                                          {"- Derecho", ""},
                                          {"     Universidades...", ""}};
  // Three title rows always come first, the second naming the degree; region 5 has no
  // double-degree university, so only those rows are returned.
  EXPECT_EQ(grados::FilasDoblesRegion(1, 5), titulos);
  std::vector<FilaNotas> madrid = titulos;
  madrid.push_back({"- Uni Madrid", ""});
  // Uni Madrid shows as "- " and its name; each of its pairs with degree 1 gives the other half
  // after "+ ", padded to 45, with its mark right-aligned to five; Derecho twice gives two rows.
  // Uni Sur, in region 1, is left out.
  madrid.push_back({("+ " + Pad("ADE", 45)), " 11,0"});
  madrid.push_back({("+ " + Pad("Derecho", 45)), "  9,0"});
  madrid.push_back({("+ " + Pad("Derecho", 45)), "  9,0"});
  EXPECT_EQ(grados::FilasDoblesRegion(1, 13), madrid);
}

TEST_F(Regiones, TheUniversityListingHasTheColumnHeadsThenOneLinePerRow) {
  UI[289] = "Universidad";
  UI[48] = "Grado";
  UI[296] = "Nota";
  const std::vector<FilaNotas> filas = {{"-   Rama 1", "     "}, {"<Derecho", "  9,5"}, {"", ""}};
  const grados::Listado l = grados::ListadoUniversidad(3, filas);
  EXPECT_EQ(l.titulo, "Universidad: Universidad C");
  ASSERT_EQ(l.lineas.size(), filas.size() + 1);
  // Four blanks precede UI[48] and 24 blanks follow it whatever its length, as the longer words of
  // the next test show; each row is then col0 padded to 50 plus col1.
  EXPECT_EQ(l.lineas[0], "    Grado" + std::string(24, ' ') + "Nota");
  EXPECT_EQ(l.lineas[2], Pad("<Derecho", 50) + "  9,5");
  EXPECT_EQ(l.negritas, (std::vector<int>{1, 2, 4}));

  EXPECT_EQ(grados::PonEnImpBuffer(l), 4);
  EXPECT_EQ(ImpBuffer[0].str(), "Universidad: Universidad C");
  EXPECT_EQ(ImpBuffer[3].str(), Pad("<Derecho", 50) + "  9,5");
  EXPECT_EQ(ImpNegritas[0], 3);
}

TEST_F(Regiones, ANameLongerThanItsColumnGoesOnAtAWordBelowItself) {
  UI[289] = "Hezkuntza-eskaintza";
  UI[48] = "Gradua";
  UI[296] = "Ebaketa-notak";
  // Rows that are not the university's own grid print as they are.
  const std::vector<FilaNotas> filas = {{"-   Gizarte eta Lege Zientziak", "     "},
                                        {"<Zientzia Politiko eta Administrazio Zientziako Gradua", "  6,4"},
                                        {"<Kriminologiako Gradua", "  8,7"},
                                        {"-   Ingeniaritza eta Arkitektura", "     "},
                                        {"<Itsasontzietakomakineriarenmantentzeetakontrolatzailea", "  5,0"}};
  // A col0 longer than 50 breaks at its last blank within 50 characters and goes on below after
  // three blanks; a word without blanks is cut at 50 characters, and the mark stays on the first
  // line.
  const grados::Listado l = grados::ListadoUniversidad(3, filas);
  EXPECT_EQ(l.lineas, (std::vector<std::string>{"    Gradua" + std::string(24, ' ') + "Ebaketa-notak",
                                                Pad("-   Gizarte eta Lege Zientziak", 50) + "     ",
                                                Pad("<Zientzia Politiko eta Administrazio Zientziako", 50) + "  6,4",
                                                "   Gradua",
                                                Pad("<Kriminologiako Gradua", 50) + "  8,7",
                                                Pad("-   Ingeniaritza eta Arkitektura", 50) + "     ",
                                                "<Itsasontzietakomakineriarenmantentzeetakontrolatz" "  5,0",
                                                "   ailea"}));
  // The heading after the inserted line keeps its bold; a continuation line
  // is bold only when its line is.
  EXPECT_EQ(l.negritas, (std::vector<int>{1, 2, 6}));
}

TEST_F(Regiones, TheUniversitysOwnGridPrintsEachNameWhole) {
  // The grid's first column cuts a name at 54 characters; the print does not.
  const std::string largo = "Grado en Ingenieria Informatica - Ingenieria del Software";  // 57
  Grado(1, "Derecho", 4, 1);
  Grado(2, "Informatica", 3, 1);
  TitulosNames[9] = largo;
  Unis(1, {{1, 90}});
  Unis(2, {{1, 75}});
  GradoTitulos[2] = {1, 9};
  // In the grid, degree 2 shows title 9 cut to 54 characters after "<"; the listing of university
  // 1 prints the whole title, wrapping "Software", with cut 75 as "  7,5".
  const grados::GridUniversidad g = grados::ConstruyeGridUniversidad(1);
  ASSERT_EQ(g.filas.size(), 2u);
  EXPECT_EQ(g.filas[1].col0, "<" + largo.substr(0, 54));
  const grados::Listado l = grados::ListadoUniversidad(1, g.filas);
  EXPECT_EQ(l.lineas, (std::vector<std::string>{l.lineas[0], Pad("<Derecho", 50) + "  9,0",
                                                Pad("<Grado en Ingenieria Informatica - Ingenieria del", 50) + "  7,5",
                                                "   Software"}));
}

TEST_F(Regiones, AnOtherStudyEndsBeforeItsFirstTwoBlankLines) {
  for (int i = 1; i <= 50; ++i) AsignaturasOtros[1][i] = "linea " + std::to_string(i);
  EXPECT_EQ(grados::TextoOtroEstudio(1).size(), 50u);
  AsignaturasOtros[1][5] = "";  // one blank line alone does not end it
  AsignaturasOtros[1][7] = "";
  AsignaturasOtros[1][8] = "                ";
  EXPECT_EQ(grados::TextoOtroEstudio(1).size(), 6u);
  // An index past kMaxOtros gives an empty text.
  EXPECT_TRUE(grados::TextoOtroEstudio(kMaxOtros + 1).empty());
}

TEST(AccionFilaOtros, TheThirdRowSearchesCentresAndNumberedRowsOpenThePortal) {
  using grados::AccionOtros;
  const struct {
    int fila;
    const char* texto;
    AccionOtros accion;
  } casos[] = {
      {2, "- Cualquier texto", AccionOtros::BuscadorMinisterio},
      {2, "   ", AccionOtros::BuscadorMinisterio},
      {5, "   Centros:", AccionOtros::Nada},
      {6, "  1 Cursos", AccionOtros::CursosFormacion},
      {7, "  2 Centros", AccionOtros::CentrosNoReglados},
      {8, "Piloto", AccionOtros::Texto},
      {kMaxOtros, "Sin texto que mostrar", AccionOtros::Nada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // Row 2 opens the ministry finder whatever its text; text starting, after blanks, with 1 or 2
    // opens courses or centres; other text gives Texto, but "   Centros:" and row kMaxOtros give
    // Nada.
    EXPECT_EQ(grados::AccionFilaOtros(c.fila, c.texto), c.accion);
  }
}

TEST(UrlsDeGrados, AddressesComeFromTheHostsOfTheSettings) {
  Hosts.ministerio = "min.example";
  Hosts.portal = "portal.example";
  Hosts.propia = "propia.example";
  Hosts.registro = "reg.example/r";
  // Each address is a host from Hosts plus a fixed path; the titles registry uses http, and its
  // host may carry a path.
  EXPECT_EQ(grados::UrlBuscadorCentros(), "https://min.example/centros/home.do");
  EXPECT_EQ(grados::UrlCursosFormacion(), "https://portal.example/cursos-formacion/");
  EXPECT_EQ(grados::UrlCentrosNoReglados(), "https://portal.example/centros/centros-estudios-no-reglados/");
  EXPECT_EQ(grados::UrlWebUniversidades(), "https://propia.example/rumbora/index.php?id=universidad");
  EXPECT_EQ(grados::UrlWebBecas(), "https://propia.example/rumbora/index.php?id=becas");
  EXPECT_EQ(grados::UrlRegistroTitulos(), "http://reg.example/r/ListadoTitulos/");
  // Hosts is global, so it is reset for later tests.
  Hosts = HostsWeb{};
}

// What opens on a double click says so in the language the texts were read
// in, not in Castilian and without a stray tilde.
TEST(HintDobleClic, NamesTheDoubleClickInTheLanguageOfTheRun) {
  // LangSuffix is global, so it is saved here and restored after the loop.
  const std::string antes = LangSuffix;
  struct Caso {
    const char* carpeta;
    const char* hint;
  };
  for (const Caso& c : {Caso{"cas/", "Doble clic - Ver en Internet"}, Caso{"catVal/", "Doble clic - Ver en Internet"},
                        Caso{"galego/", "Dobre clic - Ver en Internet"},
                        Caso{"euskera/", "Klik bikoitza - Ver en Internet"}}) {
    SCOPED_TRACE(c.carpeta);
    LangSuffix = c.carpeta;
    // Catalan and Valencian share the Castilian prefix; the text passed in follows " - " unchanged
    // in every language.
    EXPECT_EQ(grados::HintDobleClic("Ver en Internet"), c.hint);
  }
  LangSuffix = antes;
}

// The map (281 x 206, with room for its frame) keeps its usual place at the
// top unless it would cover a rectangle it must leave free; then it goes to
// the bottom right corner of the screen, else to the bottom left one, and to
// the bottom right one when no place is free.
TEST(PosicionMapaEstrellas, TheUsualPlaceUnlessItCoversAButtonOrTheGridThenAFreeBottomCorner) {
  using platform::Bounds;
  // What the degrees window keeps free, for a window whose inside starts at
  // (x, y): the two rows of buttons of its result panel, the universities
  // grid below them, and the right half of the degree browser.
  const auto ventana = [](int x, int y) {
    // The rectangles are relative to the window's inside, so each case shifts them by (x, y).
    return std::vector<platform::TRect>{Bounds(x + 475, y + 176, 512, 30), Bounds(x + 475, y + 210, 512, 30),
                                        Bounds(x + 475, y + 248, 511, 452), Bounds(x + 242, y + 62, 213, 646)};
  };
  const struct {
    const char* caso;
    int ancho, alto;
    std::vector<platform::TRect> libres;
    platform::TPoint esperado;
  } casos[] = {
      {"1280 x 800, nothing to keep free: half past x = 1024", 1280, 800, {}, {1024 - 140, 0}},
      {"1024 x 768, nothing to keep free: pulled inside", 1024, 768, {}, {1024 - 297, 0}},
      {"1100 wide, nothing to keep free: pulled inside", 1100, 768, {}, {1100 - 297, 0}},
      {"1024 x 768, window at the origin: no free place", 1024, 768, ventana(0, 0), {1024 - 297, 768 - 245}},
      {"1024 x 768, window centred: no free place", 1024, 768, ventana(0, 24), {1024 - 297, 768 - 245}},
      {"1280 x 800, window at the origin: the grid's edge, no free place", 1280, 800, ventana(0, 0),
       {1280 - 297, 800 - 245}},
      {"1280 x 800, window centred: bottom left", 1280, 800, ventana(128, 40), {0, 800 - 245}},
      {"1600 x 900, window at the origin: bottom right", 1600, 900, ventana(0, 0), {1600 - 297, 900 - 245}},
      {"1920 x 1200, window centred: above the buttons", 1920, 1200, ventana(448, 240), {1024 - 140, 0}},
      {"a button just below the map's frame", 1280, 800, {Bounds(900, 245, 100, 30)}, {1024 - 140, 0}},
      {"a button just left of it", 1280, 800, {Bounds(800, 0, 84, 30)}, {1024 - 140, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The screen area starts at (0, 0) in every case.
    EXPECT_EQ(grados::PosicionMapaEstrellas(281, 206, {0, 0, c.ancho, c.alto}, c.libres), c.esperado);
  }
}

}  // namespace
