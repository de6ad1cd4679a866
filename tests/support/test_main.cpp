// Runs the tests of one area with a Qt application alive, so widget tests can
// create windows (on the offscreen platform when CTest runs them).
#include <QApplication>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace {

// A home and user folders of the run's own, named before Qt reads them (its
// settings keep the first configuration folder they see for the whole
// process): the file dialog's recent folders, the caches, the program's
// settings and its single-copy lock never reach the user's. Removed when the
// run ends; a test that wants another home still sets one. A test program
// that a test starts keeps the folders it is given: the test may kill it.
class OwnHome {
 public:
  OwnHome() {
    if (std::getenv("RUMBORA_TEST_HOME") != nullptr) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string root = std::string(tmp && *tmp ? tmp : "/tmp") + "/rumbora-test-home.XXXXXX";
    if (::mkdtemp(root.data()) == nullptr) {
      std::perror("rumbora-test-home");
      std::exit(1);
    }
    root_ = root;
    ::setenv("RUMBORA_TEST_HOME", root_.c_str(), 1);
    Make("HOME", "/home");
    Make("XDG_CONFIG_HOME", "/config");
    Make("XDG_CACHE_HOME", "/cache");
    Make("XDG_DATA_HOME", "/data");
    Make("XDG_STATE_HOME", "/state");
    Make("XDG_RUNTIME_DIR", "/run");  // private, as Qt asks
  }
  ~OwnHome() {
    if (root_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  OwnHome(const OwnHome&) = delete;
  OwnHome& operator=(const OwnHome&) = delete;

 private:
  void Make(const char* variable, const char* folder) const {
    const std::string path = root_ + folder;
    ::mkdir(path.c_str(), 0700);
    ::setenv(variable, path.c_str(), 1);
  }
  std::string root_;
};

}  // namespace

int main(int argc, char** argv) {
  // Test discovery only lists names: it needs no display.
  bool listing = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  }
  testing::InitGoogleTest(&argc, argv);
  const OwnHome home;
  std::unique_ptr<QApplication> app;
  if (!listing) app = std::make_unique<QApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
