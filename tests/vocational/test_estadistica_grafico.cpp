// The geometry of the FP statistics charts: bars, value boxes, the rows shown
// around the selected item, the wheel and the growth of the selected bar.
#include <gtest/gtest.h>

#include <vector>

#include "vocational/estadistica_grafico.h"

using namespace estadistica;

namespace {

TEST(GraficoEstadistica, BarLengths) {
  struct Caso {
    const char* nombre;
    bool familias;
    int dato;
    int longitud;
  };
  const std::vector<Caso> casos = {
      {"title taught nowhere: a 2-pixel bar after the gap", false, 0, 12},
      {"title in 11 centres", false, 11, 15},  // 51 / 3.4 = 15
      {"title in 30 centres", false, 30, 21},  // 70 / 3.4 = 20.6
      {"family 12.75 %", true, 128, 139},
      {"family 0 %", true, 0, 11},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(LongitudBarra(c.familias, c.dato), c.longitud);
  }
}

TEST(GraficoEstadistica, RowGeometry) {
  // Family 12.75 % on row 1 of the family chart: bar from 360 to 489.
  const GeometriaFila f = Geometria(true, 1, kAnchoEtiquetaFamilias, LongitudBarra(true, 128));
  EXPECT_EQ(f.y, 30);
  EXPECT_EQ(f.bottom, 50);
  EXPECT_EQ(f.barra, (platform::TRect{360, 30, 489, 50}));
  EXPECT_EQ(f.conectorDesde, (platform::TPoint{489, 40}));
  EXPECT_EQ(f.conectorHasta, (platform::TPoint{504, 40}));
  EXPECT_EQ(f.caja, (platform::TRect{504, 30, 554, 50}));
  EXPECT_EQ(f.valor, (platform::TPoint{507, 32}));

  // A title taught nowhere on row 15 of the title chart.
  const GeometriaFila t = Geometria(false, 15, kAnchoEtiquetaTitulos, LongitudBarra(false, 0));
  EXPECT_EQ(t.barra, (platform::TRect{460, 450, 462, 470}));
  EXPECT_EQ(t.caja, (platform::TRect{477, 450, 527, 470}));
  EXPECT_EQ(t.valor, (platform::TPoint{483, 452}));
}

TEST(GraficoEstadistica, RowsShownAroundTheSelectedItem) {
  struct Caso {
    const char* nombre;
    int count;
    int seleccion;
    int primera;  // the first row shown; the selection stands on row seleccion - primera + 1
  };
  const std::vector<Caso> casos = {
      {"title 5 of 180: rows 1..15", 180, 5, 1},
      {"title 9 of 180: still from row 1", 180, 9, 1},
      {"title 100 of 180: rows 92..106, on row 9", 180, 100, 92},
      {"last title of 180: rows 166..180", 180, 180, 166},
      {"family 26: rows 12..26, on row 15", 26, 26, 12},
      {"family 1: on row 1", 26, 1, 1},
      {"no selection: from the top", 180, 0, 1},
      {"list of 10: the range starts at 1", 10, 10, 1},
      {"empty list", 0, 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(PrimeraFila(c.seleccion, MaximoScroll(c.count)), c.primera);
  }
  EXPECT_EQ(MaximoScroll(180), 166);
  EXPECT_EQ(MaximoScroll(26), 12);
  EXPECT_EQ(MaximoScroll(15), 1);
  EXPECT_EQ(MaximoScroll(3), 1);
}

TEST(GraficoEstadistica, WheelMovesOneRowPerWholeNotch) {
  struct Caso {
    const char* nombre;
    int primera;
    int delta;
    int despues;
  };
  const std::vector<Caso> casos = {
      {"one notch up", 10, 120, 9},
      {"at the top it stays", 1, 120, 1},
      {"one notch down", 10, -120, 11},
      {"at the bottom it stays", 12, -120, 12},
      {"less than a notch scrolls nothing", 10, 119, 10},
      {"two notches", 10, 240, 8},
      {"a fine wheel's partial notch", 10, -200, 11},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(FilaTrasRueda(c.primera, c.delta, 12), c.despues);
  }
}

// The bar ends of a whole growth, step by step.
std::vector<int> Crece(int x0, int xEnd) {
  std::vector<int> xs;
  int avance = 0;
  for (int i = 0; i < 100; ++i) {
    const PasoAnimacion p = Anima(x0, xEnd, avance);
    avance = p.avance;
    xs.push_back(p.x - x0);
    if (p.fin) break;
  }
  return xs;
}

TEST(GraficoEstadistica, SelectedBarOvershootsThenStandsAtItsLength) {
  // 200 pixels: 20 a step up to 220, then 200 and the end.
  EXPECT_EQ(Crece(360, 560), (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 200}));
  // A 2-pixel bar grows at least 3 pixels a step.
  EXPECT_EQ(Crece(460, 462), (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 2}));
}

TEST(GraficoEstadistica, ValueTexts) {
  EXPECT_EQ(TextoValor(false, 0, "", false), "----");
  EXPECT_EQ(TextoValor(false, 0, "", true), "0");  // the growing bar of a title taught nowhere
  EXPECT_EQ(TextoValor(false, 17, "", false), "17");
  EXPECT_EQ(TextoValor(true, 128, "12.75", false), "12.75%");
  EXPECT_EQ(TextoValor(true, 0, "12,75", true), "12,75%");
}

}  // namespace
