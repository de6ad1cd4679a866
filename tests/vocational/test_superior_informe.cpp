// The FP Grado Superior window's title report, region choice and place print.
#include <gtest/gtest.h>

#include "fp_datos.h"
#include "vocational/superior_informe.h"

using namespace enlace;
using fp_test::Pad;

namespace {

class InformeSuperior : public fp_test::FPTest {
 protected:
  void SetUp() override {
    FPTest::SetUp();
    UI[47] = "FP GS";
    UI[277] = "Requisitos";
    UI[312] = "Salidas";
    UI[317] = "Donde se estudia";
    UI[717] = "Acceso";
    UI[289] = "Centros";
    Titulos(fp::Nivel::Superior, 3, "Ciclo");
    // Nineteen one-province regions, one group-3 province each ("37", "38", ...).
    for (int r = 1; r <= kRegiones; ++r) Region(r, r, "Region " + std::to_string(r));
    for (int r = 1; r <= kRegiones; ++r) Provincia(r, "Provincia " + std::to_string(r));
  }
  // n centres of region r teaching title 2.
  void Centros(int r, int n) {
    const char provincia = ProvinciaCodigos[r].At(2);
    for (int i = 0; i < n; ++i) Centro(ProvinciaCodigos[r].At(1), provincia, "Villa", "Centro", {2});
  }
  static std::vector<std::string> Lineas(int desde, int hasta) {
    std::vector<std::string> v;
    for (int i = desde; i <= hasta; ++i) v.push_back(ImpBuffer[i].str());
    return v;
  }
};

// The report of a title without pages is 29 lines before its centres; a
// one-province region with k centres adds k + 3.
TEST_F(InformeSuperior, ThresholdOfTheReportOverAllRegions) {
  struct Caso {
    int centros;
    int lineas;
    bool eleccion;
  };
  for (const Caso& k : {Caso{118, 150, false}, Caso{119, 151, true}}) {
    SCOPED_TRACE(k.centros);
    CentrosFPCount1 = CentrosFPCount2 = CentrosFPCount3 = CentrosFPCount4 = 0;
    Centros(1, k.centros);
    const superior::Informe inf = superior::ConstruyeInforme(2, superior::TodasLasRegiones());
    EXPECT_EQ(inf.lineas, k.lineas);
    EXPECT_EQ(ListaCount, k.lineas);
    EXPECT_EQ(inf.eleccion, k.eleccion);
  }
  // Picked regions print whatever their length; all nineteen picked again reopen the choice.
  EXPECT_FALSE(superior::ConstruyeInforme(2, {1}).eleccion);
  // Picking none prints the report without centres.
  const superior::Informe sinRegiones = superior::ConstruyeInforme(2, {});
  EXPECT_FALSE(sinRegiones.eleccion);
  EXPECT_EQ(sinRegiones.lineas, 29);
  std::vector<int> todas;
  for (int r = kRegiones; r >= 1; --r) todas.push_back(r);
  EXPECT_TRUE(superior::ConstruyeInforme(2, todas).eleccion);
}

TEST_F(InformeSuperior, ReportSectionsAndBoldLines) {
  Centros(3, 1);
  Centros(1, 2);
  Centros(2, 1);
  const superior::Informe inf = superior::ConstruyeInforme(2, {3, 1});
  EXPECT_EQ(ImpBuffer[0].str(), "Ciclo 2 (FP GS)");
  EXPECT_EQ(ImpBuffer[1].str(), "- Requisitos");
  EXPECT_EQ(ImpBuffer[3].str(), "- Salidas");
  EXPECT_EQ(ImpBuffer[26].str(), "      ________________________");
  EXPECT_EQ(ImpBuffer[28].str(), "-DONDE SE ESTUDIA");
  // The picked regions in the order picked, region 2 left out.
  EXPECT_EQ(Lineas(30, inf.lineas),
            (std::vector<std::string>{"***  " + Pad("REGION 3", 30) + "***", "", Pad("Villa", 17) + Pad("Centro", 27) + "900000000",
                                      std::string(60, ' '), "***  " + Pad("REGION 1", 30) + "***", "",
                                      Pad("Villa", 17) + Pad("Centro", 27) + "900000000",
                                      Pad("Villa", 17) + Pad("Centro", 27) + "900000000", std::string(60, ' ')}));
  EXPECT_EQ(inf.negritas, (std::vector<int>{1, 3, 19, 28, 30, 34}));
  EXPECT_EQ(ImpNegritas[0], 6);
  EXPECT_EQ(ImpNegritas[5], 30);
  EXPECT_EQ(ImpNegritas[6], 34);
}

TEST_F(InformeSuperior, RegionChoiceKeepsOrderAndTakesNoRegionTwice) {
  superior::EleccionRegiones e;
  e.Abre();
  EXPECT_TRUE(e.Anade(4));
  EXPECT_TRUE(e.Anade(9));
  EXPECT_FALSE(e.Anade(4));
  EXPECT_TRUE(e.Anade(2));
  EXPECT_FALSE(e.Anade(0));
  EXPECT_FALSE(e.Anade(20));
  e.Quita(1);
  EXPECT_EQ(e.regiones(), (std::vector<int>{4, 2}));
  EXPECT_FALSE(e.elegida(9));
  EXPECT_TRUE(e.Anade(9));  // removed, so it can be picked again
  e.Quita(7);
  EXPECT_EQ(e.regiones(), (std::vector<int>{4, 2, 9}));
  e.Cierra();
  EXPECT_FALSE(e.activa());
  EXPECT_TRUE(e.regiones().empty());
  EXPECT_FALSE(e.elegida(4));
}

TEST_F(InformeSuperior, PlacePrintTitleLinesAndBoldCentres) {
  ComarcasNames[3] = "Garrotxa";
  EXPECT_EQ(fp::LugarImpresion(fp::TipoLugar::Comarca, 3, "Girona"), "Garrotxa");
  EXPECT_EQ(fp::LugarImpresion(fp::TipoLugar::Zona, 0, "Getafe"), "Madrid");
  EXPECT_EQ(fp::LugarImpresion(fp::TipoLugar::Provincia, 0, "Girona   "), "Girona   ");

  const std::string titulo = Pad("Un ciclo de nombre muy largo que pasa de cuarenta y cuatro", 60);
  const std::vector<fp::FilaCentro> filas{{"-" + Pad("Villa Centro", 44), "900000000", 0},
                                          {titulo, "", 2},
                                          {"FP Basica " + titulo, "", 0},
                                          {" -----", "", 0},
                                          {"", "", 0},
                                          {"-" + Pad("Otra Centro", 44), "911111111", 0}};
  // A title keeps the whole print line; one too long for it goes on below
  // itself, so the second centre moves down and stays the bold line.
  EXPECT_EQ(fp::ImprimeLugar(fp::Nivel::Superior, "Garrotxa", filas), 7);
  EXPECT_EQ(ImpBuffer[0].str(), "Centros: Garrotxa");
  EXPECT_EQ(Lineas(1, 7),
            (std::vector<std::string>{("-" + Pad("Villa Centro", 44)).substr(0, 44) + "900000000",
                                      "Un ciclo de nombre muy largo que pasa de cuarenta y cuatro",
                                      "FP Basica Un ciclo de nombre muy largo que", "   pasa de cuarenta y cuatro", " -----",
                                      "", ("-" + Pad("Otra Centro", 44)).substr(0, 44) + "911111111"}));
  EXPECT_EQ(ImpNegritas[0], 2);
  EXPECT_EQ(ImpNegritas[1], 1);
  EXPECT_EQ(ImpNegritas[2], 7);
}

}  // namespace
