// The certificate files as the certificates window's creation prepares them
// for itself and for the catalogue: areas and legend taken out, both tables
// moved up so their lines pair, and the requirement texts of a data line.
#include "core/data/certificados.h"
#include "core/data/lectores.h"
#include "datos_test.h"
#include "platform/codec.h"
#include "platform/text.h"

using namespace enlace;
using testsupport::Lines;

namespace {

// Fixture that writes both certificate files into the test folder; each file opens with nine head
// lines (areas in one, legend letters in the other) before its table.
class Certificados : public datos_test::DatosTest {
 protected:
  // Nine areas (the second lists a letter with no family), two families.
  void Escribe(const std::string& extraNames = "", const std::string& extraDatos = "") {
    dir_.Write("certifica", Lines({"12      Área uno", "3X      Área dos", "", "", "", "", "", "", "9       Nueve",
                                   "1-Familia uno", "1 Certificado A", "1 Certificado B", "3-Familia tres",
                                   "3 Certificado C"}) +
                                    extraNames);
    dir_.Write("certificah", Lines({"ASin requisitos", "BGraduado en ESO", "CNivel 2", "DNivel 1", "E", "F", "G",
                                    "H", "IPrueba de acceso al grado superior, más larga"}) +
                                 Lines({"", "A  120 Descripción A", "B D 90 Descripción B", "", "C  300 C"}) + extraDatos);
  }
};

TEST_F(Certificados, CreationPairsNamesWithDataAndKeepsAreasAndLegendApart) {
  Escribe();
  const AreasCertificados areas = PreparaCertificados(dir_.path());

  // An area line splits after its first eight characters: letters, then the name padded to 60
  // ("Área uno" is 8 bytes in Windows-1252, plus 52 blanks).
  EXPECT_EQ(areas[1].letras, "12      ");
  EXPECT_EQ(areas[1].nombre, platform::cp1252::FromUtf8("Área uno") + std::string(52, ' '));
  EXPECT_EQ(areas[2].letras, "3X      ");
  // An empty area line still gives eight blank letters.
  EXPECT_EQ(areas[3].letras, std::string(8, ' '));
  EXPECT_EQ(areas[9].nombre.substr(0, 5), "Nueve");

  ASSERT_EQ(CertificadosCount, 5);
  EXPECT_EQ(CertificadosNames[1].str(), PadLine("1-Familia uno", 60));
  EXPECT_EQ(CertificadosNames[5].str(), PadLine("3 Certificado C", 60));
  EXPECT_EQ(CertificadosDatos[2].str(), platform::cp1252::FromUtf8("A  120 Descripción A"));
  EXPECT_EQ(CertificadosDatos[5].str(), "C  300 C");
  // Slot 0 of the names table holds the names file's path, cut to 60.
  EXPECT_EQ(CertificadosNames[0].str(), dir_.PathOf("certifica").substr(0, 60));

  EXPECT_EQ(RequisitosLeyenda[2].str(), "BGraduado en ESO");
  // The legend keeps 30 characters; its text drops the leading letter, leaving 28 here.
  EXPECT_EQ(RequisitosLeyenda[9].str(), "IPrueba de acceso al grado sup");  // cut to 30
  EXPECT_EQ(TextoLeyenda(9), "Prueba de acceso al grado su");
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(Certificados, RequirementTextsFollowTheLettersOfColumnsOneToThree) {
  Escribe();
  PreparaCertificados(dir_.path());
  struct Caso {
    const char* nombre;
    std::string datos;
    std::vector<std::string> esperado;
  };
  // Only the first three characters are read as letters; a letter with no legend entry, such as Z,
  // adds nothing, while E, present but empty, adds an empty text.
  const Caso casos[] = {
      {"columns 1 and 3, blank 2", "B D 90 x", {"Graduado en ESO", "Nivel 1"}},
      {"three in column order", "CAB120 x", {"Nivel 2", "Sin requisitos", "Graduado en ESO"}},
      {"a letter with no entry", "Z A 90 x", {"Sin requisitos"}},
      {"an entry with no text", "E   90 x", {""}},
      {"no letters", "    90 x", {}},
      {"a line shorter than the letters", "A", {"Sin requisitos"}},
      {"an empty line", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(RequisitosCertificado(c.datos), c.esperado);
  }
}

// With only two area lines and one legend line, the nine head lines are never passed, so no table
// line is read; areas past the file are left empty.
TEST_F(Certificados, FilesShorterThanTheirHeadLinesLeaveNoCertificates) {
  dir_.Write("certifica", Lines({"12      Área uno", "3       Área dos"}));
  dir_.Write("certificah", "ASin requisitos\n");
  const AreasCertificados areas = PreparaCertificados(dir_.path());
  EXPECT_EQ(CertificadosCount, 0);
  EXPECT_EQ(areas[2].letras, "3       ");
  EXPECT_TRUE(areas[3].letras.empty());
  EXPECT_EQ(TextoLeyenda(1), "Sin requisitos");
  EXPECT_EQ(TextoLeyenda(2), "");
}

// Names and data each get kMaxCertificados + 2 lines in all, five from the fixture plus the
// loop's, so two lines overflow in each file.
TEST_F(Certificados, LinesPastTheRoomOfTheDataAreReportedOnceAndNotRead) {
  std::string names;
  std::string datos;
  // Two more than the data table's room.
  for (int i = 6; i <= kMaxCertificados + 2; ++i) {
    names += "1 Certificado " + std::to_string(i) + "\n";
    datos += "A  100 " + std::to_string(i) + "\n";
  }
  Escribe(names, datos);
  PreparaCertificados(dir_.path());
  EXPECT_EQ(CertificadosCount, kMaxCertificados);
  EXPECT_EQ(CertificadosNames[kMaxCertificados].str().substr(0, 17), "1 Certificado 250");
  EXPECT_EQ(CertificadosDatos[kMaxCertificados].str(), "A  100 250");
  ASSERT_EQ(ErroresDatos().size(), 2u);
  EXPECT_EQ(ErroresDatos()[0].path, dir_.PathOf("certifica"));
  // The first line over sits after the nine area lines at certificate kMaxCertificados + 1, so
  // line kMaxCertificados + 10; only that one is reported per file.
  EXPECT_EQ(ErroresDatos()[0].linea, kMaxCertificados + 10);
  EXPECT_EQ(ErroresDatos()[1].path, dir_.PathOf("certificah"));
}

// Presetting the count shows that a missing names file stops before the tables are touched.
TEST_F(Certificados, AMissingFileIsNamedAndLeavesTheTablesAsTheyWere) {
  dir_.Write("certificah", "ASin requisitos\n");
  CertificadosCount = 3;
  PreparaCertificados(dir_.path());
  EXPECT_EQ(CertificadosCount, 3);
  EXPECT_TRUE(FaltanFicheros);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{Faltan(dir_.PathOf("certifica"))});
}

}  // namespace
