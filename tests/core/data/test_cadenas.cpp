#include <gtest/gtest.h>

#include "core/data/cadenas.h"

#include <string>
#include <vector>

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

// A listing line breaks as any text does (see the table of
// platform::WrapAtWords); here, what a listing adds: lines counted in
// characters, the indent among them, and a blank line printed empty.
TEST(Cadenas, PartePorPalabrasBreaksAtBlanksAndIndentsTheRest) {
  EXPECT_EQ(PartePorPalabras("Aprovechamiento y Conservacion del Medio Natural", 44, "  "),
            (std::vector<std::string>{"Aprovechamiento y Conservacion del Medio", "  Natural"}));
  EXPECT_EQ(PartePorPalabras("aaaa bbbb cccc dddd", 9, "   "),
            (std::vector<std::string>{"aaaa bbbb", "   cccc", "   dddd"}));
  EXPECT_EQ(PartePorPalabras("Gestion Administrativa    ", 44, "  "), (std::vector<std::string>{"Gestion Administrativa"}));
  EXPECT_EQ(PartePorPalabras("    ", 10, "  "), (std::vector<std::string>{""}));
  EXPECT_EQ(PartePorPalabras("    ", [](std::string_view) { return true; }), (std::vector<std::string>{""}));
}
