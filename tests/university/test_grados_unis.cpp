// The universities of a degree with their marks, the rating of the marks and
// the double degrees.
#include <gtest/gtest.h>

#include "support/catalogo_grados.h"
#include "university/grados_filas.h"
#include "university/grados_unis.h"

using namespace enlace;
using grados::FilaNotas;

namespace {

// Marks are kept in tenths and written four characters wide with a decimal comma: 95 gives " 9,5"
// and 5 gives "  ,5" with no leading zero. Only 10 turns into the dash, since 11 still reads "
// 1,1".
TEST(TextoNota, WritesTenthsWithACommaAndADashForNoMark) {
  const std::pair<int, const char*> casos[] = {
      {95, " 9,5"}, {105, "10,5"}, {120, "12,0"}, {10, "  - "}, {11, " 1,1"}, {5, "  ,5"}, {0, "  ,0"}};
  for (auto [marca, texto] : casos) EXPECT_EQ(grados::TextoNota(marca), texto) << marca;
}

// The fixture sets up two degrees, regions 1 and 13, and four universities. University 4 sits in
// region 20, which no Region call names.
class Universidades : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    UI[593] = "Donde se estudia";
    Grado(1, "Medicina", 5, 1);
    Grado(2, "Sin universidades", 5, 1);
    Region(1, "Andalucia");
    Region(13, "Madrid");
    Uni(1, "Universidad A", 13);
    Uni(2, "Universidad B", 1);
    Uni(3, "Universidad C", 13);
    Uni(4, "Universidad fuera", 20);
  }
  // This is column 0 of the first grid row: a dash, 17 spaces, then UI text 593.
  static std::string Cabecera() { return "-" + std::string(17, ' ') + "Donde se estudia"; }
};

// Region headings are padded to 53 characters and split at 51. Column 1 takes the tail behind a
// space. University 4, in the unnamed region 20, never shows despite its mark of 80. Within
// Madrid, A comes before C.
TEST_F(Universidades, GroupsUniversitiesUnderTheirRegionsInRegionOrder) {
  Unis(1, {{1, 95}, {2, 10}, {3, 120}, {4, 80}});
  const int j = grados::ConstruyeListaUnis(1);
  const std::string andalucia = "- " + Pad("Andalucia", 53), madrid = "- " + Pad("Madrid", 53);
  EXPECT_EQ(grados::FilasGridUnis(j), (std::vector<FilaNotas>{{Cabecera(), ""},
                                                               {"", "Not."},
                                                               {andalucia.substr(0, 51), " " + andalucia.substr(51)},
                                                               {"<Universidad B", "   - "},
                                                               {madrid.substr(0, 51), " " + madrid.substr(51)},
                                                               {"<Universidad A", "  9,5"},
                                                               {"<Universidad C", " 12,0"}}));
  // The list line puts the four-character mark text straight after the name, with no added space.
  // The grid's column 1 does add one.
  EXPECT_EQ(ListaLineas[4].str(), "<Universidad B  - ");
  // FilaComunidad maps a region to the grid row of its heading: Andalucia is at row 2 and Madrid
  // at row 4.
  EXPECT_EQ(grados::FilaComunidad[1], 2);
  EXPECT_EQ(grados::FilaComunidad[13], 4);
  // Every region without a shown university must stay unmarked and keep row 0.
  for (int r = 1; r <= kRegiones; ++r) {
    EXPECT_EQ(RegionMarcada[r], r == 1 || r == 13) << r;
    if (r != 1 && r != 13) {
      EXPECT_EQ(grados::FilaComunidad[r], 0) << r;
    }
  }
}

// Building degree 1 first checks that the next build clears the region marks and the rows left by
// the previous one.
TEST_F(Universidades, DegreeWithoutUniversitiesKeepsTheTwoTopRowsAndClearsTheMap) {
  Unis(1, {{1, 95}});
  grados::ConstruyeListaUnis(1);
  const int j = grados::ConstruyeListaUnis(2);
  EXPECT_EQ(grados::FilasGridUnis(j), (std::vector<FilaNotas>{{Cabecera(), ""}, {"", "Not."}}));
  EXPECT_FALSE(RegionMarcada[13]);
  EXPECT_EQ(grados::FilaComunidad[13], 0);
}

// Marks of 10 and 11 count as unpublished. {70,80,10} averages only 70 and 80 to give 75, and
// {65,52,30,30,30} gives 207/5 = 41.4. All unpublished marks give a mean of 0 and no rating.
TEST_F(Universidades, RatesMarksAboveElevenTenths) {
  struct Caso {
    std::vector<int> notas;
    double media;
    bool altas, medias, algunasAltas;
  } casos[] = {
      {{70, 80, 10}, 75.0, true, false, false},
      {{65, 52, 30, 30, 30}, 41.4, false, true, true},
      {{65, 30, 30, 30, 30}, 37.0, false, true, false},   // one mark above 5 in five: not "more than a fifth"
      {{55, 55, 40}, 50.0, false, true, false},           // none above 6
      {{10, 11, 10}, 0.0, false, false, false},           // no published mark
      {{60, 60}, 60.0, true, false, false},
  };
  for (const Caso& c : casos) {
    // Entry 0 of the row holds the number of marks and entries 1 onward hold the marks. The fill
    // stops a five-mark case leaving stale marks behind a shorter one.
    GradoCortes[1].fill(0);
    GradoCortes[1][0] = static_cast<std::uint8_t>(c.notas.size());
    for (std::size_t k = 0; k < c.notas.size(); ++k) GradoCortes[1][k + 1] = static_cast<std::uint8_t>(c.notas[k]);
    const grados::ValoracionNotas v = grados::ValoraNotasCorte(1);
    // The first mark is streamed so a failure names its case.
    EXPECT_NEAR(v.media, c.media, 1e-9) << c.notas[0];
    EXPECT_EQ(v.altas, c.altas) << c.notas[0];
    EXPECT_EQ(v.medias, c.medias) << c.notas[0];
    EXPECT_EQ(v.algunasAltas, c.algunasAltas) << c.notas[0];
  }
}

// Norte is in region 6 and Sur in region 1. Norte has pairs 1–2 and 3–1, with a blank mark on the
// second. Sur has only pair 2–3.
class Dobles : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    UI[242] = "Dobles grados";
    UI[393] = "No forma parte de ningun doble grado.";
    UI[593] = "Donde se estudia";
    Grado(1, "Derecho", 3, 1);
    Grado(2, "Economia", 3, 1);
    Grado(3, "Periodismo", 3, 1);
    Grado(4, "Solo", 3, 1);
    DoblesCount = 2;
    DoblesUniNames[1] = "Universidad Norte";
    DoblesUniRegion[1] = 6;
    DoblesUniNames[2] = "Universidad Sur";
    DoblesUniRegion[2] = 1;
    Par(1, 1, 1, 2, " 9,8");
    Par(1, 2, 3, 1, "    ");
    Par(2, 1, 2, 3, "11,2");
  }
  // Par records pair p of university u between degrees a and b. The count in entry 0 keeps the
  // highest pair index seen.
  static void Par(int u, int p, int a, int b, const char* nota) {
    DoblesGradoA[u][p] = a;
    DoblesGradoB[u][p] = b;
    DoblesNota[u][p] = nota;
    DoblesParesCount[u][0] = std::max(DoblesParesCount[u][0], p);
  }
};

// Derecho appears in both Norte pairs, so each lists the other degree under a single Norte
// heading. Sur's pair leaves degree 1 out, so Sur gets no heading. Column 1 is the mark behind a
// space: " 9,8" becomes "  9,8".
TEST_F(Dobles, ListsTheOtherDegreeOfEveryPairUnderOneHeadingPerUniversity) {
  RegionMarcada[1] = true;  // left over from an earlier list
  const grados::ListaDobles lista = grados::ConstruyeListaDobles(1);
  EXPECT_TRUE(lista.alguna);
  EXPECT_EQ(lista.filas, (std::vector<FilaNotas>{{"- " + Pad("Derecho", 58), ""},
                                                  {"     Donde se estudia...", ""},
                                                  {"", ""},
                                                  {"- Universidad Norte", " "},
                                                  {"+ " + Pad("Economia", 45), "  9,8"},
                                                  {"+ " + Pad("Periodismo", 45), "     "}}));
  EXPECT_TRUE(RegionMarcada[6]);
  EXPECT_FALSE(RegionMarcada[1]);
  // The joined line has one space between the name, padded to 45, and the mark.
  EXPECT_EQ(ListaTemp[5].str(), "+ " + Pad("Economia", 45) + " 9,8");
}

// A degree in no pair gets the fixed rows built from UI texts 242 and 393. The region mark set
// beforehand is cleared.
TEST_F(Dobles, DegreeInNoPairGetsTheFourFixedRowsAndNoDot) {
  RegionMarcada[6] = true;
  const grados::ListaDobles lista = grados::ConstruyeListaDobles(4);
  EXPECT_FALSE(lista.alguna);
  EXPECT_EQ(lista.filas, (std::vector<FilaNotas>{{"     Dobles grados de...", ""},
                                                  {"- " + Pad("Solo", 60), ""},
                                                  {"", ""},
                                                  {"     No forma parte de ningun doble grado.", ""}}));
  for (int r = 1; r <= kRegiones; ++r) EXPECT_FALSE(RegionMarcada[r]) << r;
}

// Entry 0 of a list holds the file's path (or a heading), never an item: no
// row of the browser, the universities or the double degrees shows it, even
// where the data point at 0 (no group, no area, an unknown university or
// degree code), and degree 0 is named by the heading text.
TEST_F(Dobles, NoViewShowsEntryZeroOfATable) {
  // Every entry 0 holds this path, and the scan below looks for its last part in every shown text.
  const std::string ruta = "/datos/rumbora22_23/cas/carreran";
  for (Lista60* t : {&GradosNames, &GruposNames, &AreaNames, &ActividadesNames, &UnisNames, &ComunidadesNames})
    (*t)[0] = ruta;
  DoblesUniNames[0] = ruta;
  TitulosNames[0] = ruta;
  GradosData[1][3] = 0;
  GradosData[2][4] = 1;
  GradosData[1][5] = 0;
  AreaCount = 2;
  ActividadesCount = 1;
  Region(1, "Andalucia");
  Uni(1, "Universidad B", 1);
  Unis(1, {{0, 95}, {1, 80}});
  // The degree's titles include code 0, so the hint must not show entry 0 of the titles.
  GradoTitulosSet[1] = {2, 0, 1};
  TitulosNames[1] = "Grado en Derecho";
  Par(1, 3, 1, 0, " 7,0");  // the other code named no degree
  Par(2, 2, 0, 4, " 6,0");

  std::vector<std::string> textos;
  // ConstruyeListaRama returns the last filled index, and the list is read from 1 to n.
  for (int rama = 1; rama <= 6; ++rama) {
    const int n = grados::ConstruyeListaRama(rama);
    for (int i = 1; i <= n; ++i) textos.push_back(ListaTemp[i].str());
  }
  for (const grados::Arbol& arbol : {grados::ArbolGrupos(), grados::ArbolAlfabetico(), grados::ArbolAreas(),
                                     grados::ArbolActividades()})
    for (const auto& nodo : arbol) textos.push_back(nodo.texto);
  for (const FilaNotas& f : grados::FilasGridUnis(grados::ConstruyeListaUnis(1))) textos.push_back(f.col0);
  for (int d : {1, 2, 4}) {
    for (const FilaNotas& f : grados::ConstruyeListaDobles(d).filas) textos.push_back(f.col0 + f.col1);
  }
  textos.push_back(grados::HintGrado(1));
  // This check stops the scan from passing just because too few texts were collected.
  ASSERT_GT(textos.size(), 20u);
  for (const std::string& t : textos) EXPECT_EQ(t.find("carreran"), std::string::npos) << t;

  UI[48] = "Grado";
  // Degree 0 takes UI text 48, and code 5 is beyond the four degrees so it gives an empty name.
  // Names come back padded, so degree 4 is trimmed before comparing.
  EXPECT_EQ(grados::NombreGrado(0), "Grado");  // a heading row: the lists' heading
  EXPECT_EQ(grados::NombreGrado(5), "");       // past GradosCount
  EXPECT_EQ(platform::TrimRight(grados::NombreGrado(4)), "Solo");
  // Degree 4 pairs only with a code that named no degree: it has no double degree.
  EXPECT_FALSE(grados::ConstruyeListaDobles(4).alguna);
}

}  // namespace
