// The FP Grado Medio window's lists, pages and printed listings over a small
// catalogue written into the tables.
#include <gtest/gtest.h>

#include "fp_datos.h"
#include "vocational/fp_eleccion.h"
#include "vocational/fp_familias.h"
#include "vocational/fp_lugar_datos.h"
#include "vocational/medio_listas.h"

using namespace enlace;
using fp_test::Pad;

namespace {

// Fixture whose helpers write a small Grado Medio catalogue straight into the global tables and
// read printed lines back out of ImpBuffer, so each test sets up only the table entries its case
// needs.
class MedioListas : public fp_test::FPTest {
 protected:
  // Families 1..n of the Grado Medio titles, each header followed by
  // `titulos[k]` titles.
  static void Familias(const std::vector<int>& titulos) {
    int linea = 0;
    for (std::size_t k = 0; k < titulos.size(); ++k) {
      const int f = static_cast<int>(k) + 1;
      // A header is the family's name behind a '-', padded to 60 characters; the same text goes to
      // FamiliasFPGM and its line number to FamiliasFPGMLinea.
      TitulosFPGM[++linea] = Pad("-Familia " + std::to_string(f), 60);
      FamiliasFPGM[f] = TitulosFPGM[linea];
      FamiliasFPGMLinea[f] = linea;
      for (int t = 1; t <= titulos[k]; ++t) TitulosFPGM[++linea] = Pad("Titulo " + std::to_string(f) + "." + std::to_string(t), 60);
    }
    FamiliasFPGMCount = static_cast<int>(titulos.size());
    TitulosFPGMCount = linea;
    // A closing entry one past the last line, as if a further family began there: with {2, 0, 1},
    // FamiliasFPGMLinea[4] is 7.
    FamiliasFPGMLinea[FamiliasFPGMCount + 1] = linea + 1;
  }
  // Lines desde to hasta of the print buffer, both ends included.
  static std::vector<std::string> Impreso(int desde, int hasta) {
    std::vector<std::string> v;
    for (int i = desde; i <= hasta; ++i) v.push_back(ImpBuffer[i].str());
    return v;
  }
};

TEST_F(MedioListas, GroupsOneAndSixListFurtherFamilies) {
  Familias({1, 1, 1, 1, 1, 1, 1, 1});
  UI[82] = "Volver";
  // The zero slots of a group's entry add no row, so group 1's {0, 2, 3, 0} gives only families 2
  // and 3 of its own; row 0 of every list is the back row, family 0, labelled with UI[82].
  PrefamiliasGSFam[1] = {0, 2, 3, 0};
  PrefamiliasGSFam[6] = {0, 1, 4, 5};
  PrefamiliasGSFam[2] = {0, 7, 0, 0};
  // The mark at 5 splits the further families: group 1 gets only family 8, the last; group 6 gets
  // 6 and 7, after the mark and before the last; group 2 gets none.
  FamiliaMarcaGM = 5;
  struct Caso {
    int grupo;
    std::vector<int> familias;
  } casos[] = {
      {1, {0, 2, 3, 8}},        // its own, then the last family
      {6, {0, 1, 4, 5, 6, 7}},  // its own, then those after the mark but the last
      {2, {0, 7}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("grupo " + std::to_string(c.grupo));
    std::vector<int> familias;
    // Only the family number of each row is compared; one row's text is checked below.
    for (const fp::FilaFamilia& f : fp::ListaFamilias(fp::Nivel::Medio, c.grupo)) familias.push_back(f.familia);
    EXPECT_EQ(familias, c.familias);
  }
  // The further families are listed from their second character.
  EXPECT_EQ(fp::ListaFamilias(fp::Nivel::Medio, 1)[3].texto, Pad("Familia 8", 59));
}

TEST_F(MedioListas, FurtherFamiliesDrawTheIconOfTheGroupsFirst) {
  Familias({1, 1, 1, 1, 1, 1});
  // With the mark at 3 and six families, group 6's rows are back, its own 2, 1 and 3, then 4 and
  // 5; family 6 is the last and is left out.
  PrefamiliasGSFam[6] = {0, 2, 1, 3};
  FamiliaMarcaGM = 3;
  const std::vector<fp::FilaFamilia> filas = fp::ListaFamilias(fp::Nivel::Medio, 6);
  ASSERT_EQ(filas.size(), 6u);  // back, families 2, 1 and 3, then 4 and 5
  EXPECT_EQ(fp::IconoFila(false, filas, 0), 43);
  // An own family keeps its own icon, while the further rows 4 and 5 take the icon of family 2,
  // the first in the group's entry; with the first argument true, row 2 gives 35 instead.
  EXPECT_EQ(fp::IconoFila(false, filas, 2), FamiliaIcon(1));
  for (int fila = 4; fila < 6; ++fila) EXPECT_EQ(fp::IconoFila(false, filas, fila), FamiliaIcon(2)) << fila;
  EXPECT_EQ(fp::IconoFila(true, filas, 2), 35);
}

TEST_F(MedioListas, AFamilyWithoutTitlesSaysSo) {
  Familias({2, 0, 1});
  UI[292] = "No hay";
  UI[307] = "Titulos";
  const fp::TitulosFamilia vacia = fp::ListaTitulos(fp::Nivel::Medio, 2);
  EXPECT_TRUE(vacia.titulos.empty());
  // With no titles the label is the family's name, " - " and UI[292].
  EXPECT_EQ(fp::RotuloTitulos("Familia 2", !vacia.titulos.empty()), "Familia 2 - No hay");
  EXPECT_EQ(fp::ListaTitulos(fp::Nivel::Medio, 3).titulos, std::vector<std::string>{Pad("Titulo 3.1", 60)});
  // cabecera is the family's header line, 1 for family 1.
  EXPECT_EQ(fp::ListaTitulos(fp::Nivel::Medio, 1).cabecera, 1);
}

TEST_F(MedioListas, RequirementsComeFromTheTitlesSection) {
  InformaLineas[1] = "13Para los ciclos";
  InformaLineas[2] = "22Para las artes";
  InformaLineas[3] = "13segunda";
  InformaLineas[4] = "23Para el deporte";
  InformaLineasCount = 4;
  LineaMarcaGM1 = 10;
  LineaMarcaGM2 = 20;
  // The two-character prefix picks the titles a line belongs to: titles below LineaMarcaGM1 get
  // the "13" lines in table order, titles 10 to 19 the "22" line and title 20 the "23" line, each
  // shown without its prefix.
  const std::pair<int, std::vector<std::string>> casos[] = {
      {9, {"Para los ciclos", "segunda"}}, {10, {"Para las artes"}}, {19, {"Para las artes"}}, {20, {"Para el deporte"}}};
  for (const auto& [titulo, lineas] : casos) {
    SCOPED_TRACE(titulo);
    EXPECT_EQ(medio::LineasPagina(medio::Pagina::Requisitos, titulo), lineas);
  }
}

TEST_F(MedioListas, SubjectsPageSetsItsHeadingApartOnlyWhenThereIsOne) {
  for (bool conCabecera : {true, false}) {
    SCOPED_TRACE(conCabecera);
    AsignaturasGM[1].fill(Str60());
    AsignaturasGM[1][6] = "";
    AsignaturasGM[1][7] = conCabecera ? "- Modulos" : "";
    AsignaturasGM[1][8] = "Modulo A";
    const std::vector<std::string> pagina = medio::LineasPagina(medio::Pagina::Asignaturas, 1);
    // The page starts at entry 6; a heading in entry 7 adds one line, so the page grows from 20 to
    // 21 lines and Modulo A moves down from row 2 to row 3.
    EXPECT_EQ(pagina.size(), conCabecera ? 21u : 20u);
    EXPECT_EQ(pagina[conCabecera ? 3 : 2], "Modulo A");
  }
}

TEST_F(MedioListas, ReportDropsAtMostElevenTrailingBlankSubjects) {
  Titulos(fp::Nivel::Medio, 1, "Ciclo");
  for (int llenas : {20, 15, 3}) {
    SCOPED_TRACE(llenas);
    AsignaturasGM[1].fill(Str60());
    for (int k = 6; k < 6 + llenas; ++k) AsignaturasGM[1][k] = "Modulo " + std::to_string(k);
    const medio::Informe r = medio::ConstruyeInforme(1, {});
    // Heading, 2 blank-separated headings with the 5 jobs, then the subjects.
    const int asignaturas = r.negritas[2];
    // Twenty subject lines shrink to no fewer than nine: 20 filled keep 20, 15 keep 15 and 3 keep
    // nine, six of them blank; the 34-underscore rule comes right after the last kept line.
    const int tras = std::max(llenas, 20 - 11);
    EXPECT_EQ(ImpBuffer[asignaturas + tras + 1].str(), std::string(34, '_'));
  }
}

TEST_F(MedioListas, ReportTitleAndBoldLines) {
  Titulos(fp::Nivel::Medio, 2, "Ciclo");
  Region(1, 1, "Andalucia");
  UI[113] = "Informe";
  Centro(ProvinciaCodigos[1].At(1), ProvinciaCodigos[1].At(2), "Sevilla", "IES Uno", {}, {2});
  const medio::Informe r = medio::ConstruyeInforme(2, {1});
  EXPECT_EQ(ImpBuffer[0].str(), "Ciclo 2 (Informe)");
  EXPECT_FALSE(r.eleccion);
  ASSERT_EQ(r.negritas.size(), 4u);
  // Element 0 of ImpNegritas holds the count of bold lines and their line numbers follow from
  // element 1, so ImpNegritas[4] is the last bold line, the region heading.
  EXPECT_EQ(ImpNegritas[0], 4);
  // The region's name in capitals, padded to 30, between star markers.
  EXPECT_EQ(ImpBuffer[ImpNegritas[4]].str(), "***  " + Pad("ANDALUCIA", 30) + "  ***");
  // A centre line: place in 17 columns, centre name in 27, then the number 900000000.
  EXPECT_EQ(ImpBuffer[r.lineas - 1].str(), Pad("Sevilla", 17) + Pad("IES Uno", 27) + "900000000");
}

// Every region teaches the title in `centros` lines; the report over all 19
// holds 150 lines exactly with `extra` more centres in region 1.
TEST_F(MedioListas, ARegionChoiceOpensOnlyPastOneHundredAndFiftyLines) {
  Titulos(fp::Nivel::Medio, 1, "Ciclo");
  InitProvinceCodes();
  for (int r = 1; r <= kRegiones; ++r) Region(r, r, "Region " + std::to_string(r));
  AsignaturasGM[1].fill(Str60());
  for (int k = 1; k <= 25; ++k) AsignaturasGM[1][k] = "linea";
  // 1 + 0 requirements, 1 blank, 1 + 5, 1 blank, 1 + 20, 4 after = 34 lines.
  const int fijas = medio::ConstruyeInforme(1, {}).lineas;
  ASSERT_EQ(fijas, 34);
  // A region with one centre adds 4 lines; 19 regions add 76; 40 more centres
  // in region 1 bring the report to 150.
  for (int r = 1; r <= kRegiones; ++r) {
    const Str2& p = ProvinciaCodigos[r];
    Centro(p.At(1), p.At(2), "Sitio", "Centro", {}, {1});
  }
  for (int k = 0; k < 40; ++k) Centro(ProvinciaCodigos[1].At(1), ProvinciaCodigos[1].At(2), "Sitio", "Otro", {}, {1});
  medio::Informe r = medio::ConstruyeInforme(1, fp::TodasLasRegiones());
  // Exactly 150 lines still prints every region without a choice.
  EXPECT_EQ(r.lineas, 150);
  EXPECT_FALSE(r.eleccion);
  // One more centre line makes 151, and only now does the report ask for a region choice.
  Centro(ProvinciaCodigos[1].At(1), ProvinciaCodigos[1].At(2), "Sitio", "Uno mas", {}, {1});
  r = medio::ConstruyeInforme(1, fp::TodasLasRegiones());
  EXPECT_EQ(r.lineas, 151);
  EXPECT_TRUE(r.eleccion);
  // Chosen regions print whatever the length, in the order chosen.
  r = medio::ConstruyeInforme(1, {3, 1});
  EXPECT_FALSE(r.eleccion);
  // The first region heading stands at line fijas + 1 and is region 3, named first in the choice,
  // though region 1 has the lower number.
  EXPECT_EQ(ImpBuffer[fijas + 1].str().substr(0, 13), "***  REGION 3");
}

TEST_F(MedioListas, TheLastRegionLooksAtItsOwnProvinceOnly) {
  Titulos(fp::Nivel::Medio, 1, "Ciclo");
  InitProvinceCodes();
  for (int r = 1; r <= kRegiones; ++r) Region(r, r, "Region " + std::to_string(r));
  // The province after region 19's own teaches the title; region 19 does not.
  const Str2& siguiente = ProvinciaCodigos[20];
  Centro(siguiente.At(1), siguiente.At(2), "Sitio", "Centro", {}, {1});
  EXPECT_FALSE(fp::RegionesConTitulo(fp::Nivel::Medio, 1)[19]);
  const Str2& propia = ProvinciaCodigos[19];
  Centro(propia.At(1), propia.At(2), "Sitio", "Centro", {}, {1});
  // A centre in entry 19, region 19's own province, marks it.
  EXPECT_TRUE(fp::RegionesConTitulo(fp::Nivel::Medio, 1)[19]);
}

TEST_F(MedioListas, PlaceListingPrintsBothColumnsWithNoBoldLines) {
  UI[289] = "Centros de";
  UI[113] = "Informe";
  const int n = fp::ImprimeLugar(fp::Nivel::Medio, "Sevilla   ",
                                 {{"-" + Pad("Sevilla IES Uno", 50), "954000000", 0},
                                  {Pad("Ciclo", 60), "", 3},
                                  {Pad("Aprovechamiento y Conservacion del Medio Natural", 60), "", 4},
                                  {"", "", 0}});
  // Four lines: the heading at 0 and the three filled rows at 1 to 3; the empty row adds none.
  EXPECT_EQ(n, 4);
  // The place loses its trailing spaces and stands between UI[289] and UI[113].
  EXPECT_EQ(ImpBuffer[0].str(), "Centros de: Sevilla - Informe");
  // The centre row keeps 43 columns before its phone and the short title row 44, while the
  // 48-character title comes out whole with its padding dropped.
  EXPECT_EQ(Impreso(1, 3), (std::vector<std::string>{"-" + Pad("Sevilla IES Uno", 43) + "954000000", Pad("Ciclo", 44),
                                                      "Aprovechamiento y Conservacion del Medio Natural"}));
  // No bold lines: the count in element 0 stays 0.
  EXPECT_EQ(ImpNegritas[0], 0);
}

}  // namespace
