/*
 * Gives the string grid its behaviour: a Qt scroll area whose viewport paints the cells and passes
 * mouse, key and scroll-bar events to the StringGrid through GridAccess. Resize keeps the cell,
 * width and height vectors matched to the counts. UpdateScroll keeps topRow_ and leftCol_ in range
 * and sets the bars, whose valueChanged signals come back through ScrolledV and ScrolledH. ColLeft
 * and RowTop place fixed lines first and then lines from topRow_ or leftCol_ on. Painting,
 * hit-testing and scrolling are all built on those two positions.
 */
#include "platform/grid.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/control_qt.h"

namespace platform {

struct GridAccess {
  static void Paint(StringGrid& g, QWidget* viewport);
  static void Press(StringGrid& g, QMouseEvent* e);
  static bool Key(StringGrid& g, QKeyEvent* e);
  // The bar counts from the first scrollable row, so value v shows row fixedRows_ + v. An
  // unchanged row returns early, which skips the repaint and hint when UpdateScroll's own setValue
  // lands here.
  static void ScrolledV(StringGrid& g, int v) {
    if (g.topRow_ == g.fixedRows_ + v) return;
    g.topRow_ = g.fixedRows_ + v;
    g.ContentChanged();
  }
  static void ScrolledH(StringGrid& g, int v) {
    if (g.leftCol_ == g.fixedCols_ + v) return;
    g.leftCol_ = g.fixedCols_ + v;
    g.ContentChanged();
  }
};

namespace {

class GridWidget : public QAbstractScrollArea {
 public:
  explicit GridWidget(StringGrid* owner) : owner_(owner) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, [this](int v) { GridAccess::ScrolledV(*owner_, v); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, [this](int v) { GridAccess::ScrolledH(*owner_, v); });
  }

 protected:
  void paintEvent(QPaintEvent*) override { GridAccess::Paint(*owner_, viewport()); }
  void mousePressEvent(QMouseEvent* e) override { GridAccess::Press(*owner_, e); }
  // Accepted here rather than left to the base handlers, which ignore them and so let them reach
  // the parent widget.
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void keyPressEvent(QKeyEvent* e) override {
    // Keys the grid does not move on go to the base class.
    if (!GridAccess::Key(*owner_, e)) QAbstractScrollArea::keyPressEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    // A new size changes how many lines fit, so setting the same top row re-runs UpdateScroll to
    // clamp both first lines and reset the bar ranges.
    owner_->SetTopRow(owner_->TopRow());
  }

 private:
  StringGrid* owner_;
};

// The handle is the GridWidget attached in the constructor.
GridWidget* WidgetOf(const StringGrid& g) { return static_cast<GridWidget*>(g.Handle()); }

}  // namespace

struct StringGrid::Impl {};

StringGrid::StringGrid(Control* parent) : Control(parent), impl_(std::make_unique<Impl>()) {
  auto* w = new GridWidget(this);
  Attach(w);
  WatchMouse(w->viewport(), this);
  // Sizes the vectors to the default 5 by 5 counts before any cell is read. It comes after Attach
  // so that UpdateScroll finds the widget.
  Resize();
  SetBounds(0, 0, 320, 120);
}

StringGrid::~StringGrid() = default;

// Resizing keeps the text of surviving cells, and new columns and rows get the default size. The
// fixed counts are cut to leave at least one scrollable line where there are two or more. The
// current cell is pulled into the scrollable part, e.g. rows cut from 5 to 3 with row_ 4 gives
// clamp(4, 1, 2) = 2.
void StringGrid::Resize() {
  cells_.resize(static_cast<std::size_t>(rowCount_));
  for (auto& r : cells_) r.resize(static_cast<std::size_t>(colCount_));
  colWidths_.resize(static_cast<std::size_t>(colCount_), defaultColWidth_);
  rowHeights_.resize(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
  fixedCols_ = std::min(fixedCols_, std::max(0, colCount_ - 1));
  fixedRows_ = std::min(fixedRows_, std::max(0, rowCount_ - 1));
  row_ = std::clamp(row_, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
  col_ = std::clamp(col_, fixedCols_, std::max(fixedCols_, colCount_ - 1));
  UpdateScroll();
  ContentChanged();
}

void StringGrid::SetColCount(int n) {
  colCount_ = std::max(1, n);
  Resize();
}
void StringGrid::SetRowCount(int n) {
  // A grid keeps at least one row; fixed rows give way to fewer rows.
  rowCount_ = std::max(1, n);
  Resize();
}
void StringGrid::SetFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, std::max(0, colCount_ - 1));
  // Scrolling starts at the first non-fixed column, so more fixed columns push leftCol_ past them.
  leftCol_ = std::max(leftCol_, fixedCols_);
  Resize();
}
void StringGrid::SetFixedRows(int n) {
  fixedRows_ = std::clamp(n, 0, std::max(0, rowCount_ - 1));
  topRow_ = std::max(topRow_, fixedRows_);
  Resize();
}

std::string StringGrid::Cells(int col, int row) const {
  if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_) return {};
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_) return;
  std::string& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  // Equal text skips the repaint and the hint.
  if (cell == text) return;
  cell = text;
  ContentChanged();
}

void StringGrid::ClearCells() {
  for (auto& r : cells_)
    for (auto& c : r) c.clear();
  ContentChanged();
}

void StringGrid::ContentChanged() {
  HintTargetChanged(this);
  Invalidate();
}

void StringGrid::SetDefaultColWidth(int w) {
  defaultColWidth_ = std::max(0, w);
  // Every column takes the new width, including columns set one by one.
  std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
  UpdateScroll();
  Invalidate();
}
void StringGrid::SetDefaultRowHeight(int h) {
  defaultRowHeight_ = std::max(0, h);
  std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
  UpdateScroll();
  Invalidate();
}
int StringGrid::ColWidths(int col) const {
  return (col >= 0 && col < colCount_) ? colWidths_[static_cast<std::size_t>(col)] : 0;
}
void StringGrid::SetColWidth(int col, int w) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[static_cast<std::size_t>(col)] = std::max(0, w);
  UpdateScroll();
  Invalidate();
}
int StringGrid::RowHeights(int row) const {
  return (row >= 0 && row < rowCount_) ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}
void StringGrid::SetRowHeight(int row, int h) {
  if (row < 0 || row >= rowCount_) return;
  rowHeights_[static_cast<std::size_t>(row)] = std::max(0, h);
  UpdateScroll();
  Invalidate();
}

namespace {

// The last first-row that still fills the view from there to the end.
int MaxFirst(const std::vector<int>& sizes, int fixed, int count, int line, int space) {
  int used = 0;
  for (int i = 0; i < fixed && i < count; ++i) used += sizes[static_cast<std::size_t>(i)] + line;
  int room = space - used;
  int first = count;
  while (first > fixed) {
    const int s = sizes[static_cast<std::size_t>(first - 1)] + line;
    if (s > room) break;
    room -= s;
    --first;
  }
  return std::max(fixed, std::min(first, count - 1));
}

}  // namespace

void StringGrid::UpdateScroll() {
  GridWidget* w = WidgetOf(*this);
  if (!w) return;
  const int maxTop = MaxFirst(rowHeights_, fixedRows_, rowCount_, GridLineWidth, w->viewport()->height());
  const int maxLeft = MaxFirst(colWidths_, fixedCols_, colCount_, GridLineWidth, w->viewport()->width());
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTop));
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeft));
  // Not blocked: the frame shows or hides its bars when the ranges change.
  const int top = topRow_, left = leftCol_;
  // Ranges run from 0, the bar value being the first line minus the fixed count.
  w->verticalScrollBar()->setRange(0, maxTop - fixedRows_);
  w->horizontalScrollBar()->setRange(0, maxLeft - fixedCols_);
  // setRange can clamp the bar's value and emit valueChanged, whose handler would rewrite topRow_
  // or leftCol_. Restoring the saved values undoes that before setValue.
  topRow_ = top;
  leftCol_ = left;
  w->verticalScrollBar()->setValue(topRow_ - fixedRows_);
  w->horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
}

void StringGrid::SetTopRow(int row) {
  topRow_ = row;
  UpdateScroll();
  Invalidate();
}

void StringGrid::SetLeftCol(int col) {
  leftCol_ = col;
  UpdateScroll();
  Invalidate();
}

// Counts only rows whose whole height fits, so a view shorter than one row gives 0; callers take
// at least 1.
int StringGrid::VisibleRowCount() const {
  const GridWidget* w = WidgetOf(*this);
  int y = RowTop(topRow_), n = 0;
  for (int r = topRow_; r < rowCount_ && y + RowHeights(r) <= w->viewport()->height(); ++r, ++n)
    y += RowHeights(r) + GridLineWidth;
  return n;
}

void StringGrid::SetRow(int row) {
  if (row < fixedRows_ || row >= rowCount_) return;
  row_ = row;
  noSelection_ = false;
  // Brings the row into view. A row above becomes the top, and a row below becomes the last full
  // row, e.g. top 1, 3 visible, row 6 gives SetTopRow(4).
  if (row_ < topRow_) SetTopRow(row_);
  else if (row_ >= topRow_ + std::max(1, VisibleRowCount())) SetTopRow(row_ - std::max(1, VisibleRowCount()) + 1);
  Invalidate();
}

void StringGrid::SetCol(int col) {
  if (col < fixedCols_ || col >= colCount_) return;
  col_ = col;
  noSelection_ = false;
  Invalidate();
}

void StringGrid::SetNoSelection(bool v) {
  noSelection_ = v;
  Invalidate();
}

int StringGrid::ColLeft(int col) const {
  int x = 0;
  for (int c = 0; c < fixedCols_ && c < col; ++c) x += ColWidths(c) + GridLineWidth;
  if (col < fixedCols_) return x;
  if (col < leftCol_) return -1;
  for (int c = leftCol_; c < col; ++c) x += ColWidths(c) + GridLineWidth;
  return x;
}

int StringGrid::RowTop(int row) const {
  int y = 0;
  for (int r = 0; r < fixedRows_ && r < row; ++r) y += RowHeights(r) + GridLineWidth;
  if (row < fixedRows_) return y;
  if (row < topRow_) return -1;
  for (int r = topRow_; r < row; ++r) y += RowHeights(r) + GridLineWidth;
  return y;
}

TRect StringGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return {};
  const int x = ColLeft(col), y = RowTop(row);
  // A scrolled-off cell gives an empty rectangle. Cells past the view still get one beyond its
  // edge.
  if (x < 0 || y < 0) return {};
  return Bounds(x, y, ColWidths(col), RowHeights(row));
}

void StringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = row = -1;
  for (int c = 0; c < colCount_; ++c) {
    const int left = ColLeft(c);
    // The hit area includes the grid line to the right, so a click on a line goes to the cell on
    // its left. Scanning from column 0 tries fixed columns first.
    if (left >= 0 && x >= left && x < left + ColWidths(c) + GridLineWidth) {
      col = c;
      break;
    }
  }
  for (int r = 0; r < rowCount_; ++r) {
    const int top = RowTop(r);
    if (top >= 0 && y >= top && y < top + RowHeights(r) + GridLineWidth) {
      row = r;
      break;
    }
  }
  // A point outside in either direction gives (-1, -1) for both.
  if (col < 0 || row < 0) col = row = -1;
}

void GridAccess::Paint(StringGrid& g, QWidget* viewport) {
  g.SyncFont();
  QPainter p(viewport);
  p.fillRect(viewport->rect(), ToQColor(g.Color()));
  platform::Canvas& c = g.canvas_;
  // The canvas draws through this painter for OnDrawCell handlers until Detach at the end.
  c.impl().AttachPainter(&p);
  const int W = viewport->width(), H = viewport->height();
  auto paintCell = [&](int col, int row) {
    const TRect r = g.CellRect(col, row);
    // Skips empty cells and cells starting past the view's edge.
    if (r.Width() <= 0 || r.Height() <= 0 || r.Left >= W || r.Top >= H) return;
    const bool fixed = col < g.fixedCols_ || row < g.fixedRows_;
    TGridDrawState state = fixed ? gdFixed : 0;
    // With RowSelect every cell of the current row counts as current.
    const bool current = row == g.row_ && (g.RowSelect || col == g.col_);
    if (!fixed && !g.noSelection_ && current) {
      state |= gdSelected;
      // Focus is held by the scroll area, the viewport's parent.
      if (viewport->parentWidget()->hasFocus()) state |= gdFocused;
    }
    c.Font = g.Font;
    c.Pen = platform::Pen{};
    c.Brush = platform::Brush{fixed ? g.FixedColor : g.Color(), TBrushStyle::bsSolid};
    if (state & gdSelected) {
      c.Brush.Color = clHighlight;
      c.Font.Color = clHighlightText;
    }
    // The clip keeps each cell's drawing, the handler's included, inside its rectangle, and
    // restore drops it for the next cell.
    p.save();
    p.setClipRect(ToQRect(r));
    if (g.DefaultDrawing) {
      c.FillRect(r);
      c.TextRect(r, r.Left + 2, r.Top + 2, g.Cells(col, row));
      // Fixed cells get a light line along their top and left edges.
      if (fixed) {
        p.setPen(ToQColor(clBtnHighlight));
        p.drawLine(r.Left, r.Top, r.Right - 1, r.Top);
        p.drawLine(r.Left, r.Top, r.Left, r.Bottom - 1);
      }
    }
    // The handler runs after default drawing, so it draws over it.
    Fire(g.OnDrawCell, &g, col, row, r, state);
    p.restore();
  };
  for (int row = 0; row < g.rowCount_; ++row) {
    // Fixed rows are drawn first, then rows from topRow_. The loop stops at the first row starting
    // below the view.
    if (row >= g.fixedRows_ && row < g.topRow_) continue;
    if (g.RowTop(row) >= H) break;
    for (int col = 0; col < g.colCount_; ++col) {
      if (col >= g.fixedCols_ && col < g.leftCol_) continue;
      if (g.ColLeft(col) >= W) break;
      paintCell(col, row);
    }
  }
  // Grid lines right of and below each cell.
  if (g.GridLineWidth > 0) {
    p.setPen(QPen(ToQColor(clSilver), g.GridLineWidth));
    for (int col = 0; col < g.colCount_; ++col) {
      const TRect r = g.CellRect(col, std::max(0, std::min(g.topRow_, g.rowCount_ - 1)));
      const int x = g.ColLeft(col);
      if (x < 0 || x >= W) continue;
      const int lx = x + g.ColWidths(col);
      int bottom = g.RowTop(g.rowCount_ - 1);
      // Vertical lines stop under the last row's grid line, or at the view's bottom.
      bottom = bottom < 0 ? H : std::min(H, bottom + g.RowHeights(g.rowCount_ - 1) + g.GridLineWidth);
      p.drawLine(lx, 0, lx, bottom - 1);
      (void)r;
    }
    for (int row = 0; row < g.rowCount_; ++row) {
      const int y = g.RowTop(row);
      if (y < 0 || y >= H) continue;
      const int ly = y + g.RowHeights(row);
      int right = g.ColLeft(g.colCount_ - 1);
      right = right < 0 ? W : std::min(W, right + g.ColWidths(g.colCount_ - 1) + g.GridLineWidth);
      p.drawLine(0, ly, right - 1, ly);
    }
  }
  c.impl().Detach();
}

void GridAccess::Press(StringGrid& g, QMouseEvent* e) {
  g.SetFocus();
  // Any button takes focus, but only the left button selects.
  if (e->button() != Qt::LeftButton) return;
  const QPoint pos = e->position().toPoint();
  int col, row;
  g.MouseToCell(pos.x(), pos.y(), col, row);
  // A -1 miss is below any fixed count, so misses and fixed cells both return here.
  if (col < g.fixedCols_ || row < g.fixedRows_) return;
  g.col_ = col;
  g.row_ = row;
  g.noSelection_ = false;  // the clicked cell is selected
  // The clicked cell is already visible, so the fields are set without scrolling. Click fires on
  // press, as ClicksOnRelease is false.
  g.Invalidate();
  g.Click();
}

bool GridAccess::Key(StringGrid& g, QKeyEvent* e) {
  int row = g.row_, col = g.col_;
  switch (e->key()) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_PageUp: row -= std::max(1, g.VisibleRowCount()); break;
    case Qt::Key_PageDown: row += std::max(1, g.VisibleRowCount()); break;
    default: return false;
  }
  // Moves stay in the scrollable part, e.g. PageDown from row 2 with 3 visible in 5 rows gives 5,
  // clamped to 4.
  row = std::clamp(row, g.fixedRows_, std::max(g.fixedRows_, g.rowCount_ - 1));
  col = std::clamp(col, g.fixedCols_, std::max(g.fixedCols_, g.colCount_ - 1));
  if (row != g.row_ || col != g.col_) {
    g.SetCol(col);
    // SetRow scrolls vertically to the new row.
    g.SetRow(row);
    g.Click();
  }
  // Moving keys report handled even at an edge, so the base class does not scroll the view.
  return true;
}

}  // namespace platform
