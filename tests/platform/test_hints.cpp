// A balloon hint speaks of what is under the mouse: it goes when that control
// changes what it shows, when it or its window goes out of sight, and when
// the mouse is pressed; a change elsewhere leaves it up.
#include <gtest/gtest.h>

#include <QCursor>
#include <functional>

#include "drive.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/lists.h"
#include "platform/tree.h"

using namespace platform;

namespace {

class Hints : public ::testing::Test {
 protected:
  Hints() {
    Application::ResetForTests();
    Application::HintPause = 0;
    Application::HintHidePause = 0;  // stays up until something sends it away
    form.SetClientSize(600, 300);
    grid = new StringGrid(&form);
    grid->SetBounds(0, 0, 200, 150);
    grid->SetRowCount(4);
    grid->SetCell(1, 1, "Derecho");
    list = new ListBox(&form);
    list->SetBounds(200, 0, 200, 150);
    list->Items.Assign({"Matem\xE1ticas", "F\xEDsica"});
    panel = new Panel(&form);
    panel->SetBounds(0, 150, 200, 150);
    button = new Button(panel);
    button->SetBounds(10, 10, 80, 25);
    other = new StringGrid(&form);
    other->SetBounds(200, 150, 200, 150);
    tree = new TreeView(&form);
    tree->SetBounds(400, 0, 200, 300);
    for (Control* c : std::initializer_list<Control*>{grid, list, panel, other, tree}) {
      c->Hint = "Pista de " + c->Name;
      c->ShowHint = true;
    }
    // The pointer away from the window: only the events the tests send
    // move the mouse over the controls.
    QCursor::setPos(QPoint(2000, 2000));
    form.Show();
    drive::WaitFor([&] { return form.Handle()->isVisible(); });
  }
  ~Hints() override { Application::ResetForTests(); }

  // Rests the mouse on a control until its hint shows: the mouse comes in
  // and moves there, as a pointer arriving does.
  bool HintOn(Control* c) {
    Application::CancelHint();
    drive::Enter(c->Handle());
    drive::Move(c->Handle(), QPoint(2, 2));
    return drive::WaitFor([] { return Application::ActiveHintWindow() != nullptr; }, 500);
  }

  Form form;
  StringGrid* grid;
  ListBox* list;
  Panel* panel;
  Button* button;
  StringGrid* other;
  TreeView* tree;
};

}  // namespace

TEST_F(Hints, AHintGoesWhenWhatItSpeaksOfChangesOrIsHidden) {
  struct Case {
    const char* what;
    Control* under;
    std::function<void()> change;
    bool goes;
  };
  const Case cases[] = {
      {"the grid shows other rows", grid, [&] { grid->SetRowCount(2); }, true},
      {"a cell of the grid changes", grid, [&] { grid->SetCell(1, 1, "Doble grado"); }, true},
      {"the grid is emptied", grid, [&] { grid->ClearCells(); }, true},
      {"the grid scrolls", grid, [&] {
         grid->SetRowCount(40);
         grid->SetTopRow(20);
       }, true},
      {"the list gets other items", list, [&] { list->Items.Assign({"Qu\xEDmica"}); }, true},
      {"the control is hidden", list, [&] { list->Hide(); }, true},
      {"its window is hidden", grid, [&] { form.Hide(); }, true},
      {"a control inside the panel is hidden", panel, [&] { button->Hide(); }, true},
      {"the tree gets another node", tree, [&] { tree->Add(nullptr, "Ciencias"); }, true},
      {"the tree is emptied", tree, [&] { tree->Clear(); }, true},
      {"a node of the tree is renamed", tree, [&] { tree->Node(0)->SetText("Artes"); }, true},
      {"a branch of the tree opens", tree, [&] { tree->Node(0)->Expand(); }, true},
      {"the tree scrolls", tree, [&] { tree->SetSelected(tree->Node(tree->Count() - 1)); }, true},
      {"the same name written again", tree, [&] { tree->Node(0)->SetText("Letras"); }, false},
      {"another node in sight chosen", tree, [&] { tree->SetSelected(tree->Node(2)); }, false},
      {"the mouse is pressed on it", grid, [&] { drive::Click(grid->Handle()->findChild<QWidget*>("qt_scrollarea_viewport"), QPoint(5, 5)); }, true},
      {"the same text written again", grid, [&] { grid->SetCell(1, 1, "Derecho"); }, false},
      {"another row chosen", grid, [&] { grid->SetRow(2); }, false},
      {"another grid changes", grid, [&] { other->SetRowCount(10); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.Show();
    list->Show();
    button->Show();
    grid->SetRowCount(4);
    grid->SetTopRow(1);
    grid->SetCell(1, 1, "Derecho");
    tree->Clear();
    tree->Add(tree->Add(nullptr, "Letras"), "Filolog\xED" "a");
    for (int i = 0; i < 30; ++i) tree->Add(nullptr, "Rama");
    tree->SetSelected(tree->Node(0));  // at the top
    ASSERT_TRUE(HintOn(c.under));
    c.change();
    QApplication::processEvents();
    EXPECT_EQ(Application::ActiveHintWindow() == nullptr, c.goes);
  }
}

TEST_F(Hints, AfterAChangeTheMouseBringsUpTheNewHint) {
  ASSERT_TRUE(HintOn(grid));
  EXPECT_EQ(Application::ActiveHintWindow()->Caption(), "Pista de " + grid->Name);
  grid->Hint = "Doble grado en Derecho y ADE";
  grid->SetCell(1, 1, "Doble grado");
  EXPECT_EQ(Application::ActiveHintWindow(), nullptr);
  QWidget* viewport = grid->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  drive::Move(viewport, QPoint(20, 30));
  ASSERT_TRUE(drive::WaitFor([] { return Application::ActiveHintWindow() != nullptr; }, 500));
  EXPECT_EQ(Application::ActiveHintWindow()->Caption(), "Doble grado en Derecho y ADE");
}

TEST_F(Hints, AMoveOverAButtonKeepsItsHintAndNotItsPanels) {
  // A button ignores the move, so its panel sees it as well.
  button->Hint = "Pista del bot\xF3n";
  button->ShowHint = true;
  ASSERT_TRUE(HintOn(button));
  drive::Move(button->Handle(), QPoint(5, 5));
  ASSERT_NE(Application::ActiveHintWindow(), nullptr);
  EXPECT_EQ(Application::ActiveHintWindow()->Caption(), "Pista del bot\xF3n");
}

// A window that speaks of the row under the mouse sets the hint as the mouse
// moves. When the rows change under a still mouse, the control gets only an
// enter (it appears, or comes back, under the pointer): the balloon must not
// speak of the row that was there before; the next move brings the new row's.
TEST_F(Hints, ABalloonNeverSpeaksOfARowThatIsGone) {
  const std::string before = "Telecomunicaci\xF3n";
  const std::string now = "Terapia Ocupacional";
  grid->OnMouseMove = [&](Component*, TShiftState, int x, int y) {
    int col = -1, row = -1;
    grid->MouseToCell(x, y, col, row);
    grid->Hint = row < 0 || grid->Cells(0, row).empty() ? "" : "T\xEDtulos de " + grid->Cells(0, row);
  };
  list->OnMouseMove = [&](Component*, TShiftState, int x, int y) {
    const int i = list->ItemAtPos(Point(x, y));
    list->Hint = i < 0 ? "" : "T\xEDtulos de " + list->Items.Get(i);
  };
  const auto fillGrid = [&](const std::string& name) {
    for (int row = 0; row < grid->RowCount(); ++row) grid->SetCell(0, row, name);
  };
  struct Case {
    const char* what;
    Control* under;
    std::function<void()> change;
    std::string after;  // the balloon once the mouse moves ("" none)
  };
  const Case cases[] = {
      {"the grid's rows are replaced", grid, [&] { fillGrid(now); }, now},
      {"the grid is emptied", grid, [&] { grid->ClearCells(); }, ""},
      {"the grid is hidden, filled again and shown", grid, [&] {
         grid->Hide();
         fillGrid(now);
         grid->Show();
       }, now},
      {"the list's items are replaced", list, [&] { list->Items.Assign({now, now}); }, now},
      {"the list is emptied", list, [&] { list->Items.Clear(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Application::CancelHint();
    grid->Show();
    fillGrid(before);
    list->Items.Assign({before, before});
    QWidget* surface = c.under->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(surface, nullptr);
    const QPoint row = c.under == grid ? QPoint(10, grid->CellRect(0, 1).Top + 5) : QPoint(10, 5);
    drive::Move(surface, row);
    ASSERT_TRUE(drive::WaitFor([] { return Application::ActiveHintWindow() != nullptr; }, 500));
    ASSERT_EQ(Application::ActiveHintWindow()->Caption(), "T\xEDtulos de " + before);
    c.change();
    drive::Enter(c.under->Handle(), row);
    QApplication::processEvents();
    if (HintWindow* shown = Application::ActiveHintWindow()) {
      EXPECT_NE(shown->Caption(), "T\xEDtulos de " + before);
    }
    drive::Move(surface, row);
    QApplication::processEvents();
    if (c.after.empty()) {
      EXPECT_EQ(Application::ActiveHintWindow(), nullptr);
    } else {
      ASSERT_NE(Application::ActiveHintWindow(), nullptr);
      EXPECT_EQ(Application::ActiveHintWindow()->Caption(), "T\xEDtulos de " + c.after);
    }
  }
}
