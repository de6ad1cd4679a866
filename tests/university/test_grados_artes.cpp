// The higher artistic studies: sections of a study file, the plastic-arts
// schools by region and by speciality, music and drama places, and the
// printed study.
#include <gtest/gtest.h>

#include "core/data/textos.h"
#include "support/catalogo_grados.h"
#include "university/grados_artes.h"

using namespace enlace;
using grados::Arte;
using grados::LineasArte;

namespace {

// Each test sees regions 1 and 13 and the three titles that the printed studies start with.
class Artes : public grados_test::CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    Region(1, "Andalucia");
    Region(13, "Madrid");
    UI[529] = "ARTES PLASTICAS";
    UI[530] = "MUSICA";
    UI[532] = "ARTE DRAMATICO";
  }
  // A school line: region, name (columns 3-24), telephone (25-33), and the
  // speciality pairs from column 35.
  static std::string Escuela(const std::string& region, const std::string& nombre, const std::string& pares) {
    // The region must take two characters, such as " 1" or "13", for the name to start at column
    // 3.
    return region + Pad(nombre, 22) + "900000000" + " " + Pad(pares, 10);
  }
  static LineasArte Plasticas(const std::vector<std::string>& escuelas) {
    // The intro runs up to "f1". The 17 speciality lines, numbered 0 to 16, follow it, then each
    // school line with its place on the next line.
    LineasArte l = {"Intro", "- Requisitos", "f1"};
    for (int e = 0; e <= 16; ++e) l.push_back("  Esp " + std::to_string(e));
    for (const std::string& s : escuelas) l.push_back(s);
    l.push_back("ultima linea");  // the last line is never read
    return l;
  }
};

TEST_F(Artes, SpecialityPairsReadOnlyWhenWholeNumbers) {
  // "5 " and "  " are no numbers; 17 and 99 name no speciality.
  const LineasArte l = Plasticas({Escuela(" 1", "Escuela Uno", "0005165   "), "Sevilla",
                                  Escuela("13", "Escuela Dos", "1799"), "Madrid"});
  const auto escuelas = grados::EscuelasPlasticas(l);
  ASSERT_EQ(escuelas.size(), 2u);
  // The pairs "00", "05" and "16" read as 0, 5 and 16. The rest of the padded field gives "5 " and
  // two spaces, and both are skipped.
  EXPECT_EQ(escuelas[0].especialidades, (std::vector<int>{0, 5, 16}));
  // "1799" gives 17 and 99, which fall outside 0 to 16, so the school has no speciality.
  EXPECT_TRUE(escuelas[1].especialidades.empty());
  // A region's list gives each school's trimmed name and telephone, then its speciality names
  // without their indent, then its place indented five spaces, then a blank line.
  EXPECT_EQ(grados::EscuelasDeRegion(l, 1),
            (std::vector<std::string>{"-  Escuela Uno  -  Tel. 900000000", "Esp 0", "Esp 5", "Esp 16",
                                      "     Sevilla", ""}));
  EXPECT_TRUE(grados::EscuelasDeRegion(l, 5).empty());
  EXPECT_EQ(grados::EspecialidadesArte(Arte::Plasticas, l).size(), 17u);
  EXPECT_EQ(grados::IntroduccionArte(l), (std::vector<std::string>{"Intro", "- Requisitos"}));
}

TEST_F(Artes, SchoolsOfASpecialityAreGroupedByRegion) {
  const LineasArte l = Plasticas({Escuela(" 1", "Escuela Uno", " 5"), "Sevilla", Escuela(" 1", "Escuela Dos", " 3 5"),
                                  "Granada", Escuela("13", "Escuela Tres", "05"), "Madrid",
                                  Escuela(" 1", "Escuela Cuatro", " 1"), "Cadiz"});
  // Escuela Cuatro offers only speciality 1, so it is left out. Each region's heading is written
  // once, before its schools.
  EXPECT_EQ(grados::EscuelasDeEspecialidad(l, 5),
            (std::vector<std::string>{"- Andalucia", "   Escuela Uno  -  Tel. 900000000", "     Sevilla", "",
                                      "   Escuela Dos  -  Tel. 900000000", "     Granada", "", "- Madrid",
                                      "   Escuela Tres  -  Tel. 900000000", "     Madrid", ""}));
  EXPECT_TRUE(grados::EscuelasDeEspecialidad(l, 9).empty());

  // The printed study lists every region with schools under a bold heading.
  const grados::ListadoArte p = grados::ListadoDeArte(Arte::Plasticas, l);
  // The printed study follows the file's order and heads a school with its region whenever that
  // region differs from the previous school's, so Andalucia comes again before Escuela Cuatro.
  const std::vector<std::string> esperadas = {
      "ARTES PLASTICAS", "", "Intro", "- Requisitos", "- Andalucia", "  Escuela Uno  -  Tel. 900000000", "Esp 5",
      "     Sevilla", "  Escuela Dos  -  Tel. 900000000", "Esp 3", "Esp 5", "     Granada", "- Madrid",
      "  Escuela Tres  -  Tel. 900000000", "Esp 5", "     Madrid", "- Andalucia",
      "  Escuela Cuatro  -  Tel. 900000000", "Esp 1", "     Cadiz"};
  EXPECT_EQ(p.lineas, esperadas);
  // These are zero-based positions: 3 is the intro's "- Requisitos", and 4, 12 and 16 are the
  // region headings. The title at 0 is not among them.
  EXPECT_EQ(p.negritas, (std::vector<int>{3, 4, 12, 16}));
}

TEST_F(Artes, EverySchoolIsReadHoweverLongTheFile) {
  std::vector<std::string> escuelas;
  for (int e = 0; e < 200; ++e) {
    escuelas.push_back(Escuela(" 1", "Escuela " + std::to_string(e), " 3"));
    escuelas.push_back("Lugar");
  }
  const LineasArte l = Plasticas(escuelas);
  EXPECT_EQ(grados::EscuelasPlasticas(l).size(), 200u);
  // One region heading, plus a name, a place and a blank line for each of the 200 schools, gives
  // 601 lines.
  EXPECT_EQ(grados::EscuelasDeEspecialidad(l, 3).size(), 1u + 200 * 3);
}

TEST_F(Artes, MusicPlacesGiveRegionHeadingsCentresAndAddresses) {
  const LineasArte l = {"Musica", "f1", "- Piano", "f2", "Conservatorios:", "13", "  CSM Uno (Madrid) http://www.uno.es",
                        "  Sin direccion", " 1Andalucia"};
  // The lone "13" opens Madrid's heading, and the centre line is split into its name and its web
  // address. "Sin direccion" has no address and gives nothing.
  EXPECT_EQ(grados::LugaresArte(Arte::Musica, l),
            (std::vector<std::string>{"- Madrid", "  CSM Uno (Madrid)", "http://www.uno.es", "- Andalucia"}));
  EXPECT_EQ(grados::EspecialidadesArte(Arte::Musica, l), (std::vector<std::string>{"- Piano"}));
  // In the printed study the lines after "Conservatorios:" lose their first two columns, so "13"
  // becomes an empty line. The "f1" and "f2" markers are left out.
  EXPECT_EQ(grados::ListadoDeArte(Arte::Musica, l).lineas,
            (std::vector<std::string>{"MUSICA", "", "Musica", "- Piano", "Conservatorios:", "",
                                      "CSM Uno (Madrid) http://www.uno.es", "Sin direccion", "Andalucia"}));
}

TEST_F(Artes, DramaSchoolsListTheirSpecialitiesTelephoneAndAddress) {
  LineasArte l = {"Drama", "f1", "- Interpretacion", "f2", "Especialidades:", " - Arte Dramatico"};
  for (int e = 1; e <= 7; ++e) l.push_back(" Esp " + std::to_string(e));
  l.push_back(Pad("-ESAD Uno", 25) + "911111111" + "      " + "13");
  l.push_back("http://www.esaduno.es");
  l.push_back(Pad("-ESAD Dos", 25) + "922222222" + "      " + " 1");
  // Each school gives its padded name joined to the first line after "Especialidades:" less its
  // leading space. "13" lists the first and third specialities, indented three spaces, while " 1"
  // lists none. The telephone and the web line come next, and a blank line separates the schools.
  EXPECT_EQ(grados::LugaresArte(Arte::Dramatico, l),
            (std::vector<std::string>{Pad("-ESAD Uno", 25) + "- Arte Dramatico", "   Esp 1", "   Esp 3",
                                      "Tel. 911111111", "http://www.esaduno.es", "",
                                      Pad("-ESAD Dos", 25) + "- Arte Dramatico", "Tel. 922222222"}));
  // Without its places marker a study has no places.
  EXPECT_TRUE(grados::LugaresArte(Arte::Dramatico, {"Drama", "f1", "- Algo"}).empty());
  // A one-line file without any marker has no plastic-arts schools either.
  EXPECT_TRUE(grados::EscuelasPlasticas({"Sin marcas"}).empty());
}

// ------------------------------------------------------- web lines

TEST(DireccionWeb, OnlyWellFormedWebAddressesAreOpened) {
  // Only an http or https address that stands alone on the line, with no space or quote inside it,
  // comes back trimmed. Anything else gives an empty string.
  const std::pair<const char*, const char*> casos[] = {
      {"  https://www.uniarte.es/grados  ", "https://www.uniarte.es/grados"},
      {"http://conservatorio.example.org:8080/a?b=c#d", "http://conservatorio.example.org:8080/a?b=c#d"},
      {"http://", ""},
      {"http:// espacio.es", ""},
      {"http://sitio.es/con espacio", ""},
      {"httpx://sitio.es", ""},
      {"http://sitio.es\"onclick", ""},
      {"file:///etc/passwd", ""},
      {"Escuela de Arte - http://sitio.es", ""},
      {"http://@evil", ""},
  };
  for (auto [linea, url] : casos) EXPECT_EQ(grados::DireccionWeb(linea), url) << linea;
}

}  // namespace
