// The list box with the keyboard: what the arrow, page, home, end and space
// keys do to the focus and the selection in each selection mode.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <set>
#include <sstream>
#include <vector>

#include "drive.h"
#include "platform/forms.h"
#include "platform/lists.h"

using namespace platform;

namespace {

enum class Modo { Single, Ticks, Extended };

class ListKeys : public ::testing::Test {
 protected:
  ListKeys() {
    form.SetClientSize(200, 200);
    list = new ListBox(&form);
    list->SetBounds(5, 5, 190, 190);
    list->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    list->SetItemHeight(30);  // six items in sight
    for (int i = 0; i < 20; ++i) list->Items.Add("Item " + std::to_string(i));
    list->OnClick = [this](Component*) { ++clicks; };
    form.Show();
    drive::WaitFor([&] { return form.Handle()->isVisible(); });
  }

  std::set<int> Selection() const {
    std::set<int> s;
    for (int i = 0; i < list->Items.Count(); ++i)
      if (list->Selected(i)) s.insert(i);
    return s;
  }

  Form form;
  ListBox* list;
  int clicks = 0;
};

}  // namespace

TEST_F(ListKeys, KeysMoveTheFocusAndSelectAsTheListsModeSays) {
  struct Key {
    int key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
  };
  struct Case {
    const char* what;
    Modo modo;
    std::vector<Key> keys;
    int index;  // the item with the focus afterwards
    std::set<int> selected;
    int clicks;
  };
  // Every list starts at item 8, its selection as the case's mode gives it:
  // the single list item 8, the others items 2 and 8.
  const Case cases[] = {
      {"single: down selects the next item", Modo::Single, {{Qt::Key_Down}}, 9, {9}, 1},
      {"single: page down", Modo::Single, {{Qt::Key_PageDown}}, 14, {14}, 1},
      {"single: home", Modo::Single, {{Qt::Key_Home}}, 0, {0}, 1},
      {"single: up at the top stays", Modo::Single, {{Qt::Key_Home}, {Qt::Key_Up}}, 0, {0}, 1},
      {"ticks: down moves only the focus", Modo::Ticks, {{Qt::Key_Down}}, 9, {2, 8}, 1},
      {"ticks: up twice", Modo::Ticks, {{Qt::Key_Up}, {Qt::Key_Up}}, 6, {2, 8}, 2},
      {"ticks: page up", Modo::Ticks, {{Qt::Key_PageUp}}, 2, {2, 8}, 1},
      {"ticks: page down", Modo::Ticks, {{Qt::Key_PageDown}}, 14, {2, 8}, 1},
      {"ticks: home and end", Modo::Ticks, {{Qt::Key_Home}, {Qt::Key_End}}, 19, {2, 8}, 2},
      {"ticks: space ticks the item with the focus", Modo::Ticks, {{Qt::Key_Down}, {Qt::Key_Space}}, 9, {2, 8, 9}, 2},
      {"ticks: space unticks it", Modo::Ticks, {{Qt::Key_Space}}, 8, {2}, 1},
      {"extended: down selects only the next item", Modo::Extended, {{Qt::Key_Down}}, 9, {9}, 1},
      {"extended: shift extends from there", Modo::Extended,
       {{Qt::Key_Down}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}}, 11, {9, 10, 11}, 3},
      {"extended: ctrl moves only the focus", Modo::Extended, {{Qt::Key_Down, Qt::ControlModifier}}, 9, {2, 8}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->SetMultiSelect(c.modo != Modo::Single);
    list->ExtendedSelect = c.modo == Modo::Extended;
    if (c.modo != Modo::Single) {
      list->SetSelected(2, true);
      list->SetSelected(8, true);
    }
    list->SetTopIndex(5);
    list->SetItemIndex(8);
    list->SetFocus();
    clicks = 0;
    for (const Key& k : c.keys) drive::Key(list->Handle(), k.key, k.key == Qt::Key_Space ? " " : "", k.mods);
    EXPECT_EQ(list->ItemIndex(), c.index);
    EXPECT_EQ(Selection(), c.selected);
    EXPECT_EQ(clicks, c.clicks);
    // The item with the focus is in sight.
    EXPECT_GE(c.index, list->TopIndex());
    EXPECT_LT(c.index, list->TopIndex() + list->VisibleCount());
  }
}

namespace {

class ListScroll : public ::testing::Test {
 protected:
  ListScroll() {
    form.SetClientSize(300, 300);
    list = new ListBox(&form);
    list->SetBounds(5, 5, 200, 150);
    list->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    list->SetItemHeight(30);
  }
  void Fill(int n) {
    list->Items.Clear();
    for (int i = 0; i < n; ++i) list->Items.Add("Item " + std::to_string(i));
  }
  Form form;
  ListBox* list;
};

}  // namespace

// The bar shows exactly when rows lie below the list, whether the rows came
// before the list was sized and shown or after, and its range is the rows
// that lie there.
TEST_F(ListScroll, TheBarShowsExactlyWhenRowsLieBelowTheList) {
  const int fit = list->VisibleCount();
  ASSERT_EQ(fit, 4);  // 150 pixels less the frame
  const auto bar = [&] { return static_cast<QAbstractScrollArea*>(list->Handle())->verticalScrollBar(); };
  // Sized, filled and sized again while the window is hidden.
  list->SetHeight(60);
  Fill(12);
  list->SetHeight(150);
  Fill(fit);
  form.Show();
  drive::WaitFor([&] { return form.Handle()->isVisible(); });
  EXPECT_FALSE(list->ShowsScrollBar());
  EXPECT_FALSE(bar()->isVisible());
  Fill(fit + 1);
  EXPECT_TRUE(list->ShowsScrollBar());
  EXPECT_TRUE(bar()->isVisible());
  EXPECT_EQ(bar()->maximum(), 1);
  list->SetTopIndex(1);
  EXPECT_EQ(bar()->value(), 1);
  Fill(fit);
  EXPECT_FALSE(list->ShowsScrollBar());
  EXPECT_FALSE(bar()->isVisible());
  EXPECT_EQ(list->TopIndex(), 0);
  // A taller list takes more rows; a shorter one fewer.
  list->SetHeight(150 + 30);
  Fill(fit + 1);
  EXPECT_FALSE(list->ShowsScrollBar());
  list->SetHeight(150 - 30);
  EXPECT_TRUE(list->ShowsScrollBar());
  EXPECT_EQ(bar()->maximum(), 2);
}

// A wrapped text's rows each fit beside the scroll bar, in the list's font,
// and together they hold the text's words in order.
TEST(ListWrap, RowsOfAWrappedTextFitTheListsWidth) {
  Form form;
  auto* list = new ListBox(&form);
  list->SetBounds(0, 0, 180, 100);
  list->Font = Font{"Arial", 10, clBlack, 0};
  const std::string text =
      "-Las materias se agrupan en \xe1mbitos: ling\xfc\xedstico y social, cient\xed" "fico-tecnol\xf3gico y, a veces, "
      "lenguas.";
  list->AddWrapped(text, " ");
  ASSERT_GT(list->Items.Count(), 2);
  EXPECT_LT(list->TextWidth(), 180 - 16);  // the bar's room is kept
  Canvas measure;
  measure.Font = list->Font;
  std::string joined;
  for (int i = 0; i < list->Items.Count(); ++i) {
    EXPECT_LE(measure.TextWidth(list->Items[i]), list->TextWidth()) << list->Items[i];
    if (i > 0) {
      EXPECT_EQ(list->Items[i][0], ' ') << list->Items[i];
    }
    joined += (i > 0 ? list->Items[i] : " " + list->Items[i]);
  }
  std::istringstream a(joined), b(text);
  std::vector<std::string> words, expected;
  for (std::string w; a >> w;) words.push_back(w);
  for (std::string w; b >> w;) expected.push_back(w);
  EXPECT_EQ(words, expected);
}
