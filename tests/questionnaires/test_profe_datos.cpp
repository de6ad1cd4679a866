// The files of the professions questionnaire read into their tables: short
// lines give blank fields, the phrase numbers of a profession, a full table,
// and a missing file.
#include <gtest/gtest.h>

#include "core/data/mensajes.h"
#include "core/data/profesiones.h"
#include "core/data/tablas.h"
#include "platform/files.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

using namespace enlace;

namespace {

// Fixture that sends every warning given to the aviso handler into avisos_, so a test can check
// that a load reported nothing, or reported exactly once.
class FicherosProfesiones : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // The lambda captures this, so the handler saved in previo_ is put back in TearDown before the
    // fixture goes away.
    previo_ = SetAvisoHandler([this](const std::string& t) { avisos_.push_back(t); });
  }
  void TearDown() override {
    SetAvisoHandler(previo_);
    CleanStateTest::TearDown();
  }
  testsupport::FixtureFolder dir_;
  std::vector<std::string> avisos_;
  AvisoFn previo_;
};

TEST_F(FicherosProfesiones, ColumnsOfEachFileAndBlankFieldsOfShortLines) {
  int n = 0;
  // Tables are 1-based, so the two lines fill slots 1 and 2. The bare "ARTE" line still counts:
  // its missing second code reads as four blanks, and the substr check shows the text field is
  // padded with blanks past the line's end.
  LoadFrasesFile(dir_.Write("fracortas", "SANI CUID Curar a los enfermos\nARTE\n"), n, FrasesCortas);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(FraseCortaCodigo1[1].str(), "SANI");
  EXPECT_EQ(FraseCortaCodigo2[1].str(), "CUID");
  EXPECT_EQ(FraseCortaTexto[1].str().substr(0, 21), "Curar a los enfermos ");
  EXPECT_EQ(FraseCortaCodigo2[2].str(), "    ");

  // Here the text field is 115 characters, 15 of words and 100 blanks, and the codes follow it.
  // The 19-character codes field is padded with blanks, and the short "Corta" line leaves it all
  // blank.
  const std::string texto = "Me gusta cuidar" + std::string(100, ' ');
  LoadFrasesFile(dir_.Write("fralargas", texto + "SANI CUID AYUD\nCorta\n"), n, FrasesLargas);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(FraseLargaTexto[1].str(), texto);
  EXPECT_EQ(FraseLargaCodigos[1].str(), "SANI CUID AYUD     ");
  EXPECT_EQ(FraseLargaCodigos[2].str().find_first_not_of(' '), std::string::npos);

  // The activities file goes through the same loader in Actividades mode and fills
  // ActividadesCount directly.
  LoadFrasesFile(dir_.Write("activida", "SANI Sanidad\n"), ActividadesCount, Actividades);
  EXPECT_EQ(ActividadesCount, 1);
  EXPECT_EQ(ActividadesCodigos[1].str(), "SANI");
  EXPECT_EQ(ActividadesTexto[1].str().substr(0, 8), "Sanidad ");
  EXPECT_TRUE(avisos_.empty());
}

TEST_F(FicherosProfesiones, PhraseNumbersOfAProfession) {
  struct Caso {
    const char* campos;  // columns 51..56
    int frase1, frase2;
  } casos[] = {
      {"  7 12", 7, 12}, {" 18  0", 18, 0}, {"", 0, 0}, {"3x 4y ", 3, 4}, {"-5  6", 0, 6}, {"120  1", 120, 1},
  };
  std::string lineas;
  // Each line has 4+1+4+1 code characters and a 40-character name, 50 in all, so the case's field
  // lands on columns 51..56. Leading digits are read ("3x" gives 3), "-5" gives 0 and an empty
  // field gives 0.
  for (const Caso& c : casos) lineas += "SANI CUID " + std::string(40, 'n') + c.campos + "\n";
  int n = 0;
  LoadProfesioFile(dir_.Write("profesio", lineas), n);
  ASSERT_EQ(n, static_cast<int>(std::size(casos)));
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(casos[i].campos);
    // Case i is at slot i + 1 because the tables are 1-based.
    EXPECT_EQ(ProfesionFrase1[i + 1], casos[i].frase1);
    EXPECT_EQ(ProfesionFrase2[i + 1], casos[i].frase2);
    EXPECT_EQ(ProfesionesCodigo2[i + 1].str(), "CUID");
    EXPECT_EQ(ProfesionesNames[i + 1].str(), std::string(40, 'n'));
  }
  EXPECT_TRUE(avisos_.empty());
}

// A number past the short phrases names none: it is dropped and the file's
// first such line is reported, once.
TEST_F(FicherosProfesiones, APhraseNumberPastThePhrasesIsDroppedAndReported) {
  const std::string nombre = "SANI CUID " + std::string(40, 'n');
  int n = 0;
  LoadProfesioFile(dir_.Write("profesio", nombre + "  3 85\n" + nombre + " 99  2\n"), n, 84);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(ProfesionFrase1[1], 3);
  EXPECT_EQ(ProfesionFrase2[1], 0);
  EXPECT_EQ(ProfesionFrase1[2], 0);
  EXPECT_EQ(ProfesionFrase2[2], 2);
  ASSERT_EQ(ErroresDatos().size(), 1u);
  EXPECT_EQ(ErroresDatos()[0].linea, 1);
  EXPECT_EQ(avisos_.size(), 1u);
}

TEST_F(FicherosProfesiones, LinesPastTheTablesAreNotStored) {
  struct Caso {
    const char* fichero;
    int modo, room;
  } casos[] = {{"fracortas", FrasesCortas, kMaxFrasesCortas},
               {"fralargas", FrasesLargas, kMaxFrasesLargas},
               {"activida", Actividades, kMaxActividadesTexto}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    ClearErroresDatos();
    std::string lineas;
    // The file gets room + 1 lines, one more than the table holds. The count stops at room, and
    // the extra line is the one recorded error. The errors are cleared for each case, or the
    // earlier file's error would also be counted.
    for (int i = 0; i <= c.room; ++i) lineas += "ABCD EFGH linea\n";
    int n = 0;
    LoadFrasesFile(dir_.Write(c.fichero, lineas), n, c.modo);
    EXPECT_EQ(n, c.room);
    ASSERT_EQ(ErroresDatos().size(), 1u);
    EXPECT_EQ(ErroresDatos()[0].linea, c.room + 1);
  }
  std::string lineas;
  for (int i = 0; i <= kMaxProfesiones; ++i) lineas += "ABCD EFGH nombre\n";
  int n = 0;
  LoadProfesioFile(dir_.Write("profesio", lineas), n);
  EXPECT_EQ(n, kMaxProfesiones);
}

TEST_F(FicherosProfesiones, AMissingFileRaises) {
  int n = 5;
  // A missing file throws EInOutError; n keeps its 5 and FaltanFicheros is not raised.
  EXPECT_THROW(LoadFrasesFile(dir_.PathOf("fracortas"), n, FrasesCortas), platform::EInOutError);
  EXPECT_THROW(LoadProfesioFile(dir_.PathOf("profesio"), n), platform::EInOutError);
  EXPECT_EQ(n, 5);
  EXPECT_FALSE(FaltanFicheros);
}

}  // namespace
