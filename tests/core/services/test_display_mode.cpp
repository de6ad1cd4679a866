// The display-mode offer of the entry screens: when it is asked, what Yes
// switches to, and that nothing changes without a 1024 x 720 16-bit mode.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/pantalla.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "support/clean_state.h"

namespace {

using platform::DisplayMode;

// World mode asks unless the screen is 1024 x 720 at 16 or 32 bits. Menu mode asks at 800 x 600 x
// 8 but not at 1024 x 720 x 8 or 1280 x 600 x 32. Mode 2 is never asked.
TEST(PreguntarCambioModo, AsksOnlyOnTheScreensItsModeCannotUse) {
  struct Caso {
    int modo, ancho, alto, bits;
    bool pregunta;
  };
  const Caso casos[] = {
      {enlace::kModoMenu, 1280, 600, 32, false},  // only one condition holds
      {enlace::kModoMenu, 800, 600, 8, true},
      {enlace::kModoMenu, 1024, 720, 8, false},
      {enlace::kModoMundo, 1024, 768, 32, true},
      {enlace::kModoMundo, 1024, 720, 8, true},
      {enlace::kModoMundo, 1024, 720, 16, false},
      {enlace::kModoMundo, 1024, 720, 32, false},
      {2, 640, 480, 4, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(enlace::PreguntarCambioModo(c.modo, c.ancho, c.alto, c.bits), c.pregunta)
        << c.modo << " " << c.ancho << "x" << c.alto << "x" << c.bits;
  }
}

// Each test gets a FakeScreen installed as the screen service, with texts 253 and 254 joined by a
// blank as the question, and scripted dialog answers.
class CheckDisplayModeTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    enlace::UI[253] = "Cambiar";
    enlace::UI[254] = "la pantalla?";
    auto s = std::make_unique<platform::FakeScreen>();
    // The raw pointer is taken before the move; the service owns the FakeScreen from then until
    // TearDown replaces it.
    screen = s.get();
    previous = platform::SetScreenService(std::move(s));
  }
  void TearDown() override {
    // The original service is restored before the base TearDown, so no later test sees this
    // fixture's FakeScreen.
    platform::SetScreenService(std::move(previous));
    CleanStateTest::TearDown();
  }
  platform::FakeScreen* screen = nullptr;
  std::unique_ptr<platform::ScreenService> previous;
  platform::ScopedScriptedDialogs dialogs;
};

TEST_F(CheckDisplayModeTest, WorldOnA1024x768ScreenKeepsItsDeeperColour) {
  screen->ScreenWidth = 1024;
  screen->ScreenHeight = 768;
  screen->Bits = 32;
  // The offer keeps the screen's 32 bits when a 1024 x 720 x 32 mode exists, even though 1024 x
  // 720 x 16 is listed first.
  screen->Modes = {{800, 600, 16}, {1024, 720, 16}, {1024, 720, 32}};
  dialogs->Answers = {platform::mrYes};
  enlace::CheckDisplayMode(enlace::kModoMundo);
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text, "Cambiar la pantalla?");
  EXPECT_EQ(dialogs->Messages[0].Caption, "");
  EXPECT_EQ(dialogs->Messages[0].Buttons, platform::TMsgButtons::mbYesNo);
  EXPECT_EQ(dialogs->Messages[0].Icon, platform::TMsgIcon::Question);
  EXPECT_TRUE(enlace::DisplayModeChanged);
  // A Yes sets DisplayModeChanged and causes exactly one mode change.
  EXPECT_EQ(screen->Changes, (std::vector<DisplayMode>{{1024, 720, 32}}));
}

TEST_F(CheckDisplayModeTest, WorldOnAn8BitScreenGoesTo16Bits) {
  screen->ScreenWidth = 1024;
  screen->ScreenHeight = 720;
  screen->Bits = 8;
  screen->Modes = {{1024, 720, 16}};
  // From 8 bits, the only mode listed at 1024 x 720 x 16 is the one switched to.
  enlace::CheckDisplayMode(enlace::kModoMundo);
  EXPECT_EQ(screen->Changes, (std::vector<DisplayMode>{{1024, 720, 16}}));
}

TEST_F(CheckDisplayModeTest, NoOrNoSuchModeChangesNothing) {
  screen->ScreenWidth = 800;
  screen->ScreenHeight = 600;
  screen->Bits = 8;
  screen->Modes = {{1024, 720, 16}};
  dialogs->Answers = {platform::mrNo};
  // The flag starts true so that the No answer is seen to clear it.
  enlace::DisplayModeChanged = true;  // the answer decides again
  enlace::CheckDisplayMode(enlace::kModoMenu);
  EXPECT_FALSE(enlace::DisplayModeChanged);
  EXPECT_TRUE(screen->Changes.empty());

  // With Yes but no 1024 x 720 x 16 mode, neither the 32-bit mode of that size nor a 16-bit mode
  // of another size is taken. The question is still asked, giving the second message, yet the flag
  // stays false and nothing changes.
  screen->Modes = {{1024, 720, 32}, {1024, 768, 16}};
  dialogs->Answers = {platform::mrYes};
  enlace::CheckDisplayMode(enlace::kModoMenu);
  EXPECT_EQ(dialogs->Messages.size(), 2u);
  EXPECT_FALSE(enlace::DisplayModeChanged);
  EXPECT_TRUE(screen->Changes.empty());
}

// Where no question is asked, no dialog appears and the flag keeps the false value it starts with.
TEST_F(CheckDisplayModeTest, NoQuestionLeavesTheFlagAlone) {
  screen->ScreenWidth = 1280;
  screen->ScreenHeight = 600;
  screen->Bits = 32;
  enlace::CheckDisplayMode(enlace::kModoMenu);
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_FALSE(enlace::DisplayModeChanged);
}

TEST_F(CheckDisplayModeTest, FindDisplayModeNeedsTheExactDepth) {
  screen->Modes = {{1024, 720, 32}, {1024, 720, 16}};
  DisplayMode m;
  // Only an exact width, height and depth match is returned: 24 bits matches neither 16 nor 32.
  ASSERT_TRUE(enlace::FindDisplayMode(1024, 720, 16, m));
  EXPECT_EQ(m, (DisplayMode{1024, 720, 16}));
  EXPECT_FALSE(enlace::FindDisplayMode(1024, 720, 24, m));
}

}  // namespace
