#include <clocale>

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
