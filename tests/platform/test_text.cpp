#include <clocale>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"

using namespace platform;

TEST(FixedString, KeepsAtMostItsCapacity) {
  FixedString<5> s = "abcdefgh";
  EXPECT_EQ(s.str(), "abcde");
  s = "ab";
  EXPECT_EQ(s.str(), "ab");
  s.Append("cdefg");
  EXPECT_EQ(s.str(), "abcde");
  EXPECT_EQ(s.At(1), 'a');
  EXPECT_EQ(s.At(6), ' ');  // past the end reads as a blank
  FixedString<2> empty;
  EXPECT_TRUE(empty.empty());
}

TEST(TextHelpers, CopyAndColumnsAreOneBasedAndClipped) {
  struct Case { int index, count; const char* expected; };
  const Case cases[] = {
      {1, 3, "abc"}, {3, 2, "cd"}, {5, 10, "ef"}, {7, 1, ""}, {0, 2, "a"}, {2, 0, ""}, {-1, 4, "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(Copy("abcdef", c.index, c.count), c.expected) << c.index << "," << c.count;
  EXPECT_EQ(Columns("  5Univ de X", 1, 2), "  ");
  EXPECT_EQ(Columns("12345", 3, 4), "34");
}

TEST(TextHelpers, Trims) {
  EXPECT_EQ(Trim("  a b \t"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a \r"), "  a");
}

TEST(TextHelpers, StrToIntAcceptsOnlyWholeNumbers) {
  struct Good { const char* text; int value; };
  const Good good[] = {{"42", 42}, {" 5", 5}, {"-7", -7}, {"+3", 3}, {"05", 5}, {"12 ", 12}};
  for (const auto& g : good) EXPECT_EQ(StrToInt(g.text), g.value) << g.text;
  for (const char* bad : {"", "  ", "a1", "1a", "1.5", "5 5", "++1", "99999999999"}) {
    EXPECT_THROW(StrToInt(bad), EConvertError) << "'" << bad << "'";
  }
  EXPECT_EQ(StrToIntDef("x", -1), -1);
}

// A value read from a damaged file may hold a zero byte, a tab or a line end:
// the message quotes it whole, each such byte as "?", and goes on to its end.
TEST(TextHelpers, StrToIntSaysWhichValueItRefusedWhole) {
  struct Caso { std::string valor, citado; };
  const Caso casos[] = {{"1a", "1a"}, {std::string("\0" "1\t2", 4), "?1?2"}, {"7\r\n", "7??"}, {"\xA5", "\xA5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.citado);
    try {
      StrToInt(c.valor);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + c.citado + "' no es un valor entero v\xE1lido");
    }
  }
}

TEST(TextHelpers, LeadingIntTakesTheLeadingDigits) {
  EXPECT_EQ(LeadingInt(" 12ab"), 12);
  EXPECT_EQ(LeadingInt("ab"), 0);
  EXPECT_EQ(LeadingInt(""), 0);
  EXPECT_EQ(LeadingInt("-3x"), -3);
}

TEST(TextHelpers, FormattingIgnoresTheLocale) {
  // Qt applications set the user's locale; a Spanish one would print "7,5".
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
  EXPECT_EQ(FormatFixed(7.5, 4, 1), " 7.5");
  EXPECT_EQ(FormatFixed(12.25, 4, 1), "12.2");  // 12.25 is exact: ties go to even
  EXPECT_EQ(FormatFixed(0.05, 4, 1), " 0.1");   // 0.05 is a little above: rounds up
  EXPECT_EQ(FormatFixed(-0.01, 4, 1), " 0.0");
  EXPECT_EQ(FormatFixed(123.45, 4, 1), "123.5");
  EXPECT_EQ(FormatInt(7, 3), "  7");
  EXPECT_EQ(FormatInt(1234, 3), "1234");
  EXPECT_EQ(FormatInt(-5, 3), " -5");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TextHelpers, RoundHalfEven) {
  struct Case { double v; long long r; };
  const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {1.5, 2}, {7.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
}

// Breaking a text into rows, measured here in units where a wide letter W
// takes three and any other character one, so each case reads as a count of
// characters and the break follows the measure, not the count.
TEST(WrapAtWords, BreaksAtTheLastBlankThatFitsAndCutsOnlyWordsWiderThanARow) {
  struct Case {
    const char* what;
    const char* text;
    int width;
    const char* indent;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"a text that fits is one row", "uno dos tres", 12, "", {"uno dos tres"}},
      {"a row exactly the width", "abcde fghij", 11, "  ", {"abcde fghij"}},
      {"breaks at the last blank that fits", "uno dos tres cuatro", 8, "", {"uno dos", "tres", "cuatro"}},
      {"one word over", "Aprovechamiento y Conservacion del Medio Natural", 44, "  ",
       {"Aprovechamiento y Conservacion del Medio", "  Natural"}},
      {"the rows after the first start with the indent", "-uno dos tres", 8, " ", {"-uno dos", " tres"}},
      {"the indent counts", "aaaa bbbb cccc dddd", 9, "   ", {"aaaa bbbb", "   cccc", "   dddd"}},
      {"the break follows the measure", "WWW ab cd", 12, "-", {"WWW ab", "-cd"}},
      {"blanks at a break go, blanks inside a row stay", "a  b   c d", 4, "", {"a  b", "c d"}},
      {"blanks at the break go", "aaaa    bbbb", 6, "", {"aaaa", "bbbb"}},
      {"blanks inside a row stay", "aa  bb cccccc", 8, "", {"aa  bb", "cccccc"}},
      {"blanks that end the text go", "Gestion Administrativa    ", 44, "  ", {"Gestion Administrativa"}},
      {"blanks that open the text stay", "  ab cd", 5, "", {"  ab", "cd"}},
      {"blanks that open the text stay on the first row", "   Zientzia Politiko eta", 15, " ",
       {"   Zientzia", " Politiko eta"}},
      {"opening blanks that leave no room for a letter go", "      ab cd", 4, "-", {"", "-ab", "-cd"}},
      {"a word wider than a row is cut at its edge", "abcdefghij", 4, "", {"abcd", "efgh", "ij"}},
      {"a word wider than an indented row is cut at its edge", "Itsasontzietakoa eta", 6, "  ",
       {"Itsaso", "  ntzi", "  etak", "  oa", "  eta"}},
      {"a long word after a short one starts its own row", "ab abcdefgh x", 4, "", {"ab", "abcd", "efgh", "x"}},
      {"a long word on an indented row", "-a abcdefgh", 4, " ", {"-a", " abc", " def", " gh"}},
      {"an indent that leaves no room is left out", "ab cd", 2, "    ", {"ab", "cd"}},
      {"an empty text is one empty row", "", 4, " ", {""}},
  };
  const auto widthOf = [](std::string_view s) {
    int w = 0;
    for (char ch : s) w += ch == 'W' ? 3 : 1;
    return w;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> rows = WrapAtWords(c.text, c.width, widthOf, c.indent);
    EXPECT_EQ(rows, c.rows);
    for (const std::string& row : rows) EXPECT_LE(widthOf(row), c.width) << row;
    // The measure can come as a rule of what fits as well.
    EXPECT_EQ(WrapAtWords(c.text, [&](std::string_view row) { return widthOf(row) <= c.width; }, c.indent), c.rows);
  }
  // A column narrower than any character still moves on, a character a row.
  EXPECT_EQ(WrapAtWords("abc", [](std::string_view) { return false; }), (std::vector<std::string>{"a", "b", "c"}));
}
