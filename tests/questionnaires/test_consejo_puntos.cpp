// The qualities and interests scoring on small profiles: the counted items,
// the two formulas, the ranking and the rows.
#include <gtest/gtest.h>

#include "core/data/tablas.h"
#include "questionnaires/formconsejo_puntos.h"
#include "support/clean_state.h"

using namespace enlace;
using consejo::Lista;

namespace {

// Ticks for items 1..n (index 0 unused).
std::vector<bool> Marcas(int n, std::initializer_list<int> marcadas) {
  // One slot more than there are items, so item j sits at index j.
  std::vector<bool> m(n + 1, false);
  for (int j : marcadas) m[j] = true;
  return m;
}

// Perfil({1, 4, 20}) gives 3, 1, 4, 20 and then zeros: the count first, the items from index 1.
PerfilArea Perfil(std::initializer_list<int> items) {
  PerfilArea p{};
  p[0] = static_cast<std::uint8_t>(items.size());
  int i = 0;
  for (int item : items) p[++i] = static_cast<std::uint8_t>(item);
  return p;
}

class Puntos : public testsupport::CleanStateTest {};

// Items 4 to 6 and items 1 to 3 form two ladders. A ticked item adds every lower item of its
// ladder that is not ticked, once for each ticked item above it, so ticking 5 and 6 adds 4 twice.
TEST_F(Puntos, QualitiesLaddersImplyTheLowerItemsNotTicked) {
  struct Caso {
    const char* nombre;
    std::initializer_list<int> marcadas;
    std::vector<int> items;
  };
  const Caso casos[] = {
      {"only 6", {6}, {6, 5, 4}},
      {"5 and 6 without 4: 4 counts twice", {5, 6}, {5, 4, 6, 4}},
      {"4, 5 and 6", {4, 5, 6}, {4, 5, 6}},
      {"only 3", {3}, {3, 2, 1}},
      {"2 and 3 without 1: 1 counts twice", {2, 3}, {2, 1, 3, 1}},
      {"1 and 3", {1, 3}, {1, 3, 2}},
      {"items past the ladders imply nothing", {7, 9}, {7, 9}},
      {"none", {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each ticked item is followed by the lower items it adds, so ticking {2, 3} gives 2, 1, 3, 1.
    EXPECT_EQ(consejo::ItemsPuntuados(Lista::Cualidades, Marcas(10, c.marcadas)), c.items);
  }
  // The interests imply nothing.
  EXPECT_EQ(consejo::ItemsPuntuados(Lista::Intereses, Marcas(10, {3, 6})), (std::vector<int>{3, 6}));
}

// Each expected value is written as (score + 0.01) × 10 / divisor. A counted item meeting a
// profile entry adds to the score, and a bonus item raises both score and divisor. For example,
// {7, 20} with item 7 ticked gives 4.01 × 10 / 5 = 8.02. The 0.01 keeps an area with no hits above
// 0, and an empty profile gives 0 whatever is ticked.
TEST_F(Puntos, FormulasOfBothLists) {
  struct Caso {
    const char* nombre;
    Lista lista;
    PerfilArea perfil;
    std::vector<int> items;
    double puntos;
  };
  const Caso casos[] = {
      {"nothing ticked", Lista::Cualidades, Perfil({1, 4, 20}), {}, 0.01 * 10 / 3},
      {"plain item", Lista::Cualidades, Perfil({1, 4, 20}), {20}, 1.01 * 10 / 3},
      // Item 2 weighs double: 1 + 2 on the score, 2 on the divisor.
      {"double item", Lista::Cualidades, Perfil({2, 4, 20}), {2}, 3.01 * 10 / 5},
      {"triple item", Lista::Cualidades, Perfil({7, 20}), {7}, 4.01 * 10 / 5},
      // Every item ticked scores just over 10.
      {"whole profile", Lista::Cualidades, Perfil({3, 36, 40}), {3, 36, 40}, 8.01 * 10 / (3 + 5)},
      // An implied item counted twice meets its profile item twice.
      {"counted twice", Lista::Cualidades, Perfil({1, 50}), {2, 1, 3, 1}, 2.01 * 10 / 2},
      {"a profile repeating an item", Lista::Cualidades, Perfil({20, 20}), {20}, 2.01 * 10 / 2},
      {"interests have no bonus", Lista::Intereses, Perfil({2, 7}), {2, 7}, 2.01 * 10 / 2},
      {"interests, nothing ticked", Lista::Intereses, Perfil({1, 2, 3, 4}), {}, 0.01 * 10 / 4},
      {"interests, whole profile", Lista::Intereses, Perfil({5, 9}), {5, 9}, 2.01 * 10 / 2},
      {"empty profile", Lista::Cualidades, Perfil({}), {1, 2}, 0.0},
      {"empty profile, interests", Lista::Intereses, Perfil({}), {1}, 0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // EXPECT_DOUBLE_EQ allows for rounding in the division.
    EXPECT_DOUBLE_EQ(consejo::PuntuaArea(c.lista, c.perfil, c.items), c.puntos);
  }
}

// Scores have one decimal in a four-character field: 3.37 rounds to " 3.4", 0.0033 shows as "
// 0.0", and 100.0 is cut to "100." to keep the width.
TEST_F(Puntos, ScoreTextHasOneDecimalInFourCharacters) {
  const std::pair<double, const char*> casos[] = {
      {0.0, " 0.0"}, {0.0033, " 0.0"}, {3.37, " 3.4"}, {10.0125, "10.0"}, {100.0, "100."}};
  for (const auto& [puntos, texto] : casos) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(consejo::TextoPuntos(puntos), texto);
  }
}

class Ranking : public testsupport::CleanStateTest {
 protected:
  // The four profiles hold 3, 1, 2 and 1 items, so with nothing ticked the areas differ only
  // through the divisor.
  void SetUp() override {
    CleanStateTest::SetUp();
    AreaCount = 4;
    AreaNames[1] = "Arte";
    AreaNames[2] = "Ciencias";
    AreaNames[3] = "Salud";
    // A name of 60 characters, as the catalogue load leaves them.
    AreaNames[4] = std::string(60, 'x');
    PerfilesCua[1] = Perfil({1, 20, 21});
    PerfilesCua[2] = Perfil({20});
    PerfilesCua[3] = Perfil({22, 23});
    PerfilesCua[4] = Perfil({24});
  }
};

// With nothing ticked, each area scores 0.01 × 10 / size: 0.1 for areas 2 and 4, 0.05 for area 3
// and about 0.033 for area 1. The tie between 2 and 4 keeps area order.
TEST_F(Ranking, NothingTickedRanksTheSmallestProfilesFirstInAreaOrder) {
  const auto puntos = consejo::PuntuaAreas(Lista::Cualidades, Marcas(30, {}), PerfilesCua, 4);
  EXPECT_EQ(consejo::RankingCuestionario(puntos).FilaArea, (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(Ranking, EqualScoresKeepAreaOrderAndTheScoresStayInAreaOrder) {
  // Scores are given in area order, with index 0 for area 1, while FilaArea lists area numbers
  // best first.
  const std::vector<double> puntos = {2.0, 5.0, 2.0, 5.0};
  const consejo::Ranking r = consejo::RankingCuestionario(puntos);
  EXPECT_EQ(r.FilaArea, (std::vector<int>{2, 4, 1, 3}));
  // A row is the name fitted to 54 characters, a space, then the four-character score. "Ciencias"
  // plus 47 spaces makes 55, and with " 5.0" the row is 59 long. The 60-character name is cut to
  // 54.
  EXPECT_EQ(r.filas[0], std::string("Ciencias") + std::string(47, ' ') + " 5.0");
  EXPECT_EQ(r.filas[1], std::string(54, 'x') + "  5.0");
  EXPECT_EQ(r.filas[0].size(), 59u);
}

TEST_F(Ranking, TickedItemsRaiseTheirAreas) {
  // Ticking 22 and 23 meets all of area 3's profile, giving 2.01 × 10 / 2 = 10.05. Area 3 leads,
  // and the rest keep their unticked order.
  const auto puntos = consejo::PuntuaAreas(Lista::Cualidades, Marcas(30, {22, 23}), PerfilesCua, 4);
  ASSERT_EQ(puntos.size(), 4u);
  EXPECT_GT(puntos[2], 10.0);
  EXPECT_EQ(consejo::RankingCuestionario(puntos).FilaArea, (std::vector<int>{3, 2, 4, 1}));
}

TEST_F(Ranking, MeanViewAveragesTheStoredScoresOfBothLists) {
  // The interests never scored count as 0.
  const auto media = consejo::Media({4.0, 1.0, 9.0, 0.0}, {0.0, 0.0, 0.0, 0.0});
  EXPECT_EQ(media, (std::vector<double>{2.0, 0.5, 4.5, 0.0}));
  // Means of 5, 2, 4.5 and 1 rank the areas 1, 3, 2, 4. A mean row has no separating space, so
  // "Arte" padded to 54 plus " 5.0" is 58 long.
  const consejo::Ranking r = consejo::RankingMedia(consejo::Media({4.0, 1.0, 9.0, 0.0}, {6.0, 3.0, 0.0, 2.0}));
  EXPECT_EQ(r.FilaArea, (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ(r.filas[0], std::string("Arte") + std::string(50, ' ') + " 5.0");
  EXPECT_EQ(r.filas[0].size(), 58u);
}

TEST_F(Ranking, AreaIconsOfTheMainWindowList) {
  EXPECT_EQ(consejo::AreaIcon(1), 1);
  EXPECT_EQ(consejo::AreaIcon(11), 27);
  EXPECT_EQ(consejo::AreaIcon(13), 28);
  // Areas 0 and 14, on either side of the tested 1 to 13, give 0.
  EXPECT_EQ(consejo::AreaIcon(0), 0);
  EXPECT_EQ(consejo::AreaIcon(14), 0);
}

}  // namespace
