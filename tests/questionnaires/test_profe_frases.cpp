// The professions questionnaire up to the final list, on tiny tables: the
// codes of the accepted long phrases, the candidates they reach, the pages of
// candidates, the picks on a page and on the final list, and the final list.
#include <gtest/gtest.h>

#include <numeric>

#include "core/data/profesiones.h"
#include "core/data/tablas.h"
#include "questionnaires/profe_frases.h"
#include "support/clean_state.h"

using namespace enlace;
using profesion::Paginas;

namespace {

class FrasesProfesiones : public testsupport::CleanStateTest {
 protected:
  // Profession p: its two codes and its two short phrases.
  static void Profesion(int p, const char* c1, const char* c2, int f1, int f2) {
    ProfesionesCodigo1[p] = c1;
    ProfesionesCodigo2[p] = c2;
    ProfesionFrase1[p] = f1;
    ProfesionFrase2[p] = f2;
    ProfesionesCount = std::max(ProfesionesCount, p);
  }
  static std::vector<int> Frases(const std::vector<profesion::Candidata>& c) {
    std::vector<int> f;
    for (const auto& x : c) f.push_back(x.frase);
    return f;
  }
  static std::vector<int> Uno(int desde, int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), desde);
    return v;
  }
};

TEST_F(FrasesProfesiones, CodesOfTheAcceptedLongPhrasesInFieldOrderWithoutRepeats) {
  FrasesLargasCount = 3;
  FraseLargaCodigos[1] = "SANI      CUID     ";
  FraseLargaCodigos[2] = "ARTE DISE";
  FraseLargaCodigos[3] = "CUID SANI NATU AYUD";
  EXPECT_EQ(profesion::CodigosFrases({1, 3}), (std::vector<std::string>{"SANI", "CUID", "NATU", "AYUD"}));
  EXPECT_EQ(profesion::CodigosFrases({2}), (std::vector<std::string>{"ARTE", "DISE"}));
  EXPECT_TRUE(profesion::CodigosFrases({}).empty());
}

// Phrase 1 of the professions reached through their first code, then their
// phrase 2, then the same through the second code; none twice, never 0.
TEST_F(FrasesProfesiones, CandidatesInTheOrderOfThePassesEachOnce) {
  Profesion(1, "ARTE", "SANI", 10, 11);
  Profesion(2, "SANI", "CUID", 20, 21);
  Profesion(3, "SANI", "ARTE", 0, 0);  // both phrases 0: adds nothing
  Profesion(4, "CUID", "SANI", 30, 20);  // 20 already reached
  Profesion(5, "SANI", "NATU", 40, 0);
  Profesion(6, "NATU", "NATU", 50, 51);  // no code of the pupil's
  const std::vector<profesion::Candidata> c = profesion::Candidatas({"CUID", "SANI"});
  EXPECT_EQ(Frases(c), (std::vector<int>{20, 30, 40, 21, 10, 11}));
  // Each remembers the profession that first reached it.
  EXPECT_EQ(c[0].profesion, 2);
  EXPECT_EQ(c[4].profesion, 1);
  EXPECT_TRUE(profesion::Candidatas({"IDIO"}).empty());
}

TEST_F(FrasesProfesiones, PagesOfCandidatesSlotBySlot) {
  struct Caso {
    int candidatas;
    int paginas, huecos;
    std::vector<int> pagina1, pagina2;
  } casos[] = {
      {17, 4, 5, {1, 5, 9, 13, 17}, {2, 6, 10, 14}},
      {16, 4, 4, {1, 5, 9, 13}, {2, 6, 10, 14}},
      {5, 2, 4, {1, 3, 5}, {2, 4}},
      {3, 1, 4, {1, 2, 3}, {}},
      {0, 0, 4, {}, {}},
      {44, 4, 11, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}, {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.candidatas);
    const Paginas p = profesion::BuildPaginasFrases(Uno(1, c.candidatas));
    EXPECT_EQ(p.count, c.paginas);
    EXPECT_EQ(p.huecos, c.huecos);
    EXPECT_EQ(p.colocadas, c.candidatas);
    EXPECT_EQ(profesion::FrasesPagina(p, 1), c.pagina1);
    EXPECT_EQ(profesion::FrasesPagina(p, 2), c.pagina2);
  }
}

// Four pages of eleven slots hold 44 phrases; the rest are left off and the
// layout says how many it placed.
TEST_F(FrasesProfesiones, CandidatesPastTheFourPagesAreLeftOff) {
  const Paginas p = profesion::BuildPaginasFrases(Uno(1, 50));
  EXPECT_EQ(p.count, 4);
  EXPECT_EQ(p.huecos, 11);
  EXPECT_EQ(p.colocadas, 44);
  EXPECT_EQ(profesion::FrasesPagina(p, 4).back(), 44);
  EXPECT_TRUE(profesion::FrasesPagina(p, 5).empty());
}

TEST_F(FrasesProfesiones, PicksOnAPageAndOnTheFinalList) {
  struct Caso {
    const char* nombre;
    std::vector<bool> antes;  // after the click toggled row `clic`
    int clic;
    bool listaFinal;
    std::vector<bool> despues;
  } casos[] = {
      {"two on a page stay", {true, false, true, false}, 2, false, {true, false, true, false}},
      {"a third leaves the clicked one", {true, true, false, true}, 1, false, {false, true, false, false}},
      {"a third at the end", {true, true, false, true}, 3, false, {false, false, false, true}},
      {"a row dropped", {false, true, false, false}, 0, false, {false, true, false, false}},
      {"final list keeps the clicked row", {true, false, true}, 2, true, {false, false, true}},
      {"final list row dropped", {false, true, false}, 0, true, {false, false, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(profesion::SeleccionTrasClick(c.antes, c.clic, c.listaFinal), c.despues);
  }
}

TEST_F(FrasesProfesiones, TheFinalListTakesThePicksPageByPageInStoredOrder) {
  const Paginas p = profesion::BuildPaginasFrases({11, 12, 13, 14, 15, 16, 17});  // pages 1: 11 13 15 17; 2: 12 14 16
  profesion::Selecciones s;
  s[1] = {3, 1};
  s[2] = {2};
  s[3] = {1};  // a page the layout does not have
  EXPECT_EQ(profesion::ListaFinal(p, s), (std::vector<int>{15, 11, 14}));
  EXPECT_TRUE(profesion::ListaFinal(p, {}).empty());
}

TEST_F(FrasesProfesiones, EveryLongPhraseHasAnIcon) {
  EXPECT_EQ(profesion::IconoFrase(0), 2);
  EXPECT_EQ(profesion::IconoFrase(10), 0);
  EXPECT_EQ(profesion::IconoFrase(14), 12);
  // Past the table, one icon for all.
  EXPECT_EQ(profesion::IconoFrase(15), profesion::IconoFrase(19));
  EXPECT_GE(profesion::IconoFrase(15), 0);
}

}  // namespace
