// The studies of an area and the report of the questionnaire window, on a
// tiny catalogue: the lines, their bold ones, the saved text and file name.
#include <gtest/gtest.h>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "questionnaires/formconsejo_informe.h"
#include "support/clean_state.h"

using namespace enlace;

namespace {

// Collects the text of each report line, so a whole listing can be compared as one vector and its
// bold flags checked apart.
std::vector<std::string> Textos(const std::vector<consejo::LineaInforme>& lineas) {
  std::vector<std::string> t;
  for (const auto& l : lineas) t.push_back(l.texto);
  return t;
}

class Informe : public testsupport::CleanStateTest {
 protected:
  // Gives every text the tests read a value that shows up in the output, and builds a catalogue of
  // two areas, three degrees and two cycles. Area 2 is named by degree 1 and by two fields of
  // degree 3. Area 11 is named by degree 2 and by two fields of cycle 2.
  void SetUp() override {
    CleanStateTest::SetUp();
    UI[326] = "Ciclos:";
    UI[327] = "Grados:";
    UI[340] = "Tus tres areas";
    UI[386] = "Deportivas:";
    UI[387] = "  Tecnico";
    UI[388] = "  Tecnico Superior";
    UI[389] = "Ciclos (11):";
    UI[596] = "Informe:";
    UI[597] = "cualidades";
    UI[279] = "Cualidades";
    UI[280] = "Intereses";
    UI[285] = "Media";
    UI[598] = "(sigue)";
    UI[284] = "Informe de: ";
    AreaCount = 12;
    AreaNames[2] = "Ciencias";
    AreaNames[11] = "Deporte";
    GradosCount = 3;
    GradosNames[1] = "Fisica";
    GradosNames[2] = "CAFYD";
    GradosNames[3] = "Quimica";
    GradosData[1][3] = 2;
    GradosData[2][4] = 11;
    GradosData[3][3] = 2;
    GradosData[3][4] = 2;  // both fields: still listed once
    TitulosFPGSCount = 2;
    TitulosFPGS[1] = "Laboratorio";
    TitulosFPGS[2] = "Actividades fisicas";
    DatosFPGS[1] = {0, 2, 0, 0, 0};
    DatosFPGS[2] = {0, 11, 5, 11, 0};  // area 11 twice: listed twice
  }
};

TEST_F(Informe, StudiesOfAnArea) {
  const std::string b60(60, ' ');
  // For area 2 the list runs: the name, a 60-space spacer, the padded degrees heading, Fisica and
  // Quimica, another spacer, the padded cycles heading and Laboratorio. Quimica appears once even
  // though two of its fields name the area.
  EXPECT_EQ(consejo::EstudiosArea(2), (std::vector<std::string>{"Ciencias", b60, "Grados:" + std::string(12, ' '),
                                                                 "Fisica", "Quimica", b60,
                                                                 "Ciclos:" + std::string(12, ' '), "Laboratorio"}));
  // Area 11 lists the sports teachings in place of the FP heading, then its
  // titles, a title as often as it names the area.
  EXPECT_EQ(consejo::EstudiosArea(11),
            (std::vector<std::string>{"Deporte", b60, "Grados:" + std::string(12, ' '), "CAFYD", "Deportivas:", "",
                                      "  Tecnico", "  Tecnico Superior", "Ciclos (11):", "Actividades fisicas",
                                      "Actividades fisicas"}));
}

TEST_F(Informe, SecondListingHasTheStudiesOfEachAreaWithItsNameInBold) {
  // Areas come out in the order given, 11 before 2. Compared with EstudiosArea, the spacers become
  // empty lines, the headings lose their padding and the titles gain one leading space. Each area
  // closes with an empty line, 30 underscores and another empty line.
  const auto lineas = consejo::SegundaParte({11, 2});
  EXPECT_EQ(Textos(lineas),
            (std::vector<std::string>{"Tus tres areas", "", "Deporte", "", "Grados:", " CAFYD", "", "Deportivas:", "",
                                      "  Tecnico", "  Tecnico Superior", "Ciclos (11):", " Actividades fisicas",
                                      " Actividades fisicas", "", std::string(30, '_'), "", "Ciencias", "", "Grados:",
                                      " Fisica", " Quimica", "", "Ciclos:", " Laboratorio", "", std::string(30, '_'),
                                      ""}));
  std::vector<int> negritas;
  for (std::size_t i = 0; i < lineas.size(); ++i)
    if (lineas[i].negrita) negritas.push_back(static_cast<int>(i));
  // Only the two area names are bold: "Deporte" at index 2, and "Ciencias" at index 17 after the
  // 15 lines of area 11.
  EXPECT_EQ(negritas, (std::vector<int>{2, 17}));
}

TEST_F(Informe, SavedFileStartsWithTheHeadingAndGoesOnWithTheSecondListing) {
  std::vector<std::string> cua, in, media;
  // Twelve qualities, twelve interests and twelve mean texts of 58 characters fill the first
  // listing to exactly 50 lines.
  for (int k = 1; k <= 12; ++k) {
    cua.push_back("c" + std::to_string(k));
    in.push_back("i" + std::to_string(k));
    media.push_back(std::string(58, 'm'));
  }
  const auto primera = consejo::PrimeraParte(cua, in, media);
  ASSERT_EQ(primera.size(), 50u);
  ImpBuffer[0] = consejo::TituloInforme("Ana");
  // Loading from index 1 leaves ImpBuffer[0] for the title. ImpNegritas[0] holds the number of
  // bold lines and the next entries their buffer indices, here 3, 19 and 35.
  consejo::CargaBuffer(primera, 1);
  EXPECT_EQ(ListaCount, 50);
  EXPECT_EQ(ImpNegritas[0], 3);
  EXPECT_EQ((std::vector<int>{ImpNegritas[1], ImpNegritas[2], ImpNegritas[3]}), (std::vector<int>{3, 19, 35}));
  // Quality and interest lines are indented by six spaces.
  EXPECT_EQ(ImpBuffer[5].str(), "      c1");
  EXPECT_EQ(ImpBuffer[32].str(), "      i12");
  // Each line is cut to 65 characters.
  EXPECT_EQ(ImpBuffer[37].str(), std::string(6, ' ') + std::string(58, 'm'));
  // The last of the 50 lines is the continuation mark, pushed right by 45 spaces.
  EXPECT_EQ(ImpBuffer[50].str(), std::string(45, ' ') + "(sigue)");

  // The second listing starts at index 51, and its 13 lines for area 2 bring the count to 63. The
  // bold list restarts with this load and holds only "Ciencias", at 51 + 2 = 53.
  consejo::CargaBuffer(consejo::SegundaParte({2}), ListaCount + 1);
  EXPECT_EQ(ListaCount, 50 + 13);
  EXPECT_EQ(ImpNegritas[0], 1);
  EXPECT_EQ(ImpNegritas[1], 53);

  // The saved text starts at index 1, which leaves out the title kept at index 0, and each line
  // ends in CR LF.
  const std::string texto = consejo::TextoGuardado(ImpBuffer, ListaCount);
  const std::string inicio = "Informe: cualidades\r\n\r\n" + std::string(27, ' ') + "Cualidades\r\n\r\n      c1\r\n";
  EXPECT_EQ(texto.substr(0, inicio.size()), inicio);
  EXPECT_EQ(texto.find("Informe de:"), std::string::npos);  // no title line
  // The continuation line of the first listing is followed directly by the heading of the second,
  // with nothing in between.
  EXPECT_NE(texto.find(std::string(45, ' ') + "(sigue)\r\nTus tres areas\r\n\r\nCiencias\r\n"), std::string::npos);
  EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
}

TEST_F(Informe, ALongReportStopsAtTheEndOfTheBuffer) {
  // Ten lines more than the buffer holds, all bold: loading stops at kMaxImp lines and the bold
  // count stops at kMaxNegritas.
  std::vector<consejo::LineaInforme> lineas(kMaxImp + 10, {"x", true});
  consejo::CargaBuffer(lineas, 1);
  EXPECT_EQ(ListaCount, kMaxImp);
  EXPECT_EQ(ImpNegritas[0], kMaxNegritas);
}

TEST_F(Informe, ProposedFileNameDropsSlashesAndControlCharacters) {
  // Slashes, backslashes, tabs, CR and LF are removed. Inner spaces and dots are kept, outer
  // spaces are trimmed, and bytes above 127 stay as they are.
  const std::pair<std::string, std::string> casos[] = {
      {"Ana Ruiz", "Ana Ruiz"},
      {"../etc/passwd", "..etcpasswd"},
      {"a\\b", "ab"},
      {"Jos\xE9\tMar\xED" "a\r\n", "Jos\xE9Mar\xED" "a"},
      {"  Luis  ", "Luis"},
  };
  for (const auto& [nombre, fichero] : casos) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(consejo::NombreFichero(nombre), fichero);
  }
}

}  // namespace
