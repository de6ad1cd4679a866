#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include "support/screenshot.h"

// The screenshot helper itself: a rendered control lands as a PNG of its size.
TEST(Screenshot, RendersAWidgetToPng) {
  QLabel label("Rumbora");
  label.resize(120, 40);
  const std::string path = testsupport::SaveScreenshot(&label, "harness_label");
  ASSERT_FALSE(path.empty());
  const QImage image(QString::fromStdString(path));
  EXPECT_EQ(image.size(), QSize(120, 40));
}
