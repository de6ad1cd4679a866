// The page plan of the two listing routines: which line lands on which page,
// column and grid row, and when a listing turns a page.
#include "core/services/impresion_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

namespace enlace {
namespace {

std::vector<int> LinesOf(const PlannedPage& page) {
  std::vector<int> lines;
  for (const auto& l : page.lines) lines.push_back(l.line);
  return lines;
}

struct ShapeCase {
  const char* name;
  bool threeCol;  // called through PrintListing3Col (else PrintListing)
  int n;
  bool fixed;
  int size;  // PrintListing only
  // expected
  bool landscape;
  bool threeColumns;
  const char* font;
  int fontSize;
  int linesPerColumn;
  std::vector<int> pageNumbers;
  std::vector<int> firstLineOfPage;
  std::vector<int> lastLineOfPage;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PlanShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(PlanShape, PagesColumnsAndFont) {
  const ShapeCase& k = GetParam();
  const ListingPlan plan = k.threeCol ? PlanListing3Col(k.n, k.fixed) : PlanListing(k.n, k.fixed, k.size);
  EXPECT_EQ(plan.landscape, k.landscape);
  EXPECT_EQ(plan.threeColumns, k.threeColumns);
  EXPECT_EQ(plan.font, k.font);
  EXPECT_EQ(plan.fontSize, k.fontSize);
  EXPECT_EQ(plan.linesPerColumn, k.linesPerColumn);
  ASSERT_EQ(plan.pages.size(), k.pageNumbers.size());
  for (std::size_t i = 0; i < plan.pages.size(); ++i) {
    const PlannedPage& page = plan.pages[i];
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_EQ(page.pageNumber, k.pageNumbers[i]);
    // The three-column listing frames every page, the one-column one only the first.
    EXPECT_EQ(page.header, k.threeColumns || i == 0);
    ASSERT_FALSE(page.lines.empty());
    int lo = page.lines.front().line, hi = lo;
    for (const auto& l : page.lines) {
      lo = std::min(lo, l.line);
      hi = std::max(hi, l.line);
    }
    EXPECT_EQ(lo, k.firstLineOfPage[i]);
    EXPECT_EQ(hi, k.lastLineOfPage[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Listings, PlanShape,
    testing::Values(
        // Short three-column listings go to the one-column form in Courier New 10.
        ShapeCase{"Short40", true, 40, false, 0, false, false, "Courier New", 10, 71, {0}, {1}, {40}},
        // 74 lines do not fit one portrait page of 71.
        ShapeCase{"Short74", true, 74, false, 0, false, false, "Courier New", 10, 71, {0, 0}, {1, 72}, {71, 74}},
        ShapeCase{"Exactly75", true, 75, false, 0, true, true, "Arial", 8, 25, {0}, {1}, {75}},
        ShapeCase{"Fixed150", true, 150, true, 0, true, true, "Courier New", 8, 50, {0}, {1}, {150}},
        ShapeCase{"Fixed151", true, 151, true, 0, true, true, "Courier New", 8, 50, {1, 2}, {1, 151}, {150, 151}},
        ShapeCase{"Arial151", true, 151, false, 0, true, true, "Arial", 8, 38, {1, 2}, {1, 115}, {114, 151}},
        ShapeCase{"Fixed1500", true, 1500, true, 0, true, true, "Courier New", 8, 50,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 151, 301, 451, 601, 751, 901, 1051, 1201, 1351},
                  {150, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500}},
        // 401 lines: 9 columns of 45, so three full pages of 135.
        ShapeCase{"Arial401", true, 401, false, 0, true, true, "Arial", 8, 45, {1, 2, 3}, {1, 136, 271},
                  {135, 270, 401}},
        // One column: a page takes p + 1 lines (51 at 12 points, 71 at 10).
        ShapeCase{"Size12_51", false, 51, false, 12, false, false, "Arial", 12, 51, {0}, {1}, {51}},
        ShapeCase{"Size12_52", false, 52, false, 12, false, false, "Arial", 12, 51, {0, 0}, {1, 52}, {51, 52}},
        ShapeCase{"Size10_142", false, 142, true, 10, false, false, "Courier New", 10, 71, {0, 0}, {1, 72},
                  {71, 142}},
        ShapeCase{"Size10_143", false, 143, true, 10, false, false, "Courier New", 10, 71, {0, 0, 0},
                  {1, 72, 143}, {71, 142, 143}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(PlanListing3Col, FixedTwoPagesPutColumnsOf50AtTheirStarts) {
  const ListingPlan plan = PlanListing3Col(151, true);
  EXPECT_EQ(plan.gridColumns, 150);
  EXPECT_EQ(plan.gridRows, 58);
  ASSERT_EQ(plan.pages.size(), 2u);
  // Page 1: line 1, 51 and 101 share the first row; line 150 ends column 3.
  const auto& p1 = plan.pages[0].lines;
  auto find = [](const std::vector<PlacedLine>& lines, int line) {
    for (const auto& l : lines) {
      if (l.line == line) return l;
    }
    return PlacedLine{-1, -1, -1, -1};
  };
  const PlacedLine l1 = find(p1, 1), l51 = find(p1, 51), l101 = find(p1, 101), l150 = find(p1, 150);
  EXPECT_EQ(l1.column, 1);
  EXPECT_EQ(l1.gridColumn, 2);
  EXPECT_EQ(l1.gridRow, 6);
  EXPECT_EQ(l51.column, 2);
  EXPECT_EQ(l51.gridColumn, 50);
  EXPECT_EQ(l51.gridRow, 6);
  EXPECT_EQ(l101.gridColumn, 100);
  EXPECT_EQ(l150.column, 3);
  EXPECT_EQ(l150.gridRow, 55);
  // Page 2 holds line 151 alone, back at the top of column 1.
  EXPECT_EQ(LinesOf(plan.pages[1]), std::vector<int>{151});
  EXPECT_EQ(plan.pages[1].lines[0].gridColumn, 2);
  EXPECT_EQ(plan.pages[1].lines[0].gridRow, 6);
}

TEST(PlanListing3Col, ArialUsesItsOwnColumnStarts) {
  const ListingPlan plan = PlanListing3Col(75, false);
  EXPECT_EQ(plan.gridColumns, 130);
  EXPECT_EQ(plan.gridRows, 33);
  EXPECT_DOUBLE_EQ(plan.right, 10.2);
  const auto& lines = plan.pages[0].lines;
  // Row by row: 1, 26, 51, then 2, 27, 52...
  EXPECT_EQ((std::vector<int>{lines[0].line, lines[1].line, lines[2].line, lines[3].line}),
            (std::vector<int>{1, 26, 51, 2}));
  EXPECT_EQ((std::vector<int>{lines[0].gridColumn, lines[1].gridColumn, lines[2].gridColumn}),
            (std::vector<int>{4, 44, 86}));
}

TEST(PlanListing, LaterPagesKeepTheTopSpaceAndHaveNoHeader) {
  const ListingPlan plan = PlanListing(52, false, 12);
  EXPECT_EQ(plan.gridColumns, 50);
  EXPECT_EQ(plan.gridRows, 58);
  EXPECT_DOUBLE_EQ(plan.right, 7.3);
  ASSERT_EQ(plan.pages.size(), 2u);
  EXPECT_EQ(plan.pages[0].lines.front().gridRow, 6);
  EXPECT_EQ(plan.pages[0].lines.back().gridRow, 56);
  EXPECT_EQ(plan.pages[0].lines.back().gridColumn, 5);
  EXPECT_FALSE(plan.pages[1].header);
  EXPECT_EQ(LinesOf(plan.pages[1]), std::vector<int>{52});
  EXPECT_EQ(plan.pages[1].lines[0].gridRow, 6);
}

TEST(PlanListing, EmptyListingIsOnePageWithItsHeader) {
  for (const ListingPlan& plan : {PlanListing(0, false, 10), PlanListing3Col(0, true)}) {
    ASSERT_EQ(plan.pages.size(), 1u);
    EXPECT_TRUE(plan.pages[0].header);
    EXPECT_TRUE(plan.pages[0].lines.empty());
  }
}

// Whatever the count, every line 1..n is printed exactly once, inside the grid,
// and nothing past the buffer's last line is ever read.
TEST(PlanListing, EveryLinePlacedOnceInsideTheGrid) {
  for (int n : {-3, 1, 70, 71, 72, 74, 75, 76, 149, 150, 151, 299, 300, 301, 449, 451, 999, 1499, 1500, 1501, 5000}) {
    for (bool fixed : {false, true}) {
      for (int mode = 0; mode < 3; ++mode) {
        const ListingPlan plan =
            mode == 0 ? PlanListing3Col(n, fixed) : PlanListing(n, fixed, mode == 1 ? 10 : 12);
        SCOPED_TRACE("n=" + std::to_string(n) + " fixed=" + std::to_string(fixed) + " mode=" + std::to_string(mode));
        const int expected = ClampLineCount(n);
        std::vector<int> seen(static_cast<std::size_t>(kImpBufferLast) + 2, 0);
        for (const auto& page : plan.pages) {
          for (const auto& l : page.lines) {
            ASSERT_GE(l.line, 1);
            ASSERT_LE(l.line, expected);
            ++seen[static_cast<std::size_t>(l.line)];
            EXPECT_GE(l.gridRow, 6);
            EXPECT_LE(l.gridRow, plan.gridRows - 2);
            EXPECT_LT(l.gridColumn, plan.gridColumns);
          }
        }
        for (int i = 1; i <= expected; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)], 1) << "line " << i;
        // No page after the last line.
        if (expected > 0) {
          EXPECT_FALSE(plan.pages.back().lines.empty());
        }
      }
    }
  }
}

// Listings whose long lines take continuation rows: the columns and pages
// count rows, and a line's rows stay together in one column.
struct WrapCase {
  const char* name;
  int n;
  bool fixed;
  std::vector<std::pair<int, int>> longLines;  // line, rows it takes
  // expected
  int linesPerColumn;
  std::vector<int> pageNumbers;
  // line, piece -> page (1-based), column, grid row
  std::vector<std::array<int, 5>> placed;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class PlanWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(PlanWrap, ContinuationRowsTakeTheirPlace) {
  const WrapCase& k = GetParam();
  std::vector<int> rows(static_cast<std::size_t>(k.n) + 1, 1);
  for (const auto& [line, count] : k.longLines) rows[static_cast<std::size_t>(line)] = count;
  const ListingPlan plan = PlanListing3Col(rows, k.fixed);
  EXPECT_TRUE(plan.threeColumns);
  EXPECT_EQ(plan.linesPerColumn, k.linesPerColumn);
  EXPECT_EQ(plan.gridRows, k.linesPerColumn + 8);
  std::vector<int> numbers;
  for (const auto& page : plan.pages) numbers.push_back(page.pageNumber);
  EXPECT_EQ(numbers, k.pageNumbers);
  for (const auto& [line, piece, page, column, row] : k.placed) {
    SCOPED_TRACE("line " + std::to_string(line) + " piece " + std::to_string(piece));
    bool found = false;
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
      for (const PlacedLine& l : plan.pages[p].lines) {
        if (l.line != line || l.piece != piece) continue;
        found = true;
        EXPECT_EQ(static_cast<int>(p) + 1, page);
        EXPECT_EQ(l.column, column);
        EXPECT_EQ(l.gridRow, row);
      }
    }
    EXPECT_TRUE(found);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Listings, PlanWrap,
    testing::Values(
        // 75 lines and one continuation: 76 rows, columns of 26.
        WrapCase{"OneWrapInColumnOne", 75, true, {{10, 2}}, 26, {0},
                 {{10, 0, 1, 1, 15}, {10, 1, 1, 1, 16}, {11, 0, 1, 1, 17}, {26, 0, 1, 2, 6}, {75, 0, 1, 3, 29}}},
        // Line 26 would leave its continuation at the top of column 2: the
        // whole line moves there.
        WrapCase{"LineMovesWholeToTheNextColumn", 75, false, {{26, 2}}, 26, {0},
                 {{25, 0, 1, 1, 30}, {26, 0, 1, 2, 6}, {26, 1, 1, 2, 7}, {50, 0, 1, 2, 31}, {51, 0, 1, 3, 6}}},
        // 150 lines fit one page; two continuations make 152 rows: two
        // numbered pages.
        WrapCase{"RowsTurnThePage", 150, true, {{3, 2}, {4, 2}}, 50, {1, 2},
                 {{4, 1, 1, 1, 11}, {48, 0, 1, 1, 55}, {49, 0, 1, 2, 6}, {148, 0, 1, 3, 55}, {149, 0, 2, 1, 6},
                  {150, 0, 2, 1, 7}}},
        // Keeping line 50 whole would need a fourth column: the columns grow
        // by a row instead of turning the page.
        WrapCase{"ColumnsGrowToKeepOnePage", 149, true, {{50, 2}}, 51, {0},
                 {{50, 0, 1, 1, 55}, {50, 1, 1, 1, 56}, {51, 0, 1, 2, 6}, {149, 0, 1, 3, 53}}},
        // Arial spreads 160 rows over 4 columns of 40: two pages.
        WrapCase{"ArialSpreadsRows", 140, false,
                 {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2},
                  {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 2}, {20, 2}},
                 40, {1, 2}, {{20, 1, 1, 1, 45}, {21, 0, 1, 2, 6}, {100, 0, 1, 3, 45}, {101, 0, 2, 1, 6}}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Whatever the rows, each row of each line is printed once, inside the grid,
// and a line's rows follow each other down one column.
TEST(PlanListing3Col, EveryRowPlacedOnceAndKeptTogether) {
  for (int n : {75, 76, 120, 149, 150, 151, 300, 451, 1500}) {
    for (bool fixed : {false, true}) {
      std::vector<int> rows(static_cast<std::size_t>(n) + 1, 1);
      for (int i = 1; i <= n; ++i) rows[static_cast<std::size_t>(i)] = i % 7 == 0 ? 3 : (i % 5 == 0 ? 2 : 1);
      const ListingPlan plan = PlanListing3Col(rows, fixed);
      SCOPED_TRACE("n=" + std::to_string(n) + " fixed=" + std::to_string(fixed));
      std::map<std::pair<int, int>, std::tuple<std::size_t, int, int>> where;  // (line, piece) -> page, column, row
      for (std::size_t p = 0; p < plan.pages.size(); ++p) {
        for (const auto& l : plan.pages[p].lines) {
          EXPECT_GE(l.gridRow, 6);
          EXPECT_LE(l.gridRow, plan.gridRows - 3);
          EXPECT_TRUE(where.emplace(std::pair{l.line, l.piece}, std::tuple{p, l.column, l.gridRow}).second)
              << "line " << l.line << " piece " << l.piece << " placed twice";
        }
      }
      for (int i = 1; i <= n; ++i) {
        for (int piece = 0; piece < rows[static_cast<std::size_t>(i)]; ++piece) {
          const auto it = where.find({i, piece});
          ASSERT_NE(it, where.end()) << "line " << i << " piece " << piece;
          if (piece == 0) continue;
          const auto [page, column, row] = where.at({i, piece - 1});
          EXPECT_EQ(std::get<0>(it->second), page);
          EXPECT_EQ(std::get<1>(it->second), column);
          EXPECT_EQ(std::get<2>(it->second), row + 1);
        }
      }
      EXPECT_EQ(where.size(), [&] {
        std::size_t total = 0;
        for (int i = 1; i <= n; ++i) total += static_cast<std::size_t>(rows[static_cast<std::size_t>(i)]);
        return total;
      }());
    }
  }
}

TEST(WrapListingLine, ContinuationIndentsPastTheLinesOwnBlanks) {
  auto upTo = [](std::size_t n) { return [n](std::string_view s) { return s.size() <= n; }; };
  EXPECT_EQ(WrapListingLine(" -Prueba de acceso a la universidad para mayores de 25.", upTo(40)),
            (std::vector<std::string>{" -Prueba de acceso a la universidad para", "   mayores de 25."}));
  EXPECT_EQ(WrapListingLine("Desarrollo Web en Entorno Cliente   ", upTo(40)),
            (std::vector<std::string>{"Desarrollo Web en Entorno Cliente"}));
  // A word wider than the column is cut at the column.
  EXPECT_EQ(WrapListingLine("Itsasontzietako", upTo(8)), (std::vector<std::string>{"Itsasont", "  zietak", "  o"}));
}

TEST(FitHeaderTitle, ShrinksThenCutsAtAWordWithAnEllipsis) {
  // A character is as wide as the size in points.
  auto width = [](const std::string& s, int size) { return static_cast<int>(s.size()) * size; };
  const std::string title = "Hezkuntza-eskaintza: Santa Cruz de Tenerife - Erdi Mailako LH";  // 61
  struct Case {
    int room;
    std::string text;
    int size;
  };
  const Case cases[] = {
      {61 * 12, title, 12},                                 // fits as it is
      {61 * 12 - 1, title, 11},                             // one size smaller
      {61 * 8, title, 8},                                   // the smallest size
      {61 * 8 - 1, "Hezkuntza-eskaintza: Santa Cruz de Tenerife - Erdi...", 8},  // cut at a word
      {48 * 8, "Hezkuntza-eskaintza: Santa Cruz de Tenerife...", 8},  // the " -" before the cut goes
      {12 * 8, "Hezkuntza...", 8},                          // a dash inside a word is no break
      {5 * 8, "He...", 8},                                  // no whole word fits: the first word is cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    const FittedTitle fitted = FitHeaderTitle(title, 12, 8, c.room, width);
    EXPECT_EQ(fitted.text, c.text);
    EXPECT_EQ(fitted.size, c.size);
    EXPECT_LE(width(fitted.text, fitted.size), c.room);
  }
}

TEST(BoldMask, MarksListedLinesAndIgnoresWhatIsOutOfRange) {
  const std::vector<int> negritas = {4, 1, 3, 0, 99, 7};  // 7 is past the count
  const std::vector<bool> bold = BoldMask(negritas, 10);
  ASSERT_EQ(bold.size(), 11u);
  EXPECT_TRUE(bold[1]);
  EXPECT_TRUE(bold[3]);
  EXPECT_FALSE(bold[0]);
  EXPECT_FALSE(bold[7]);
  EXPECT_FALSE(bold[2]);

  // A count larger than the table is cut to the table; a negative one is none.
  const std::vector<int> tooMany = {500, 2};
  EXPECT_TRUE(BoldMask(tooMany, 5)[2]);
  const std::vector<int> negative = {-1, 2};
  EXPECT_FALSE(BoldMask(negative, 5)[2]);
}

}  // namespace
}  // namespace enlace
