// A category's marks count the question that ends their range: the last one
// answered so far in the first part, the last of the whole questionnaire.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "questionnaires/itinerarios_puntos.h"
#include "support/clean_state.h"

using namespace itinerario;

namespace {

class ItinRangos : public testsupport::CleanStateTest {};

}  // namespace

TEST_F(ItinRangos, TheLastQuestionOfARangeCounts) {
  // Questions 1..40, class 5 (maximum 10), all unanswered (0 points) but
  // the ends of the ranges, 20, 35 and 40, at option 4 (10 points).
  std::vector<Pregunta> p(40, Pregunta{5, 4, 1});
  for (int q : {20, 35, 40}) p[q - 1].respuesta = 4;
  enlace::PerfilArea perfil{};
  const int items[] = {19, 20, 21, 34, 35, 36, 40};
  perfil[0] = static_cast<std::uint8_t>(std::size(items));
  for (std::size_t i = 0; i < std::size(items); ++i) perfil[i + 1] = static_cast<std::uint8_t>(items[i]);

  struct Caso {
    int enJuego;
    double nota;
  };
  const Caso casos[] = {
      {20, 10.0 * 10 / 20},  // questions 19 and 20
      {35, 10.0 * 20 / 50},  // 19, 20, 21, 34 and 35
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.enJuego);
    const std::optional<double> nota = NotaPrimeraParte(perfil, p, c.enJuego);
    ASSERT_TRUE(nota.has_value());
    EXPECT_DOUBLE_EQ(*nota, c.nota);
  }

  const NotasCategoria n = NotasCompletas(perfil, p);
  EXPECT_DOUBLE_EQ(n.nota1, 10.0 * 30 / 70.05);  // all seven
  EXPECT_DOUBLE_EQ(n.nota2, 10.0 * 10 / 20.05);  // 36 and 40
}
