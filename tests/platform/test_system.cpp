// One copy per user and desktop, the display-mode answers, the pointer and
// the clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "drive.h"
#include "platform/forms.h"
#include "platform/pointer_qt.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "support/fixture_folder.h"

using namespace platform;

TEST(SingleInstance, SecondStartIsDetectedAndTheRightPassesOnRelease) {
  testsupport::FixtureFolder dir;
  SingleInstance first("rumbora-test-a", dir.path());
  ASSERT_TRUE(first.TryAcquire());
  SingleInstance second("rumbora-test-a", dir.path());
  EXPECT_FALSE(second.TryAcquire());
  first.Release();
  EXPECT_TRUE(second.TryAcquire());
}

// Run by the test below in a second process: holds the right to run until it
// is killed. Disabled, so a plain test run never starts it on its own.
TEST(SingleInstanceHolder, DISABLED_HoldsTheRightForAnotherProcess) {
  const QByteArray dir = qgetenv("RUMBORA_HOLD_LOCK");
  if (dir.isEmpty()) GTEST_SKIP() << "only run as the other process of a test";
  SingleInstance holder("rumbora-test-x", dir.toStdString());
  ASSERT_TRUE(holder.TryAcquire());
  QFile ready(QString::fromUtf8(dir) + "/ready");
  ready.open(QIODevice::WriteOnly);
  ready.close();
  QThread::sleep(30);
}

TEST(SingleInstance, AnotherProcessIsDetectedUntilItCrashes) {
  testsupport::FixtureFolder dir;
  QProcess other;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("RUMBORA_HOLD_LOCK", QString::fromStdString(dir.path()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  other.setProcessEnvironment(env);
  other.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=SingleInstanceHolder.*", "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(other.waitForStarted());
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(QString::fromStdString(dir.PathOf("ready"))) && waited.elapsed() < 20000)
    QThread::msleep(20);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(dir.PathOf("ready"))));

  SingleInstance second("rumbora-test-x", dir.path());
  EXPECT_FALSE(second.TryAcquire());
  other.kill();  // a crash: nothing is cleaned up
  other.waitForFinished();
  EXPECT_TRUE(second.TryAcquire());
}

TEST(SingleInstance, ALockFileLeftBehindDoesNotBlock) {
  // Whatever a file left by a crash holds (an earlier version wrote the
  // process number there, and numbers are reused), only a running copy blocks.
  QProcess gone;
  gone.start(QStringLiteral("true"));
  gone.waitForFinished();
  const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
  const struct {
    const char* what;
    QByteArray text;
  } cases[] = {
      {"a process that has ended", QByteArray::number(deadPid) + "\nrumbora\n"},
      {"this very process", QByteArray::number(QCoreApplication::applicationPid()) + "\nrumbora\n"},
      {"nothing", QByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::FixtureFolder dir;
    SingleInstance probe("rumbora-test-b", dir.path());
    QFile f(QString::fromStdString(probe.LockPath()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.text);
    f.close();
    EXPECT_TRUE(probe.TryAcquire());
  }
}

TEST(SingleInstance, WithNowhereToKeepTheLockTheProgramStillStarts) {
  // A folder that can not exist (its parent is a file): no copy can be told
  // apart, and none is claimed to run.
  testsupport::FixtureFolder dir;
  QFile file(QString::fromStdString(dir.PathOf("a-file")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  SingleInstance probe("rumbora-test-e", dir.PathOf("a-file") + "/inside");
  EXPECT_TRUE(probe.TryAcquire());
}

namespace {
int lockError = 0;
int FailingLock(int, int) {
  errno = lockError;
  return -1;
}
}  // namespace

// Only a lock another copy holds refuses the start; a file system that
// cannot lock at all (ENOLCK on some network ones) starts the program, as a
// folder where no lock file can be made does.
TEST(SingleInstance, OnlyALockHeldByAnotherCopyRefusesTheStart) {
  testsupport::FixtureFolder dir;
  const struct {
    int error;
    bool starts;
  } cases[] = {{EWOULDBLOCK, false}, {ENOLCK, true}, {EINVAL, true}, {EINTR, true}};
  const SingleInstance::LockCall system = SingleInstance::SetLockCall(&FailingLock);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    lockError = c.error;
    SingleInstance probe("rumbora-test-f", dir.path());
    EXPECT_EQ(probe.TryAcquire(), c.starts);
    EXPECT_EQ(probe.Acquired(), c.starts);
    probe.Release();
    EXPECT_FALSE(probe.Acquired());
  }
  SingleInstance::SetLockCall(system);
  SingleInstance real("rumbora-test-f", dir.path());
  EXPECT_TRUE(real.TryAcquire()) << "the system's lock is back";
}

// A program the copy starts (the PDF viewer, a sound player) may outlive it:
// it must not keep the right to run.
TEST(SingleInstance, AProgramStartedByTheCopyDoesNotKeepTheRight) {
  testsupport::FixtureFolder dir;
  SingleInstance first("rumbora-test-g", dir.path());
  ASSERT_TRUE(first.TryAcquire());
  QProcess viewer;
  viewer.start(QStringLiteral("sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(viewer.waitForStarted());
  first.Release();
  SingleInstance next("rumbora-test-g", dir.path());
  EXPECT_TRUE(next.TryAcquire());
  EXPECT_EQ(viewer.state(), QProcess::Running);
  viewer.kill();
  viewer.waitForFinished();
}

TEST(Display, DesktopListsOnlyItsOwnModeAndFakeRecordsChanges) {
  DisplayMode mode;
  if (Screen().EnumDisplayMode(0, mode)) {
    EXPECT_EQ(mode.Width, ScreenWidth());
    EXPECT_FALSE(Screen().EnumDisplayMode(1, mode));
  }
  auto fake = std::make_unique<FakeScreen>();
  fake->Modes = {{800, 600, 16}, {1024, 720, 16}};
  FakeScreen* f = fake.get();
  auto previous = SetScreenService(std::move(fake));
  EXPECT_TRUE(Screen().EnumDisplayMode(1, mode));
  EXPECT_EQ(mode, (DisplayMode{1024, 720, 16}));
  EXPECT_FALSE(Screen().EnumDisplayMode(2, mode));
  Screen().ChangeDisplayMode(mode);
  EXPECT_EQ(f->Changes.size(), 1u);
  SetScreenService(std::move(previous));
}

TEST(System, DirectXStandInAndFloatingPointMasks) {
  EXPECT_EQ(DirectXVersion(), 7);  // a GUI session is running
  ForceDirectXVersion(0);
  EXPECT_EQ(DirectXVersion(), 0);
  ForceDirectXVersion(-1);

  MaskFloatingPointExceptions();
  volatile double zero = 0.0;
  EXPECT_TRUE(std::isinf(1.0 / zero));
  EXPECT_TRUE(std::isnan(zero / zero));
}

TEST(System, FakeClockDrivesTickCount) {
  auto fake = std::make_unique<FakeClock>();
  fake->Now = 1000;
  fake->Step = 5;
  fake->CycleStep = 7;
  auto previous = SetClockService(std::move(fake));
  EXPECT_EQ(GetTickCount(), 1000u);
  EXPECT_EQ(GetTickCount(), 1005u);
  EXPECT_EQ(CycleCount(), 0u);
  EXPECT_EQ(CycleCount(), 7u);
  SetClockService(std::move(previous));
  const auto c = CycleCount();
  EXPECT_GT(CycleCount(), c);
  const auto a = GetTickCount();
  EXPECT_GE(GetTickCount(), a);
}

// One copy per desktop: a copy on another display (another X display, a
// Wayland session, a remote X session) does not block this one.
TEST(SingleInstance, EachDesktopRunsItsOwnCopy) {
  struct Restore {
    const char* name;
    bool set = qEnvironmentVariableIsSet(name);
    QByteArray value = qgetenv(name);
    ~Restore() { set ? qputenv(name, value) : qunsetenv(name); }
  } wayland{"WAYLAND_DISPLAY"}, x{"DISPLAY"};
  auto on = [](const char* waylandDisplay, const char* xDisplay) {
    qputenv("WAYLAND_DISPLAY", waylandDisplay);
    qputenv("DISPLAY", xDisplay);
  };
  testsupport::FixtureFolder dir;
  on("", ":0");
  EXPECT_EQ(DesktopName(), "_0");
  SingleInstance first("rumbora-test-d", dir.path());
  ASSERT_TRUE(first.TryAcquire());
  const struct {
    const char* what;
    const char* wayland;
    const char* x;
    bool blocked;
  } cases[] = {
      {"the same display", "", ":0", true},
      {"the same display, a screen named", "", ":0.0", true},
      {"another X display", "", ":1", false},
      {"a remote X session", "", "localhost:10.0", false},
      {"a Wayland session", "wayland-0", ":0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    on(c.wayland, c.x);
    SingleInstance other("rumbora-test-d", dir.path());
    EXPECT_EQ(other.TryAcquire(), !c.blocked);
  }
}

// One copy per user: the user is the one the system runs the program as,
// whatever the name variables of the start say.
TEST(SingleInstance, TheSameUserUnderAnotherNameIsRefused) {
  struct Restore {
    const char* name;
    bool set = qEnvironmentVariableIsSet(name);
    QByteArray value = qgetenv(name);
    ~Restore() { set ? qputenv(name, value) : qunsetenv(name); }
  } user{"USER"}, logname{"LOGNAME"};
  testsupport::FixtureFolder dir;
  qputenv("USER", "alumna");
  qputenv("LOGNAME", "alumna");
  SingleInstance first("rumbora-test-u", dir.path());
  ASSERT_TRUE(first.TryAcquire());
  const struct {
    const char* what;
    const char* user;  // nullptr: not set
    const char* logname;
  } cases[] = {
      {"another USER", "profesor", "alumna"},
      {"no USER, another LOGNAME", nullptr, "profesor"},
      {"neither", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.user ? qputenv("USER", c.user) : qunsetenv("USER");
    c.logname ? qputenv("LOGNAME", c.logname) : qunsetenv("LOGNAME");
    SingleInstance other("rumbora-test-u", dir.path());
    EXPECT_EQ(other.LockPath(), first.LockPath());
    EXPECT_FALSE(other.TryAcquire());
  }
}

namespace {
// A mouse event as the platform hands it to a window of ours.
void AlPuntero(QWindow* w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons = Qt::NoButton) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}
}  // namespace

// The pointer over our windows is where their last event put it; the
// display server is asked only when that can not be known.
TEST(Pointer, FollowsTheEventsOfOurWindowsAndAsksTheServerOutsideThem) {
  auto clock = std::make_unique<FakeClock>();
  FakeClock* reloj = clock.get();
  auto previousClock = SetClockService(std::move(clock));
  {
    Form window;
    window.SetBounds(100, 80, 300, 200);
    window.Show();
    drive::WaitFor([&] { return window.Handle()->windowHandle() && window.Handle()->isVisible(); });
    QWindow* w = window.Handle()->windowHandle();
    const QPoint origen = w->mapToGlobal(QPoint(0, 0));

    QPoint servidor(900, 700);
    int preguntas = 0;
    PointerTracker puntero([&] {
      ++preguntas;
      return servidor;
    });
    EXPECT_EQ(puntero.Pos(), servidor) << "nothing heard yet";
    EXPECT_EQ(preguntas, 1);

    struct Paso {
      const char* what;
      std::function<void()> event;
      QPoint expected;
      int asks;  // server round trips for three reads
    };
    const Paso pasos[] = {
        {"entered", [&] {
           QEnterEvent e(QPointF(5, 6), QPointF(5, 6), QPointF(origen + QPoint(5, 6)));
           QCoreApplication::sendEvent(w, &e);
         }, origen + QPoint(5, 6), 0},
        {"moved inside", [&] { AlPuntero(w, QEvent::MouseMove, {40, 50}); }, origen + QPoint(40, 50), 0},
        {"pressed", [&] { AlPuntero(w, QEvent::MouseButtonPress, {41, 50}, Qt::LeftButton); },
         origen + QPoint(41, 50), 0},
        {"dragged out", [&] { AlPuntero(w, QEvent::MouseMove, {-30, 10}, Qt::LeftButton); }, servidor, 3},
        {"released out", [&] { AlPuntero(w, QEvent::MouseButtonRelease, {-30, 12}); }, servidor, 3},
        {"back in", [&] { AlPuntero(w, QEvent::MouseMove, {7, 8}); }, origen + QPoint(7, 8), 0},
        {"a second with no event: asked once, and the same place holds",
         [&] {
           servidor = origen + QPoint(7, 8);
           reloj->Now += PointerTracker::kBelieveMs;
         },
         origen + QPoint(7, 8), 1},
        {"gone without a word", [&] {
           servidor = QPoint(3, 4);
           reloj->Now += PointerTracker::kBelieveMs;
         }, QPoint(3, 4), 3},
        {"in again", [&] { AlPuntero(w, QEvent::MouseMove, {9, 9}); }, origen + QPoint(9, 9), 0},
        {"left", [&] {
           QEvent e(QEvent::Leave);
           QCoreApplication::sendEvent(w, &e);
         }, QPoint(3, 4), 3},
        {"in, then the window hidden", [&] {
           AlPuntero(w, QEvent::MouseMove, {9, 9});
           window.Hide();
         }, QPoint(3, 4), 3},
    };
    for (const Paso& p : pasos) {
      SCOPED_TRACE(p.what);
      p.event();
      const int antes = preguntas;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(puntero.Pos(), p.expected);
      EXPECT_EQ(preguntas - antes, p.asks);
    }
  }
  SetClockService(std::move(previousClock));
}

// The world reads the pointer through the desktop screen: a move over its
// window is where the surface sees the mouse.
TEST(Pointer, TheDesktopScreenTellsTheSurfaceWhereTheLastMoveWas) {
  Form window;
  window.SetBounds(0, 0, Surface::kWidth, Surface::kHeight - 2 * Surface::kHiddenRows);
  auto* surface = new Surface(&window);
  ScreenWidth();  // the screen starts listening before the window shows
  window.Show();
  drive::WaitFor([&] { return window.Handle()->windowHandle() && window.Handle()->isVisible(); });
  QWindow* w = window.Handle()->windowHandle();
  for (const QPoint at : {QPoint(123, 45), QPoint(500, 300)}) {
    AlPuntero(w, QEvent::MouseMove, at);
    const QPoint local = surface->Handle()->mapFrom(window.Handle(), at);
    EXPECT_EQ(surface->CursorPos(), Surface::ToSurface({local.x(), local.y()}));
  }
}
