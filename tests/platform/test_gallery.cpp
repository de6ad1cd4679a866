// The gallery window: every kind of control on one form, driven offscreen by
// clicks, keys, hover and timers, and checked through the layer's own API.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QWindow>
#include <stdexcept>

#include "drive.h"
#include "gallery.h"
#include "platform/qt_bridge.h"
#include "support/screenshot.h"

using namespace platform;
using gallery::GalleryForm;

namespace {

class Gallery : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ResetForTests();
    Application::Initialize();
    form = new GalleryForm();
    form->Show();
    drive::WaitFor([&] { return form->Handle()->isVisible(); });
  }
  void TearDown() override {
    delete form;
    Application::ResetForTests();
  }
  bool Logged(const std::string& entry) const {
    return std::find(form->log.begin(), form->log.end(), entry) != form->log.end();
  }

  ScopedScriptedDialogs dialogs;
  GalleryForm* form = nullptr;
};

}  // namespace

TEST_F(Gallery, RendersAtItsFixedSizeToPng) {
  EXPECT_EQ(form->Width(), 1024);
  EXPECT_EQ(form->Height(), 720);
  EXPECT_EQ(Application::MainForm(), form);
  drive::Wait(20);  // the lists show their scroll bars
  const std::string path = testsupport::SaveScreenshot(form->Handle(), "platform_gallery");
  ASSERT_FALSE(path.empty());
  const QImage shot(QString::fromStdString(path));
  EXPECT_EQ(shot.size(), QSize(1024, 720));
  // The window's colour, the list's colour and the title's navy are there.
  EXPECT_EQ(shot.pixelColor(5, 700), ToQColor(0xF9ECDF));
  EXPECT_EQ(shot.pixelColor(467 + 8 + 200, 60 + 8 + 150 - 6), ToQColor(0xCEEFFF));
}

TEST_F(Gallery, LabelsTakeClicksMovesAndShowTheirHint) {
  std::vector<std::string> hints;
  Application::OnHint = [&](const std::string& h) { hints.push_back(h); };
  Application::HintPause = 0;
  QWidget* enlace = form->LabelEnlace->Handle();
  EXPECT_EQ(enlace->cursor().shape(), Qt::PointingHandCursor);

  drive::Click(enlace);
  drive::Move(enlace, QPoint(5, 6));
  EXPECT_TRUE(Logged("enlace"));
  EXPECT_TRUE(Logged("move 5,6"));

  drive::Enter(enlace);
  EXPECT_EQ(Application::Hint(), "Abre el registro oficial de titulos");
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0], "Abre el registro oficial de titulos");
  HintWindow* balloon = Application::ActiveHintWindow();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->Caption(), "Registro oficial");
  EXPECT_FALSE(testsupport::SaveScreenshot(balloon->Handle(), "platform_hint").empty());

  drive::Leave(enlace);
  EXPECT_EQ(Application::ActiveHintWindow(), nullptr);
  EXPECT_EQ(Application::Hint(), "");
  EXPECT_EQ(hints.back(), "");
}

TEST_F(Gallery, HintWindowClassCanBeReplacedAndHintsHideAfterTheirPause) {
  struct Balloon : HintWindow {
    int* calcs;
    explicit Balloon(int* c) : calcs(c) {}
    TRect CalcHintRect(int, const std::string& text) override {
      ++*calcs;
      TRect r = HintWindow::CalcHintRect(300, text);
      r.Right += 10;
      r.Bottom += 30;
      return r;
    }
    void Paint(platform::Canvas& canvas) override {
      const TRect r = ClientRect();
      SetWindowRegion(Region::RoundRect(r.Left, r.Top + 20, r.Right, r.Bottom, 30, 30)
                          .United(Region::Polygon({{18, 20}, {23, 0}, {33, 20}})));
      canvas.FrameRgn(WindowRegion(), 0x606060, 2, 2);
    }
  };
  int calcs = 0;
  Application::SetHintWindowClass([&] { return std::make_unique<Balloon>(&calcs); });
  Application::HintPause = 0;
  Application::HintHidePause = 30;
  drive::Enter(form->LabelEnlace->Handle());
  HintWindow* hint = Application::ActiveHintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_NE(dynamic_cast<Balloon*>(hint), nullptr);
  EXPECT_EQ(calcs, 1);
  EXPECT_GE(hint->ClientRect().Height(), 30 + 10);
  hint->Handle()->grab();  // paints it, which gives it its shape
  EXPECT_TRUE(hint->WindowRegion().Contains({23, 2}));
  EXPECT_FALSE(hint->WindowRegion().Contains({2, 2}));
  EXPECT_TRUE(drive::WaitFor([] { return Application::ActiveHintWindow() == nullptr; }));
}

TEST_F(Gallery, ButtonsEnterEscAndKeyPreview) {
  drive::Click(form->BotAceptar->Handle(), QPoint(10, 10));
  EXPECT_TRUE(Logged("aceptar"));
  form->log.clear();

  QWidget* window = form->Handle();
  drive::Key(window, Qt::Key_Return, "\r");
  drive::Key(window, Qt::Key_Escape, "\x1b");
  EXPECT_EQ(form->log, (std::vector<std::string>{"aceptar", "cancelar"}));
  form->log.clear();

  // Enter in an edit that handles it goes to the edit, not the default button.
  form->EditNombre->SetFocus();
  drive::Key(form->EditNombre->Handle(), Qt::Key_Return, "\r");
  EXPECT_EQ(form->log, (std::vector<std::string>{"enter Ana"}));
  form->log.clear();

  // The form previews keys and may swallow them.
  std::vector<int> keys;
  form->OnKeyDown = [&](Component*, int& key, TShiftState) {
    keys.push_back(key);
    if (key == VK_ESCAPE) key = 0;
  };
  drive::Key(window, Qt::Key_Escape, "\x1b");
  drive::Key(window, Qt::Key_Down);
  EXPECT_EQ(keys, (std::vector<int>{VK_ESCAPE, VK_DOWN}));
  EXPECT_FALSE(Logged("cancelar"));
}

TEST_F(Gallery, RadioButtonsClickWhenCheckedBySetterOrMouse) {
  form->RadioSi->SetChecked(true);
  EXPECT_EQ(form->log, (std::vector<std::string>{"si"}));
  form->RadioSi->SetChecked(true);  // no change, no click
  drive::Click(form->RadioNo->Handle(), QPoint(5, 8));
  EXPECT_EQ(form->log, (std::vector<std::string>{"si", "no"}));
  EXPECT_FALSE(form->RadioSi->Checked());
  EXPECT_TRUE(form->RadioNo->Checked());
  form->RadioNo->SetChecked(false);
  EXPECT_FALSE(form->RadioNo->Checked());
}

TEST_F(Gallery, PanelsKeepTheirChildrenInOrderAndRollDown) {
  Panel* panel = form->PanelMenu;
  ASSERT_EQ(panel->ControlCount(), 6);
  EXPECT_EQ(panel->Controls(0), form->RadioSi);
  EXPECT_EQ(panel->Controls(5), form->Progreso);
  EXPECT_EQ(form->RadioSi->Parent(), panel);
  EXPECT_EQ(form->RadioSi->OwnerForm(), form);
  // Children keep their place while the panel grows from nothing.
  panel->SetHeight(0);
  EXPECT_EQ(form->Progreso->Top(), 154);
  panel->SetHeight(95);
  EXPECT_EQ(panel->Height(), 95);
  drive::Move(panel->Handle(), QPoint(200, 5));
  EXPECT_TRUE(Logged("panel"));
  // A label on the panel takes the panel's font colour until it has its own.
  Label* l = new Label(form->PanelSel);
  EXPECT_EQ(l->Font.Color, 0x000080);
  form->PanelSel->Font.Color = clRed;
  l->SyncFont();
  EXPECT_EQ(l->Font.Color, clRed);
  l->Font.Size = 14;
  form->PanelSel->Font.Color = clBlue;
  l->SyncFont();
  EXPECT_EQ(l->Font.Color, clRed);
  EXPECT_EQ(l->Color(), form->PanelSel->Color());
}

TEST_F(Gallery, ComboScrollBarAndProgressBar) {
  EXPECT_EQ(form->ComboAgru->Items.Count(), 3);
  EXPECT_EQ(form->ComboAgru->ItemIndex(), -1);
  EXPECT_EQ(form->ComboAgru->Text(), "Agrupar por...");
  form->ComboAgru->SetItemIndex(1);
  EXPECT_EQ(form->ComboAgru->Text(), "Por grupos");

  form->Barra->SetPosition(5);
  EXPECT_TRUE(Logged("barra 5"));
  form->Barra->SetPosition(50);  // kept within its range
  EXPECT_EQ(form->Barra->Position(), 20);

  form->Progreso->Step = 30;
  form->Progreso->StepIt();
  EXPECT_EQ(form->Progreso->Position(), 70);
}

TEST_F(Gallery, TimerRollsThePanelDownAndStops) {
  form->PanelMenu->SetHeight(0);
  form->TimerSlide->SetEnabled(true);
  ASSERT_TRUE(drive::WaitFor([&] { return !form->TimerSlide->Enabled(); }));
  EXPECT_EQ(form->PanelMenu->Height(), 180);
  EXPECT_EQ(form->ticks, 18);
  drive::Wait(40);
  EXPECT_EQ(form->ticks, 18);
}

TEST_F(Gallery, OwnerDrawnListGetsIndexesAndRectanglesAndClicks) {
  ListBox* list = form->ListSel;
  QWidget* viewport = list->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  ASSERT_NE(viewport, nullptr);
  const int width = viewport->width();  // inside the frame
  form->drawnItems.clear();
  list->Handle()->grab();
  ASSERT_FALSE(form->drawnItems.empty());
  for (std::size_t i = 0; i < form->drawnItems.size(); ++i) {
    EXPECT_EQ(form->drawnItems[i].index, static_cast<int>(i));
    EXPECT_EQ(form->drawnItems[i].rect, Bounds(0, static_cast<int>(i) * 17, width, 17));
  }
  EXPECT_EQ(form->drawnItems.size(), 9u);  // 146 pixels: eight items and part of a ninth
  // Fifteen items, eight in view: the bar shows once events have run.
  auto* scroll = static_cast<QAbstractScrollArea*>(list->Handle())->verticalScrollBar();
  EXPECT_EQ(scroll->maximum(), 15 - 8);
  EXPECT_TRUE(drive::WaitFor([&] { return scroll->isVisible(); }));

  list->SetTopIndex(3);
  form->drawnItems.clear();
  list->Handle()->grab();
  EXPECT_EQ(form->drawnItems.front().index, 3);
  EXPECT_EQ(form->drawnItems.front().rect.Top, 0);

  drive::Click(viewport, QPoint(20, 2 * 17 + 5));
  EXPECT_EQ(list->ItemIndex(), 5);
  EXPECT_TRUE(Logged("lista 5"));
  EXPECT_EQ(list->ItemAtPos({20, 2 * 17 + 5}), 5);
  EXPECT_EQ(list->ItemAtPos({20, 2000}), -1);
  EXPECT_EQ(list->ItemAtPos({20, 2000}, false), 15);
  form->drawnItems.clear();
  list->Handle()->grab();
  for (const auto& d : form->drawnItems) EXPECT_EQ((d.state & odSelected) != 0, d.index == 5) << d.index;

  drive::DoubleClick(viewport, QPoint(20, 5));
  EXPECT_TRUE(Logged("lista doble"));

  // Multiple selection, extended as the classic list box: a click selects
  // one item, Ctrl+click toggles, Shift+click selects a range.
  list->SetMultiSelect(true);
  const auto click = [&](int row, Qt::KeyboardModifiers mods) {
    const QPoint at(20, row * 17 + 5);
    drive::Mouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, mods);
    drive::Mouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, mods);
  };
  click(0, Qt::NoModifier);
  click(1, Qt::ControlModifier);
  EXPECT_TRUE(list->Selected(3));
  EXPECT_TRUE(list->Selected(4));
  EXPECT_EQ(list->SelCount(), 2);
  click(0, Qt::ControlModifier);
  EXPECT_FALSE(list->Selected(3));
  click(2, Qt::NoModifier);
  EXPECT_EQ(list->SelCount(), 1);
  click(4, Qt::ShiftModifier);
  EXPECT_EQ(list->SelCount(), 3);
  EXPECT_TRUE(list->Selected(6));
  // Not extended: every click toggles.
  list->ExtendedSelect = false;
  click(0, Qt::NoModifier);
  EXPECT_TRUE(list->Selected(3));
  EXPECT_EQ(list->SelCount(), 4);
  click(0, Qt::NoModifier);
  EXPECT_FALSE(list->Selected(3));

  // Switched to plain drawing at run time: the handler is no longer asked.
  list->SetStyle(TListBoxStyle::lbStandard);
  form->drawnItems.clear();
  list->Handle()->grab();
  EXPECT_TRUE(form->drawnItems.empty());
}

TEST_F(Gallery, GridDrawsCellsWhereItSaysAndMapsTheMouseToCells) {
  StringGrid* grid = form->GridNotas;
  form->drawnCells.clear();
  grid->Handle()->grab();
  ASSERT_FALSE(form->drawnCells.empty());
  for (const auto& d : form->drawnCells) {
    EXPECT_EQ(d.rect, grid->CellRect(d.col, d.row));
    EXPECT_EQ((d.state & gdFixed) != 0, d.row == 0);
    EXPECT_EQ(d.state & gdSelected, 0u);  // no-selection mode
  }
  EXPECT_EQ(grid->CellRect(1, 2), Bounds(171, 38, 60, 18));
  int col, row;
  grid->MouseToCell(175, 40, col, row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 2);
  grid->MouseToCell(240, 40, col, row);
  EXPECT_EQ(col, -1);

  // Cells the handler leaves keep the default drawing: the mark "5,5"-style
  // text of column 1 is written in black on the grid's colour.
  const QImage shot = grid->Handle()->grab().toImage();
  bool dark = false;
  const TRect cell = grid->CellRect(1, 2);
  for (int y = cell.Top + 2; y < cell.Bottom; ++y)
    for (int x = cell.Left + 2; x < cell.Right; ++x) dark = dark || shot.pixelColor(x + 2, y + 2).lightness() < 80;
  EXPECT_TRUE(dark);

  QWidget* viewport = grid->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  drive::DoubleClick(viewport, QPoint(20, 3 * 19 + 5));
  EXPECT_TRUE(Logged("grid doble 3"));
  EXPECT_FALSE(grid->NoSelection());  // the clicked cell is selected

  grid->SetTopRow(5);
  EXPECT_EQ(grid->TopRow(), 5);
  grid->MouseToCell(20, 19 + 5, col, row);
  EXPECT_EQ(row, 5);
  grid->SetRowCount(0);  // a grid keeps one row
  EXPECT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(grid->FixedRows(), 0);
  EXPECT_EQ(grid->Cells(0, 5), "");
}

TEST_F(Gallery, TreeNodesLevelsHotTrackingAndClicks) {
  TreeView* tree = form->Tree;
  ASSERT_EQ(tree->Count(), 5);
  EXPECT_EQ(tree->Node(4)->Text(), "Medicina");
  EXPECT_EQ(tree->Node(4)->Level(), 1);
  EXPECT_EQ(tree->Node(4)->AbsoluteIndex(), 4);
  EXPECT_EQ(tree->Node(3)->Level(), 0);
  EXPECT_TRUE(tree->Node(3)->HasChildren());

  QWidget* viewport = tree->Handle()->findChild<QWidget*>("qt_scrollarea_viewport");
  ASSERT_NE(viewport, nullptr);
  const TRect fisica = tree->NodeRect(tree->Node(2));
  const QPoint at(fisica.Left + 20, fisica.Top + fisica.Height() / 2);
  drive::Move(viewport, at);
  EXPECT_EQ(tree->HotNode(), tree->Node(2));
  drive::Click(viewport, at);
  EXPECT_EQ(tree->Selected(), tree->Node(2));
  EXPECT_TRUE(Logged("arbol Fisica"));
  EXPECT_EQ(tree->GetNodeAt(at.x(), at.y()), tree->Node(2));
}

TEST_F(Gallery, ImageCanvasKeepsWhatIsDrawn) {
  Canvas& c = form->Imagen->Canvas();
  EXPECT_EQ(c.Pixel(5, 5), 0xFBA900);
  c.Brush.Color = clRed;
  c.FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(form->Imagen->Canvas().Pixel(5, 5), clRed);
  EXPECT_EQ(form->Imagen->Canvas().Pixel(95, 85), clWhite);  // the earlier circle stays
}

TEST_F(Gallery, PaintBoxKeepsDrawingsAndRepaintsOnlyWhenAsked) {
  int paints = 0;
  auto draw = form->Grafico->OnPaint;
  form->Grafico->OnPaint = [&](Component* s) {
    ++paints;
    draw(s);
  };
  // Counting starts once the window's first paint on showing is done; after
  // that only the posted update requests paint, and sending them runs no
  // timer, so nothing here depends on how quickly the machine answers.
  ASSERT_TRUE(drive::WaitFor([&] { return form->Handle()->windowHandle()->isExposed(); }));
  QCoreApplication::sendPostedEvents();
  paints = 0;
  form->Grafico->Invalidate();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(paints, 1);
  // Drawing inside the paint asks for no new one: a request it made would be
  // waiting now, posted while the first was being sent.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(paints, 1);

  // Drawing from a handler outside the paint stays on the surface.
  form->Grafico->OnPaint = nullptr;
  Canvas& c = form->Grafico->Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = clRed;
  c.FillRect(Rect(0, 0, 10, 10));
  form->Grafico->Handle()->grab();
  EXPECT_EQ(form->Grafico->Canvas().Pixel(5, 5), clRed);
  EXPECT_EQ(form->Grafico->Canvas().Pixel(170, 30), 0x008000);  // a bar drawn by the last paint
}

TEST_F(Gallery, ThrowingHandlerShowsTheErrorAndTheWindowGoesOn) {
  form->BotAceptar->OnClick = [](Component*) { throw std::runtime_error("Error de entrada/salida"); };
  drive::Click(form->BotAceptar->Handle(), QPoint(10, 10));
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text, "Error de entrada/salida");
  EXPECT_EQ(dialogs->Messages[0].Icon, TMsgIcon::Error);
  drive::Click(form->LabelEnlace->Handle());
  EXPECT_TRUE(Logged("enlace"));
  EXPECT_TRUE(form->Handle()->isVisible());
}
