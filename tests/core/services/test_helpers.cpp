// The shared helpers: gradient rows, tiling, the clock measurement, the motor
// sound, the release at the end of the run and the roll-down of panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/dibujo.h"
#include "core/services/hardcopy.h"
#include "core/services/liberar.h"
#include "core/services/reloj.h"
#include "core/services/rollo.h"
#include "core/services/sonido.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/reset.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/timer.h"

namespace {

using platform::TColor;

// Tests that touch the shared state start and end with it as the start-up
// finds it.
class CpuMHz : public testsupport::CleanStateTest {};
class PlayMotorSound : public testsupport::CleanStateTest {};
class FreeAllData : public testsupport::CleanStateTest {};
class RollDown : public testsupport::CleanStateTest {};

TEST(PaintGradient, RowsFromWhiteToTheGradientColour) {
  // Row 0 is the start colour; the end colour would be row H, one past the last.
  EXPECT_EQ(enlace::ColorGradiente(0, 100, 0xFFFFFF, 0x99F9D8), 0xFFFFFF);
  EXPECT_EQ(enlace::ColorGradiente(50, 100, 0xFFFFFF, 0x99F9D8), 0xCCFCEC);
  EXPECT_EQ(enlace::ColorGradiente(99, 100, 0xFFFFFF, 0x99F9D8), 0x9BFAD9);
  // Rising bytes round up too: 0 to 255 over 3 rows gives 0, 85, 170.
  EXPECT_EQ(enlace::ColorGradiente(1, 3, 0x000000, 0x0000FF), 0x000055);
  EXPECT_EQ(enlace::ColorGradiente(2, 3, 0x000000, 0x0000FF), 0x0000AA);

  platform::Bitmap bmp;
  bmp.SetSize(3, 100);
  enlace::PaintGradient(bmp.Canvas(), platform::Rect(0, 0, 3, 100), 0xFFFFFF, 0x99F9D8);
  EXPECT_EQ(bmp.Canvas().Pixel(0, 0), 0xFFFFFF);
  EXPECT_EQ(bmp.Canvas().Pixel(2, 50), 0xCCFCEC);
  EXPECT_EQ(bmp.Canvas().Pixel(1, 99), 0x9BFAD9);
}

TEST(TileGraphic, RepeatsAndClipsAtTheEdges) {
  platform::Bitmap teja;
  teja.SetSize(4, 3);
  teja.Canvas().Brush.Color = 0x0000FF;
  teja.Canvas().FillRect(platform::Rect(0, 0, 4, 3));
  teja.Canvas().SetPixel(0, 0, 0x00FF00);
  platform::Bitmap fondo;
  fondo.SetSize(10, 7);
  enlace::TileGraphic(fondo.Canvas(), fondo.Width(), fondo.Height(), teja);
  // The marked corner lands at every multiple of the tile's size.
  for (int y : {0, 3, 6})
    for (int x : {0, 4, 8}) EXPECT_EQ(fondo.Canvas().Pixel(x, y), 0x00FF00) << x << "," << y;
  EXPECT_EQ(fondo.Canvas().Pixel(9, 6), 0x0000FF);

  platform::Bitmap vacio;
  platform::Bitmap limpio;
  limpio.SetSize(5, 5);
  enlace::TileGraphic(limpio.Canvas(), 5, 5, vacio);
  EXPECT_EQ(limpio.Canvas().Pixel(2, 2), 0xFFFFFF);
}

TEST_F(CpuMHz, CountsCyclesFromTheFirstTickToOneSecond) {
  auto reloj = std::make_unique<platform::FakeClock>();
  platform::FakeClock* r = reloj.get();
  reloj->Now = 5000;
  reloj->Step = 1;
  auto anterior = platform::SetClockService(std::move(reloj));
  // A 2.4 GHz processor: 2,400,000 cycles per millisecond of the clock.
  enlace::SetContadorCiclos([r] { return std::uint64_t(r->Now) * 2'400'000; });
  const int mhz = enlace::CpuMHz();
  platform::SetClockService(std::move(anterior));
  // The interval runs from the tick after t0 to t0 + 1000: 999 ms here.
  EXPECT_EQ(mhz, 2398);
  EXPECT_EQ(enlace::MHzDeCiclos(2'999'499'999), 2999);
  EXPECT_EQ(enlace::MHzDeCiclos(2'999'500'000), 3000);

  enlace::SetCpuMHzFijo(1800);
  EXPECT_EQ(enlace::CpuMHz(), 1800);
}

TEST_F(CpuMHz, RealMeasurementIsPlausible) {
  const int mhz = enlace::CpuMHz();
  EXPECT_GT(mhz, 100);
  EXPECT_LT(mhz, 20000);
}

TEST_F(PlayMotorSound, PlaysTheDataFoldersFileWhateverTheCurrentFolder) {
  testsupport::FixtureFolder carpeta;
  carpeta.WriteBytes("rumbora22_23/motor.wav", "RIFF");
  enlace::DataDir = carpeta.path() + "rumbora22_23/";
  auto shell = std::make_unique<platform::RecordingShell>();
  platform::RecordingShell* grabadora = shell.get();
  auto anterior = platform::SetShellService(std::move(shell));
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path("/");

  enlace::PlayMotorSound(false);
  EXPECT_TRUE(grabadora->Sounds.empty());
  enlace::PlayMotorSound(true);
  ASSERT_EQ(grabadora->Sounds.size(), 1u);
  EXPECT_EQ(grabadora->Sounds[0], enlace::DataDir + "motor.wav");

  // A missing file plays nothing and says nothing.
  enlace::DataDir = carpeta.path() + "otra/";
  enlace::PlayMotorSound(true);
  EXPECT_EQ(grabadora->Sounds.size(), 1u);

  std::filesystem::current_path(cwd);
  platform::SetShellService(std::move(anterior));
}

TEST_F(FreeAllData, ReleasesOnlyWhenNothingCanReadAnyMore) {
  enlace::CreateSharedBitmaps();
  enlace::Textos[5] = "texto";
  enlace::FreeAllData();
  // A paint or timer handler that still runs finds the data in place.
  EXPECT_TRUE(enlace::LiberacionPedida());
  ASSERT_NE(enlace::BmpSuelo, nullptr);
  EXPECT_EQ(enlace::Textos[5].str(), "texto");

  EXPECT_TRUE(enlace::LiberarDatosPendientes());
  EXPECT_EQ(enlace::BmpSuelo, nullptr);
  EXPECT_EQ(enlace::BmpPortada, nullptr);
  EXPECT_TRUE(enlace::Textos[5].empty());
  EXPECT_FALSE(enlace::LiberarDatosPendientes());
}

// A window with one roll-down panel and its timer.
struct VentanaRollo {
  platform::ScopedScriptedDialogs dialogs;  // a tick that raised is recorded, never a real dialog
  platform::Form form;
  platform::Panel* panel;
  platform::Timer* timer;
  enlace::RolloVentana rollo;
  explicit VentanaRollo(int alto) {
    panel = new platform::Panel(&form);
    panel->SetBounds(10, 10, 200, alto);
    panel->Hide();
    timer = new platform::Timer(&form);
    rollo.Preparar(panel, timer);
  }
  // Ticks until the roll stops; the heights the panel had.
  std::vector<int> Rodar() {
    std::vector<int> alturas;
    for (int i = 0; i < 100 && timer->Enabled(); ++i) {
      timer->Tick();
      alturas.push_back(panel->Height());
    }
    return alturas;
  }
};

TEST_F(RollDown, GrowsByTenUpToTheFirstMultipleOfTenAtOrAboveTheDesignHeight) {
  VentanaRollo v(95);
  EXPECT_FALSE(v.timer->Enabled());
  EXPECT_EQ(v.timer->Interval(), 30);
  v.rollo.panelRollo(v.panel, 1);
  EXPECT_EQ(enlace::SlideStep, 10);
  EXPECT_EQ(v.Rodar(), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_TRUE(v.panel->Visible());
  EXPECT_EQ(enlace::SlideHeight, 0);
  // Rolled again, it ends at the same height.
  v.rollo.panelRollo(v.panel, 0);
  EXPECT_FALSE(v.panel->Visible());
  v.rollo.panelRollo(v.panel, 1);
  EXPECT_EQ(v.Rodar().back(), 100);
  EXPECT_TRUE(v.dialogs->Messages.empty());

  VentanaRollo cero(0);
  cero.rollo.panelRollo(cero.panel, 1);
  EXPECT_EQ(cero.Rodar(), (std::vector<int>{0}));
  EXPECT_TRUE(cero.panel->Visible());
}

TEST_F(RollDown, HidingStopsTheRollAndARestartAimsAtTheDesignHeight) {
  VentanaRollo v(95);
  v.rollo.panelRollo(v.panel, 1);
  for (int i = 0; i < 5; ++i) v.timer->Tick();
  EXPECT_EQ(v.panel->Height(), 40);
  v.rollo.panelRollo(v.panel, 0);
  EXPECT_FALSE(v.timer->Enabled());
  EXPECT_FALSE(v.panel->Visible());
  v.rollo.panelRollo(v.panel, 1);
  EXPECT_EQ(v.Rodar().back(), 100);
}

TEST_F(RollDown, AnotherWindowsRollTakesTheCountersOver) {
  VentanaRollo a(95);
  VentanaRollo b(50);
  a.rollo.panelRollo(a.panel, 1);
  a.timer->Tick();
  b.rollo.panelRollo(b.panel, 1);
  EXPECT_FALSE(a.timer->Enabled());
  EXPECT_EQ(b.Rodar().back(), 50);
}

}  // namespace

namespace {

// The one reset every test base calls reaches each service's shared state.
TEST(SharedReset, PutsEveryServiceBackToItsStart) {
  enlace::IniciarRollo(95);
  enlace::TickRollo();
  enlace::FreeAllData();
  enlace::SetCpuMHzFijo(1800);
  hardcopy::HcPage.gridColumns = 130;
  platform::ResetRegisteredState();
  EXPECT_EQ(enlace::SlideTarget, 0);
  EXPECT_EQ(enlace::SlideHeight, 0);
  EXPECT_EQ(enlace::SlideStep, 0);
  EXPECT_FALSE(enlace::LiberacionPedida());
  EXPECT_EQ(hardcopy::HcPage.gridColumns, 1);
  // Measured again, not the fixed answer: no cycles pass on a frozen counter.
  auto reloj = std::make_unique<platform::FakeClock>();
  reloj->Step = 1;
  auto anterior = platform::SetClockService(std::move(reloj));
  enlace::SetContadorCiclos([] { return std::uint64_t{7}; });
  EXPECT_EQ(enlace::CpuMHz(), 0);
  platform::ResetRegisteredState();
  EXPECT_FALSE(enlace::SetContadorCiclos({}));  // the processor's own counter again
  platform::SetClockService(std::move(anterior));
}

}  // namespace
