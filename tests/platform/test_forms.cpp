// Forms: modal results, close questions, creation that raises, placement,
// and the end of the run when the main window closes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "drive.h"
#include "platform/platform.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

// Resets the application before and after each test so a main form or an ended run can't carry
// over; the ScopedScriptedDialogs member records message boxes in Messages instead of showing
// them.
class Forms : public ::testing::Test {
 protected:
  void SetUp() override { Application::ResetForTests(); }
  void TearDown() override { Application::ResetForTests(); }
  ScopedScriptedDialogs dialogs;
};

// The notice dialog's shape: a question, Yes (6) and No (2).
struct Question : Form {
  Button* Si;
  Button* No;
  Question() {
    SetClientSize(382, 144);
    SetBorderStyle(TBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    Si = new Button(this);
    Si->SetBounds(40, 100, 89, 33);
    Si->SetCaption("Si");
    // As default button Si takes Enter unless another button has focus, which the 'enter on the
    // focused No' case relies on.
    Si->SetDefault(true);
    Si->ModalResult = 6;
    No = new Button(this);
    No->SetBounds(168, 100, 89, 33);
    No->SetCaption("No");
    // As cancel button No takes Escape; the close box and Close() also end the modal loop with 2.
    No->SetCancel(true);
    No->ModalResult = 2;
  }
};

// Runs `action` once the modal loop is running.
void Soon(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace

TEST_F(Forms, ModalResultsComeFromButtonsKeysAndTheCloseBox) {
  Question q;
  const struct {
    const char* how;
    std::function<void()> act;
    int result;
  } cases[] = {
      {"yes button", [&] { drive::Click(q.Si->Handle(), QPoint(5, 5)); }, 6},
      {"no button", [&] { drive::Click(q.No->Handle(), QPoint(5, 5)); }, 2},
      {"enter", [&] {
         // The form takes focus first so Enter isn't caught by a button that an earlier click left
         // focused.
         q.Handle()->setFocus();
         drive::Key(q.Handle(), Qt::Key_Return, "\r");
       }, 6},
      {"enter on the focused No", [&] {
         q.No->SetFocus();
         drive::Key(q.Handle(), Qt::Key_Return, "\r");
       }, 2},
      {"escape", [&] { drive::Key(q.Handle(), Qt::Key_Escape, "\x1b"); }, 2},
      {"close box", [&] { q.Handle()->close(); }, 2},
      {"Close()", [&] { q.Close(); }, 2},
  };
  // Each action is queued before ShowModal, so it runs inside the modal loop; the same dialog is
  // reused, so each case must also leave it hidden.
  for (const auto& c : cases) {
    Soon(c.act);
    EXPECT_EQ(q.ShowModal(), c.result) << c.how;
    EXPECT_FALSE(q.Handle()->isVisible()) << c.how;
  }
}

TEST_F(Forms, CloseQueryCanRefuseAndOnCloseSeesEveryClosing) {
  Form main;
  Question q;
  int asked = 0, closed = 0;
  bool allow = false;
  // Every Close asks OnCloseQuery; leaving can false vetoes the close, and OnClose is then
  // skipped.
  q.OnCloseQuery = [&](Component*, bool& can) {
    ++asked;
    can = allow;
  };
  q.OnClose = [&](Component*, TCloseAction&) { ++closed; };
  q.Show();
  q.Close();
  EXPECT_TRUE(q.Handle()->isVisible());
  EXPECT_EQ(closed, 0);
  allow = true;
  q.Close();
  EXPECT_FALSE(q.Handle()->isVisible());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(closed, 1);

  // In a modal loop a refused close keeps the dialog up until allowed.
  allow = false;
  // The first click is refused while the modal loop runs and the dialog stays up; the second, now
  // allowed, ends the loop with Si's 6.
  Soon([&] {
    drive::Click(q.Si->Handle(), QPoint(5, 5));
    EXPECT_TRUE(q.Handle()->isVisible());
    allow = true;
    drive::Click(q.Si->Handle(), QPoint(5, 5));
  });
  EXPECT_EQ(q.ShowModal(), 6);
}

TEST_F(Forms, ClosingTheMainFormEndsTheRunAndCaNoneKeepsIt) {
  // The first Form made becomes MainForm; forms made later don't replace it.
  Form* main = new Form();
  EXPECT_EQ(Application::MainForm(), main);
  Form other;
  EXPECT_EQ(Application::MainForm(), main);
  // caNone cancels the close, so the run isn't ended; once the handler is gone the next Close ends
  // it.
  main->OnClose = [](Component*, TCloseAction& a) { a = TCloseAction::caNone; };
  main->Show();
  main->Close();
  EXPECT_FALSE(Application::Terminated());
  main->OnClose = nullptr;
  main->Close();
  EXPECT_TRUE(Application::Terminated());
  // Deleting the main form clears MainForm back to null.
  delete main;
  EXPECT_EQ(Application::MainForm(), nullptr);
}

TEST_F(Forms, CreationThatRaisesIsReportedAndTheProgramGoesOn) {
  struct Broken : Form {
    Broken() { throw std::runtime_error("No se puede abrir lugar"); }
  };
  struct HalfBuilt : Form {
    bool created = false;
    HalfBuilt() {
      OnCreate = [this](Component*) {
        created = true;
        throw std::runtime_error("Faltan ficheros");
      };
    }
  };
  // b starts non-null so the test can see CreateForm set it to null when the constructor throws;
  // the error still goes to the dialogs.
  Broken* b = reinterpret_cast<Broken*>(1);
  Application::CreateForm(b);
  EXPECT_EQ(b, nullptr);
  HalfBuilt* h = nullptr;
  // HalfBuilt's constructor finishes but its OnCreate throws, so CreateForm hands back the form
  // and reports the message after Broken's.
  Application::CreateForm(h);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->created);
  ASSERT_EQ(dialogs->Messages.size(), 2u);
  EXPECT_EQ(dialogs->Messages[0].Text, "No se puede abrir lugar");
  EXPECT_EQ(dialogs->Messages[1].Text, "Faltan ficheros");
  delete h;
}

TEST_F(Forms, PlacementSizeStylesAndShowEvents) {
  Form f;
  f.SetClientSize(300, 200);
  f.SetFormStyle(TFormStyle::fsStayOnTop);
  EXPECT_TRUE(f.Handle()->windowFlags() & Qt::WindowStaysOnTopHint);
  // Switching the border style to bsNone keeps the stay-on-top flag set just before.
  f.SetBorderStyle(TBorderStyle::bsNone);
  EXPECT_TRUE(f.Handle()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(f.Handle()->windowFlags() & Qt::WindowStaysOnTopHint);
  // A splash-like window: a title bar with no buttons at all.
  Form bare;
  bare.SetBorderStyle(TBorderStyle::bsSingle);
  EXPECT_TRUE(bare.Handle()->windowFlags() & Qt::WindowCloseButtonHint);
  // Zero border icons removes the close and minimize buttons but keeps the title bar.
  bare.SetBorderIcons(0);
  EXPECT_FALSE(bare.Handle()->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(bare.Handle()->windowFlags() & Qt::WindowTitleHint);
  int shown = 0, activated = 0;
  f.OnShow = [&](Component*) { ++shown; };
  f.OnActivate = [&](Component*) { ++activated; };
  f.Position = TPosition::poScreenCenter;
  f.Show();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(drive::WaitFor([&] { return activated > 0; }));
  EXPECT_TRUE(f.Active());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // poScreenCenter puts the form at half the spare width of the available area: on a 1920-wide
  // area starting at 0, (1920 − 300) / 2 = 810.
  EXPECT_EQ(f.Left(), screen.left() + (screen.width() - 300) / 2);
  EXPECT_EQ(f.Width(), 300);
  EXPECT_EQ(f.Height(), 200);

  Form g;
  g.SetClientSize(100, 100);
  // CenterOn lines up the centres: g sits (300 − 100) / 2 = 100 right of f and (200 − 100) / 2 =
  // 50 below it.
  g.CenterOn(f);
  EXPECT_EQ(g.Left(), f.Left() + 100);
  EXPECT_EQ(g.Top(), f.Top() + 50);
  g.SetCaption("Grados  IES \xC1vila");  // Windows-1252 text
  EXPECT_EQ(g.Handle()->windowTitle(), QString::fromUtf8("Grados  IES Ávila"));
}

TEST_F(Forms, MouseWheelAndMouseMoveReachTheForm) {
  Form f;
  f.SetClientSize(200, 200);
  f.Show();
  int delta = 0;
  TPoint moved{-1, -1};
  f.OnMouseWheel = [&](Component*, TShiftState, int d, TPoint, bool& handled) {
    delta = d;
    handled = true;
  };
  f.OnMouseMove = [&](Component*, TShiftState, int x, int y) { moved = {x, y}; };
  // A vertical angle delta of −120 should reach OnMouseWheel unchanged as d.
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(f.Handle(), &wheel);
  EXPECT_EQ(delta, -120);
  drive::Move(f.Handle(), QPoint(40, 50));
  EXPECT_EQ(moved, (TPoint{40, 50}));
}

TEST_F(Forms, FreeingAFormRunsNoHintHandlerAndFreesItsControls) {
  Form other;
  Label* elsewhere = new Label(&other);
  elsewhere->Hint = "otra ventana";
  other.Show();
  std::vector<std::string> hints;
  Application::OnHint = [&](const std::string& h) { hints.push_back(h); };

  auto* going = new Form();
  auto* label = new Label(going);
  bool labelFreed = false;
  QObject::connect(label->Handle(), &QObject::destroyed, [&] { labelFreed = true; });
  // OnDestroy runs while the form is going, and any hint change made then must not reach
  // Application::OnHint.
  going->OnDestroy = [&](Component*) {
    // The mouse lands on another window while this one goes.
    drive::Enter(elsewhere->Handle());
  };
  delete going;
  // Deleting the form also destroys the label it owns.
  EXPECT_TRUE(labelFreed);
  EXPECT_TRUE(hints.empty());

  drive::Enter(elsewhere->Handle());  // afterwards hints run again
  EXPECT_EQ(hints, (std::vector<std::string>{"otra ventana"}));
}

TEST_F(Forms, AControlKeepsItsColoursWhenItsParentChangesItsOwn) {
  // The child is made in the parent's colours: they must still be its own,
  // not ones it merely inherits and would lose when the parent changes.
  Form form;
  Panel* parent = new Panel(&form);
  parent->SetColor(clBtnFace);
  parent->Font.Color = clBlack;
  parent->SyncFont();
  Panel* child = new Panel(parent);
  child->SetColor(clBtnFace);
  // The parent changes after the child exists; the child keeps clBtnFace and the black font it was
  // made with instead of following to clBlue and clRed.
  parent->SetColor(clBlue);
  parent->Font.Color = clRed;
  parent->SyncFont();
  const QPalette pal = child->Handle()->palette();
  EXPECT_EQ(pal.color(QPalette::Window), ToQColor(clBtnFace));
  EXPECT_EQ(pal.color(QPalette::WindowText), ToQColor(clBlack));
  EXPECT_EQ(parent->Handle()->palette().color(QPalette::Window), ToQColor(clBlue));
}
