/*
 * Checks the file helpers against files written into a FixtureFolder. ReadAllTextLines splits on
 * CRLF or LF, keeps a bare CR and every other byte as is, and a final line end adds no empty line.
 * Reading a missing file, a folder or too short a block raises EInOutError, which carries the
 * path. JoinPath merges the separators at the join.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/fixture_folder.h"

using namespace platform;
using testsupport::FixtureFolder;

TEST(TextFileReader, LineEnds) {
  struct Case { const char* name; std::string bytes; std::vector<std::string> lines; };
  // A CR counts as a line end only before LF or at the end of the file; in the middle of a line it
  // stays in the text.
  const Case cases[] = {
      {"crlf", "uno\r\ndos\r\n", {"uno", "dos"}},
      {"lf", "uno\ndos\n", {"uno", "dos"}},
      {"no final end", "uno\r\ndos", {"uno", "dos"}},
      {"empty lines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
      {"empty file", "", {}},
      {"bare cr kept", "a\rb\n", {"a\rb"}},
      {"cr at end of file", "a\r", {"a"}},
      {"bytes kept", std::string("Inform\xE1tica\x95\r\n"), {std::string("Inform\xE1tica\x95")}},
  };
  FixtureFolder folder;
  for (const auto& c : cases) {
    const std::string path = folder.WriteBytes(c.name, c.bytes);
    EXPECT_EQ(ReadAllTextLines(path), c.lines) << c.name;
  }
}

TEST(TextFileReader, MissingFileRaisesInOutErrorNamingIt) {
  FixtureFolder folder;
  const std::string path = folder.PathOf("falta");
  try {
    TextFileReader reader(path);
    FAIL() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.path(), path);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
  EXPECT_THROW(ReadAllTextLines(folder.path()), EInOutError);  // a folder is not a file
}

TEST(Files, BlockReadNeedsTheWholeBlock) {
  FixtureFolder folder;
  const std::string path = folder.WriteBytes("bin", std::string("\x01\x02\x03\x04", 4));
  EXPECT_EQ(ReadBlock(path, 4), (std::vector<unsigned char>{1, 2, 3, 4}));
  // Four bytes exist, so asking for five throws instead of returning a short block.
  EXPECT_THROW(ReadBlock(path, 5), EInOutError);
  EXPECT_THROW(ReadBlock(folder.PathOf("none"), 1), EInOutError);
}

TEST(Files, PathsAndExistence) {
  EXPECT_EQ(JoinPath("/a/b", "cas/textos"), "/a/b/cas/textos");
  // Slashes at the join collapse to one, and an empty first part leaves the second as is.
  EXPECT_EQ(JoinPath("/a/b/", "/Mapa"), "/a/b/Mapa");
  EXPECT_EQ(JoinPath("", "x"), "x");
  FixtureFolder folder;
  const std::string path = folder.Write("cas/textos", "hola\n");
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(FileExists(folder.PathOf("cas/TEXTOS")));  // names keep their case
  EXPECT_FALSE(FileExists(folder.PathOf("cas")));
  EXPECT_TRUE(DirectoryExists(folder.PathOf("cas")));
  EXPECT_EQ(ReadAllTextLines(path), std::vector<std::string>{"hola"});
}
