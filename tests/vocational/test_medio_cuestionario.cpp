// The FP Grado Medio interests questionnaire without its screens: the
// interests of the headings chosen, the titles that answer them, and the
// report built step by step.
#include <gtest/gtest.h>

#include "fp_datos.h"
#include "vocational/medio_cuestionario.h"

using namespace enlace;
using fp_test::Pad;

namespace {

class MedioCuestionario : public fp_test::FPTest {
 protected:
  void SetUp() override {
    FPTest::SetUp();
    for (int h = 1; h <= medio::kCabeceras; ++h) CuesgmTitulos[h] = "Cabecera " + std::to_string(h);
    UI[594] = "Intereses generales";
    UI[595] = "Intereses";
    UI[190] = "Ciclos";
    UI[592] = "Donde estudiarlo";
    UI[593] = "Centros";
  }
  // Items 1..n of the questionnaire, each with its two codes.
  static int Items(const std::vector<std::string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) CuesgmItems[i + 1] = items[i];
    return static_cast<int>(items.size());
  }
  static std::vector<int> ItemsDe(const std::vector<medio::Interes>& v) {
    std::vector<int> r;
    for (const medio::Interes& i : v) r.push_back(i.item);
    return r;
  }
  static std::vector<std::string> Informe() {
    std::vector<std::string> v;
    for (int i = 1; i <= ImpCountCuestionario; ++i) v.push_back(ImpBuffer3[i].str());
    return v;
  }
};

TEST_F(MedioCuestionario, InterestsOfTheChosenHeadings) {
  const int n = Items({"10Tornear", "00Coser", "20Sembrar", "12Soldar", "30Archivar", "01Tejer", "21Regar"});
  struct Caso {
    const char* nombre;
    std::vector<int> filas;  // heading rows chosen
    std::vector<int> items;
  } casos[] = {
      // Heading 10 is code 0: first digits 0 only, never a second digit 0.
      {"heading 10", {9}, {2, 6}},
      // First digits first, then second digits; an item under both headings twice.
      {"headings 1 and 2", {0, 1}, {1, 3, 4, 7, 4, 6, 7}},
      {"heading 3", {2}, {5}},
      {"a heading with no items", {4}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(ItemsDe(medio::ListaIntereses(medio::CodigosCabeceras(c.filas), n)), c.items);
  }
  EXPECT_EQ(medio::ListaIntereses({1}, n)[0].texto, "Tornear");
  // The rows chosen come back from their codes, heading 10 included.
  EXPECT_EQ(medio::FilasCabeceras(medio::CodigosCabeceras({0, 9, 4})), (std::vector<int>{0, 9, 4}));
}

TEST_F(MedioCuestionario, TitlesAnsweringTheInterests) {
  Titulos(fp::Nivel::Medio, 4, "Ciclo");
  DatosFPGM[1] = {0, 0, 0, 0, 0, 5, 0, 0};
  DatosFPGM[2] = {0, 0, 0, 0, 0, 7, 5, 0};
  DatosFPGM[3] = {0, 0, 0, 0, 0, 0, 0, 7};
  DatosFPGM[4] = {0, 0, 0, 0, 0, 9, 0, 0};
  // Interest by interest, each title once at its first match.
  EXPECT_EQ(medio::TitulosDeIntereses({7, 5}), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(medio::TitulosDeIntereses({5, 5}), (std::vector<int>{1, 2}));
  EXPECT_TRUE(medio::TitulosDeIntereses({8}).empty());
  // A title field of 0 answers no interest.
  EXPECT_TRUE(medio::TitulosDeIntereses({0}).empty());
}

TEST_F(MedioCuestionario, ReportSectionsAndTheirBoldLines) {
  Titulos(fp::Nivel::Medio, 3, "Ciclo");
  medio::InformeCuestionario informe;
  informe.Empieza({0, 9});
  informe.Intereses({"Tornear", "Coser"}, {});
  // No title matched: the title section holds its heading only; three bold lines.
  EXPECT_EQ(Informe(), (std::vector<std::string>{"Intereses generales", "", "Cabecera 1", "Cabecera 10", "", "Intereses",
                                                 "", "Tornear", "Coser", "", "Ciclos"}));
  EXPECT_EQ(informe.Prepara("Ana"), 11);
  EXPECT_EQ(ImpBuffer3[0].str(), "Ana");
  EXPECT_EQ(ImpNegritas[0], 3);
  EXPECT_EQ((std::vector<int>{ImpNegritas[1], ImpNegritas[2], ImpNegritas[3]}), (std::vector<int>{1, 6, 11}));

  // Back to the interests and on again: the section is written anew, and the
  // centres that followed it go with it.
  informe.Intereses({"Tornear"}, {2});
  informe.Centros(2, {{Pad("Sevilla IES Uno", 60), "954000000", 0}});
  informe.Intereses({"Coser"}, {3});
  EXPECT_EQ(Informe(), (std::vector<std::string>{"Intereses generales", "", "Cabecera 1", "Cabecera 10", "", "Intereses",
                                                 "", "Coser", "", "Ciclos", Pad("Ciclo 3", 60)}));
  // Each centre list a title adds is a bold heading, with the title's own text.
  informe.Centros(3, {{Pad("Sevilla IES Uno", 60), "954000000", 0}});
  informe.Centros(3, {});
  EXPECT_EQ(informe.Prepara("Ana"), ImpCountCuestionario);
  EXPECT_EQ(ImpNegritas[0], 5);
  EXPECT_EQ(ImpBuffer3[ImpNegritas[4]].str(), "Donde estudiarlo");
  EXPECT_EQ(ImpBuffer3[ImpNegritas[4] + 1].str(), "Ciclo 3");
  EXPECT_EQ(ImpBuffer3[ImpNegritas[4] + 5].str(), Pad("Sevilla IES Uno", 44) + "954000000");

  // A new headings step starts the report again.
  informe.Empieza({2});
  EXPECT_EQ(Informe(), (std::vector<std::string>{"Intereses generales", "", "Cabecera 3"}));
  EXPECT_EQ(informe.Prepara("Ana"), 3);
  EXPECT_EQ(ImpNegritas[0], 1);
}

TEST_F(MedioCuestionario, ALongReportStopsAtTheBuffersRoom) {
  Titulos(fp::Nivel::Medio, 1, "Ciclo");
  medio::InformeCuestionario informe;
  informe.Empieza({0});
  informe.Intereses({"Tornear"}, {1});
  const std::vector<fp::FilaCentro> filas(kMaxImp, {Pad("Centro", 60), "900000000", 0});
  informe.Centros(1, filas);
  informe.Centros(1, filas);
  EXPECT_EQ(ImpCountCuestionario, kMaxImp);
  EXPECT_EQ(informe.Prepara("Ana"), kMaxImp);
  EXPECT_EQ(ImpNegritas[0], 4);
  EXPECT_EQ(avisos.size(), 1u);
}

TEST_F(MedioCuestionario, HeadingIcons) {
  const std::vector<int> iconos{0, 1, 2, 3, 4, 5, 16, 21, 8, 9, 10};
  for (int fila = 0; fila < medio::kCabeceras; ++fila) EXPECT_EQ(medio::IconoCabecera(fila), iconos[fila]) << fila;
}

}  // namespace
