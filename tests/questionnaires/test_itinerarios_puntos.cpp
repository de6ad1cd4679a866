// The scoring of the weighted interests questionnaire: answer scores, the
// global mark and its gate and bands, category marks and the modalities.
#include <gtest/gtest.h>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "questionnaires/formconsejo_puntos.h"
#include "questionnaires/itinerarios_informe.h"
#include "questionnaires/itinerarios_puntos.h"
#include "platform/text.h"
#include "support/clean_state.h"

using namespace itinerario;

namespace {

class ItinPuntos : public testsupport::CleanStateTest {};

// Builds an area profile the way the scoring reads it: the item count in slot 0 and the question
// numbers from slot 1 on, all else zero; Perfil({2, 37}) gives p[0]=2, p[1]=2, p[2]=37.
enlace::PerfilArea Perfil(std::initializer_list<int> items) {
  enlace::PerfilArea p{};
  p[0] = static_cast<std::uint8_t>(items.size());
  int i = 0;
  for (int item : items) p[++i] = static_cast<std::uint8_t>(item);
  return p;
}

TEST_F(ItinPuntos, AnswerScoresByWeightClassAndType) {
  struct Caso {
    const char* nombre;
    std::string linea;
    int opcion;
    double puntos;
    double maximo;
  };
  // As the cases read, the first character of a line is the weight class and the second the answer
  // type; an unreadable, blank or unlisted class scores 0 and still expects a maximum of 7.
  const Caso casos[] = {
      {"never clicked: option 1 scores 0, maximum still counts", "54texto", 1, 0, 10},
      {"class 5 option 4", "54texto", 4, 10, 10},
      {"class 8 option 5", "86texto", 5, 20, 20},
      {"class 9 option 3", "95texto", 3, 16, 30},
      {"type 2 of class 9, option 1", "92texto", 1, 0, 30},
      {"type 2 of class 9, option 2", "92texto", 2, 30, 30},
      {"type 2 of class 2, option 2", "22texto", 2, 3, 3},
      {"class as a letter", "A5texto", 5, 0, 7},
      {"class blank", " 5texto", 4, 0, 7},
      {"class 7 not in the table", "75texto", 4, 0, 7},
      {"type 6 scores like type 5", "96texto", 4, 23, 30},
      {"option 5 of class 5 scores 0", "55texto", 5, 0, 10},
      {"option outside the table", "85texto", 6, 0, 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Pregunta p = LeePregunta(c.linea);
    // The answer is set after parsing, so each case scores the option it names whatever the line
    // held.
    p.respuesta = c.opcion;
    EXPECT_DOUBLE_EQ(Puntos(p), c.puntos);
    EXPECT_DOUBLE_EQ(PuntosMaximos(p.peso), c.maximo);
  }
  // The two code characters in front of the question text are dropped.
  EXPECT_EQ(TextoPregunta("54Te gusta leer"), "Te gusta leer");
}

TEST_F(ItinPuntos, OptionsCycleAndTypeSixOffersTheOptionsOfFive) {
  struct Caso {
    int tipo;
    std::vector<int> ciclo;  // options from 1 on, pressing each time
  };
  // Each cycle lists the options reached by successive presses from option 1: types 2 to 6 wrap
  // back to 1 after their last option, and unknown types stay at 1.
  const Caso casos[] = {
      {2, {1, 2, 1}}, {3, {1, 2, 3, 4, 1}}, {4, {1, 2, 3, 4, 1}},
      {5, {1, 2, 3, 4, 5, 1}}, {6, {1, 2, 3, 4, 5, 1}}, {0, {1, 1}}, {7, {1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    for (std::size_t i = 0; i + 1 < c.ciclo.size(); ++i) EXPECT_EQ(AvanzaRespuesta(c.ciclo[i], c.tipo), c.ciclo[i + 1]);
  }
  // Option texts of type 5 come from UI[127..131], so option 3 reads "op129"; type 6 must show the
  // same texts and stars.
  for (int k = 127; k <= 131; ++k) enlace::UI[k] = "op" + std::to_string(k);
  const Opciones cinco = OpcionesRespuesta(5);
  const Opciones seis = OpcionesRespuesta(6);
  ASSERT_EQ(seis.n, 5);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(seis.texto[k], cinco.texto[k]);
    EXPECT_EQ(seis.estrellas[k], cinco.estrellas[k]);
  }
  EXPECT_EQ(seis.texto[3], "op129");
  EXPECT_EQ(seis.estrellas[5], "***");
}

TEST_F(ItinPuntos, GlobalMarkCountsTheFirstPartOnly) {
  // All 35 at the top option: just under 10.
  std::vector<Pregunta> todas;
  // Question q gets weight pesos[q % 6], so questions 1..6 take classes 3, 4, 5, 8, 9, 2 and the
  // cycle repeats; classes 8 and 9 are raised to option 5, the others stay at option 4.
  const int pesos[] = {2, 3, 4, 5, 8, 9};
  for (int q = 1; q <= 40; ++q) {
    Pregunta p{pesos[q % 6], 5, 4};
    if (p.peso >= 8) p.respuesta = 5;
    // Option 1 scores 0 while its maximum still counts, so counting questions 36..40 would pull
    // the mark well below 9.99.
    if (q > 35) p.respuesta = 1;  // past the first part: never counted
    todas.push_back(p);
  }
  const double nota = NotaGlobal(todas);
  EXPECT_LT(nota, 10.0);
  EXPECT_GT(nota, 9.99);

  // Nothing clicked: 0. Half the maximum on a single class: just under 5.
  std::vector<Pregunta> nada(35, Pregunta{8, 5, 1});
  EXPECT_DOUBLE_EQ(NotaGlobal(nada), 0.0);
  // Option 3 of class 8 is taken as half the maximum; lowering one answer to option 2 makes the
  // shown mark " 4.9" and the gate fails.
  std::vector<Pregunta> mitad(35, Pregunta{8, 5, 3});
  EXPECT_LT(NotaGlobal(mitad), 5.0);
  EXPECT_GT(NotaGlobal(mitad), 4.99);
  std::vector<Pregunta> menos = mitad;
  menos[0].respuesta = 2;
  EXPECT_EQ(consejo::TextoPuntos(NotaGlobal(menos)), " 4.9");
  EXPECT_FALSE(Aprobada(NotaGlobal(menos)));
}

// The gate, the band and the advice rows next to the mark follow the mark
// as the pupil reads it, with one decimal: 4.95 reads 5.0 and passes, 5.95
// reads 6.0 and stays in the 5.0..6.0 band.
TEST_F(ItinPuntos, GateBandsAndAdviceRowsFollowTheMarkAsShown) {
  for (int k : {142, 143, 146, 147, 152}) enlace::UI[k] = "UI" + std::to_string(k);
  struct Caso {
    double nota;
    const char* texto;  // as shown
    bool aprobada;
    Banda primeraVez, otraVez;
  };
  // The band takes the rounded mark: 4.4 gets the extended advice only the first time, 6.05 still
  // reads 6.0 and stays Media, while 6.06 reads 6.1 and reaches Alta.
  const Caso casos[] = {
      {0.0, " 0.0", false, Banda::Baja, Banda::Baja},
      {4.35, " 4.3", false, Banda::Baja, Banda::Baja},
      {4.4, " 4.4", false, Banda::Ampliada, Banda::Baja},
      {4.95, " 5.0", true, Banda::Media, Banda::Media},
      {4.96, " 5.0", true, Banda::Media, Banda::Media},
      {5.0, " 5.0", true, Banda::Media, Banda::Media},
      {5.95, " 6.0", true, Banda::Media, Banda::Media},
      {6.0, " 6.0", true, Banda::Media, Banda::Media},
      {6.05, " 6.0", true, Banda::Media, Banda::Media},
      {6.06, " 6.1", true, Banda::Alta, Banda::Alta},
  };
  // Empty category marks: the rows checked here depend on the global mark only.
  const std::vector<NotasCategoria> notas(kCategoriasCount);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    EXPECT_EQ(consejo::TextoPuntos(c.nota), c.texto);
    EXPECT_EQ(Aprobada(c.nota), c.aprobada);
    EXPECT_EQ(BandaNota(c.nota, true), c.primeraVez);
    EXPECT_EQ(BandaNota(c.nota, false), c.otraVez);
    // The rows of the results that the screen, the print and the file share.
    const std::vector<std::string> l = LineasResultados(c.nota, notas).lineas;
    ASSERT_GE(l.size(), 6u);
    // Rows 3 and 4 carry the pass or fail advice, row 5 the mark label followed by the shown mark.
    EXPECT_EQ(l[3], c.aprobada ? "UI142" : "UI146");
    EXPECT_EQ(l[4], c.aprobada ? "UI143" : "UI147");
    EXPECT_EQ(l[5], std::string("UI152 ") + c.texto);
  }
}

TEST_F(ItinPuntos, CategoryMarks) {
  // Questions 1..40, class 5 (maximum 10): q 2 at option 4, q 37 at option 3.
  std::vector<Pregunta> p(40, Pregunta{5, 4, 1});
  p[1].respuesta = 4;
  p[36].respuesta = 3;

  // With 35 questions in play, a profile with no item in range has no first-part mark at all,
  // rather than a mark of 0.
  EXPECT_FALSE(NotaPrimeraParte(Perfil({36, 37}), p, 35).has_value());
  EXPECT_FALSE(NotaPrimeraParte(Perfil({}), p, 35).has_value());
  // Items 1 and 2 count (10 of 20 points) and 37 lies past the range: 10 * 10 / 20 = 5.
  EXPECT_DOUBLE_EQ(*NotaPrimeraParte(Perfil({1, 2, 37}), p, 35), 10.0 * 10 / 20);

  struct Caso {
    const char* nombre;
    enlace::PerfilArea perfil;
    double nota1;
    double nota2;
  };
  // The full marks add 0.05 to the maximum: mark1 takes every item (question 2 and 37 give 17 of
  // 20.05), mark2 only those past the first part (7 of 10.05); item 90 lies past the 40 questions
  // and is skipped.
  const Caso casos[] = {
      {"first part only: mark2 0", Perfil({1, 2}), 10.0 * 10 / 20.05, 0},
      {"both parts", Perfil({2, 37}), 10.0 * 17 / 20.05, 10.0 * 7 / 10.05},
      {"an item past the questions is not counted", Perfil({37, 90}), 10.0 * 7 / 10.05, 10.0 * 7 / 10.05},
      {"no items", Perfil({}), 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const NotasCategoria n = NotasCompletas(c.perfil, p);
    EXPECT_DOUBLE_EQ(n.nota1, c.nota1);
    EXPECT_DOUBLE_EQ(n.nota2, c.nota2);
  }
}

TEST_F(ItinPuntos, RecommendedModalities) {
  enlace::UI[123] = "o quiza";
  std::vector<std::string> m;
  for (int k = 1; k <= 7; ++k) {
    std::string nombre = "Modalidad " + std::to_string(k);
    // Names padded to 35 characters, as the pathways window keeps them.
    nombre.resize(35, ' ');
    m.push_back(nombre);
  }
  struct Caso {
    const char* nombre;
    int b1, b2;
    std::string primera;
    int categoria2;
  };
  // m[k - 1] holds modality k; categories 1 and 10 join a trimmed name to a padded one with a
  // fixed " o ", not with UI[123].
  const Caso casos[] = {
      {"first category 1: no second", 1, 2, "Modalidad 7 o " + m[5], 0},
      {"first category 10: no second", 10, 2, "Modalidad 4 o " + m[2], 0},
      {"the same modality twice", 5, 7, m[3], 0},
      {"13 against 11", 13, 11, m[4], 0},
      {"13 against 12", 13, 12, m[4], 0},
      {"first contained in the second", 3, 1, m[5], 0},
      {"two modalities", 2, 8, m[1], 8},
      {"a second category without modality", 2, 14, m[1], 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Recomendacion r = ModalidadRecomendada(c.b1, c.b2, m);
    EXPECT_EQ(r.primera, c.primera);
    EXPECT_EQ(r.categoria1, c.b1);
    EXPECT_EQ(r.categoria2, c.categoria2);
    EXPECT_EQ(r.segunda.empty(), c.categoria2 == 0);
  }
  // Only the second advice line takes the joining word from UI[123].
  EXPECT_EQ(ModalidadRecomendada(2, 8, m).segunda, "o quiza " + m[2]);
}

TEST_F(ItinPuntos, GradoMedioItemsMoveOverTheirHeadings) {
  for (int i = 1; i <= 11; ++i) enlace::CuesgmItems[i] = "cabecera " + std::to_string(i);
  enlace::CuesgmItems[12] = "12 primer item";
  enlace::CuesgmItems[13] = "07 segundo";
  // The first 11 lines are headings: they move into CuesgmTitulos, the items shift down to start
  // at 1, and n drops by 11.
  int n = 13;
  const CodigosCuesgm c = SeparaCuesgm(n, "datos/cas/cuesgm");
  EXPECT_EQ(n, 2);
  EXPECT_EQ(enlace::CuesgmTitulos[11].str(), "cabecera 11");
  EXPECT_EQ(enlace::CuesgmItems[1].str(), "12 primer item");
  EXPECT_EQ(c.codigo1, (std::vector<int>{1, 0}));
  // Each item's two-digit code splits into its digits: "12" gives 1 and 2, "07" gives 0 and 7; the
  // item keeps its whole text.
  EXPECT_EQ(c.codigo2, (std::vector<int>{2, 7}));

  // Fewer lines than headings: no items. A code that is not a number raises,
  // naming the file and the line.
  int corto = 5;
  EXPECT_TRUE(SeparaCuesgm(corto, "datos/cas/cuesgm").codigo1.empty());
  EXPECT_EQ(corto, 0);
  enlace::CuesgmItems[13] = "\xA5" "2 item";
  n = 13;
  try {
    SeparaCuesgm(n, "datos/cas/cuesgm");
    ADD_FAILURE() << "no error";
  } catch (const platform::EConvertError& e) {
    EXPECT_STREQ(e.what(), "'\xA5' no es un valor entero v\xE1lido en el fichero datos/cas/cuesgm (l\xEDnea 13)");
  }
}

}  // namespace
