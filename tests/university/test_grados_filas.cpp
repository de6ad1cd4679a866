// The degree browser's grid and trees, built from a small catalogue.
#include <gtest/gtest.h>

#include "support/catalogo_grados.h"
#include "university/grados_filas.h"

using namespace enlace;
using grados::Arbol;
using grados::NodoArbol;

namespace {

// One grid row as compared here: the name with its right blanks trimmed, the marker column, the
// degree it opens (0 on a heading) and the heading flag; the defaulted equality lets whole vectors
// be compared.
struct Fila {
  std::string nombre;
  std::string marca;
  int grado;
  bool cabecera;
  friend bool operator==(const Fila&, const Fila&) = default;
};

// Rows are 1-based in ListaTemp, ListaResultados, FilaIndice and FilaCabecera, so rows 1..n are
// read, where n is the count ConstruyeListaRama returns.
std::vector<Fila> Filas(int n) {
  std::vector<Fila> filas;
  for (int i = 1; i <= n; ++i)
    filas.push_back({platform::TrimRight(ListaTemp[i].str()), ListaResultados[i].str(), FilaIndice[i],
                     grados::FilaCabecera[i]});
  return filas;
}

class Navegador : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    // Filas trims only the right, so the expected heading "Arte" shows that the leading blanks of
    // this name are gone before the row is stored.
    Grupo(1, "  Arte  ");
    Grupo(2, "Salud");
    Grupo(3, "Sin grados");
    // Branch, group: the degrees of branch 1 come in two groups, out of order.
    Grado(1, "Bellas Artes", 1, 1);
    Grado(2, "Medicina", 5, 2);
    Grado(3, "Historia", 1, 2);
    Grado(4, "Diseno", 1, 1);
    Grado(5, "Suelto", 1, 0);
    Grado(6, "Biologia", 2, 0);
    Grado(7, "Enfermeria", 5, 2);
    // A non-zero first entry gives degrees 4 and 7 titles; in the lists below this shows as "+" in
    // the marker column.
    GradoTitulosSet[4][0] = 1;
    GradoTitulosSet[4][1] = 1;
    GradoTitulosSet[7][0] = 2;
  }
};

TEST_F(Navegador, FlatBranchesListEveryDegreeOfTheBranchInFileOrder) {
  // Branch 5 has no headings: degrees 2 and 7 follow degree number, and only 7, which has titles,
  // carries "+".
  EXPECT_EQ(Filas(grados::ConstruyeListaRama(5)),
            (std::vector<Fila>{{"Medicina", "", 2, false}, {"Enfermeria", "+", 7, false}}));
  // Branch 2 ignores groups: a degree without one still shows.
  EXPECT_EQ(Filas(grados::ConstruyeListaRama(2)), (std::vector<Fila>{{"Biologia", "", 6, false}}));
}

TEST_F(Navegador, GroupedBranchesShowGroupsInFileOrderAndDropEmptyOnes) {
  // Group 1 (degrees 1 and 4) comes before group 2 (degree 3), though degree 3 precedes 4 in the
  // file; group 3 has no degree in branch 1, so it gets no heading.
  EXPECT_EQ(Filas(grados::ConstruyeListaRama(1)), (std::vector<Fila>{{"Arte", "", 0, true},
                                                                     {"Bellas Artes", "", 1, false},
                                                                     {"Diseno", "+", 4, false},
                                                                     {"Salud", "", 0, true},
                                                                     {"Historia", "", 3, false}}));
  // Every degree with a group, whatever its branch; "Suelto" and "Biologia" have none.
  EXPECT_EQ(Filas(grados::ConstruyeListaRama(6)), (std::vector<Fila>{{"Arte", "", 0, true},
                                                                     {"Bellas Artes", "", 1, false},
                                                                     {"Diseno", "+", 4, false},
                                                                     {"Salud", "", 0, true},
                                                                     {"Medicina", "", 2, false},
                                                                     {"Historia", "", 3, false},
                                                                     {"Enfermeria", "+", 7, false}}));
}

TEST_F(Navegador, GroupedBranchWithoutGroupedDegreesHasNoRows) {
  FilaIndice[1] = 4;  // left over from an earlier list or tree
  // Branch 3 has no degrees, so the build returns 0 and must still clear the stale index in row 1.
  EXPECT_EQ(grados::ConstruyeListaRama(3), 0);
  // The grid's single empty row opens no degree.
  EXPECT_EQ(FilaIndice[1], 0);
  // Headings of an earlier list do not linger.
  grados::ConstruyeListaRama(1);
  // Branch 1 marks row 1 as a heading; the flat branch 5 must set that flag back to false.
  grados::ConstruyeListaRama(5);
  EXPECT_FALSE(grados::FilaCabecera[1]);
}

TEST_F(Navegador, GridNeverGrowsPastItsRows) {
  // Sixty groups and kMaxGrados degrees, each in group 1 + d % 60 of branch 1, give more rows than
  // the grid holds; the count stops at kFilasGrid.
  for (int g = 1; g <= 60; ++g) Grupo(g, "G" + std::to_string(g));
  for (int d = 1; d <= kMaxGrados; ++d) Grado(d, "Grado " + std::to_string(d), 1, 1 + d % 60);
  EXPECT_EQ(grados::ConstruyeListaRama(1), grados::kFilasGrid);
}

std::vector<std::string> Textos(const Arbol& arbol) {
  std::vector<std::string> t;
  // One '>' per tree level before the trimmed text turns the tree's shape into a flat list of
  // comparable strings.
  for (const NodoArbol& n : arbol) t.push_back(std::string(n.nivel, '>') + platform::TrimRight(n.texto));
  return t;
}

TEST_F(Navegador, GroupsTreeFollowsFirstAppearanceAndCountsChildren) {
  // Headings follow first appearance: degree 1 brings Arte and degree 2 brings Salud; the
  // bracketed number counts children, and the groupless degrees 5 and 6 stand at top level after
  // the groups.
  const Arbol arbol = grados::ArbolGrupos();
  EXPECT_EQ(Textos(arbol), (std::vector<std::string>{"Arte (2)", ">Bellas Artes", ">Diseno", "Salud (3)", ">Medicina",
                                                     ">Historia", ">Enfermeria", "Suelto", "Biologia"}));
  EXPECT_TRUE(grados::ArbolSimplificado);
  // Zero marks a heading; FilaIndice holds the same degree for each tree row, shifted to 1-based,
  // and the icon follows from heading or degree.
  const std::vector<int> indices = {0, 1, 4, 0, 2, 3, 7, 5, 6};
  for (std::size_t k = 0; k < arbol.size(); ++k) {
    EXPECT_EQ(FilaIndice[k + 1], indices[k]) << k;
    EXPECT_EQ(arbol[k].grado, indices[k]);
    EXPECT_EQ(arbol[k].imagen, indices[k] == 0 ? grados::kIconoCabecera : grados::kIconoGrado);
  }
}

TEST_F(Navegador, AreasTreeListsEachDegreeOnceUnderEachOfItsAreas) {
  AreaCount = 12;
  for (int a = 1; a <= 12; ++a) AreaNames[a] = "Area " + std::to_string(a);
  GradosCount = 0;
  // The fifth argument lists a degree's two areas. Under area 1, degree 2 (area 1 first) precedes
  // degree 1 (area 1 second), and degree 2, with area 1 twice, shows only once.
  Grado(1, "Dos areas", 1, 1, {2, 1});
  Grado(2, "Misma area", 1, 1, {1, 1});
  Grado(3, "Area doce", 1, 1, {12, 11});
  Grado(4, "Once", 1, 1, {11, 0});
  const Arbol arbol = grados::ArbolAreas();
  const std::vector<std::string> textos = Textos(arbol);
  EXPECT_EQ(std::vector<std::string>(textos.begin(), textos.begin() + 5),
            (std::vector<std::string>{"Area 1", ">Misma area", ">Dos areas", "Area 2", ">Dos areas"}));
  // No heading for area 12: its degree joins area 11, after 11's own degrees.
  EXPECT_EQ(std::vector<std::string>(textos.end() - 4, textos.end()),
            (std::vector<std::string>{"Area 11", ">Once", ">Area doce", ">Area doce"}));
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "Area 12"), 0);
  EXPECT_FALSE(grados::ArbolSimplificado);
}

TEST_F(Navegador, ActivitiesTreeReachesDegreesThroughTheirProfessions) {
  // Activity a gets code "A" followed by 100 + a, so A101 for activity 1 up to A124.
  ActividadesCount = 24;
  for (int a = 1; a <= 24; ++a) {
    ActividadesNames[a] = "Act " + std::to_string(a);
    ActividadesCodigos[a] = "A" + std::to_string(100 + a);
  }
  ProfesionesCount = 3;
  ProfesionesCodigo1[1] = "A101";
  ProfesionesCodigo2[1] = "A102";
  ProfesionesCodigo1[2] = "A101";
  ProfesionesCodigo1[3] = "A123";  // activity 23 has no node
  GradosCount = 0;
  // The sixth argument lists professions. Degree 1 reaches A101 through professions 1 and 2, yet
  // appears once under Act 1; degree 2 reaches A101 through profession 2 in its fourth slot.
  Grado(1, "Dos profesiones", 1, 1, {0, 0}, {1, 2, 0, 0});
  Grado(2, "Otra", 1, 1, {0, 0}, {0, 0, 0, 2});
  Grado(3, "Ninguna", 1, 1, {0, 0}, {3, 0, 0, 0});
  const std::vector<std::string> textos = Textos(grados::ArbolActividades());
  EXPECT_EQ(std::vector<std::string>(textos.begin(), textos.begin() + 6),
            (std::vector<std::string>{"Act 1", ">Dos profesiones", ">Otra", "Act 2", ">Dos profesiones", "Act 3"}));
  EXPECT_EQ(textos.size(), 22u + 3u);  // 22 headings, kept even when empty
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "Act 23"), 0);
  EXPECT_EQ(std::count(textos.begin(), textos.end(), ">Ninguna"), 0);
}

TEST_F(Navegador, AlphabeticalTreeKeepsFileOrderInCastilian) {
  GradosCount = 0;
  Grado(1, "Zoologia", 1, 1);
  Grado(2, "Arte", 1, 1);
  const Arbol arbol = grados::ArbolAlfabetico();
  EXPECT_EQ(Textos(arbol), (std::vector<std::string>{"Zoologia", "Arte"}));
  EXPECT_EQ(arbol[0].texto.size(), 60u);  // names as stored
}

TEST_F(Navegador, AlphabeticalTreeSortsByTheFirstTenBytesInOtherLanguages) {
  IdiomaNoCastellano = true;
  GradosCount = 0;
  Grado(1, "\xC0lgebra", 1, 1);              // accented capital: after every plain letter
  Grado(2, "zoologia", 1, 1);                // lower case after upper case
  Grado(3, "Enginyeria Quimica", 1, 1);
  Grado(4, "Enginyeria Civil", 1, 1);        // same first ten bytes: keeps its place
  Grado(5, "Arquitectura", 1, 1);
  // Byte order puts the upper-case starts before the lower-case "zoologia" and the byte 0xC0 last;
  // the two "Enginyeria" names share their first ten bytes, so degree 3 stays before 4.
  const Arbol arbol = grados::ArbolAlfabetico();
  EXPECT_EQ(Textos(arbol), (std::vector<std::string>{"Arquitectura", "Enginyeria Quimica", "Enginyeria Civil",
                                                     "zoologia", "\xC0lgebra"}));
  const std::vector<int> indices = {5, 3, 4, 2, 1};
  for (std::size_t k = 0; k < indices.size(); ++k) EXPECT_EQ(FilaIndice[k + 1], indices[k]);
}

TEST_F(Navegador, GridHintListsTheOfficialTitles) {
  UI[538] = "Titulos:";
  TitulosNames[1] = "Grado en Diseno" + std::string(45, ' ');
  TitulosNames[2] = "Grado en Enfermeria";
  GradoTitulosSet[7][1] = 2;
  GradoTitulosSet[7][2] = 1;
  // The heading is UI[538] after four blanks, then one "-" line per title in GradoTitulosSet order
  // (title 2 before title 1 here), each without its trailing blanks.
  EXPECT_EQ(grados::HintGrado(7), "    Titulos:\n-Grado en Enfermeria\n-Grado en Diseno\n");
  EXPECT_EQ(grados::HintGrado(2), "");  // no titles
  EXPECT_EQ(grados::HintGrado(0), "");  // a heading
}

}  // namespace
