// The degree-structure animation's steps, driven tick by tick.
#include <gtest/gtest.h>

#include <vector>

#include "university/grados_estructura.h"

namespace {

using grados::AnimacionEstructura;

// Ticks the step timer until it stops (or `tope` ticks), counting them.
int HastaQueSePare(AnimacionEstructura& a, int tope = 2000) {
  int n = 0;
  while (a.TimerGrado() && n < tope) {
    a.TickGrado();
    ++n;
  }
  return n;
}

int TeclearTodo(AnimacionEstructura& a) {
  int n = 0;
  while (a.TimerFrase() && n < 2000) {
    a.TickFrase();
    ++n;
  }
  return n;
}

TEST(AnimacionEstructura, FirstTickTypesTheOpeningLineOverThreeHundredTicks) {
  AnimacionEstructura a;
  a.Empezar();
  EXPECT_TRUE(a.TimerGrado());
  a.TickGrado();
  EXPECT_FALSE(a.TimerGrado());
  EXPECT_EQ(a.Texto(), std::vector<int>{539});
  EXPECT_EQ(a.AnchoTexto(), 0);
  EXPECT_EQ(TeclearTodo(a), 301);
  EXPECT_EQ(a.AnchoTexto(), 602);
  // Steps 0..2 only shift the first panel by one pixel each.
  EXPECT_EQ(a.Tapas()[0].left, 13);
  EXPECT_EQ(a.Tapas()[0].width, 173);
}

// Each sliding step takes as many ticks as its panel is wide (plus the one
// that types), but step 7 moves three pixels a tick.
TEST(AnimacionEstructura, EachStepSlidesItsPanelAndTheSeventhThreeTimesAsFast) {
  AnimacionEstructura a;
  a.Empezar();
  HastaQueSePare(a);
  struct Caso {
    int paso;
    int panel;
    int ticks;
    std::vector<int> texto;
  };
  const Caso casos[] = {
      {1, 0, 1, {540}},       {2, 0, 1, {541, 542}}, {3, 0, 171 + 1, {543}}, {4, 2, 45 + 1, {544}},
      {5, 3, 181 + 1, {545}}, {6, 4, 165 + 1, {546}}, {7, 5, 115 + 1, {547}}, {8, 6, 361 + 1, {548, 549}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.paso);
    a.Avanza();
    ASSERT_EQ(a.Paso(), c.paso);
    EXPECT_EQ(HastaQueSePare(a), c.ticks);
    if (c.paso >= 3) {
      EXPECT_EQ(a.Tapas()[static_cast<std::size_t>(c.panel)].width, 0);
    }
    EXPECT_EQ(a.Texto(), c.texto);
  }
  EXPECT_EQ(a.Tapas()[1].width, 0);  // the top arrow goes with the degree box
  EXPECT_EQ(a.Tapas()[5].left, 189 + 345 + 3);  // the typing tick moves it too
  EXPECT_TRUE(a.Avanzar());
}

// Two quick clicks at step 8 stop at the last step: the timer stops there,
// the button is disabled and stays so until the animation starts again.
TEST(AnimacionEstructura, TheLastStepStopsTheTimerAndQuickClicksNeverPassIt) {
  AnimacionEstructura a;
  a.Empezar();
  for (int i = 0; i < 8; ++i) a.Avanza();
  a.TickGrado();
  EXPECT_EQ(a.Paso(), 8);
  a.Avanza();
  a.Avanza();
  EXPECT_EQ(a.Paso(), grados::kUltimoPaso);
  a.TickGrado();
  EXPECT_FALSE(a.TimerGrado());
  EXPECT_FALSE(a.Avanzar());
  EXPECT_EQ(a.Tapas()[6].width, 0);
  a.Avanza();
  EXPECT_EQ(a.Paso(), grados::kUltimoPaso);

  a.Acabar();
  EXPECT_FALSE(a.Visible());
  EXPECT_TRUE(a.Avanzar());
  EXPECT_FALSE(a.TimerGrado());
  a.Empezar();
  EXPECT_EQ(a.Paso(), 0);
  EXPECT_TRUE(a.Avanzar());
}

// A second run finds every panel gone: each step types its line at once.
TEST(AnimacionEstructura, ASecondRunOnlyTypesTheLines) {
  AnimacionEstructura a;
  a.Empezar();
  for (int i = 0; i < 9; ++i) {
    HastaQueSePare(a);
    a.Avanza();
  }
  HastaQueSePare(a);
  a.Acabar();
  a.Empezar();
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(HastaQueSePare(a), 1);
    a.Avanza();
  }
}

}  // namespace
