/*
 * Implements the list box on a Qt scroll area. ListWidget passes paint, mouse, key, focus, resize
 * and scroll-bar events to ListBoxAccess, which can reach the list's private state. The list keeps
 * its own state: current item, anchor, top row and one selected_ flag per item. UpdateScroll keeps
 * the bar's range and value matching top_, and a drag of the bar comes back through Scrolled.
 * Every change to Items passes through ItemsChanged. Every move of top_ ends in TopMoved, which
 * fires OnScroll only when the top row really changed.
 */
#include "platform/lists.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "platform/control_qt.h"

namespace platform {

struct ListBoxAccess {
  static void Paint(ListBox& list, QWidget* viewport);
  static void Press(ListBox& list, QMouseEvent* e);
  static bool Key(ListBox& list, QKeyEvent* e);
  // Runs on every value change of the bar, including the setValue in UpdateScroll. UpdateScroll
  // sets top_ first, so the early return drops that echo and OnScroll fires once per move.
  static void Scrolled(ListBox& list, int value) {
    if (list.top_ == value) return;
    const int before = list.top_;
    list.top_ = value;
    HintTargetChanged(&list);
    list.Invalidate();
    list.TopMoved(before);
  }
};

namespace {

class ListWidget : public QAbstractScrollArea {
 public:
  explicit ListWidget(ListBox* owner) : owner_(owner) {
    // Both bars start off; UpdateScroll turns the vertical one on once rows lie below the list.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged,
            [this](int v) { ListBoxAccess::Scrolled(*owner_, v); });
  }

 protected:
  void paintEvent(QPaintEvent*) override { ListBoxAccess::Paint(*owner_, viewport()); }
  void mousePressEvent(QMouseEvent* e) override { ListBoxAccess::Press(*owner_, e); }
  // Accepted and otherwise ignored, so a double click does not reach Press as another press.
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  // Accepted here, so the frame does not see the same event again.
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  // The focus mark comes and goes with the focus.
  void focusInEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusInEvent(e);
    owner_->Invalidate();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusOutEvent(e);
    owner_->Invalidate();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Keys that Key does not handle, and every key on an empty list, get the scroll area's default
    // handling.
    if (!ListBoxAccess::Key(*owner_, e)) QAbstractScrollArea::keyPressEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    // Setting the top row again reruns UpdateScroll, so the range, page step and bar follow the
    // new VisibleCount. The clamp may move top_, and then OnScroll fires.
    owner_->SetTopIndex(owner_->TopIndex());
  }

 private:
  ListBox* owner_;
};

// The constructor attached a ListWidget as the handle, which is what makes this cast hold.
ListWidget* WidgetOf(const ListBox& l) { return static_cast<ListWidget*>(l.Handle()); }

// The dotted frame around the item with the focus. Its dots invert what is
// under them, so it shows on the selection colours and on whatever an
// owner-drawn item painted.
void DrawFocusMark(QPainter& p, const QRect& r) {
  // Rectangles under 2 pixels wide or high get no mark.
  if (r.width() < 2 || r.height() < 2) return;
  QPolygon dots;
  // Top and bottom edges get every second pixel, corners included; for left 0 and right 9 the dots
  // fall at x 0, 2, 4, 6 and 8.
  for (int x = r.left(); x <= r.right(); x += 2) dots << QPoint(x, r.top()) << QPoint(x, r.bottom());
  // The sides start 2 below the top and stop before the bottom, so no corner pixel is XORed twice
  // and turned back.
  for (int y = r.top() + 2; y < r.bottom(); y += 2) dots << QPoint(r.left(), y) << QPoint(r.right(), y);
  // save and restore keep the XOR mode and pen from reaching later rows.
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(Qt::white, 0));
  p.drawPoints(dots);
  p.restore();
}

}  // namespace

struct ListBox::Impl {};

ListBox::ListBox(Control* parent) : Control(parent), impl_(std::make_unique<Impl>()) {
  auto* w = new ListWidget(this);
  Attach(w);
  WatchMouse(w->viewport(), this);
  // Every change to Items, added rows included, goes through ItemsChanged.
  Items.OnChange = [this] { ItemsChanged(); };
  SetBounds(0, 0, 121, 97);
}

ListBox::~ListBox() = default;

int ListBox::ItemHeight() const {
  // Owner-drawn rows use the stored height, at least 1. Plain rows measure sample text in the
  // list's font on a scratch canvas after SyncFont.
  if (style_ == TListBoxStyle::lbOwnerDrawFixed) return std::max(1, itemHeight_);
  SyncFont();
  platform::Canvas measure;
  measure.Font = Font;
  return std::max(1, measure.TextHeight("Ag"));
}

void ListBox::SetItemHeight(int h) {
  // The height is stored in any style but is used only when owner-drawn; the bar is still
  // recomputed.
  itemHeight_ = std::max(1, h);
  UpdateScroll();
  Invalidate();
}

void ListBox::SetStyle(TListBoxStyle style) {
  style_ = style;
  UpdateScroll();
  Invalidate();
}

int ListBox::VisibleCount() const {
  // From the list's own height: the frame lays out its inside only once
  // shown, and rows may come before that.
  const ListWidget* w = WidgetOf(*this);
  // For height 97, a frame of 2 and rows of 13: (97 - 4) / 13 = 7. The floor of 1 keeps page steps
  // and clamps from using zero.
  return std::max(1, (Height() - 2 * w->frameWidth()) / ItemHeight());
}

bool ListBox::ShowsScrollBar() const {
  // As decided for the list; the frame lays it out whenever it shows.
  return WidgetOf(*this)->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

int ListBox::TextWidth() const {
  const ListWidget* w = WidgetOf(*this);
  const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
  // Written 2 pixels in (see Paint), with as much room on the right.
  return std::max(1, Width() - 2 * w->frameWidth() - bar - 4);
}

void ListBox::AddWrapped(const std::string& text, const std::string& indent) {
  SyncFont();
  platform::Canvas measure;
  measure.Font = Font;
  const auto widthOf = [&measure](std::string_view s) { return measure.TextWidth(std::string(s)); };
  // Each row is added on its own, so ItemsChanged runs once per row.
  for (const std::string& row : WrapAtWords(text, TextWidth(), widthOf, indent)) Items.Add(row);
}

void ListBox::UpdateScroll() {
  ListWidget* w = WidgetOf(*this);
  // With 20 items and 7 visible, maxTop is 13.
  const int maxTop = std::max(0, Items.Count() - VisibleCount());
  // setRange below may clamp the bar's value, and that emits valueChanged, which runs Scrolled and
  // rewrites top_. The wanted top is therefore saved before the range changes.
  const int wanted = top_;
  // The bar shows exactly when rows lie below the list, at once.
  w->setVerticalScrollBarPolicy(maxTop > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  w->verticalScrollBar()->setRange(0, maxTop);
  w->verticalScrollBar()->setPageStep(VisibleCount());
  // top_ is set before setValue, so the Scrolled echo of setValue finds it equal and returns.
  top_ = std::clamp(wanted, 0, maxTop);
  w->verticalScrollBar()->setValue(top_);
}

void ListBox::TopMoved(int before) {
  if (top_ != before) Fire(OnScroll, this);
}

void ListBox::ItemsChanged() {
  const int before = top_;
  // New items start unselected; on a shrink the flags past the new count are dropped.
  selected_.resize(static_cast<std::size_t>(Items.Count()), false);
  if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
  // An empty list also resets the top row and every flag.
  if (Items.Count() == 0) {
    itemIndex_ = -1;
    top_ = 0;
    std::fill(selected_.begin(), selected_.end(), false);
  }
  UpdateScroll();
  HintTargetChanged(this);
  Invalidate();
  TopMoved(before);
}

void ListBox::SetItemIndex(int index) {
  // Any index outside -1 to Count - 1, such as -5 or Count, becomes -1.
  if (index < -1 || index >= Items.Count()) index = -1;
  itemIndex_ = index;
  // In single selection the selection always equals the current item. In multiple selection the
  // flags are left alone and only the focus moves.
  if (!multiSelect_) {
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0) selected_[static_cast<std::size_t>(index)] = true;
  }
  ScrollIntoView(index);
  Invalidate();
}

void ListBox::ScrollIntoView(int index) {
  if (index < 0) return;
  // With top 0, 7 visible rows and index 9, the top becomes 3, so item 9 is the last visible row.
  if (index < top_) SetTopIndex(index);
  else if (index >= top_ + VisibleCount()) SetTopIndex(index - VisibleCount() + 1);
}

void ListBox::SetMultiSelect(bool v) {
  multiSelect_ = v;
  // Switching mode clears every flag. Leaving multiple selection reselects only the current item.
  std::fill(selected_.begin(), selected_.end(), false);
  if (!v && itemIndex_ >= 0) selected_[static_cast<std::size_t>(itemIndex_)] = true;
  Invalidate();
}

bool ListBox::Selected(int index) const {
  return index >= 0 && index < static_cast<int>(selected_.size()) && selected_[static_cast<std::size_t>(index)];
}

void ListBox::SetSelected(int index, bool v) {
  if (index < 0 || index >= Items.Count()) return;
  // In single selection, selecting goes through SetItemIndex, so one item stays selected.
  // Deselecting an item that is not current changes nothing.
  if (!multiSelect_) {
    if (v) SetItemIndex(index);
    else if (itemIndex_ == index) SetItemIndex(-1);
    return;
  }
  selected_[static_cast<std::size_t>(index)] = v;
  Invalidate();
}

int ListBox::SelCount() const {
  // -1 marks single selection, where no count is kept.
  if (!multiSelect_) return -1;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void ListBox::SetTopIndex(int index) {
  const int before = top_;
  // Stored unclamped; UpdateScroll clamps it, so 50 becomes 13 with 20 items and 7 visible.
  top_ = index;
  UpdateScroll();
  Invalidate();
  TopMoved(before);
}

int ListBox::ItemAtPos(TPoint p, bool existing) const {
  const ListWidget* w = WidgetOf(*this);
  if (p.X < 0 || p.Y < 0 || p.X >= w->viewport()->width()) return -1;
  // With y 30, rows of 13 and top 4: 4 + 30 / 13 = 6.
  const int index = top_ + p.Y / ItemHeight();
  if (index < Items.Count()) return index;
  return existing ? -1 : Items.Count();
}

TRect ListBox::ItemRect(int index) const {
  const ListWidget* w = WidgetOf(*this);
  const int h = ItemHeight();
  // The rectangle is relative to the viewport; items above the top row get a negative y.
  return Bounds(0, (index - top_) * h, w->viewport()->width(), h);
}

void ListBox::ClickItem(int index, bool toggle, TShiftState shift) {
  if (index < 0 || index >= Items.Count()) return;
  if (!multiSelect_) {
    SetItemIndex(index);
  } else if (ExtendedSelect && (shift & ssShift) && anchor_ >= 0) {
    std::fill(selected_.begin(), selected_.end(), false);
    for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i)
      selected_[static_cast<std::size_t>(i)] = true;
    itemIndex_ = index;
  } else if (toggle && (!ExtendedSelect || (shift & ssCtrl))) {
    selected_[static_cast<std::size_t>(index)] = !selected_[static_cast<std::size_t>(index)];
    itemIndex_ = anchor_ = index;
  } else {
    std::fill(selected_.begin(), selected_.end(), false);
    selected_[static_cast<std::size_t>(index)] = true;
    itemIndex_ = anchor_ = index;
  }
  // Single selection already scrolled inside SetItemIndex.
  if (multiSelect_) ScrollIntoView(index);
  Invalidate();
  Click();
}

void ListBoxAccess::Paint(ListBox& list, QWidget* viewport) {
  list.SyncFont();
  QPainter p(viewport);
  // The viewport is filled with the list colour, so the rows below the last item show it.
  p.fillRect(viewport->rect(), ToQColor(list.Color()));
  platform::Canvas& c = list.canvas_;
  // The list's canvas paints through this painter only for the length of the paint, which is when
  // OnDrawItem handlers may use Canvas().
  c.impl().AttachPainter(&p);
  const int h = list.ItemHeight();
  // Rows are owner-drawn only when the style asks for it and a handler is set; otherwise they are
  // drawn as plain text.
  const bool ownerDraw = list.style_ == TListBoxStyle::lbOwnerDrawFixed && list.OnDrawItem;
  for (int i = list.top_, y = 0; i < list.Items.Count() && y < viewport->height(); ++i, y += h) {
    const TRect r = Bounds(0, y, viewport->width(), h);
    TOwnerDrawState state = 0;
    if (list.Selected(i)) state |= odSelected;
    // The viewport's parent is the scroll area, which holds the focus.
    if (i == list.itemIndex_ && viewport->parentWidget()->hasFocus()) state |= odFocused;
    if (!list.Enabled()) state |= odDisabled;
    // The font, brush and pen are reset for every row, so a handler's changes never reach the next
    // one.
    c.Font = list.Font;
    c.Brush = platform::Brush{list.Color(), TBrushStyle::bsSolid};
    c.Pen = platform::Pen{};
    if (state & odSelected) {
      c.Brush.Color = clHighlight;
      c.Font.Color = clHighlightText;
    }
    p.save();
    // The clip keeps a handler or long text inside its own row.
    p.setClipRect(ToQRect(r));
    if (ownerDraw) {
      Fire(list.OnDrawItem, &list, i, r, state);
    } else {
      c.FillRect(r);
      // Written 2 pixels in, the margin TextWidth allows for.
      c.TextOut(r.Left + 2, r.Top, list.Items[i]);
    }
    p.restore();
    // Drawn after restore, so the mark is not under the row's clip and lies over whatever the row
    // painted.
    if (state & odFocused) DrawFocusMark(p, ToQRect(r));
  }
  c.impl().Detach();
}

void ListBoxAccess::Press(ListBox& list, QMouseEvent* e) {
  // Any button takes the focus; only the left one selects.
  list.SetFocus();
  if (e->button() != Qt::LeftButton) return;
  const QPoint pos = e->position().toPoint();
  const int index = list.ItemAtPos({pos.x(), pos.y()}, true);
  // existing=true makes a click below the last item do nothing.
  if (index >= 0) list.ClickItem(index, true, ShiftOf(e->modifiers()));
}

bool ListBoxAccess::Key(ListBox& list, QKeyEvent* e) {
  const int count = list.Items.Count();
  if (count == 0) return false;
  int i = list.itemIndex_;
  switch (e->key()) {
    // With no current item, Up and Down both land on 0.
    case Qt::Key_Up: i = std::max(0, i - 1); break;
    case Qt::Key_Down: i = std::min(count - 1, i + 1); break;
    case Qt::Key_PageUp: i = std::max(0, i - list.VisibleCount()); break;
    // With no current item PageDown counts from 0; with 7 visible and 20 items it goes to 7.
    case Qt::Key_PageDown: i = std::min(count - 1, std::max(0, i) + list.VisibleCount()); break;
    case Qt::Key_Home: i = 0; break;
    case Qt::Key_End: i = count - 1; break;
    case Qt::Key_Space:
      // Space toggles with Ctrl implied, so extended lists toggle too. The key is consumed in
      // every mode.
      if (list.multiSelect_ && i >= 0) list.ClickItem(i, true, ssCtrl);
      return true;
    default: return false;
  }
  // A key that does not move the focus, such as Up on the first item, is consumed with no click.
  if (i == list.itemIndex_) return true;
  const TShiftState shift = ShiftOf(e->modifiers());
  if (list.multiSelect_ && (!list.ExtendedSelect || (shift & ssCtrl))) {
    // Only the focus moves: the other items keep their selection (a pupil's
    // ticks stay). OnClick runs, as for every move with the keys.
    list.SetItemIndex(i);
    list.Click();
  } else {
    // With toggle false the key selects as a plain click does: Shift extends from the anchor;
    // otherwise only the new item is selected.
    list.ClickItem(i, false, shift);
  }
  return true;
}

}  // namespace platform
