// The help girl's sequence: eight lines one per tick with the walking
// frames, then the end; a topic's texts cut to a line's width.
#include <gtest/gtest.h>

#include "core/compartido/ayuda.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "support/clean_state.h"

namespace {

class Ayuda : public testsupport::CleanStateTest {};

TEST_F(Ayuda, EightTicksShowALineAndAFrameEachThenTheNinthEnds) {
  int paso = 0;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const ayuda::Paso p = ayuda::Avanza(paso);
    EXPECT_EQ(p.linea, n);
    EXPECT_EQ(p.fotograma, n - 1);
    EXPECT_FALSE(p.fin);
  }
  EXPECT_TRUE(ayuda::Avanza(paso).fin);
  EXPECT_EQ(paso, 0);
  // A count left past the end by another window ends at once.
  paso = 12;
  EXPECT_TRUE(ayuda::Avanza(paso).fin);
  EXPECT_EQ(paso, 0);
}

TEST_F(Ayuda, TopicTextsAreCutToALineAndZeroIsAnEmptyLine) {
  // A text longer than a line.
  int larga = enlace::kPrimerTextoUI;
  while (enlace::CapacidadUI(larga) < 40) ++larga;
  enlace::UI[static_cast<std::size_t>(larga)] = std::string(40, 'a');
  enlace::UI[356] = "corta";
  const ayuda::Lineas l = ayuda::LineasTema({larga, 0, 356, 0, 0, 0, 0, 0});
  EXPECT_EQ(l[0], std::string(35, 'a'));
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], "corta");
}

}  // namespace
