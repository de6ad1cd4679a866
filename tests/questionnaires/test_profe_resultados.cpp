// The professions questionnaire's results on a tiny catalogue: activity
// scores and their ranking, the professions of a phrase, the studies of a
// profession, the professions of an activity, and the report's lines.
#include <gtest/gtest.h>

#include "core/data/profesiones.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "questionnaires/formconsejo_informe.h"
#include "questionnaires/profe_resultados.h"
#include "support/clean_state.h"

using namespace enlace;
using profesion::FilaFinal;

namespace {

// Fixture with four activities in slots 1..4 (SANI, ARTE, CUID, NATU), four coded short phrases,
// and the UI texts that result rows and report headings are built from. Each test adds its own
// professions and studies.
class ResultadosProfesiones : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    UI[47] = "FP Grado Superior";
    UI[113] = "FP Grado Medio";
    UI[124] = "Valoracion:";
    UI[609] = "Artisticas";
    UI[610] = "Deportivas";
    UI[624] = "Trabajos de la actividad";
    UI[625] = "Tus actividades";
    UI[627] = "Grados";
    UI[628] = "Otros estudios";
    UI[642] = "Actividades";
    // Slot 0 is unused because the tables are 1-based, so codigos[a] fills activity a.
    const char* codigos[] = {"", "SANI", "ARTE", "CUID", "NATU"};
    ActividadesCount = 4;
    for (int a = 1; a <= 4; ++a) {
      ActividadesCodigos[a] = codigos[a];
      ActividadesTexto[a] = std::string("Act ") + codigos[a];
    }
    // Short phrases: 1 SANI+CUID, 2 ARTE, 3 CUID+SANI, 4 NATU.
    Corta(1, "SANI", "CUID");
    // Four blanks stand for no second code, which the scores then ignore.
    Corta(2, "ARTE", "    ");
    Corta(3, "CUID", "SANI");
    Corta(4, "NATU", "    ");
  }
  static void Corta(int q, const char* c1, const char* c2) {
    FraseCortaCodigo1[q] = c1;
    FraseCortaCodigo2[q] = c2;
    FrasesCortasCount = std::max(FrasesCortasCount, q);
  }
  static void Profesion(int p, const char* nombre, const char* c1, const char* c2, int f1, int f2) {
    ProfesionesNames[p] = nombre;
    ProfesionesCodigo1[p] = c1;
    ProfesionesCodigo2[p] = c2;
    ProfesionFrase1[p] = f1;
    ProfesionFrase2[p] = f2;
    ProfesionesCount = std::max(ProfesionesCount, p);
  }
  // PuntosActividades returns one score per activity from index 0, so the 1-based activity a is
  // read at a - 1.
  static double Puntos(const std::vector<FilaFinal>& filas, int a) {
    return profesion::PuntosActividades(filas)[static_cast<std::size_t>(a) - 1];
  }
};

TEST_F(ResultadosProfesiones, ScoresThroughFirstAndSecondCodesOfPickedAndOtherRows) {
  struct Caso {
    const char* nombre;
    std::vector<FilaFinal> filas;
    double sani, cuid;
  } casos[] = {
      {"first code, not picked", {{1, false}}, 1.0, 0.5},
      {"first code, picked", {{1, true}}, 2.5, 1.25},
      {"second code of two rows not picked", {{3, false}, {3, false}}, 1.0, 2.0},
      {"second code picked", {{3, true}}, 1.25, 2.5},
      {"one of each", {{1, true}, {3, false}}, 3.0, 2.25},
      {"no second code", {{2, true}, {4, false}}, 0.0, 0.0},
  };
  // Traced from the cases: a row's first code scores 1 and its second 0.5, and a picked row scores
  // 2.5 times as much (2.5 and 1.25). With row 1 picked and row 3 not, SANI gets 2.5 + 0.5 = 3.0
  // and CUID gets 1.25 + 1.0 = 2.25.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_DOUBLE_EQ(Puntos(c.filas, 1), c.sani);
    EXPECT_DOUBLE_EQ(Puntos(c.filas, 3), c.cuid);
  }
}

// Equal scores keep the order of "activida"; activities scoring nothing are
// not ranked.
TEST_F(ResultadosProfesiones, RankingIsByScoreWithTiesInFileOrder) {
  // Activity 2 scores most. Activities 1 and 3 tie at 1.0 and keep file order, and 4 at 0.0 is
  // left out, so three are ranked.
  EXPECT_EQ(profesion::OrdenarActividades({1.0, 2.5, 1.0, 0.0}), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(profesion::OrdenarActividades({0.5, 0.5, 0.5, 3.0}), (std::vector<int>{4, 1, 2, 3}));
  EXPECT_TRUE(profesion::OrdenarActividades({0.0, 0.0}).empty());
  // The pupil picking phrase 2 among 1 and 3: SANI and CUID tie at 1.5.
  const std::vector<int> r =
      profesion::OrdenarActividades(profesion::PuntosActividades({{1, false}, {2, true}, {3, false}}));
  EXPECT_EQ(r, (std::vector<int>{2, 1, 3}));
  // Three activities are ranked, but after the heading (indented by nine blanks) the rows show
  // only the first two. An empty ranking keeps just the heading.
  EXPECT_EQ(profesion::FilasActividades(r),
            (std::vector<std::string>{"         Tus actividades", "1\xBA Act ARTE", "2\xBA Act SANI"}));
  EXPECT_EQ(profesion::FilasActividades({}), (std::vector<std::string>{"         Tus actividades"}));
}

TEST_F(ResultadosProfesiones, ProfessionsOfAPhraseEachNameOnce) {
  Profesion(1, "Medico", "SANI", "CUID", 1, 0);
  Profesion(2, "Pintor", "ARTE", "ARTE", 2, 0);
  Profesion(3, "Enfermero", "CUID", "SANI", 3, 1);
  Profesion(4, "Medico", "SANI", "NATU", 0, 1);  // same name again
  // Profession 1 matches through its first phrase and 3 through its second. Profession 4 also has
  // phrase 1, but its name is already listed, so it is skipped.
  EXPECT_EQ(profesion::ProfesionesDeFrase(1), (std::vector<int>{1, 3}));
  // The rows start with an empty one, then one bulleted name per profession.
  EXPECT_EQ(profesion::FilasProfesiones({1, 3}), (std::vector<std::string>{"", "\x95 Medico", "\x95 Enfermero"}));
  // Phrase 0 matches nothing, even though profession 4 stores 0 as its first phrase.
  EXPECT_TRUE(profesion::ProfesionesDeFrase(0).empty());
  EXPECT_TRUE(profesion::ProfesionesDeFrase(4).empty());
}

TEST_F(ResultadosProfesiones, StudiesOfAProfessionOnScreenAndInTheReport) {
  Profesion(1, "Medico", "SANI", "CUID", 1, 0);
  Profesion(52, "Bailarin", "ARTE", "ARTE", 2, 0);
  Profesion(53, "Entrenador", "ARTE", "ARTE", 2, 0);
  GradosCount = 2;
  GradosNames[1] = "Medicina";
  GradosNames[2] = "Enfermeria";
  GradosData[1][5] = 1;
  GradosData[1][7] = 1;  // names profession 1 twice: listed twice
  GradosData[2][8] = 99;  // no such profession
  TitulosFPGSCount = 1;
  TitulosFPGS[1] = "Laboratorio";
  DatosFPGS[1][23] = 1;
  TitulosFPGMCount = 1;
  TitulosFPGM[1] = "Cuidados";
  DatosFPGM[1][2] = 1;
  // EstudiosDe reads the per-profession lists built here, so this runs once the grade and FP
  // tables are set.
  profesion::BuildEstudiosProfesion();

  auto textos = [](int p, bool informe) {
    std::vector<std::string> t;
    for (const auto& l : profesion::EstudiosDe(p, informe)) t.push_back((l.cabecera ? "#" : "") + l.texto);
    return t;
  };
  // Each kind of study gets a heading of six blanks, its UI name and a colon, then its titles. The
  // grade named at columns 5 and 7 shows twice, and the 99 in grade 2 adds nothing. In the report
  // each title gets a leading dash.
  EXPECT_EQ(textos(1, false), (std::vector<std::string>{"#      Grados:", "Medicina", "Medicina",
                                                        "#      FP Grado Superior:", "Laboratorio",
                                                        "#      FP Grado Medio:", "Cuidados"}));
  EXPECT_EQ(textos(1, true)[1], "- Medicina");
  // Other studies 49 and 50 are named by UI texts, on screen and in the report.
  EXPECT_EQ(textos(52, false), (std::vector<std::string>{"#      Otros estudios:", "Artisticas"}));
  EXPECT_EQ(textos(53, true), (std::vector<std::string>{"#      Otros estudios:", "- Deportivas"}));
  // A profession with no studies yields no lines, not even headings.
  EXPECT_TRUE(textos(2, false).empty());
}

TEST_F(ResultadosProfesiones, StudiesStopAtThirtyLinesOfSeventyCharacters) {
  Profesion(1, "Medico", "SANI", "CUID", 1, 0);
  GradosCount = 40;
  for (int g = 1; g <= 40; ++g) {
    GradosNames[g] = std::string(60, 'g');
    GradosData[g][5] = 1;
  }
  profesion::BuildEstudiosProfesion();
  const auto l = profesion::EstudiosDe(1, true);
  // Forty matching grades give one heading and 29 titles, 30 lines in all. The last kept line is a
  // whole title.
  ASSERT_EQ(l.size(), 30u);
  EXPECT_EQ(l.back().texto, "- " + std::string(60, 'g'));
}

TEST_F(ResultadosProfesiones, ProfessionsOfAnActivityKeepFileOrderAndRepeats) {
  Profesion(1, "Medico", "SANI", "CUID", 1, 0);
  Profesion(2, "Pintor", "ARTE", "ARTE", 2, 0);
  Profesion(3, "Enfermero", "CUID", "SANI", 3, 1);
  Profesion(4, "Medico", "NATU", "SANI", 0, 1);
  // The first argument is the rank shown in the heading and the second is the activity. SANI is
  // the first code of profession 1 and the second of 3 and 4, so Medico appears twice, unlike in
  // ProfesionesDeFrase.
  EXPECT_EQ(profesion::ProfesionesActividad(1, 1),
            (std::vector<std::string>{"     Trabajos de la actividad 1\xBA", "Medico", "Enfermero", "Medico"}));
  EXPECT_EQ(profesion::ProfesionesActividad(2, 0), (std::vector<std::string>{"     Trabajos de la actividad 2\xBA"}));
}

// The report lists what the result lists show and, at its end, the
// professions of the first-ranked activity, whatever the screen shows.
TEST_F(ResultadosProfesiones, ReportLinesWithTheFirstRankedActivitysProfessions) {
  Profesion(1, "Medico", "SANI", "CUID", 1, 0);
  Profesion(2, "Pintor", "ARTE", "ARTE", 2, 0);
  Profesion(3, "Enfermero", "CUID", "SANI", 3, 1);
  GradosCount = 1;
  GradosNames[1] = "Medicina";
  GradosData[1][6] = 1;
  profesion::BuildEstudiosProfesion();
  profesion::Informe in;
  in.titulo = "Resultados";
  in.titProfesiones = "Profesiones";
  in.titEstudios = "Estudios";
  in.filasProfesiones = {"", "\x95 Medico", "\x95 Enfermero"};
  in.profesiones = {1, 3};
  in.filasActividades = {"         Tus actividades", "1\xBA Act CUID", "2\xBA Act SANI"};
  // Activity 3 is CUID: profession 1 has it as second code and profession 3 as first, which gives
  // the closing bulleted rows.
  in.primeraActividad = 3;
  std::vector<std::string> t;
  for (const auto& l : profesion::LineasInforme(in)) t.push_back((l.negrita ? "#" : "") + l.texto);
  // Only Medico has a study, so only it is followed by the Grados heading and its title. The
  // leading empty row of filasProfesiones yields no line.
  EXPECT_EQ(t, (std::vector<std::string>{"#Resultados", "", "Valoracion:", "#Profesiones", "      - Estudios",
                                         "#\x95 Medico", "          Grados:", "    - Medicina", "#\x95 Enfermero",
                                         "", "#Actividades", "         Tus actividades", "1\xBA Act CUID",
                                         "2\xBA Act SANI", "", "     Trabajos de la actividad 1\xBA:",
                                         "  \x95 Medico", "  \x95 Enfermero"}));

  // With no profession and no activity only the headings stay.
  const auto vacio = profesion::LineasInforme({"Resultados", "Profesiones", "Estudios", {""}, {}, {"x"}, 0});
  // Ten lines remain: the title, a blank, the Valoracion label, the two profession headings, a
  // blank, the activities heading, the "x" row, a blank and the activity's heading.
  ASSERT_EQ(vacio.size(), 10u);
  EXPECT_EQ(vacio.back().texto, "     Trabajos de la actividad 1\xBA:");
}

// However long the report, the print buffers are written within their room.
TEST_F(ResultadosProfesiones, TheReportFillsThePrintBufferWithinItsRoom) {
  // kMaxImp + 200 bold lines of 80 characters, more than the buffer takes.
  std::vector<consejo::LineaInforme> l(kMaxImp + 200, consejo::LineaInforme{std::string(80, 'x'), true});
  consejo::CargaBuffer(l, 1);
  // The count stops at kMaxImp, each stored line is cut to 65 characters, and slot 0 of
  // ImpNegritas stops at kMaxNegritas.
  EXPECT_EQ(ListaCount, kMaxImp);
  EXPECT_EQ(ImpBuffer[kMaxImp].str().size(), 65u);
  EXPECT_EQ(ImpNegritas[0], kMaxNegritas);
}

}  // namespace
