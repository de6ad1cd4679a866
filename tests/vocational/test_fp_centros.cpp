// The centre lists shared by the three FP windows, on a tiny catalogue.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/tablas.h"
#include "fp_datos.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_marco.h"

using namespace enlace;
using fp::FilaCentro;
using fp::Nivel;
using fp_test::Pad;

namespace {

// A row of 60 blanks: the blank row that closes each region's block in a title listing, and the
// blank line FP Basica puts after a centre's titles in a place listing.
const std::string kBlanco60(60, ' ');

// ---------------------------------------------------------------- area codes

class CodigosArea : public fp_test::FPTest {};

TEST_F(CodigosArea, CatalanCentresGetTheirComarcaFromTheFirstProvinceFiveLineOn) {
  Tabla('4')[1] = LineaCentro('4', "Antes", "Centro", 'Q');
  Tabla('4')[2] = LineaCentro('A', "Girona", "Centro", '3');  // becomes the first "5" line
  Tabla('4')[3] = LineaCentro('5', "Lleida", "Centro", 'B');
  Tabla('4')[4] = LineaCentro('A', "Tarragona", "Centro", '3');
  Tabla('4')[5] = LineaCentro('6', "Despues", "Centro", 'C');
  // The derivation reads only this many lines of the group 4 table, so the count must match the
  // lines just written.
  CentrosFPCount4 = 5;
  fp::DerivaCodigosGrupo4();

  // Tables are 1-based, so slots 1..5 hold the five lines and slot 0 is skipped.
  const std::vector<std::string> codigos{fp::CodigoAreaCentros4.begin() + 1, fp::CodigoAreaCentros4.begin() + 6};
  EXPECT_EQ(codigos, (std::vector<std::string>{"", "53", "5B", "53", "6C"}));
  EXPECT_EQ(CentrosFP4[1].At(45), 'Q');  // before the first "5" line nothing changes
  // From the first "5" line on, every area character has moved into the code, leaving a blank in
  // column 45.
  for (int i = 2; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CentrosFP4[i].At(45), ' ');
  }
  // The second "A" line also becomes province "5", so it shares the code "53" with the first.
  EXPECT_EQ(CentrosFP4[4].At(1), '5');
  // Past the area column the rewritten line matches the line it came from, so only the province
  // and area characters change.
  EXPECT_EQ(CentrosFP4[4].str().substr(45), LineaCentro('A', "Tarragona", "Centro", '3').substr(45));
}

// With no "5" or "A" line to start from, every code stays empty and every area character stays in
// its column.
TEST_F(CodigosArea, WithoutAProvinceFiveLineNoComarcaCodeIsDerived) {
  Tabla('4')[1] = LineaCentro('4', "Uno", "Centro", 'Q');
  Tabla('4')[2] = LineaCentro('6', "Dos", "Centro", 'R');
  CentrosFPCount4 = 2;
  fp::DerivaCodigosGrupo4();
  EXPECT_TRUE(fp::CodigoAreaCentros4[1].empty());
  EXPECT_TRUE(fp::CodigoAreaCentros4[2].empty());
  EXPECT_EQ(CentrosFP4[2].At(45), 'R');
}

// An "H" line is rewritten as province "8". Each "8" line before the first "D" line gets "8" plus
// its area character: Madrid 'x' gives "8x" and Getafe 'y' gives "8y". The "1" line gets no code,
// and the "D" line keeps its 'z'.
TEST_F(CodigosArea, MadridCentresGetTheirZoneUpToTheFirstDLine) {
  Tabla('2')[1] = LineaCentro('1', "Antes", "Centro", 'a');
  Tabla('2')[2] = LineaCentro('H', "Madrid", "Centro", 'x');
  Tabla('2')[3] = LineaCentro('8', "Getafe", "Centro", 'y');
  Tabla('2')[4] = LineaCentro('D', "Despues", "Centro", 'z');
  Tabla('2')[5] = LineaCentro('8', "Tarde", "Centro", 'w');
  CentrosFPCount2 = 5;
  fp::DerivaCodigosGrupo2();

  const std::vector<std::string> codigos{fp::CodigoAreaCentros2.begin() + 1, fp::CodigoAreaCentros2.begin() + 6};
  EXPECT_EQ(codigos, (std::vector<std::string>{"", "8x", "8y", "", ""}));
  EXPECT_EQ(CentrosFP2[2].At(1), '8');
  EXPECT_EQ(CentrosFP2[2].At(45), ' ');
  EXPECT_EQ(CentrosFP2[4].At(45), 'z');
  // An "8" line after the first "D" line keeps its area character and gets no code.
  EXPECT_EQ(CentrosFP2[5].At(45), 'w');
}

// Here the "H" line is still rewritten to "8", but with no "D" line no code is derived and 'x'
// stays in column 45.
TEST_F(CodigosArea, WithoutADLineNoZoneCodeIsDerived) {
  Tabla('2')[1] = LineaCentro('H', "Madrid", "Centro", 'x');
  CentrosFPCount2 = 1;
  fp::DerivaCodigosGrupo2();
  EXPECT_TRUE(fp::CodigoAreaCentros2[1].empty());
  EXPECT_EQ(CentrosFP2[1].At(1), '8');
  EXPECT_EQ(CentrosFP2[1].At(45), 'x');
}

// ---------------------------------------------------------------- title lists

class CentrosTitulo : public fp_test::FPTest {
 protected:
  // Region 3 has one province and no centre in any test, so it can never produce rows. Nine Grado
  // Superior titles exist, numbered 1..9.
  void SetUp() override {
    FPTest::SetUp();
    Region(1, 1, "Norte");  // provinces "37", "38", "39"
    Region(2, 4, "Isla");   // province "3A"
    Region(3, 5, "Vacia");
    Provincia(1, "Alfa");
    Provincia(1, "Beta");
    Provincia(1, "Gamma");
    Provincia(2, "Isla");
    Provincia(3, "Vacia");
    Titulos(Nivel::Superior, 9, "Ciclo");
  }
  // The expected row for a centre in a title listing: columns 2-45 of its line as the first
  // column, the next 9 characters as the second, and title 0.
  static FilaCentro Fila(char provincia, const std::string& localidad, const std::string& nombre) {
    const std::string l = LineaCentro(provincia, localidad, nombre);
    return {l.substr(1, 44), l.substr(45, 9), 0};
  }
};

// Alfa and Gamma have no centre offering title 4, so only Beta gets a heading. The heading is "-
// ", the name padded to 35, then 7 blanks: 44 characters, the width of the first column. Beta's
// two centres follow in table order, whatever the order of their title lists.
TEST_F(CentrosTitulo, ProvincesWithoutCentresLeaveNoHeading) {
  Centro('3', '7', "Alfa", "No lo imparte", {2});
  Centro('3', '8', "Beta", "Primero", {4, 5});
  Centro('3', '9', "Gamma", "Otro", {5, 6});
  Centro('3', '8', "Beta", "Segundo", {5, 4});
  Centro('3', 'A', "Isla", "Insular", {4});

  // Region 1 is asked for title 4, and region 2 below it.
  EXPECT_EQ(fp::FilasCentrosTitulo(Nivel::Superior, 4, fp::LeeRegion(1)),
            (std::vector<FilaCentro>{{"- " + Pad("Beta", 35) + "       ", "", 0},
                                     Fila('8', "Beta", "Primero"),
                                     Fila('8', "Beta", "Segundo"),
                                     {kBlanco60, "", 0}}));
  // One province: no heading, the centres, a blank row.
  EXPECT_EQ(fp::FilasCentrosTitulo(Nivel::Superior, 4, fp::LeeRegion(2)),
            (std::vector<FilaCentro>{Fila('A', "Isla", "Insular"), {kBlanco60, "", 0}}));
  // Taught nowhere in the region: the grid says so, and FP Basica beeps too.
  EXPECT_TRUE(fp::FilasCentrosTitulo(Nivel::Superior, 9, fp::LeeRegion(1)).empty());
  // UI text 292 is the row shown when no centre teaches the title.
  UI[292] = "Sin resultados";
  // A recording shell replaces the shell service so beeps can be counted; the previous service is
  // put back at the end of the test.
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* grabado = shell.get();
  auto previo = platform::SetShellService(std::move(shell));
  // An empty row list becomes a single row holding UI text 292, which is also written to
  // ListaLineas[1]. Of the three levels, only FP Basica beeps.
  for (auto [nivel, pitidos] : {std::pair{Nivel::Superior, 0}, std::pair{Nivel::Medio, 0}, std::pair{Nivel::Basica, 1}}) {
    SCOPED_TRACE(pitidos);
    grabado->Beeps = 0;
    EXPECT_EQ(fp::FilasMostradasTitulo(nivel, {}), (std::vector<FilaCentro>{{"Sin resultados", "", 0}}));
    EXPECT_EQ(ListaLineas[1].str(), "Sin resultados");
    EXPECT_EQ(grabado->Beeps, pitidos);
  }
  // A non-empty list comes back unchanged with no beep, so the count stays at the 1 left by the FP
  // Basica pass.
  const std::vector<FilaCentro> una{{"Centro", "9", 0}};
  EXPECT_EQ(fp::FilasMostradasTitulo(Nivel::Basica, una), una);
  EXPECT_EQ(grabado->Beeps, 1);
  platform::SetShellService(std::move(previo));
}

// A region is marked when a centre in any of its provinces offers the title: Gamma in region 1,
// and the group 1 centre in region 4. Region 2's only province has no centre with title 3, and no
// centre offers title 8.
TEST_F(CentrosTitulo, RegionsAreMarkedWhereSomeProvinceTeachesTheTitle) {
  Region(4, 11, "Otra");  // a region whose provinces are in group 1
  Region(5, 12, "Siguiente");
  Centro('3', '9', "Gamma", "Centro", {3});
  Centro('1', '6', "Uno", "Centro", {3});
  const auto marcadas = fp::RegionesConTitulo(Nivel::Superior, 3);
  EXPECT_TRUE(marcadas[1]);
  EXPECT_FALSE(marcadas[2]);
  EXPECT_TRUE(marcadas[4]);
  EXPECT_FALSE(fp::RegionesConTitulo(Nivel::Superior, 8)[1]);
}

// The heading line is "***  ", the first 30 characters of the region name in capitals, then a
// closing that depends on the level. It is followed by an empty line, each row's two columns
// joined, and the 60-blank row: 4 lines for one centre.
TEST_F(CentrosTitulo, ReportBlocksCloseTheirHeadingByLevel) {
  Region(2, 4, "Islas Reales del Ocaso y del Poniente");
  Centro('3', 'A', "Isla", "Insular", {4});
  const auto filas = fp::FilasCentrosTitulo(Nivel::Superior, 4, fp::LeeRegion(2));
  for (auto [nivel, cierre] : {std::pair{Nivel::Superior, "***"}, std::pair{Nivel::Medio, "  ***"}}) {
    SCOPED_TRACE(cierre);
    ListaCount = 0;
    fp::BufferImp b(ImpBuffer, ListaCount, "datos");
    fp::AnadeRegionInforme(nivel, 2, filas, b);
    ASSERT_EQ(ListaCount, 4);
    // Thirty characters of the name, in capitals.
    EXPECT_EQ(ImpBuffer[1].str(), std::string("***  ISLAS REALES DEL OCASO Y DEL P") + cierre);
    EXPECT_EQ(ImpBuffer[2].str(), "");
    EXPECT_EQ(ImpBuffer[3].str(), filas[0].col0 + filas[0].col1);
    EXPECT_EQ(ImpBuffer[4].str(), kBlanco60);
  }
  // A region without rows adds nothing.
  ListaCount = 0;
  fp::BufferImp b(ImpBuffer, ListaCount, "datos");
  // With no rows, no heading is written and the count is unchanged.
  fp::AnadeRegionInforme(Nivel::Superior, 1, {}, b);
  EXPECT_EQ(ListaCount, 0);
}

// With one free slot left, the first Anade fills slot kMaxImp and returns true. Every later call
// returns false and leaves the count alone, and only the first refusal adds a warning, which names
// the buffer's path.
TEST_F(CentrosTitulo, APrintBufferFullStopsAtItsRoomAndReportsOnce) {
  ListaCount = kMaxImp - 1;
  fp::BufferImp b(ImpBuffer, ListaCount, "/datos/datluggsphp");
  EXPECT_TRUE(b.Anade("ultima"));
  EXPECT_FALSE(b.Anade("de mas"));
  EXPECT_FALSE(b.Anade("otra de mas"));
  EXPECT_EQ(ListaCount, kMaxImp);
  EXPECT_EQ(ImpBuffer[kMaxImp].str(), "ultima");
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("/datos/datluggsphp"), std::string::npos);
}

// ---------------------------------------------------------------- places

class CentrosLugar : public CentrosTitulo {};

// Centre a's line is rewritten with a longer locality, so the 17-character short key and the
// 35-character long key can disagree.
TEST_F(CentrosLugar, LocalitiesAreRunsOfEqualKeysInTableOrder) {
  // Columns 2..18 agree for the first two; the long key tells them apart.
  const int a = Centro('3', '7', "Villa Larga del R", "Uno", {1});
  Tabla('3')[a] = Pad(std::string("7") + "Villa Larga del Rio Alto" + std::string(30, ' '), 60);
  const int b = Centro('3', '7', "Villa Larga del R", "Dos", {1});
  Tabla('3')[b] = Pad(std::string("7") + "Villa Larga del Rio Bajo" + std::string(30, ' '), 60);
  const int c = Centro('3', '7', "Otra", "Tres", {1});
  const int d = Centro('3', '7', "Villa Larga del R", "Cuatro", {1});
  Tabla('3')[d] = Pad(std::string("7") + "Villa Larga del Rio Alto" + std::string(30, ' '), 60);
  const std::vector<int> centros{a, b, c, d};

  // Consecutive centres with equal keys make one locality, which records the first centre of the
  // run. With short keys, a and b join. d comes after "Otra", so it starts a new run even though
  // its key matches a's. With long keys, "Alto" and "Bajo" split a from b, giving four entries.
  const auto cortas = fp::Localidades('3', centros, false);
  EXPECT_EQ(cortas, (std::vector<fp::Localidad>{{"Villa Larga del R", a}, {Pad("Otra", 17), c}, {"Villa Larga del R", d}}));
  const auto largas = fp::Localidades('3', centros, true);
  ASSERT_EQ(largas.size(), 4u);
  EXPECT_EQ(largas[0].clave, Pad("Villa Larga del Rio Alto", 35));
  EXPECT_EQ(largas[1].primerCentro, b);
  EXPECT_EQ(largas[3].primerCentro, d);
}

// Whether a province sorts by the long key depends on the level as well as on the group and
// province: province "2H" uses it for Grado Superior and Grado Medio but not for FP Basica.
TEST_F(CentrosLugar, LongKeyProvincesByLevel) {
  struct Caso {
    char grupo, provincia;
    Nivel nivel;
    bool larga;
  };
  for (const Caso& k : {Caso{'1', 'J', Nivel::Superior, true}, Caso{'2', 'H', Nivel::Superior, true},
                        Caso{'2', 'H', Nivel::Medio, true}, Caso{'2', 'H', Nivel::Basica, false},
                        Caso{'4', 'A', Nivel::Basica, true}, Caso{'3', 'E', Nivel::Medio, true},
                        Caso{'3', '7', Nivel::Superior, false}, Caso{'1', 'G', Nivel::Superior, false}}) {
    SCOPED_TRACE((std::string{k.grupo, k.provincia}));
    EXPECT_EQ(fp::ClaveLocalidadLarga(k.nivel, k.grupo, k.provincia), k.larga);
  }
}

TEST_F(CentrosLugar, AProvinceListsTheCentresTeachingAtTheLevelOrAllOfThem) {
  const int a = Centro('3', '7', "Alfa", "Con ciclo", {1});
  Centro('3', '8', "Beta", "Otra provincia", {1});
  const int c = Centro('3', '7', "Alfa", "Solo medio", {}, {2});
  fp::Lugar lugar{fp::TipoLugar::Provincia, '3', '7'};
  EXPECT_EQ(fp::CentrosLugar(Nivel::Superior, lugar), (std::vector<int>{a}));
  EXPECT_EQ(fp::CentrosLugar(Nivel::Medio, lugar), (std::vector<int>{c}));
  lugar.todosNiveles = true;
  EXPECT_EQ(fp::CentrosLugar(Nivel::Superior, lugar), (std::vector<int>{a, c}));
}

// Comarca 7's code "53" matches centre 1 ('5', area '3') and centre 3 ("A" rewritten to "5", area
// '3'). Centre 2 carries "54".
TEST_F(CentrosLugar, ComarcasAndZonesTakeTheirCentresByAreaCode) {
  Tabla('4')[1] = LineaCentro('5', "Girona", "Uno", '3');
  Tabla('4')[2] = LineaCentro('5', "Lleida", "Dos", '4');
  Tabla('4')[3] = LineaCentro('A', "Reus", "Tres", '3');
  CentrosFPCount4 = 3;
  fp::DerivaCodigosGrupo4();
  ComarcasCodigo[7] = "53";
  fp::Lugar comarca{fp::TipoLugar::Comarca};
  comarca.comarca = 7;
  EXPECT_EQ(fp::CentrosLugar(Nivel::Superior, comarca), (std::vector<int>{1, 3}));

  Tabla('2')[1] = LineaCentro('8', "Madrid", "Uno", 'k');
  Tabla('2')[2] = LineaCentro('8', "Getafe", "Dos", 'm');
  Tabla('2')[3] = LineaCentro('D', "Fuera", "Tres", 'k');
  CentrosFPCount2 = 3;
  fp::DerivaCodigosGrupo2();
  // Zone 2 lists municipality 4, whose code "8m" only centre 2 carries. Centre 1 has "8k", and
  // centre 3 is a "D" line with no code.
  MunicipiosMadrid[4] = "Getafe";
  ZonasMadridCodigo[4] = "8m";
  ZonasMadrid[2] = {0, 4, 0, 0};
  fp::Lugar zona{fp::TipoLugar::Zona};
  zona.zona = 2;
  EXPECT_EQ(fp::CentrosLugar(Nivel::Superior, zona), (std::vector<int>{2}));
}

// Each centre row is "-", columns 2-45 and the phone. Its titles follow, each row holding its
// title number, then an empty row. Centre b offers no title, so it adds no rows at all.
TEST_F(CentrosLugar, OwnLevelListingHasCentreLinesTitleRowsAndBlankLines) {
  const int a = Centro('3', '7', "Alfa", "Primero", {2, 3});
  const int b = Centro('3', '7', "Alfa", "Sin titulos validos", {});
  const int c = Centro('3', '7', "Beta", "Tercero", {1});
  const auto l = fp::FilasCentrosLugar(Nivel::Superior, '3', {a, b, c}, false, c);
  const std::string la = LineaCentro('7', "Alfa", "Primero");
  const std::string lc = LineaCentro('7', "Beta", "Tercero");
  EXPECT_EQ(l.filas, (std::vector<FilaCentro>{{"-" + la.substr(1, 44), la.substr(45, 9), 0},
                                               {TitulosFPGS[2].str(), "", 2},
                                               {TitulosFPGS[3].str(), "", 3},
                                               {"", "", 0},
                                               {"-" + lc.substr(1, 44), lc.substr(45, 9), 0},
                                               {TitulosFPGS[1].str(), "", 1},
                                               {"", "", 0}}));
  // The grid starts at the first centre of the chosen locality.
  EXPECT_EQ(l.filaArriba, 4);

  // The double-click opens titles only, and only in a place listing.
  EXPECT_EQ(fp::TituloDeFila(l.filas, 1, true), 2);
  // Only a title row opens a title. The centre row, the empty row, an index past the end, and any
  // row outside a place listing all give 0.
  EXPECT_EQ(fp::TituloDeFila(l.filas, 0, true), 0);
  EXPECT_EQ(fp::TituloDeFila(l.filas, 3, true), 0);
  EXPECT_EQ(fp::TituloDeFila(l.filas, 1, false), 0);
  EXPECT_EQ(fp::TituloDeFila(l.filas, 99, true), 0);
}

// In an all-levels listing, each level's titles get a prefix: "GS ", "GM ", or UI text 263. A
// separator follows the Grado Superior and Grado Medio parts even when they or the later levels
// are empty, but none follows FP Basica. A centre with no title at any level adds nothing, not
// even its centre row.
TEST_F(CentrosLugar, AllLevelsListEachLevelWithSeparators) {
  Titulos(Nivel::Medio, 5, "Medio");
  Titulos(Nivel::Basica, 5, "Basica");
  UI[263] = "FP Basica";
  struct Caso {
    const char* nombre;
    std::initializer_list<int> gs, gm, bas;
    std::vector<std::string> lineas;  // after the centre line
  };
  const std::string sep = " -----";
  const std::string gs1 = "GS " + TitulosFPGS[1].str();
  const std::string gm2 = "GM " + TitulosFPGM[2].str();
  const std::string bas3 = "FP Basica " + TitulosFPBas[3].str();
  const Caso casos[] = {
      {"only Grado Superior", {1}, {}, {}, {gs1, sep, sep, ""}},
      {"three levels", {1}, {2}, {3}, {gs1, sep, gm2, sep, bas3, ""}},
      {"only Grado Medio", {}, {2}, {}, {gm2, sep, ""}},
      {"only FP Basica", {}, {}, {3}, {bas3, ""}},
      {"no titles at all", {}, {}, {}, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Resetting the count makes each case's centre take the same slot of the group 3 table.
    CentrosFPCount3 = 0;
    const int i = Centro('3', '7', "Alfa", "Centro", k.gs, k.gm, k.bas);
    const auto l = fp::FilasCentrosLugar(Nivel::Superior, '3', {i}, true, 0);
    std::vector<std::string> lineas;
    for (std::size_t r = 1; r < l.filas.size(); ++r) {
      lineas.push_back(l.filas[r].col0);
      EXPECT_EQ(l.filas[r].titulo, 0);  // no line of another level opens a title
    }
    EXPECT_EQ(lineas, k.lineas);
    EXPECT_EQ(l.filas.size(), k.lineas.empty() ? 0u : k.lineas.size() + 1);
  }
}

// A printed place listing: the centre lines keep their 44 characters and the
// second column; a title never loses its end on the way.
TEST(ImpresionLugar, ATitleTooLongForALineGoesOnAtAWordBelowItself) {
  using fp::LineaImpresa;
  // The second column is printed straight after the first 44 characters of a centre row, and only
  // centre rows print in bold.
  const std::string centro = "-" + Pad("Lorca            IES Francisco de Goya", 43) + "X";  // area code last
  const std::vector<FilaCentro> filas{
      {centro, "968728733", 0},
      {Pad("Mecanizado", 60), "", 1},
      // Wider than 44, within a print line: whole.
      {Pad("Aprovechamiento y Conservacion del Medio Natural", 60), "", 2},
      {"GS Programacion de la Produccion en Fabricacion Mecanica", "", 0},
      // Wider than a print line: lines of 44, indented under the title.
      {"FP Basica Arreglo y Reparacion de Articulos Textiles y de Piel Fina", "", 0},
      // With a second column: that column stays beside the first 44.
      {Pad("Instalaciones Frigorificas y de Climatizacion", 60), "123", 0},
      {" -----", "", 0},
      {std::string(60, ' '), "", 0},
      {"Itsasontzietakomakineriarenmantentzeetakontrolatzaileakbatzuetarako", "", 0}};
  EXPECT_EQ(fp::LineasImpresionLugar(filas),
            (std::vector<LineaImpresa>{{centro.substr(0, 44) + "968728733", true},
                                       {Pad("Mecanizado", 44), false},
                                       {"Aprovechamiento y Conservacion del Medio Natural", false},
                                       {"GS Programacion de la Produccion en Fabricacion Mecanica", false},
                                       {"FP Basica Arreglo y Reparacion de Articulos", false},
                                       {"   Textiles y de Piel Fina", false},
                                       {Pad("Instalaciones Frigorificas y de", 44) + "123", false},
                                       {"   Climatizacion", false},
                                       {" -----", false},
                                       {std::string(44, ' '), false},
                                       {"Itsasontzietakomakineriarenmantentzeetakontr", false},
                                       {"   olatzaileakbatzuetarako", false}}));
}

// At FP Basica only its own titles are listed, and the row after them is 60 blanks rather than
// empty.
TEST_F(CentrosLugar, FPBasicaListsItsOwnTitlesWithALongBlankLine) {
  Titulos(Nivel::Basica, 3, "Basica");
  const int i = Centro('3', '7', "Alfa", "Centro", {1}, {}, {2});
  // The all-levels flag means nothing at this level.
  const auto l = fp::FilasCentrosLugar(Nivel::Basica, '3', {i}, true, 0);
  ASSERT_EQ(l.filas.size(), 3u);
  EXPECT_EQ(l.filas[1], (FilaCentro{TitulosFPBas[2].str(), "", 0}));
  EXPECT_EQ(l.filas[2].col0, kBlanco60);
}

// Con replaces only group 3's table; every other group still reads the shared tables.
TEST_F(CentrosLugar, AWindowsOwnCopyOfAGroupTableReplacesTheSharedOne) {
  Titulos(Nivel::Basica, 3, "Basica");
  // The shared table has the centre in province "8"; the copy keeps it in "9".
  const int i = Centro('3', '8', "Beta", "Centro", {}, {}, {2});
  auto copia = std::make_unique<Lista60>();
  (*copia)[i] = LineaCentro('9', "Gamma", "Centro");
  const fp::TablasCentros propias = fp::TablasCompartidas().Con('3', *copia, 1);
  EXPECT_EQ(propias.Centros('1'), fp::Centros('1'));

  // Functions given the copy see the centre in province "9", while the same calls without it still
  // read province "8" from the shared table.
  const auto titulo = fp::FilasCentrosTitulo(Nivel::Basica, 2, fp::LeeRegion(1), propias);
  ASSERT_FALSE(titulo.empty());
  EXPECT_EQ(titulo[0].col0, "- " + Pad("Gamma", 35) + "       ");
  EXPECT_EQ(fp::FilasCentrosTitulo(Nivel::Basica, 2, fp::LeeRegion(1))[0].col0, "- " + Pad("Beta", 35) + "       ");

  const fp::Lugar gamma{fp::TipoLugar::Provincia, '3', '9'};
  EXPECT_TRUE(fp::CentrosLugar(Nivel::Basica, gamma).empty());
  ASSERT_EQ(fp::CentrosLugar(Nivel::Basica, gamma, propias), (std::vector<int>{i}));
  EXPECT_EQ(fp::Localidades('3', {i}, false, propias), (std::vector<fp::Localidad>{{Pad("Gamma", 17), i}}));
  EXPECT_EQ(fp::FilasCentrosLugar(Nivel::Basica, '3', {i}, false, i, propias).filas[0].col0.substr(0, 6), "-Gamma");
}

// Title numbers 0, 10, 2000 and -3 fall outside the 9 titles and are skipped. Centre b is then
// left with no title and adds no rows, so only centre a, its title 2 and an empty row remain.
// However many numbers are bad, one warning names the data file under DataDir, and one data error
// is recorded.
TEST_F(CentrosLugar, TitleNumbersOutsideTheListAreSkippedAndReportedOnce) {
  DataDir = "/datos/";
  const int a = Centro('3', '7', "Alfa", "Uno", {0, 2, 10, 2000});
  const int b = Centro('3', '7', "Alfa", "Dos", {-3});
  const auto l = fp::FilasCentrosLugar(Nivel::Superior, '3', {a, b}, false, 0);
  ASSERT_EQ(l.filas.size(), 3u);
  EXPECT_EQ(l.filas[1].titulo, 2);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("/datos/datluggsphp"), std::string::npos);
  ASSERT_EQ(ErroresDatos().size(), 1u);
  // Centre 1 of group 3 sits after the centres of groups 1 and 2 in the file.
  EXPECT_EQ(ErroresDatos()[0].linea, a);
  // An offer count above the record's room reads no further than the record.
  auto& o = OfertaGS3[a];
  // NumTitulos caps an offer count of 1000 at kMaxTitulosOferta.
  o[0] = 1000;
  EXPECT_EQ(fp::NumTitulos(o), kMaxTitulosOferta);
}

TEST_F(CentrosLugar, TheGradoMedioQuestionnaireReportGetsTheCentreList) {
  UI[592] = "Donde estudiar";
  UI[593] = "Centros";
  ImpCountCuestionario = 10;
  fp::AnadeCentrosCuestionarioGM("Ciclo medio", {{Pad("Centro de la villa", 60), "912345678", 0}});
  EXPECT_EQ(ImpCountCuestionario, 17);
  EXPECT_EQ(ImpNegritas[4], 12);
  std::vector<std::string> lineas;
  for (int i = 11; i <= 17; ++i) lineas.push_back(ImpBuffer3[i].str());
  EXPECT_EQ(lineas, (std::vector<std::string>{"", "Donde estudiar", "Ciclo medio", "", "Centros:", "",
                                              Pad("Centro de la villa", 44) + "912345678"}));
}

}  // namespace

namespace {

// A centre's line splits at the end of its 17-character locality field, so
// the grid can line the names up; headings and titles stay whole.
TEST(PartesLineaCentro, LocalityAndNameOfACentreLineOnly) {
  // Only a centre line is split. The first 17 characters hold the locality, and a leading "-"
  // stays with it and moves the split one column right. Both parts lose their blanks. A line too
  // short to reach the name, or whose name part is blank, comes back whole with an empty second
  // part.
  struct Caso {
    const char* texto;
    bool esCentro;
    fp::LineaCentro partes;
  };
  const std::string orense = Pad("Ourense", 17) + "IES Manuel Murgu\xED" "a   ";
  const std::string barco = Pad("O Barco", 17) + "IES Castelao";
  const std::string largo = Pad("A", 17) + "  Centro";
  for (const Caso& c : {Caso{"", true, {"", ""}}, Caso{"-Corto", true, {"-Corto", ""}},
                        Caso{"- Ourense       ", false, {"- Ourense       ", ""}},
                        Caso{"Agroxardiner\xED" "a e Composici\xF3ns", false, {"Agroxardiner\xED" "a e Composici\xF3ns", ""}}}) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(fp::PartesLineaCentro(c.texto, c.esCentro), c.partes);
  }
  EXPECT_EQ(fp::PartesLineaCentro("-" + orense, true), (fp::LineaCentro{"-Ourense", "IES Manuel Murgu\xED" "a"}));
  EXPECT_EQ(fp::PartesLineaCentro(barco, true), (fp::LineaCentro{"O Barco", "IES Castelao"}));
  EXPECT_EQ(fp::PartesLineaCentro(largo, true), (fp::LineaCentro{"A", "Centro"}));
  EXPECT_EQ(fp::PartesLineaCentro(Pad("Ourense", 40), true), (fp::LineaCentro{Pad("Ourense", 40), ""}));
}

}  // namespace

// The blink of a title just chosen: shown on odd ticks, gone on even ones,
// and the ninth tick ends it with the title shown, the timer stopped and the
// count back at 0.
TEST(ParpadeoTitulo, NineTicksEndingWithTheTitleShown) {
  // ParadeoPaso counts the ticks. An odd tick shows the title without its trailing blanks, and an
  // even tick clears it. The ninth tick shows it, turns the timer off and sets the count back to
  // 0, so the loop needs the timer on before each call.
  platform::Form ventana;
  platform::Panel panel(&ventana);
  platform::Timer timer(&ventana);
  timer.SetEnabled(true);
  enlace::ParpadeoPaso = 0;
  enlace::Lista60 titulos{};
  titulos[2] = "Titulo   ";
  for (int tick = 1; tick <= 9; ++tick) {
    SCOPED_TRACE(tick);
    ASSERT_TRUE(timer.Enabled());
    fp::ParpadeaTitulo(panel, timer, titulos, 2);
    EXPECT_EQ(panel.Caption(), tick % 2 == 1 ? "Titulo" : "");
    EXPECT_EQ(timer.Enabled(), tick < 9);
    EXPECT_EQ(enlace::ParpadeoPaso, tick < 9 ? tick : 0);
  }
}

