// What the place search of each FP level does its own way, and the printed
// listing of a place at each level.
#include <gtest/gtest.h>

#include "fp_datos.h"
#include "vocational/fp_lugar_datos.h"

using namespace enlace;
using fp_test::Pad;

namespace {

// A pointer to each bool member lets one loop check every flag against its expected value at all
// three levels.
TEST(FPLugarNiveles, EachLevelDiffersWhereItsWindowDoes) {
  struct Fila {
    const char* que;
    bool fp::DatosLugar::*campo;
    bool superior, medio, basica;
  };
  const Fila filas[] = {
      {"Catalonia's comarcas and Madrid's zones", &fp::DatosLugar::comarcasYZonas, true, true, false},
      {"a one-province region goes on to its localities", &fp::DatosLugar::provinciaUnicaSeguida, false, true, true},
      {"the all-levels button comes with the province list", &fp::DatosLugar::todosConProvincias, true, false, false},
      {"province entry 35 lists the centres of entry 34", &fp::DatosLugar::provincia4AComoLa45, false, false, true},
      {"UI text 292 also in the hidden page list", &fp::DatosLugar::paginaSinCentros, false, true, true},
      {"bold centre lines in print", &fp::DatosLugar::negritasCentros, true, false, false},
      {"the print counter is ImpCountCuestionario", &fp::DatosLugar::cuentaCuestionario, false, true, false},
      {"printed in three columns", &fp::DatosLugar::tresColumnas, true, true, false},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.que);
    EXPECT_EQ(fp::DatosDeLugar(fp::Nivel::Superior).*f.campo, f.superior);
    EXPECT_EQ(fp::DatosDeLugar(fp::Nivel::Medio).*f.campo, f.medio);
    EXPECT_EQ(fp::DatosDeLugar(fp::Nivel::Basica).*f.campo, f.basica);
  }
  // textoNivel is the UI text index naming each level; FP Basica's is 0.
  EXPECT_EQ(fp::DatosDeLugar(fp::Nivel::Superior).textoNivel, 392);
  EXPECT_EQ(fp::DatosDeLugar(fp::Nivel::Medio).textoNivel, 390);
  EXPECT_EQ(fp::DatosDeLugar(fp::Nivel::Basica).textoNivel, 0);
  for (fp::Nivel n : {fp::Nivel::Superior, fp::Nivel::Medio, fp::Nivel::Basica})
    EXPECT_EQ(fp::DatosDeLugar(n).nivel, n);
}

class FPLugarImpresion : public fp_test::FPTest {};

// A comarca prints its name from ComarcasNames, and index 0 prints nothing. Any zone prints
// "Madrid" whatever the municipality. A province prints the given name unchanged, trailing blanks
// included.
TEST_F(FPLugarImpresion, ThePlacePrintedForAComarcaAZoneOrAProvince) {
  ComarcasNames[3] = "Garrotxa";
  EXPECT_EQ(fp::LugarImpresion(fp::TipoLugar::Comarca, 3, "Girona"), "Garrotxa");
  EXPECT_EQ(fp::LugarImpresion(fp::TipoLugar::Comarca, 0, "Girona"), "");
  EXPECT_EQ(fp::LugarImpresion(fp::TipoLugar::Zona, 0, "Getafe"), "Madrid");
  EXPECT_EQ(fp::LugarImpresion(fp::TipoLugar::Provincia, 0, "Girona   "), "Girona   ");
}

// The title line is UI text 289, ": ", and the place without its trailing blanks. Grado Medio and
// FP Basica add " - " and their level's text. Each centre row prints as its first 44 characters
// plus the phone.
TEST_F(FPLugarImpresion, EachLevelPrintsUnderItsOwnTitleCountAndBoldLines) {
  UI[289] = "Centros de";
  UI[113] = "FP Grado Medio";
  UI[263] = "FP Basica";
  const std::vector<fp::FilaCentro> filas{{"-" + Pad("Villa Centro", 44), "900000000", 0},
                                          {Pad("Un ciclo", 60), "", 2},
                                          {"", "", 0},
                                          {"-" + Pad("Otra Centro", 44), "911111111", 0}};
  const std::vector<std::string> lineas{"-" + Pad("Villa Centro", 43) + "900000000", Pad("Un ciclo", 44), "",
                                        "-" + Pad("Otra Centro", 43) + "911111111"};
  struct Caso {
    fp::Nivel nivel;
    const char* titulo;
    int* cuenta;
    std::vector<int> negritas;
  };
  const Caso casos[] = {
      {fp::Nivel::Superior, "Centros de: Sevilla", &ListaCount, {1, 4}},
      {fp::Nivel::Medio, "Centros de: Sevilla - FP Grado Medio", &ImpCountCuestionario, {}},
      {fp::Nivel::Basica, "Centros de: Sevilla - FP Basica", &ListaCount, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    // Both counters and the bold count start at 99, so each pass shows that ImprimeLugar sets them
    // rather than adding to them. Only Grado Superior marks its centre lines, 1 and 4, as bold.
    ListaCount = ImpCountCuestionario = 99;
    ImpNegritas[0] = 99;
    EXPECT_EQ(fp::ImprimeLugar(c.nivel, "Sevilla   ", filas), 4);
    EXPECT_EQ(*c.cuenta, 4);
    EXPECT_EQ(ImpBuffer[0].str(), c.titulo);
    std::vector<std::string> impresas;
    for (int i = 1; i <= 4; ++i) impresas.push_back(ImpBuffer[i].str());
    EXPECT_EQ(impresas, lineas);
    std::vector<int> negritas;
    for (int k = 1; k <= ImpNegritas[0]; ++k) negritas.push_back(ImpNegritas[k]);
    EXPECT_EQ(negritas, c.negritas);
  }
  // A long place name: line 0 keeps the title's first 65 characters, the
  // header gets it whole.
  fp::ImprimeLugar(fp::Nivel::Medio, std::string(80, 'x'), filas);
  EXPECT_EQ(ImpBuffer[0].str().size(), 65u);
  EXPECT_EQ(TituloImp(ImpBuffer), "Centros de: " + std::string(80, 'x') + " - FP Grado Medio");
}

}  // namespace
