// The pupil's walk as plain runs of the move hook: the speed bands, the walls
// and arrivals of a walk, and the way into a chosen lower door.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/animacion_escena.h"
#include "core/ui/animacion_paseo.h"

using namespace paseo;

namespace {

// Each case's clock is rounded before its band is chosen, so 399.4 (399) stays with 233 in the
// slowest band while 399.6 (400) moves up, and 599.5 (600) gets the band of 600. The cases place
// the later bounds at 1000 and 3000 MHz.
TEST(BandaVelocidad, TheMeasuredClockIsRoundedFirst) {
  struct Caso {
    double mhz;
    double factor;
    int pasos;
  };
  const Caso casos[] = {
      {233, 0.25, 66},   {399.4, 0.25, 66}, {399.6, 0.23, 45}, {599.5, 0.21, 33},  // 599.5 goes to 600
      {999.5, 0.18, 28}, {1000, 0.18, 28},  {2999, 0.18, 28},  {3000, 0.17, 22},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.mhz);
    const Banda b = BandaVelocidad(k.mhz);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so a factor held as a literal such as
    // 0.23 compares equal to the same literal in the table.
    EXPECT_DOUBLE_EQ(b.FactorVelocidad, k.factor);
    EXPECT_EQ(b.PasosPorFrame, k.pasos);
  }
}

// The doors as the scene places them, closed.
Puertas PuertasEscena() {
  Puertas p;
  for (int i = 0; i < 6; ++i) {
    // Sprite numbers count from 1, hence the -1. The taller-board scene is used, but the other
    // test shows the doors sit at the same place either way.
    const escena::SpriteEstatico& s = escena::Estaticos(true)[std::size_t(escena::kPuertaSup1 - 1 + i)];
    p.sup[std::size_t(i)] = {escena::AMundo(s.x), escena::AMundo(s.y), 120, 123};
  }
  for (int i = 0; i < 3; ++i) {
    const escena::SpriteEstatico& s = escena::Estaticos(true)[std::size_t(escena::kPuertaInf1 - 1 + i)];
    p.inf[std::size_t(i)] = {escena::AMundo(s.x), escena::AMundo(s.y), 120, 123};
  }
  return p;
}

// Bundles what a walk needs: the state, the figure and the scene's closed doors. runs counts calls
// to Paso, so HastaParar can give up on a walk that never ends and let the test fail instead of
// hanging.
struct Andando {
  Estado e;
  Figura f;
  Puertas puertas = PuertasEscena();
  int runs = 0;

  Andando(double mhz, double x, double y) {
    // The opening walk is on by default, as the opening-walk test shows, and is turned off so each
    // case moves only by the flags it sets.
    e.IntroActiva = false;
    e.banda = BandaVelocidad(mhz);
    f.X = x;
    f.Y = y;
  }
  bool Anda() const { return e.AndaUp || e.AndaDown || e.AndaDer || e.AndaIzq; }
  // Frames until the pupil stands (or a limit).
  void HastaParar(int limite = 400) {
    while (Anda() && runs < limite) {
      Paso(e, f, puertas, e.banda.PasosPorFrame);
      ++runs;
    }
  }
};

TEST(Paseo, WalksStopAtWallsAndTargets) {
  struct Caso {
    const char* what;
    double mhz;
    double x, y;
    bool up, down, der, izq;
    int destinoX, destinoY;
    double minX, maxX, minY, maxY;  // where the pupil ends up
    Pose pose;
    int regla = -1;  // the bubble's rule at the end, when it matters
  };
  // The X and Y bounds leave room for the last step past a target. At 1000 MHz a run moves 28 ×
  // 0.18 = 5.04, and at 300 MHz it moves 66 × 0.25 = 16.5, which is larger than the 14-pixel wall
  // that this band steps over.
  const Caso casos[] = {
      {"up from the start area beside the opening: the wall in front stops it", 1000, 150, 0, true, false, false,
       false, 150, -700, 150, 150, -124 - 5.04, -124, {Direccion::Up, 1}},
      {"up through the opening at X -2..59, on to the lower doors' wall", 1000, 20, 0, true, false, false, false, 20,
       -700, 20, 20, -473 - 5.04, -473, {Direccion::Up, 1}},
      {"a diagonal goes on past the nearer coordinate until the farther is reached", 1000, 0, 40, true, false, true,
       false, 120, 0, 110, 110 + 5.04, -71, -70, {Direccion::UpDer, 1}},
      {"standing at Y 53 or below, a walk down ends at once, the picture kept", 1000, 0, 53, false, true, false,
       false, 0, 400, 0, 0, 53, 53, {Direccion::Izq, 1}},
      {"the widest band steps over the 14-pixel wall of the upper corridor", 300, -456, -850, false, false, true,
       false, -300, -850, -310, -310 + 16.5, -850, -850, {Direccion::Der, 1}},
      {"a narrower band is stopped by that wall", 1000, -456, -850, false, false, true, false, -300, -850, -451,
       -450, -850, -850, {Direccion::Der, 1}},
      {"right along the upper corridor past 1200: no wall, and the bubble says so", 1000, 1150, -850, false, false,
       true, false, 1400, -850, 1390, 1390 + 5.04, -850, -850, {Direccion::Der, 1}, 4},
      {"left out of the start area: its side wall stops it", 1000, 0, 0, false, false, false, true, -400, 0,
       -153 - 5.04, -153, 0, 0, {Direccion::Izq, 1}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.what);
    Andando a(k.mhz, k.x, k.y);
    // Every case starts facing left on picture 1, so the walk down from Y 53, which must keep its
    // picture, ends on Izq 1.
    a.f.pose = {Direccion::Izq, 1};
    a.e.AndaUp = k.up;
    a.e.AndaDown = k.down;
    a.e.AndaDer = k.der;
    a.e.AndaIzq = k.izq;
    a.e.DestinoX = k.destinoX;
    a.e.DestinoY = k.destinoY;
    a.HastaParar();
    EXPECT_FALSE(a.Anda()) << "still walking after " << a.runs << " runs";
    EXPECT_GE(a.f.X, k.minX);
    EXPECT_LE(a.f.X, k.maxX);
    EXPECT_GE(a.f.Y, k.minY);
    EXPECT_LE(a.f.Y, k.maxY);
    EXPECT_EQ(NombrePose(a.f.pose), NombrePose(k.pose));
    if (k.regla >= 0) {
      EXPECT_EQ(a.e.ReglaBocadillo, k.regla);
    }
  }
}

// Paso is given one step per run here. The number changes every third run and goes through ten
// numbers, so 30 runs make a full cycle and run 31 is back on 1. The number is taken mod 10, so 10
// shows as 0.
TEST(Paseo, WalkingPosesCycleEveryThirtyRuns) {
  Andando a(1000, 0, 0);
  a.e.AndaDer = true;
  a.e.DestinoX = 100000;
  std::string poses;
  for (int run = 0; run < 31; ++run) {
    Paso(a.e, a.f, a.puertas, 1);
    poses += char('0' + a.f.pose.numero % 10);
  }
  EXPECT_EQ(poses, "1112223334445556667778889990001");
  EXPECT_EQ(NombrePose(a.f.pose), "mander01");
}

TEST(Paseo, TheOpeningWalkRisesFromTheStartAndEndsAboveMinus167) {
  Estado e;
  e.banda = BandaVelocidad(1000);
  // Estado starts with the opening walk on. The pupil starts at Y 10, so reaching -168 after 89
  // runs is a rise of 178, or 2 pixels a run on average.
  Figura f{20, 10, {}};
  const Puertas p = PuertasEscena();
  int runs = 0;
  while (e.IntroActiva && runs < 200) {
    // The engine's move and the frame's extra step: two runs a frame.
    const Efectos ef = Paso(e, f, p, e.banda.PasosPorFrame);
    EXPECT_FALSE(ef.esquina);
    ++runs;
  }
  EXPECT_EQ(runs, 89) << "the 45th frame's first run ends it";
  EXPECT_DOUBLE_EQ(f.Y, -168);
  EXPECT_DOUBLE_EQ(f.X, 20);
  EXPECT_EQ(NombrePose(f.pose), "manup01");

  // With no click the next run ends the upward walk the frame asked for.
  e.AndaUp = true;
  Paso(e, f, p, e.banda.PasosPorFrame);
  EXPECT_FALSE(e.AndaUp);
  EXPECT_DOUBLE_EQ(f.Y, -168);
}

// A pupil heading for the chosen second lower door passes under the first
// one with the mouse beside it: only the chosen door takes it in.
TEST(Paseo, OnlyTheChosenLowerDoorTakesThePupilIn) {
  Andando a(1000, 0, 0);
  a.e.HaciaPuertaInf = true;
  // Only the second lower door is chosen. The pupil is first set 20 pixels right of the first door
  // with the mouse at the same X, so its place and the mouse alone would point at that door.
  a.e.PuertaInfElegida = {false, true, false};
  a.e.JugadorY = -430;
  const Puerta& primera = a.puertas.inf[0];
  const Puerta& segunda = a.puertas.inf[1];

  a.f = {primera.X + 20, -430, {}};
  a.e.RatonMundoX = int(primera.X + 20);
  a.e.AndaDer = true;
  a.e.DestinoX = int(segunda.X + 40);
  a.e.DestinoY = -600;
  // 28 is the steps a run of the 1000 MHz band takes.
  Efectos ef = Paso(a.e, a.f, a.puertas, 28);
  EXPECT_FALSE(a.e.AndaUp) << "the first door does not take it in";
  EXPECT_EQ(ef.abrirInf, (std::array<bool, 3>{false, true, false})) << "the chosen door shows open as it heads there";

  a.f = {segunda.X + 20, -430, {}};
  a.e.RatonMundoX = int(segunda.X + 20);
  int runs = 0;
  // runs++ caps the loop at 100 calls, so a door that never opens ends in the ASSERT below instead
  // of a hang.
  while (!a.e.AbrirPuerta && runs++ < 100) {
    ef = Paso(a.e, a.f, a.puertas, 28);
    EXPECT_TRUE(ef.abrirInf[1]);
    EXPECT_FALSE(ef.abrirInf[0]);
  }
  ASSERT_TRUE(a.e.AbrirPuerta);
  EXPECT_FALSE(a.e.HaciaPuertaInf);
  EXPECT_LT(a.f.Y, segunda.Y - 150 + 1);
  EXPECT_DOUBLE_EQ(a.f.X, segunda.X + 20) << "straight up into the door";
}

}  // namespace
