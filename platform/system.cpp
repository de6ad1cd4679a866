#include "platform/system.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <chrono>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include "platform/pointer_qt.h"
#include "platform/qt_bridge.h"

namespace platform {

// ---- Clock ----------------------------------------------------------------

namespace {

class SteadyClock : public ClockService {
 public:
  std::uint32_t TickCount() override {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
  }
};

std::unique_ptr<ClockService>& CurrentClock() {
  static std::unique_ptr<ClockService> clock = std::make_unique<SteadyClock>();
  return clock;
}

}  // namespace

std::uint64_t ClockService::CycleCount() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
#endif
}

std::uint32_t GetTickCount() { return CurrentClock()->TickCount(); }
std::uint64_t CycleCount() { return CurrentClock()->CycleCount(); }

std::unique_ptr<ClockService> SetClockService(std::unique_ptr<ClockService> clock) {
  auto old = std::move(CurrentClock());
  CurrentClock() = clock ? std::move(clock) : std::make_unique<SteadyClock>();
  return old;
}

// ---- Screen ---------------------------------------------------------------

namespace {

class DesktopScreen : public ScreenService {
 public:
  ~DesktopScreen() override { delete pointer_; }
  int Width() override {
    Pointer();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
  }
  int Height() override {
    Pointer();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
  }
  int ColorBits() override {
    Pointer();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->depth() : 0;
  }
  TPoint CursorPos() override {
    const QPoint p = Pointer() ? pointer_->Pos() : QCursor::pos();
    return {p.x(), p.y()};
  }
  bool EnumDisplayMode(int index, DisplayMode& mode) override {
    if (index != 0 || !QGuiApplication::primaryScreen()) return false;
    mode = DisplayMode{Width(), Height(), ColorBits()};
    return true;
  }
  bool ChangeDisplayMode(const DisplayMode& mode) override {
    // Only "switching" to the mode the screen is already in succeeds.
    return mode.Width == Width() && mode.Height == Height();
  }
  void RestoreDisplayMode() override {}

 private:
  // Made with the application, which owns it (and a later one makes it
  // again), when the screen is first asked anything: before the windows
  // show, so it hears the pointer enter them.
  QPointer<PointerTracker> pointer_;
  bool Pointer() {
    if (!pointer_ && QCoreApplication::instance()) pointer_ = new PointerTracker([] { return QCursor::pos(); });
    return pointer_ != nullptr;
  }
};

std::unique_ptr<ScreenService>& CurrentScreen() {
  static std::unique_ptr<ScreenService> screen = std::make_unique<DesktopScreen>();
  return screen;
}

}  // namespace

ScreenService& Screen() { return *CurrentScreen(); }

std::unique_ptr<ScreenService> SetScreenService(std::unique_ptr<ScreenService> screen) {
  auto old = std::move(CurrentScreen());
  CurrentScreen() = screen ? std::move(screen) : std::make_unique<DesktopScreen>();
  return old;
}

bool FakeScreen::EnumDisplayMode(int index, DisplayMode& mode) {
  if (index < 0 || index >= static_cast<int>(Modes.size())) return false;
  mode = Modes[static_cast<std::size_t>(index)];
  return true;
}

bool FakeScreen::ChangeDisplayMode(const DisplayMode& mode) {
  Changes.push_back(mode);
  return true;
}

TPoint GetCursorPos() { return Screen().CursorPos(); }
int ScreenWidth() { return Screen().Width(); }
int ScreenHeight() { return Screen().Height(); }
int ScreenColorBits() { return Screen().ColorBits(); }

// ---- Sprite surface -------------------------------------------------------

namespace {
int forcedDirectX = -1;
}

int DirectXVersion() {
  if (forcedDirectX >= 0) return forcedDirectX;
  // The world draws on a raster image shown in a widget: it needs a GUI
  // session with a screen, and nothing else.
  return (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen()) ? 7 : 0;
}

void ForceDirectXVersion(int version) { forcedDirectX = version; }

// ---- One copy per user and desktop ----------------------------------------------------

struct SingleInstance::Impl {
  QString name;  // program, user id and desktop
  QString lockPath;
  int fd = -1;  // open while the right is held
  bool acquired = false;
};

std::string DesktopName() {
  // A Wayland session names its display in WAYLAND_DISPLAY (its X programs
  // see DISPLAY as well); an X display ":0.0" is the display ":0".
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) {
    display = qEnvironmentVariable("DISPLAY");
    const int colon = display.lastIndexOf(QLatin1Char(':'));
    const int dot = display.lastIndexOf(QLatin1Char('.'));
    if (colon >= 0 && dot > colon) display.truncate(dot);
  }
  // The name becomes part of a file name.
  QString out;
  for (const QChar ch : display) out += (ch.isLetterOrNumber() || ch == QLatin1Char('-')) ? ch : QLatin1Char('_');
  return FromQ(out);
}

namespace {
SingleInstance::LockCall& CurrentLockCall() {
  static SingleInstance::LockCall call = &::flock;
  return call;
}
}  // namespace

SingleInstance::LockCall SingleInstance::SetLockCall(LockCall call) {
  const LockCall old = CurrentLockCall();
  CurrentLockCall() = call ? call : &::flock;
  return old;
}

SingleInstance::SingleInstance(const std::string& key, const std::string& folder) : impl_(std::make_unique<Impl>()) {
  // The user is the one the system runs the program as: the name variables
  // are the start's to set, and would let one user run two copies.
  impl_->name = Q(key) + QLatin1Char('-') + QString::number(::getuid());
  const std::string desktop = DesktopName();
  if (!desktop.empty()) impl_->name += QLatin1Char('-') + Q(desktop);
  QString dir = QPath(folder);
  if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  QDir().mkpath(dir);
  impl_->lockPath = dir + QLatin1Char('/') + impl_->name + QStringLiteral(".lock");
}

SingleInstance::~SingleInstance() { Release(); }

bool SingleInstance::TryAcquire() {
  if (impl_->acquired) return true;
  // The system drops the lock when the process ends, however it ends, so a
  // crash leaves nothing that blocks the next start.
  const int fd = ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Nowhere to keep the lock: another copy can not be told apart, and
    // refusing to start would say one runs when none may.
    impl_->acquired = true;
    return true;
  }
  if (CurrentLockCall()(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return false;  // another copy holds it
    // The file system cannot lock (ENOLCK on some network ones): as with no
    // lock file at all, the program starts.
    impl_->acquired = true;
    return true;
  }
  impl_->fd = fd;
  impl_->acquired = true;
  return true;
}

bool SingleInstance::Acquired() const { return impl_->acquired; }

void SingleInstance::Release() {
  if (!impl_->acquired) return;
  if (impl_->fd >= 0) ::close(impl_->fd);  // closing lets the lock go
  impl_->fd = -1;
  impl_->acquired = false;
}

std::string SingleInstance::LockPath() const { return FromQPath(impl_->lockPath); }

// ---- Floating point -------------------------------------------------------

void MaskFloatingPointExceptions() {
  std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
  fedisableexcept(FE_ALL_EXCEPT);
#endif
}

}  // namespace platform
