#include "core/services/impresion_plan.h"

#include <algorithm>
#include <utility>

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
  if (n < kMinLines3Col) return PlanListing(n, true, 10);

  ListingPlan plan;
  plan.threeColumns = true;
  plan.landscape = true;
  plan.font = fixed ? kFixedFont : kPropFont;
  plan.fontSize = 8;
  plan.right = 10.2;

  int c = 0;
  int pages = 1;
  const bool onePage = n <= 150;
  if (onePage) {
    c = CeilDiv(n, 3);
  } else if (fixed) {
    pages = CeilDiv(n, 150);
    c = 50;
  } else {
    // As many columns as 50-line columns would need, then the lines spread
    // evenly over them.
    const int k = CeilDiv(n, 50);
    c = CeilDiv(n, k);
    pages = CeilDiv(k, 3);
  }
  plan.gridColumns = fixed ? 150 : 130;
  const int starts[3] = {fixed ? 2 : 4, fixed ? 50 : 44, fixed ? 100 : 86};
  plan.gridRows = c + 8;
  plan.linesPerColumn = c;

  for (int page = 0; page < pages; ++page) {
    PlannedPage planned{onePage ? 0 : page + 1, true, {}};
    const int first = 3 * c * page + 1;
    for (int r = 1; r <= c; ++r) {
      for (int col = 0; col < 3; ++col) {
        const int line = first + col * c + r - 1;
        if (line <= n) planned.lines.push_back(PlacedLine{line, col + 1, starts[col], r + kFirstRowOffset});
      }
    }
    plan.pages.push_back(std::move(planned));
  }
  return plan;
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
