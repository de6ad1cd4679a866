// The result screens of the weighted interests questionnaire on small
// tables: the first part's advice, the full result lines with their rankings,
// the studies of a category and the report's buffer.
#include <gtest/gtest.h>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "questionnaires/itinerarios_informe.h"
#include "support/clean_state.h"

using namespace itinerario;
using namespace enlace;

namespace {

class ItinInforme : public testsupport::CleanStateTest {
 protected:
  // Each text reads "t" plus its number and each itinerary text "T" plus its number, so every line
  // shows which text built it. Category names are padded to 54 characters and modality names to
  // 35.
  void SetUp() override {
    CleanStateTest::SetUp();
    for (int n : {80, 84, 46, 123, 124, 125, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 190, 201,
                  202, 240, 386, 387, 388, 389, 394})
      UI[n] = "t" + std::to_string(n);
    for (int c = 1; c <= 20; ++c) {
      std::string nombre = "Categoria " + std::to_string(c);
      nombre.resize(54, ' ');
      AreaNames[c] = nombre;
    }
    for (int k = 1; k <= 7; ++k) {
      std::string nombre = "Mod " + std::to_string(k);
      nombre.resize(35, ' ');
      ModalidadesNames[k] = nombre;
    }
    for (int k = 1; k <= 23; ++k) TextosItinerario[k] = "T" + std::to_string(k);
  }

  // Every category at `base` for both marks, except the ones given.
  static std::vector<NotasCategoria> Notas(double base, std::initializer_list<std::pair<int, NotasCategoria>> otras) {
    // Category c sits at index c - 1.
    std::vector<NotasCategoria> n(20, NotasCategoria{base, base});
    for (const auto& [c, v] : otras) n[c - 1] = v;
    return n;
  }
};

// Each band gives 13 lines. The first modality comes indented by 7, then t124, then the band's
// advice at indices 3 to 6. Indices 11 and 12 hold a closing pair, which the extended band leaves
// empty. Only the middle band is shown both with and without a low category, and there t145
// appears only with one.
TEST_F(ItinInforme, FirstPartAdviceByBand) {
  struct Caso {
    const char* nombre;
    Banda banda;
    bool baja;
    std::vector<std::string> l2a7;  // lines 4..7, 12, 13
  };
  const Caso casos[] = {
      {"above 6", Banda::Alta, true, {"t142", "t143", "", "", "   t125", "t201"}},
      {"5 to 6, a low category", Banda::Media, true, {"t144", "t145", "", "", "   t125", "t201"}},
      {"5 to 6, none low", Banda::Media, false, {"t144", "", "", "", "   t125", "t201"}},
      {"extended", Banda::Ampliada, true, {"t146", "t147", "t148", "t149", "", ""}},
      {"below 5", Banda::Baja, true, {"t150", "t151", "", "", "   t125", "t202"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<std::string> l = LineasPrimeraParte(c.banda, c.baja);
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0], "       " + ModalidadesNames[1].str());
    EXPECT_EQ(l[2], "t124");
    EXPECT_EQ((std::vector<std::string>{l[3], l[4], l[5], l[6], l[11], l[12]}), c.l2a7);
    for (int i : {1, 7, 8, 9, 10}) EXPECT_EQ(l[i], "");
  }
}

TEST_F(ItinInforme, ResultLinesRankingsAndModalities) {
  // Category 8 best by mark1; 3 and 9 tie below it and keep category order.
  // By mark2 categories 2 and 5 tie at the top: 2 comes first.
  const Resultados r = LineasResultados(
      5.0, Notas(1.0, {{8, {9.0, 1.0}}, {3, {7.0, 1.0}}, {9, {7.0, 1.0}}, {2, {2.0, 8.0}}, {5, {1.0, 8.0}}}));
  const auto& l = r.lineas;
  ASSERT_GE(l.size(), 37u);
  // Only categories 1 to 13 are ranked by the first mark, with ties in category order: 8 at 9.0,
  // then 3 and 9 at 7.0, then 2 at 2.0, then the rest at 1.0.
  EXPECT_EQ(r.OrdenCategorias, (std::vector<int>{8, 3, 9, 2, 1, 4, 5, 6, 7, 10, 11, 12, 13}));
  EXPECT_EQ(l[3], "t142");  // exactly 5.0 passes
  // The first argument, 5.0, is printed after t152 with one decimal.
  EXPECT_EQ(l[5], "t152  5.0");
  EXPECT_EQ(l[9], "      " + ModalidadesNames[3].str());  // category 8: Ciencias
  EXPECT_EQ(l[10], "      t123 " + ModalidadesNames[2].str());  // category 2
  // The first modality follows the best category by the first mark, and the second modality the
  // best by the second mark. That is 2, which ties with 5 and wins by category order.
  EXPECT_EQ(r.CategoriaModalidad1, 8);
  EXPECT_EQ(r.CategoriaModalidad2, 2);
  EXPECT_EQ(l[14], "T4         T3");
  // A ranked line is the name cut to 45 characters, a space, then the mark with one decimal.
  EXPECT_EQ(l[16], AreaNames[8].str().substr(0, 45) + " 9.0");
  EXPECT_EQ(l[17].substr(0, 12), "Categoria 3 ");
  EXPECT_EQ(l[18].substr(0, 12), "Categoria 9 ");
  EXPECT_EQ(l[24].substr(0, 12), "Categoria 2 ");
  EXPECT_EQ(l[25].substr(0, 12), "Categoria 5 ");
  // Every category 14..19 is low: their advice in order, then the closing.
  EXPECT_EQ(std::vector<std::string>(l.begin() + 28, l.end()),
            (std::vector<std::string>{"T5", "", "T6", "T7", "T8", "T9", "T10", "T11", "T12", "T13", "T14", "T15",
                                      "T16", "T17", "T18", "", "T21", "", "T22", "T23"}));
  EXPECT_EQ((std::vector<int>{r.cabeceras[1], r.cabeceras[2], r.cabeceras[3], r.cabeceras[4]}),
            (std::vector<int>{1, 10, 14, 29}));
  EXPECT_EQ(CategoriaDeLinea(r, 17), 8);
  EXPECT_EQ(CategoriaDeLinea(r, 22), 4);
  EXPECT_EQ(CategoriaDeLinea(r, 16), 0);
  EXPECT_EQ(CategoriaDeLinea(r, 23), 0);
  // No line goes past 60 characters, even though names are padded to 54.
  for (const std::string& s : l) EXPECT_LE(s.size(), 60u);
}

TEST_F(ItinInforme, NoSecondModalityAndNoLowCategory) {
  struct Caso {
    const char* nombre;
    int primera;
    int segunda;
  };
  const Caso casos[] = {{"first category 1", 1, 2}, {"first category 10", 10, 2}, {"same modality", 11, 13}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Resultados r = LineasResultados(
        4.0, Notas(6.0, {{c.primera, {9.5, 6.0}}, {c.segunda, {6.0, 9.0}}}));
    EXPECT_EQ(r.OrdenCategorias.front(), c.primera);
    EXPECT_EQ(r.lineas[10], "      ");
    EXPECT_EQ(r.CategoriaModalidad2, 0);
    EXPECT_EQ(r.lineas[3], "t146");  // below 5.0
    // No category 14..19 below 6.0.
    EXPECT_EQ(r.lineas[30], "T19");
    EXPECT_EQ(r.lineas[31], "T20");
    // With no low category in 14 to 19 the list ends at 37 lines, against 48 when all six are low.
    EXPECT_EQ(r.lineas.size(), 37u);
  }
}

TEST_F(ItinInforme, StudiesOfACategory) {
  TitulosFPGSCount = 2;
  TitulosFPGS[1] = "Ciclo A";
  TitulosFPGS[2] = "Ciclo B";
  DatosFPGS[1][1] = 13;
  DatosFPGS[1][3] = 13;  // two fields: listed twice
  DatosFPGS[2][2] = 11;
  DatosFPGS[2][4] = 12;
  GradosCount = 2;
  GradosNames[1] = "Grado A";
  GradosNames[2] = "Grado B";
  GradosData[1][3] = 11;
  GradosData[2][4] = 12;
  GradosData[2][3] = 13;
  struct Caso {
    int c;
    std::vector<std::string> lineas;
  };
  // The sections depend on the category. Category 13 gets only the t80 heading, with Ciclo A
  // twice. Categories 11 and 12 get only the t84 t46 heading with their degree, and 11 is followed
  // by the fixed t386 to t389 lines. Category 4, named by no study, gets both headings with
  // nothing under them.
  const Caso casos[] = {
      {13, {"   " + AreaNames[13].str(), "", "- t80", "Ciclo A", "Ciclo A"}},
      {11, {"   " + AreaNames[11].str(), "", "- t84 t46", "Grado A", "t386", "", "t387", "t388", "t389"}},
      {12, {"   " + AreaNames[12].str(), "", "- t84 t46", "Grado B"}},
      {4, {"   " + AreaNames[4].str(), "", "- t80", "", "- t84 t46"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.c);
    EXPECT_EQ(EstudiosCategoria(c.c), c.lineas);
  }
  // Printed: the title, the heading, the rest; the section lines bold.
  const std::vector<std::string> l = EstudiosCategoria(11);
  // When printed, l[0] goes to index 0, the t190 heading indented by 13 goes to index 1, and l[1]
  // onward fills from index 2. The lines end at index 9, the value returned.
  const int n = LlenaImpEstudios(l);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(ImpBuffer[0].str(), l[0]);
  EXPECT_EQ(ImpBuffer[1].str(), "             t190");
  EXPECT_EQ(ImpBuffer[3].str(), "- t84 t46");
  EXPECT_EQ(ImpBuffer[9].str(), "t389");
  // There is one bold line, the section heading at index 3; the fixed t386 to t389 lines stay
  // plain.
  EXPECT_EQ(ImpNegritas[0], 1);
  EXPECT_EQ(ImpNegritas[1], 3);
}

TEST_F(ItinInforme, SavedReportStartsWithTheNameLine) {
  // NombreAlumno joins the name and the year, then keeps at most 45 characters, as the
  // 50-character name shows.
  AlumnoNombre = NombreAlumno("Ana", 4);
  EXPECT_EQ(AlumnoNombre.str(), "Ana  -  4\xBA de ESO");
  EXPECT_EQ(NombreAlumno(std::string(50, 'x'), 4).size(), 45u);
  const Resultados r = LineasResultados(7.0, Notas(5.0, {}));
  // The buffer takes one line more than the result lines.
  const int n = LlenaImpCuestionario(r);
  EXPECT_EQ(n, static_cast<int>(r.lineas.size()) + 1);
  // The saved text starts with the name line and ends with the last advice text, each line ended
  // by CR LF.
  const std::string texto = TextoInforme(n);
  const std::string esperado = "Ana  -  4\xBA de ESO\r\n\r\n       " + ModalidadesNames[1].str() + "\r\n\r\nt124\r\n";
  EXPECT_EQ(texto.substr(0, esperado.size()), esperado);
  EXPECT_EQ(texto.substr(texto.size() - 5), "T23\r\n");
  // There are four bold lines, at 2, 11, 15 and 30, each one past a heading line of r.cabeceras.
  EXPECT_EQ((std::vector<int>{ImpNegritas[0], ImpNegritas[1], ImpNegritas[2], ImpNegritas[3], ImpNegritas[4]}),
            (std::vector<int>{4, 2, 11, 15, 30}));
}

}  // namespace
