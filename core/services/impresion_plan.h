#pragma once
// Where each line of a printed listing goes: page, column and grid row. This
// is the whole layout decision of PrintListing and PrintListing3Col, kept apart
// from the drawing so it can be checked without a printer.
#include <span>
#include <string>
#include <vector>

namespace enlace {

// Highest line number of the print buffers (lines 0..1500).
inline constexpr int kImpBufferLast = 1500;
// Below this many lines a three-column listing prints as a one-column one.
inline constexpr int kMinLines3Col = 75;

inline constexpr const char* kPrintJobTitle = "el Rumbora";
inline constexpr const char* kCourse = "2022/23";
inline constexpr const char* kFixedFont = "Courier New";
inline constexpr const char* kPropFont = "Arial";

struct PlacedLine {
  int line = 0;      // buffer line number, 1-based
  int column = 1;    // 1..3 (always 1 in a one-column listing)
  int gridColumn = 0;  // cell column where the line starts
  int gridRow = 0;     // cell row of the line
};

struct PlannedPage {
  int pageNumber = 0;   // printed in the circle; 0 prints none
  bool header = false;  // framed header at the top of this page
  std::vector<PlacedLine> lines;
};

struct ListingPlan {
  bool threeColumns = false;
  bool landscape = false;
  std::string font;  // "Courier New" or "Arial"
  int fontSize = 10;
  // Margins of the framed header, in inches from the printable area's corner.
  double left = 0.5, top = 0.1, right = 7.3;
  double headerHeight = 0.7;
  int gridColumns = 50;
  int gridRows = 0;
  // Lines in one column of a full page.
  int linesPerColumn = 0;
  std::vector<PlannedPage> pages;
};

// n clamped to the lines a print buffer holds.
int ClampLineCount(int n);

// One column, portrait: "Courier New" when fixed, else "Arial", at `size`
// points (the windows pass 10 or 12). The header is on the first page only.
ListingPlan PlanListing(int n, bool fixed, int size);

// Three columns, landscape, 8 points; the header on every page and a page
// number when there is more than one page. Fewer than 75 lines give the
// one-column plan in "Courier New" 10 instead, whatever `fixed` says.
ListingPlan PlanListing3Col(int n, bool fixed);

// Which lines 0..n print bold. `negritas` is laid out as ImpNegritas:
// [0] the count b, [1..b] line numbers. A count past the table, or line
// numbers outside 1..n, are ignored rather than trusted.
std::vector<bool> BoldMask(std::span<const int> negritas, int n);

}  // namespace enlace
