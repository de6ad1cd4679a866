// The page plan of the two listing routines: which line lands on which page,
// column and grid row, and when a listing turns a page.
#include "core/services/impresion_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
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
