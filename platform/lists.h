#pragma once
// The list box, plain or owner-drawn, with single or multiple selection.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/text.h"

namespace platform {

using TOwnerDrawState = unsigned;
constexpr TOwnerDrawState odSelected = 1;
constexpr TOwnerDrawState odFocused = 2;
constexpr TOwnerDrawState odDisabled = 4;

using TDrawItemEvent = std::function<void(Component* Sender, int Index, TRect Rect, TOwnerDrawState State)>;

enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed };

class ListBox : public Control {
 public:
  explicit ListBox(Control* parent);
  ~ListBox() override;

  Strings Items;
  void Clear() { Items.Clear(); }

  // The current item (-1 for none). Setting it selects the item and brings
  // it into view, without a click.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  // With multiple selection: extended (the classic default) selects only the
  // clicked item, Ctrl+click toggles one, Shift+click selects a range, and
  // the arrow keys select as clicks do (with Ctrl they only move the focus);
  // not extended, every click toggles the clicked item, the keys only move
  // the focus and Space toggles the item with the focus.
  bool ExtendedSelect = true;
  bool Selected(int index) const;
  void SetSelected(int index, bool v);
  int SelCount() const;

  int TopIndex() const { return top_; }
  void SetTopIndex(int index);

  // Owner-drawn lists have a fixed item height; plain ones take the font's.
  int ItemHeight() const;
  void SetItemHeight(int h);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle style);

  // The item at a point of the list (-1 when none, or Count when not
  // `existing` and the point is below the last item).
  int ItemAtPos(TPoint p, bool existing = true) const;
  TRect ItemRect(int index) const;
  // The number of items that fit in the list.
  int VisibleCount() const;
  // Whether the list shows its scroll bar (when on screen): items lie below
  // its height.
  bool ShowsScrollBar() const;

  // The width a plain item's text has beside the scroll bar: inside the
  // frame, less the bar and the margin the item is written at.
  int TextWidth() const;
  // Adds `text` as the rows it takes in that width with the list's font,
  // broken at words (see WrapAtWords in platform/text.h).
  void AddWrapped(const std::string& text, const std::string& indent = "");

  // Prepared for OnDrawItem: the list's font and, for the selected item,
  // the selection colours; the handler fills the rectangle and writes.
  platform::Canvas& Canvas() { return canvas_; }
  TDrawItemEvent OnDrawItem;
  // The top item changed: the wheel, the bar, the keys or SetTopIndex moved
  // the rows under a pointer that may not have moved.
  TNotifyEvent OnScroll;

  struct Impl;

 protected:
  TColor DefaultColor() const override { return clWindow; }
  bool ClicksOnRelease() const override { return false; }

 private:
  friend struct ListBoxAccess;
  void ItemsChanged();
  void UpdateScroll();
  void ClickItem(int index, bool toggle, TShiftState shift = 0);
  void ScrollIntoView(int index);
  void TopMoved(int before);

  std::unique_ptr<Impl> impl_;
  platform::Canvas canvas_;
  std::vector<bool> selected_;
  int itemIndex_ = -1;
  int anchor_ = -1;
  int top_ = 0;
  int itemHeight_ = 13;
  bool multiSelect_ = false;
  TListBoxStyle style_ = TListBoxStyle::lbStandard;
};

}  // namespace platform
