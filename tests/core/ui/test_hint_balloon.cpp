// The balloon hint: its outline with the tip, the room it adds for tip and
// margins, where the text goes, and the hint pause once a balloon painted.
#include <gtest/gtest.h>

#include <QWidget>

#include "core/ui/hintU.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/screenshot.h"

namespace {

using platform::Point;

TEST(Balloon, OutlineHasATipAboveARoundedBox) {
  const platform::Region globo = hintU::RegionGlobo(platform::Rect(0, 0, 200, 80));
  EXPECT_TRUE(globo.Contains(Point(23, 3)));    // the tip
  EXPECT_FALSE(globo.Contains(Point(60, 5)));   // above the box, off the tip
  EXPECT_FALSE(globo.Contains(Point(1, 21)));   // a rounded corner
  EXPECT_TRUE(globo.Contains(Point(100, 50)));  // inside the box
  EXPECT_EQ(globo.BoundingRect().Top, 0);
  EXPECT_EQ(globo.BoundingRect().Bottom, 80);
}

TEST(Balloon, RoomForTipAndMarginsAndTextPlace) {
  EXPECT_EQ(hintU::AmpliarRect(platform::Rect(0, 0, 100, 16)), platform::Rect(0, 0, 110, 46));
  EXPECT_EQ(hintU::RectTexto(platform::Rect(0, 0, 110, 46)), platform::Rect(5, 27, 105, 41));
}

TEST(Balloon, LongHintsWrapWithinThreeHundredPixels) {
  TMonHint hint;
  const platform::TRect corto = hint.CalcHintRect(1000, "Grados");
  const platform::TRect largo = hint.CalcHintRect(
      1000, "Pulsa aqu\xED para ver las universidades que imparten el grado, con sus notas de corte por comunidad");
  EXPECT_LE(largo.Width(), 300 + 6 + 10);
  EXPECT_GT(largo.Height(), corto.Height());
  EXPECT_GE(corto.Height(), 30);  // a one-word hint still gets its tip
}

TEST(Balloon, PaintingSetsTheOutlineOnceAndTheHintPause) {
  platform::ScopedScriptedDialogs dialogs;  // a paint that raised says so here, never in a real dialog
  platform::Application::HintPause = 500;
  TMonHint hint;
  const std::string texto = "Las universidades que imparten el grado, con sus notas de corte";
  const platform::TRect r = hint.CalcHintRect(300, texto);
  hint.ActivateHint(platform::Bounds(100, 100, r.Width(), r.Height()), texto);
  EXPECT_TRUE(hint.FCreerRegion);
  testsupport::SaveScreenshot(hint.Handle(), "hint_globo");
  EXPECT_FALSE(hint.FCreerRegion);
  EXPECT_FALSE(hint.WindowRegion().Empty());
  EXPECT_EQ(platform::Application::HintPause, 400);
  // Drawn again with its outline in place, to look at.
  testsupport::SaveScreenshot(hint.Handle(), "hint_globo");
  EXPECT_TRUE(dialogs->Messages.empty());
  platform::Application::ResetForTests();
}

}  // namespace
