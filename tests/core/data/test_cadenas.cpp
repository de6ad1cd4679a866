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

namespace {

struct CasoPartir {
  const char* nombre;
  const char* texto;
  std::size_t ancho;
  const char* sangria;
  std::vector<std::string> lineas;
};

}  // namespace

TEST(Cadenas, PartePorPalabrasBreaksAtBlanksAndIndentsTheRest) {
  const CasoPartir casos[] = {
      {"fits, trailing blanks dropped", "Gestion Administrativa    ", 44, "  ", {"Gestion Administrativa"}},
      {"exactly the width", "abcde fghij", 11, "  ", {"abcde fghij"}},
      {"one word over", "Aprovechamiento y Conservacion del Medio Natural", 44, "  ",
       {"Aprovechamiento y Conservacion del Medio", "  Natural"}},
      {"the indent counts", "aaaa bbbb cccc dddd", 9, "   ", {"aaaa bbbb", "   cccc", "   dddd"}},
      {"blanks at the break go", "aaaa    bbbb", 6, "", {"aaaa", "bbbb"}},
      {"blanks inside a line stay", "aa  bb cccccc", 8, "", {"aa  bb", "cccccc"}},
      {"leading blanks stay on the first line", "   Zientzia Politiko eta", 15, " ", {"   Zientzia", " Politiko eta"}},
      {"a word longer than the line is cut", "Itsasontzietakoa eta", 6, "  ",
       {"Itsaso", "  ntzi", "  etak", "  oa", "  eta"}},
      {"blank text is one empty line", "    ", 10, "  ", {""}},
      {"empty text is one empty line", "", 10, "  ", {""}},
  };
  for (const CasoPartir& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<std::string> lineas = PartePorPalabras(c.texto, c.ancho, c.sangria);
    EXPECT_EQ(lineas, c.lineas);
    for (const std::string& l : lineas) EXPECT_LE(l.size(), c.ancho);
  }
}

TEST(Cadenas, PartePorPalabrasMeasuresWithTheCallersRule) {
  // A measure where a wide letter takes three units: the break follows the
  // measure, not the count of characters.
  auto ancho = [](std::string_view s) {
    int w = 0;
    for (char ch : s) w += ch == 'W' ? 3 : 1;
    return w;
  };
  const auto lineas = PartePorPalabras("WWW ab cd", [&](std::string_view s) { return ancho(s) <= 12; }, "-");
  EXPECT_EQ(lineas, (std::vector<std::string>{"WWW ab", "-cd"}));
  // A rule nothing satisfies still ends, one character a line.
  EXPECT_EQ(PartePorPalabras("ab", [](std::string_view) { return false; }, ""),
            (std::vector<std::string>{"a", "b"}));
}
