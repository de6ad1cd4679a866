// Runs the tests of one area with a Qt application alive, so widget tests can
// create windows (on the offscreen platform when CTest runs them).
#include <QApplication>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Test discovery only lists names: it needs no display.
  bool listing = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  }
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> app;
  if (!listing) app = std::make_unique<QApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
