// The specialisation courses file: its two tables of three-line courses, the
// families, and what a bad file does to the tables of the last opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/mensajes.h"
#include "core/ui/cursos_espe.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

using namespace principal;
using testsupport::Lines;
using namespace std::string_literals;

namespace {

class CursosTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    enlace::ClearErroresDatos();
    previo_ = enlace::SetAvisoHandler([this](const std::string& t) { avisos_.push_back(t); });
  }
  void TearDown() override {
    enlace::SetAvisoHandler(previo_);
    CleanStateTest::TearDown();
  }
  std::string Fichero(const std::string& utf8) { return carpeta_.Write("cas/cursespe", utf8); }

  testsupport::FixtureFolder carpeta_;
  std::vector<std::string> avisos_;
  enlace::AvisoFn previo_;
};

TEST_F(CursosTest, OneCoursePerTableWithItsFamily) {
  CargarCursos(Fichero(Lines({"5", "26Ciberseguridad", "Curso 720 h", "https://a.example/c", " 10Panadería ",
                              "Masa madre", "https://a.example/p"})));
  EXPECT_EQ(CursosInicioB, 5);
  EXPECT_EQ(CursosLineasCount, 6);
  ASSERT_EQ(CursosGSCount, 1);
  ASSERT_EQ(CursosGMCount, 1);
  EXPECT_EQ(FamiliaCursoGS[1], 26);
  EXPECT_EQ(CursosGS[1].nombre, "Ciberseguridad");
  EXPECT_EQ(CursosGS[1].descripcion, "Curso 720 h");
  EXPECT_EQ(CursosGS[1].direccion, "https://a.example/c");
  EXPECT_EQ(FamiliaCursoGM[1], 10);
  EXPECT_EQ(CursosGM[1].nombre, "Panader\xED" "a");  // trimmed, Windows-1252
  EXPECT_EQ(CursosGM[1].descripcion, "Masa madre");
  EXPECT_EQ(CursosGM[1].direccion, "https://a.example/p");
  EXPECT_TRUE(avisos_.empty());
}

TEST_F(CursosTest, TablesSplitAtK) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> lineas;
    int gs, gm;
  };
  const std::vector<Caso> casos = {
      // K = 2: every line is in the second table.
      {"K2", {"2", "01A", "a", "u", "02B", "b", "v"}, 0, 2},
      // K just past the end: every line is in the first table.
      {"KAfterEnd", {"8", "01A", "a", "u", "02B", "b", "v"}, 2, 0},
      // 7 lines in the first table give 3 courses.
      {"SevenLines", {"9", "01A", "a", "u", "02B", "b", "v", "03C", "04D", "d", "w"}, 3, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string texto;
    for (const std::string& l : c.lineas) texto += l + "\n";
    CargarCursos(Fichero(texto));
    EXPECT_EQ(CursosGSCount, c.gs);
    EXPECT_EQ(CursosGMCount, c.gm);
  }
  EXPECT_TRUE(avisos_.empty());
}

TEST_F(CursosTest, NameLinesGiveTheirFamilyOrNone) {
  CargarCursos(Fichero(Lines({"2", "", "blank name", "https://x.example", "7", "one digit", "https://y.example",
                              "99Otra", "out of the map", "https://z.example"})));
  ASSERT_EQ(CursosGMCount, 3);
  EXPECT_EQ(FamiliaCursoGM[1], 0);
  EXPECT_EQ(CursosGM[1].nombre, "");
  EXPECT_EQ(FamiliaCursoGM[2], 7);
  EXPECT_EQ(CursosGM[2].nombre, "");
  EXPECT_EQ(FamiliaCursoGM[3], 99);
  EXPECT_EQ(CursosGM[3].nombre, "Otra");
}

TEST_F(CursosTest, EveryOpeningStartsFromClearedTables) {
  CargarCursos(Fichero(Lines({"2", "01A", "first description", "https://a.example", "02B", "b",
                              "https://b.example"})));
  ASSERT_EQ(CursosGM[2].direccion, "https://b.example");
  // The file now ends inside the second course: its missing fields are empty,
  // not those of the earlier opening.
  CargarCursos(Fichero(Lines({"2", "01A", "new description", "https://a.example", "02B"})));
  ASSERT_EQ(CursosGMCount, 2);
  EXPECT_EQ(CursosGM[2].nombre, "B");
  EXPECT_EQ(CursosGM[2].descripcion, "");
  EXPECT_EQ(CursosGM[2].direccion, "");
  EXPECT_EQ(CursosLineas[6], "");
  EXPECT_EQ(CursosGM[1].descripcion, "new description");
}

TEST_F(CursosTest, BadFilesRaiseAndLeaveTheLastOpeningAsItWas) {
  CargarCursos(Fichero(Lines({"2", "01A", "a", "https://a.example"})));
  ASSERT_EQ(CursosGMCount, 1);

  EXPECT_THROW(CargarCursos(carpeta_.PathOf("cas/missing")), platform::EInOutError);
  // A line that is not a number is named with its file.
  struct Malo {
    std::string texto;
    int linea;
    std::string valor;  // as the message shows it
  };
  const Malo malos[] = {{Lines({"dos", "01A", "a", "u"}), 1, "dos"},
                        {Lines({"2", "A1x", "a", "u"}), 2, "A1"},
                        {"", 1, ""},
                        {Lines({"2", "01A", "a", "u", "B2x", "b", "v"}), 5, "B2"},
                        {Lines({"5", "01A", "a", "u", "0Xb", "b", "v"}), 5, "0X"},
                        // Bytes below 0x20 show as "?": a zero byte would cut the message.
                        {"1\0\t2\n"s, 1, "1??2"}};
  for (const Malo& m : malos) {
    SCOPED_TRACE(m.texto);
    const std::string path = Fichero(m.texto);
    try {
      CargarCursos(path);
      ADD_FAILURE() << "no conversion error";
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + m.valor + "' no es un valor entero v\xE1lido en el fichero " + path +
                                           " (l\xEDnea " + std::to_string(m.linea) + ")");
    }
  }

  EXPECT_EQ(CursosGMCount, 1);
  EXPECT_EQ(CursosGM[1].nombre, "A");
  // The file's own errors carry no "missing files" message.
  EXPECT_TRUE(avisos_.empty());
}

TEST_F(CursosTest, KOutsideTheFileIsReportedAndKeptWithinIt) {
  for (const char* k : {"0", "-4", "40"}) {
    SCOPED_TRACE(k);
    avisos_.clear();
    CargarCursos(Fichero(Lines({k, "01A", "a", "https://a.example", "02B", "b", "https://b.example"})));
    EXPECT_EQ(CursosGSCount + CursosGMCount, 2);
    ASSERT_EQ(avisos_.size(), 1u);
    EXPECT_EQ(avisos_[0], enlace::MensajeErrorDatos(carpeta_.PathOf("cas/cursespe"), 1));
  }
  EXPECT_EQ(CursosGSCount, 2);  // 40: no second table
}

TEST_F(CursosTest, MoreThan100LinesAreCutToTheTable) {
  std::string texto = "2\n";
  for (int i = 1; i <= 120; ++i) texto += (i % 3 == 1 ? "05Curso " : "linea ") + std::to_string(i) + "\n";
  CargarCursos(Fichero(texto));
  EXPECT_EQ(CursosLineasCount, 100);
  EXPECT_EQ(CursosGMCount, 34);  // 100 lines: 33 whole courses and a name line
  EXPECT_EQ(CursosGM[34].nombre, "Curso 100");
  ASSERT_EQ(avisos_.size(), 1u);
}

TEST(CursosWeb, HintAndAddressesThatAreOpened) {
  EXPECT_EQ(HintCurso("https://www.todofp.es"), "Internet... https://www.todofp.es");
  for (const char* si : {"https://www.todofp.es", "http://a.example/p?x=1", "HTTPS://A.EXAMPLE"})
    EXPECT_TRUE(EsDireccionWeb(si)) << si;
  for (const char* no : {"", "www.todofp.es", "file:///etc/passwd", "javascript:alert(1)", "https://",
                         "http:///x", "https://a.example/ x", "cmd.exe /c calc", "mailto:a@b.es"})
    EXPECT_FALSE(EsDireccionWeb(no)) << no;
}

TEST(CursosWeb, OnlyDescriptionsOfExistingCoursesStandForACourse) {
  EXPECT_EQ(CursoDeCelda(1, 1, 3), 1);
  EXPECT_EQ(CursoDeCelda(1, 3, 3), 3);
  EXPECT_EQ(CursoDeCelda(1, 4, 3), 0);  // below the last course
  EXPECT_EQ(CursoDeCelda(1, 0, 3), 0);  // header
  EXPECT_EQ(CursoDeCelda(0, 2, 3), 0);  // the name column does nothing
  EXPECT_EQ(CursoDeCelda(-1, -1, 3), 0);
}

}  // namespace
