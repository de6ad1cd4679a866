// Window code builds on the layer's own types: its public headers include no
// Qt header and name no Qt type, but for the handle to a control's widget
// that the layer and the tests that drive windows use. The headers ending in
// "_qt.h" and qt_bridge.h are the layer's inside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

TEST(PublicHeaders, NameNoQtType) {
  const std::set<std::string> handles = {"QWidget", "QObject"};
  const std::regex qtName(R"(\bQ[A-Z][A-Za-z]+\b)");
  int headers = 0;
  for (const auto& e : fs::directory_iterator(fs::path(RUMBORA_SOURCE_DIR) / "platform")) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() != ".h" || name == "qt_bridge.h" || name.ends_with("_qt.h")) continue;
    ++headers;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::string code = line.substr(0, line.find("//"));
      EXPECT_EQ(code.find("#include <Q"), std::string::npos) << name << ":" << n << ": " << line;
      for (std::sregex_iterator m(code.begin(), code.end(), qtName), end; m != end; ++m)
        EXPECT_TRUE(handles.count(m->str())) << name << ":" << n << ": " << line;
    }
  }
  EXPECT_GT(headers, 20);
}
