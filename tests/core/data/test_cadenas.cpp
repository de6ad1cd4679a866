#include <gtest/gtest.h>

#include "core/data/cadenas.h"

using namespace enlace;

TEST(Cadenas, TrimRightSpacesRemovesOnlyBlanks) {
  EXPECT_EQ(TrimRightSpaces("abc   "), "abc");
  EXPECT_EQ(TrimRightSpaces("abc\t"), "abc\t");
  EXPECT_EQ(TrimRightSpaces("    "), "");
  EXPECT_EQ(TrimRightSpaces("  a b "), "  a b");
}

TEST(Cadenas, RepeatCharGivesNMinusOneUpToEighty) {
  struct Case { int n; std::size_t length; };
  const Case cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 4}, {60, 59}, {81, 80}, {200, 80}};
  for (const auto& c : cases) {
    const std::string s = RepeatChar(c.n, ' ');
    EXPECT_EQ(s.size(), c.length) << c.n;
    EXPECT_TRUE(IsBlank(s));
  }
  EXPECT_EQ(RepeatChar(4, '-'), "---");
}

TEST(Cadenas, IsBlank) {
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("   "));
  EXPECT_FALSE(IsBlank("  x "));
  EXPECT_FALSE(IsBlank("\t"));
}
