#pragma once
// Where each line of a printed listing goes: page, column and grid row. This
// is the whole layout decision of PrintListing and PrintListing3Col, kept apart
// from the drawing so it can be checked without a printer.
#include <functional>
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
  int piece = 0;       // 0 the line itself, k its k-th continuation row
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

// The same for lines that take several rows: `rows[i]` is the number of rows
// line i prints on (1..n; [0] is not read, n is rows.size() - 1). The columns
// and pages are counted in rows, and a line's continuation rows stay below it
// in its column whenever the column holds them all.
ListingPlan PlanListing3Col(std::span<const int> rows, bool fixed);

// Grid of a three-column listing: its columns, and the room one column gives
// a line, in grid cells (the narrowest column less a one-cell gap, the same
// for the three so a line wraps alike wherever it lands).
int GridColumns3Col(bool fixed);
int ColumnWidth3Col(bool fixed);

// The rows a listing line prints on when `fits` says which text fits its
// column: the line itself, then continuation rows indented two places past
// the line's own leading blanks, broken at words.
std::vector<std::string> WrapListingLine(const std::string& line, const std::function<bool(std::string_view)>& fits);

// A header title and the size it prints at.
struct FittedTitle {
  std::string text;
  int size = 0;
};
// The title at `size` points if it is no wider than `room`, else at the first
// smaller size down to `minSize` where it is; if none, the words that fit at
// `minSize` followed by "...". `width` measures a text at a size.
FittedTitle FitHeaderTitle(const std::string& title, int size, int minSize, int room,
                           const std::function<int(const std::string&, int)>& width);

// Which lines 0..n print bold. `negritas` is laid out as ImpNegritas:
// [0] the count b, [1..b] line numbers. A count past the table, or line
// numbers outside 1..n, are ignored rather than trusted.
std::vector<bool> BoldMask(std::span<const int> negritas, int n);

}  // namespace enlace
