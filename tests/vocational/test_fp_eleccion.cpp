// The choice of regions for a long FP report starts empty each time it opens,
// even when the last one was never closed.
#include <gtest/gtest.h>

#include <vector>

#include "vocational/fp_eleccion.h"

TEST(EleccionRegiones, OpeningAgainForgetsTheChoiceLeftOpen) {
  fp::EleccionRegiones e;
  e.Abre();
  ASSERT_TRUE(e.Anade(4));
  ASSERT_TRUE(e.Anade(9));
  e.Abre();  // a new report while the last choice is still open
  EXPECT_TRUE(e.activa());
  EXPECT_TRUE(e.regiones().empty());
  EXPECT_FALSE(e.elegida(4));
  EXPECT_FALSE(e.elegida(9));
  EXPECT_TRUE(e.Anade(9));
  EXPECT_EQ(e.regiones(), (std::vector<int>{9}));
}
