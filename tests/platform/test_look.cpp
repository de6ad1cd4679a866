#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/look.h"
#include "platform/qt_bridge.h"

using namespace platform;

// The look decides what the system colours stand for, on the canvas and in
// Qt's own drawing of standard controls alike.
TEST(Look, ProgramLookRecolorsSystemColours) {
  ASSERT_TRUE(SelectStyle("Standard"));
  const TColor plainFace = ColorToRGB(clBtnFace);
  EXPECT_EQ(plainFace, RGB(0xF0, 0xF0, 0xF0));

  ASSERT_TRUE(SelectStyle(kEstiloPrograma));
  EXPECT_EQ(CurrentStyle(), kEstiloPrograma);
  const TColor face = ColorToRGB(clBtnFace);
  EXPECT_NE(face, plainFace);
  EXPECT_GT(GetBValue(face), GetGValue(face));  // a lavender face
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), ToQColor(clBtnFace));
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), ToQColor(clHighlight));
  // Plain colours are never touched by a look.
  EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), RGB(1, 2, 3));

  EXPECT_FALSE(SelectStyle("Carbon"));
  EXPECT_EQ(CurrentStyle(), kEstiloPrograma);  // an unknown look changes nothing
  ASSERT_TRUE(SelectStyle("Standard"));
  EXPECT_EQ(ColorToRGB(clBtnFace), plainFace);
}
