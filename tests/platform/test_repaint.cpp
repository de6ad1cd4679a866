// Grids and lists show their new rows at once: what is on the screen after a
// change is what a full paint of the control gives, with no scrolling or
// hovering needed to bring it up to date.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <functional>

#include "drive.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/lists.h"

using namespace platform;

namespace {

// The control as the screen shows it now (the window's backing store), not
// painted anew.
QImage OnScreen(Control& c) {
  // Takes the top-level window as the screen has it and cuts out the control's rectangle, placed
  // by mapping the control's origin into window coordinates; both this and Painted convert to
  // RGB32 so that == compares pixels alone.
  QWidget* w = c.Handle();
  const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
  const QImage window = w->screen()->grabWindow(w->window()->winId()).toImage();
  return window.copy(QRect(at, w->size())).convertToFormat(QImage::Format_RGB32);
}

// The control painted in full.
QImage Painted(Control& c) { return c.Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Every screen read below follows this wait, so that what a change asked to repaint has had its
// chance to reach the window before it is grabbed.
void Settle() { drive::Wait(30); }

class Repaint : public ::testing::Test {
 protected:
  // A one-column grid on the left and a list box on the right, each 200 by 190, hold the same four
  // rows; the form must be visible and settled before any test grabs its first image.
  Repaint() {
    form.SetClientSize(420, 200);
    grid = new StringGrid(&form);
    grid->SetBounds(5, 5, 200, 190);
    grid->SetFixedCols(0);
    grid->SetColCount(1);
    grid->SetDefaultColWidth(180);
    grid->SetDefaultRowHeight(18);
    grid->RowSelect = true;
    list = new ListBox(&form);
    list->SetBounds(210, 5, 200, 190);
    Fill({"Universidad de Alcal\xE1", "Universidad de Burgos", "Universidad de C\xE1" "diz", "Universidad de Deusto"});
    form.Show();
    drive::WaitFor([&] { return form.Handle()->isVisible(); });
    Settle();
  }

  // Keeps the two controls in step: the grid's row 0 is the heading and rows 1 to n the items, so
  // four items give a row count of 5, while the list gets the items alone.
  void Fill(const std::vector<std::string>& rows) {
    grid->SetRowCount(static_cast<int>(rows.size()) + 1);
    grid->SetCell(0, 0, "T\xEDtulo");
    for (std::size_t i = 0; i < rows.size(); ++i) grid->SetCell(0, static_cast<int>(i) + 1, rows[i]);
    list->Items.Assign(rows);
  }

  Form form;
  StringGrid* grid;
  ListBox* list;
};

}  // namespace

TEST_F(Repaint, ControlsShowTheirNewRowsWithoutBeingScrolled) {
  struct Case {
    const char* what;
    Control* control;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"grid: other rows", grid, [&] { Fill({"Doble grado en Derecho y ADE", "Doble grado en Derecho y Ciencias"}); }},
      {"grid: one cell", grid, [&] { grid->SetCell(0, 1, "Otro texto"); }},
      {"grid: another row chosen", grid, [&] { grid->SetRow(2); }},
      {"grid: emptied", grid, [&] { grid->ClearCells(); }},
      {"grid: scrolled by the program", grid, [&] {
         // Thirty rows of 18 pixels far overflow the 190-pixel grid, so SetTopRow(15) really
         // scrolls; row 20 gets its own text so the scrolled view differs from the identical rows
         // around it.
         Fill(std::vector<std::string>(30, "Fila"));
         grid->SetCell(0, 20, "La fila veinte");
         grid->SetTopRow(15);
       }},
      {"list: other items", list, [&] { list->Items.Assign({"Matem\xE1ticas", "F\xEDsica"}); }},
      {"list: another item chosen", list, [&] { list->SetItemIndex(1); }},
      {"list: emptied", list, [&] { list->Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage before = OnScreen(*c.control);
    c.change();
    Settle();
    const QImage after = OnScreen(*c.control);
    // The first check catches a change that never reaches the screen; the second catches one that
    // repainted only part of the control, since the screen must equal a full fresh paint.
    EXPECT_TRUE(after != before) << "the change reaches the screen";
    EXPECT_TRUE(after == Painted(*c.control)) << "the screen shows the whole new state";
  }
}

// Grid rows sit one below the heading, so grid rows 1 and 3 show the same items as list items 0
// and 2; going back to the first row must reproduce the first grab exactly, leaving no highlight
// behind on the row left.
TEST_F(Repaint, ChoosingAnotherRowLeavesOnlyThatRowHighlighted) {
  for (Control* c : std::initializer_list<Control*>{grid, list}) {
    SCOPED_TRACE(c == grid ? "grid" : "list");
    if (c == grid) grid->SetRow(1); else list->SetItemIndex(0);
    Settle();
    const QImage first = OnScreen(*c);
    if (c == grid) grid->SetRow(3); else list->SetItemIndex(2);
    Settle();
    EXPECT_TRUE(OnScreen(*c) == Painted(*c)) << "only the new row is highlighted";
    if (c == grid) grid->SetRow(1); else list->SetItemIndex(0);
    Settle();
    EXPECT_TRUE(OnScreen(*c) == first) << "back to the first row, as it was";
  }
}

TEST_F(Repaint, AListChangedInItsOwnClickShowsItsNewState) {
  struct Case {
    const char* what;
    std::function<void()> inClick;
  };
  const Case cases[] = {
      {"nothing chosen", [&] { list->SetItemIndex(-1); }},
      {"other items, nothing chosen", [&] {
         list->Items.BeginUpdate();
         list->Items.Clear();
         for (const char* s : {"Barcelona", "Girona", "Lleida", "Tarragona"}) list->Items.Add(s);
         list->Items.EndUpdate();
       }},
      {"shorter, nothing chosen", [&] {
         list->SetHeight(120);
         list->SetItemIndex(-1);
       }},
  };
  QWidget* viewport = list->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->SetHeight(190);
    Fill({"Catalu\xF1" "a", "Madrid", "Navarra", "Pa\xEDs Vasco"});
    list->SetItemIndex(0);
    Settle();
    list->OnClick = [&](Component*) { c.inClick(); };
    const int h = list->ItemHeight();
    // Clicks inside the third item: with item height h, the point 2h + h/2 lies in item 2, so h =
    // 16 gives y = 40.
    drive::Click(viewport, QPoint(20, 2 * h + h / 2));
    // Cleared straight after the click, so later changes in this loop do not run a handler bound
    // to this case.
    list->OnClick = nullptr;
    Settle();
    EXPECT_EQ(list->ItemIndex(), -1);
    for (int i = 0; i < list->Items.Count(); ++i) EXPECT_FALSE(list->Selected(i)) << i;
    EXPECT_TRUE(OnScreen(*list) == Painted(*list)) << "the screen shows no chosen row";
  }
}

TEST_F(Repaint, AListFramesTheItemWithTheFocusWhileItHasTheFocus) {
  form.Handle()->activateWindow();
  ASSERT_TRUE(drive::WaitFor([&] { return form.Handle()->isActiveWindow(); }));
  struct Case {
    const char* what;
    bool ownerDrawn;
    bool ticks;
  };
  const Case cases[] = {
      {"plain list, its selected item", false, false},
      {"owner-drawn tick list, an item not ticked", true, true},
  };
  QWidget* viewport = list->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // OnDrawItem fills each owner-drawn item with one flat green, so only the focus frame can
    // change its pixels; in the tick case item 1 is ticked and item 2 takes the focus without
    // being ticked.
    list->SetStyle(c.ownerDrawn ? TListBoxStyle::lbOwnerDrawFixed : TListBoxStyle::lbStandard);
    list->SetItemHeight(20);
    list->OnDrawItem = [&](Component*, int, TRect r, TOwnerDrawState) {
      list->Canvas().Brush.Color = RGB(200, 230, 200);
      list->Canvas().FillRect(r);
    };
    list->SetMultiSelect(c.ticks);
    list->ExtendedSelect = !c.ticks;
    if (c.ticks) list->SetSelected(1, true);
    list->SetItemIndex(2);
    // With the grid focused, the list shows itself without focus: the baseline every pixel below
    // is compared against.
    grid->SetFocus();
    Settle();
    const QImage without = OnScreen(*list);
    list->SetFocus();
    Settle();
    const QImage with = OnScreen(*list);
    EXPECT_TRUE(with == Painted(*list)) << "the focus reaches the screen";
    // Only the outline of the item changes, all of it dotted.
    const TRect item = list->ItemRect(2);
    // ItemRect is given in the viewport's coordinates; shifting it by the viewport's offset inside
    // the list puts it in the grabbed image's coordinates.
    const QRect r = QRect(item.Left, item.Top, item.Right - item.Left, item.Bottom - item.Top)
                        .translated(viewport->mapTo(list->Handle(), QPoint(0, 0)));
    int changed = 0, elsewhere = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        const bool edge = r.contains(x, y) && (x == r.left() || x == r.right() || y == r.top() || y == r.bottom());
        ++(edge ? changed : elsewhere);
      }
    EXPECT_EQ(elsewhere, 0);
    // The outline has about 2(w + h) pixels, so a dot on every other one changes about w + h of
    // them, less 4 for the corners; an item 180 by 20 needs at least 196.
    EXPECT_GE(changed, r.width() + r.height() - 4) << "a dot every other pixel round the item";
    grid->SetFocus();
    Settle();
    EXPECT_TRUE(OnScreen(*list) == without) << "the mark goes with the focus";
  }
  list->OnDrawItem = nullptr;
}
