#pragma once
// The string grid: cells of text in rows and columns, fixed header rows and
// columns, owner drawing over the default drawing, mouse-to-cell.
#include <vector>

#include "platform/component.h"

namespace platform {

using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 1;
constexpr TGridDrawState gdFocused = 2;
constexpr TGridDrawState gdFixed = 4;

using TDrawCellEvent = std::function<void(Component* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;

class StringGrid : public Control {
 public:
  explicit StringGrid(Control* parent);
  ~StringGrid() override;

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Cells of the rows and columns kept keep their text.
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int n);
  void SetFixedRows(int n);

  // Text of a cell; reading outside the grid gives "", writing does nothing.
  std::string Cells(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // Empties every cell.
  void ClearCells();

  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int w);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int h);
  int ColWidths(int col) const;
  void SetColWidth(int col, int w);
  int RowHeights(int row) const;
  void SetRowHeight(int row, int h);
  int GridLineWidth = 1;

  // The first scrollable row and column on show.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);
  int VisibleRowCount() const;

  // The current cell. With RowSelect the whole row shows as selected; in
  // no-selection mode nothing does, until a cell is clicked or set.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row);
  void SetCol(int col);
  bool RowSelect = false;
  void SetNoSelection(bool v);
  bool NoSelection() const { return noSelection_; }

  // Default drawing fills each cell and writes its text at (2, 2) before
  // OnDrawCell runs, so a handler draws only the cells it wants different.
  bool DefaultDrawing = true;
  TColor FixedColor = clBtnFace;
  TDrawCellEvent OnDrawCell;
  platform::Canvas& Canvas() { return canvas_; }

  // The cell under a point (-1, -1 outside the cells).
  void MouseToCell(int x, int y, int& col, int& row) const;
  TRect CellRect(int col, int row) const;

  struct Impl;

 protected:
  TColor DefaultColor() const override { return clWindow; }
  bool ClicksOnRelease() const override { return false; }

 private:
  friend struct GridAccess;
  void Resize();
  void UpdateScroll();
  // Other rows or texts on show: repaint, and drop a hint about the old ones.
  void ContentChanged();
  int ColLeft(int col) const;
  int RowTop(int row) const;

  std::unique_ptr<Impl> impl_;
  platform::Canvas canvas_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  int colCount_ = 5;
  int rowCount_ = 5;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  int topRow_ = 1;
  int leftCol_ = 1;
  int row_ = 1;
  int col_ = 1;
  bool noSelection_ = false;
};

}  // namespace platform
