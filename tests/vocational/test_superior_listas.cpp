// The FP Grado Superior window's lists and title pages.
#include <gtest/gtest.h>

#include "fp_datos.h"
#include "vocational/superior_listas.h"

using namespace enlace;
using fp_test::Pad;
using superior::FilaFamilia;

namespace {

class ListasSuperior : public fp_test::FPTest {
 protected:
  void SetUp() override {
    FPTest::SetUp();
    UI[82] = "Volver";
    UI[292] = "Sin resultados";
    UI[307] = "Ciclos de esta familia";
    // "fp": family headers (their lines in FamiliasFPGSLinea) and titles.
    const char* lineas[] = {"Agraria",       "Paisajismo",  "Ganaderia", "Comercio", "Marketing", "Vacia",
                            "|Artes Uno",    "Pintura",     "|Artes Dos", "Escultura", "!Deportes", "Esqui"};
    const bool cabecera[] = {true, false, false, true, false, true, true, false, true, false, true, false};
    int f = 0;
    for (int i = 0; i < 12; ++i) {
      TitulosFPGS[i + 1] = Pad(lineas[i], 60);
      if (cabecera[i]) {
        FamiliasFPGS[++f] = Pad(lineas[i], 60);
        FamiliasFPGSLinea[f] = i + 1;
      }
    }
    TitulosFPGSCount = 12;
    FamiliasFPGSCount = f;  // 6: Agraria, Comercio, Vacia, |Artes Uno, |Artes Dos, !Deportes
    FamiliaMarcaGS = 3;
    PrefamiliasCount = 9;
    PrefamiliasGSFam[1] = {0, 1, 0, 0};
    PrefamiliasGSFam[2] = {0, 0, 2, 3};  // a gap in its entries
    PrefamiliasGSFam[6] = {0, 3, 0, 0};
  }
};

TEST_F(ListasSuperior, GroupsOneAndSixListTheirExtraFamilies) {
  EXPECT_EQ(superior::ListaFamilias(1), (std::vector<FilaFamilia>{
                                            {"Volver", 0}, {Pad("Agraria", 60), 1}, {Pad("Deportes", 59), 6}}));
  EXPECT_EQ(superior::ListaFamilias(6), (std::vector<FilaFamilia>{{"Volver", 0},
                                                                  {Pad("Vacia", 60), 3},
                                                                  {Pad("Artes Uno", 59), 4},
                                                                  {Pad("Artes Dos", 59), 5}}));
  // Every row opens its own family, whatever gaps the group's entries have.
  EXPECT_EQ(superior::ListaFamilias(2), (std::vector<FilaFamilia>{
                                            {"Volver", 0}, {Pad("Comercio", 60), 2}, {Pad("Vacia", 60), 3}}));
}

TEST_F(ListasSuperior, AFamilyListsTheTitlesUpToTheNextHeader) {
  const auto agraria = superior::ListaTitulos(1);
  EXPECT_EQ(agraria.cabecera, 1);
  EXPECT_EQ(agraria.titulos, (std::vector<std::string>{Pad("Paisajismo", 60), Pad("Ganaderia", 60)}));
  // The last family runs to the end of the list.
  EXPECT_EQ(superior::ListaTitulos(6).titulos, (std::vector<std::string>{Pad("Esqui", 60)}));
  // A header followed directly by the next one: no titles, and the heading says so.
  EXPECT_TRUE(superior::ListaTitulos(3).titulos.empty());
  EXPECT_EQ(superior::RotuloTitulos("Vacia", false), "Vacia - Sin resultados");
  EXPECT_EQ(superior::RotuloTitulos("Agraria", true), "Agraria - Ciclos de esta familia...");
  EXPECT_TRUE(superior::ListaTitulos(7).titulos.empty());
}

TEST_F(ListasSuperior, RequirementsPageAddsTheOlderLawNotesBeforeTheMark) {
  UI[438] = "Segun la";
  RequisitosFP[1] = "Bachillerato";
  RequisitosFP[2] = "Prueba de acceso";
  RequisitosFP[3] = "Grado Medio";
  RequisitosFPCount = 3;
  InformaLineas[1] = "17Otra seccion";
  InformaLineas[2] = "18Nota uno";
  InformaLineas[3] = "18Nota dos";
  InformaLineasCount = 3;
  LineaMarcaGS1 = 7;
  DatosFPGS[2][5] = 1;
  DatosFPGS[2][9] = 3;
  DatosFPGS[2][17] = 2;
  DatosFPGS[8] = DatosFPGS[2];
  DatosFPGS[8][10] = 99;  // no such requirement line

  const std::vector<std::string> antes{"Bachillerato", "Grado Medio", "Prueba de acceso", "",
                                       "      **  Segun la LOMCE **", " Nota uno", " Nota dos"};
  EXPECT_EQ(superior::PaginaRequisitos(2), antes);
  EXPECT_EQ(superior::PaginaRequisitos(8), (std::vector<std::string>{"Bachillerato", "Grado Medio", "Prueba de acceso"}));
  EXPECT_TRUE(superior::PaginaRequisitos(9).empty());
}

TEST_F(ListasSuperior, JobsAndSubjectsPageSpacing) {
  UI[271] = "Puestos de trabajo";
  auto& b = AsignaturasGS[2];
  b[1] = "Jardinero";
  b[6] = "Botanica";
  b[16] = "Riego";
  const auto pagina = superior::PaginaSalidas(2);
  // Block line 5 blank: block line 6 follows at once; trailing blanks go.
  ASSERT_EQ(pagina.size(), 17u);
  EXPECT_EQ(pagina[0], "     Puestos de trabajo");
  EXPECT_EQ(pagina[6], "Botanica");
  EXPECT_EQ(pagina[16], "Riego");

  b[5] = "Viverista";
  const auto conHueco = superior::PaginaSalidas(2);
  EXPECT_EQ(conHueco[5], "Viverista");
  EXPECT_EQ(conHueco[6], "");
  EXPECT_EQ(conHueco[7], "Botanica");

  // Nothing after line 14: the page keeps exactly 14 lines.
  b[16] = "";
  EXPECT_EQ(superior::PaginaSalidas(2).size(), 14u);
}

TEST_F(ListasSuperior, StatisticsFamilyDefaultsToFive) {
  DatosFPGS[3][24] = 12;
  EXPECT_EQ(superior::FamiliaEstadisticaTitulo(3), 12);
  EXPECT_EQ(superior::FamiliaEstadisticaTitulo(4), 5);
}

}  // namespace
