#include "core/services/impresion_plan.h"

#include <algorithm>
#include <utility>

#include "core/data/cadenas.h"

namespace enlace {
namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Lines start at grid row 6 on every page, so later pages keep the room the
// header takes on the first one.
constexpr int kFirstRowOffset = 5;

}  // namespace

int ClampLineCount(int n) { return std::clamp(n, 0, kImpBufferLast); }

ListingPlan PlanListing(int n, bool fixed, int size) {
  n = ClampLineCount(n);
  ListingPlan plan;
  plan.threeColumns = false;
  plan.landscape = false;
  plan.font = fixed ? kFixedFont : kPropFont;
  plan.fontSize = size;
  plan.right = 7.3;
  // p rows of body below the header; a page takes one line past p before it
  // turns, so a page holds 51 lines at 12 points and 71 otherwise.
  const int p = size == 12 ? 50 : 70;
  plan.gridColumns = 50;
  plan.gridRows = p + 8;
  plan.linesPerColumn = p + 1;

  plan.pages.push_back(PlannedPage{0, true, {}});
  int r = 0;
  for (int i = 1; i <= n; ++i) {
    ++r;
    plan.pages.back().lines.push_back(PlacedLine{i, 1, 5, r + kFirstRowOffset});
    if (r > p && i < n) {
      r = 0;
      plan.pages.push_back(PlannedPage{0, false, {}});
    }
  }
  return plan;
}

ListingPlan PlanListing3Col(int n, bool fixed) {
  n = ClampLineCount(n);
  const std::vector<int> rows(static_cast<std::size_t>(n) + 1, 1);
  return PlanListing3Col(rows, fixed);
}

namespace {

constexpr int kFixedStarts[3] = {2, 50, 100};
constexpr int kPropStarts[3] = {4, 44, 86};

// Where each row of a three-column listing goes with c rows a column: the
// columns are numbered on from page to page (0, 1, 2 on the first page, 3...
// on the next). A line moves to the next column when the rest of its column
// cannot hold all its rows (and a column could).
struct Slot {
  int line = 0;
  int piece = 0;
  int column = 0;
  int row = 0;  // 0-based in its column
};
std::vector<Slot> FillColumns(std::span<const int> rows, int n, int c) {
  std::vector<Slot> slots;
  int column = 0, used = 0;
  for (int i = 1; i <= n; ++i) {
    const int k = rows[static_cast<std::size_t>(i)];
    if (used > 0 && used + k > c && k <= c) {
      ++column;
      used = 0;
    }
    for (int p = 0; p < k; ++p) {
      if (used == c) {
        ++column;
        used = 0;
      }
      slots.push_back(Slot{i, p, column, used++});
    }
  }
  return slots;
}

int ColumnsUsed(const std::vector<Slot>& slots) { return slots.empty() ? 0 : slots.back().column + 1; }

}  // namespace

ListingPlan PlanListing3Col(std::span<const int> rowsIn, bool fixed) {
  const int n = ClampLineCount(rowsIn.empty() ? 0 : static_cast<int>(rowsIn.size()) - 1);
  if (n < kMinLines3Col) return PlanListing(n, true, 10);
  // A line prints on one row at least.
  std::vector<int> rows(static_cast<std::size_t>(n) + 1, 1);
  int total = 0;
  for (int i = 1; i <= n; ++i) {
    rows[static_cast<std::size_t>(i)] = std::max(1, rowsIn[static_cast<std::size_t>(i)]);
    total += rows[static_cast<std::size_t>(i)];
  }

  ListingPlan plan;
  plan.threeColumns = true;
  plan.landscape = true;
  plan.font = fixed ? kFixedFont : kPropFont;
  plan.fontSize = 8;
  plan.right = 10.2;

  int c = 0;
  const bool onePage = total <= 150;
  if (onePage) {
    // A third of the rows a column, and more while keeping lines whole
    // would need a fourth column.
    c = CeilDiv(total, 3);
    while (ColumnsUsed(FillColumns(rows, n, c)) > 3) ++c;
  } else if (fixed) {
    c = 50;
  } else {
    // As many columns as 50-row columns would need, then the rows spread
    // evenly over them.
    const int k = CeilDiv(total, 50);
    c = CeilDiv(total, k);
  }
  const std::vector<Slot> slots = FillColumns(rows, n, c);
  const int pages = std::max(1, CeilDiv(ColumnsUsed(slots), 3));
  plan.gridColumns = GridColumns3Col(fixed);
  const int* starts = fixed ? kFixedStarts : kPropStarts;
  plan.gridRows = c + 8;
  plan.linesPerColumn = c;

  for (int page = 0; page < pages; ++page) plan.pages.push_back(PlannedPage{onePage ? 0 : page + 1, true, {}});
  for (const Slot& s : slots) {
    const int col = s.column % 3;
    plan.pages[static_cast<std::size_t>(s.column / 3)].lines.push_back(
        PlacedLine{s.line, col + 1, starts[col], s.row + 1 + kFirstRowOffset, s.piece});
  }
  // Row by row across the page, as the page is printed.
  for (PlannedPage& page : plan.pages) {
    std::stable_sort(page.lines.begin(), page.lines.end(), [](const PlacedLine& a, const PlacedLine& b) {
      return a.gridRow != b.gridRow ? a.gridRow < b.gridRow : a.column < b.column;
    });
  }
  return plan;
}

int GridColumns3Col(bool fixed) { return fixed ? 150 : 130; }

int ColumnWidth3Col(bool fixed) {
  const int* starts = fixed ? kFixedStarts : kPropStarts;
  return std::min(starts[1] - starts[0], starts[2] - starts[1]) - 1;
}

std::vector<std::string> WrapListingLine(const std::string& line, const std::function<bool(std::string_view)>& fits) {
  const std::size_t lead = std::min(line.find_first_not_of(' '), line.size());
  return PartePorPalabras(line, fits, std::string(lead + 2, ' '));
}

FittedTitle FitHeaderTitle(const std::string& title, int size, int minSize, int room,
                           const std::function<int(const std::string&, int)>& width) {
  minSize = std::min(minSize, size);
  for (int s = size; s >= minSize; --s)
    if (width(title, s) <= room) return FittedTitle{title, s};
  static const std::string kEllipsis = "...";
  const std::vector<std::string> words = PartePorPalabras(
      title, [&](std::string_view l) { return width(std::string(l) + kEllipsis, minSize) <= room; });
  // "Murcia -..." reads worse than "Murcia...".
  std::string kept = words.front();
  while (kept.size() > 1 && std::string_view(" -:,;").find(kept.back()) != std::string_view::npos) kept.pop_back();
  return FittedTitle{kept + kEllipsis, minSize};
}

std::vector<bool> BoldMask(std::span<const int> negritas, int n) {
  n = ClampLineCount(n);
  std::vector<bool> bold(static_cast<std::size_t>(n) + 1, false);
  if (negritas.empty()) return bold;
  const int count = std::clamp(negritas[0], 0, static_cast<int>(negritas.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    const int line = negritas[static_cast<std::size_t>(k)];
    if (line >= 1 && line <= n) bold[static_cast<std::size_t>(line)] = true;
  }
  return bold;
}

}  // namespace enlace
