/*
 * The application object of the platform layer over Qt: the hint window, the hint logic driven by
 * mouse enter, move and leave, the run loop and its end, paint-only event handling, the toolkit's
 * translation catalogue and the error dialog for handlers that raise. All run state sits in one
 * AppState reached through State(), so every static method shares it. A hint is due when a control
 * with a hint is entered: a single-shot show timer later calls ShowDueHint, which places and shows
 * the window, and a hide timer hides it again. CancelHint stops both timers, hides the window and
 * forgets the control, and the entry points call it whenever the hinted control may no longer be
 * the right one. ResetForTests, registered with the platform reset layer, puts all of this back to
 * its starting values.
 */
#include "platform/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/control_qt.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/region_qt.h"
#include "platform/reset.h"

namespace platform {

// Takes the text before the first "|": "Abrir|Abre un fichero" gives "Abrir"; a hint with no "|"
// is returned whole.
std::string GetShortHint(const std::string& hint) {
  const std::size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

// Takes the text after the first "|": "Abrir|Abre un fichero" gives "Abre un fichero"; with no "|"
// it is the whole hint.
std::string GetLongHint(const std::string& hint) {
  const std::size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// ---- Hint window ------------------------------------------------------------

namespace {

// A parentless top-level tooltip window with no frame, kept on top and shown without taking focus
// (WA_ShowWithoutActivating), so a hint never steals input from the form under it.
class HintWidget : public QWidget {
 public:
  explicit HintWidget(HintWindow* owner)
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), owner_(owner) {
    setAttribute(Qt::WA_ShowWithoutActivating);
  }

 protected:
  // The painter exists only for this call, so it is attached to the owner's canvas first and
  // detached last; Paint runs under Guard so anything it raises is shown in the error dialog
  // instead of leaving Qt's event handler.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    owner_->Canvas().impl().AttachPainter(&p);
    Application::Guard([&] { owner_->Paint(owner_->Canvas()); });
    owner_->Canvas().impl().Detach();
  }

 private:
  HintWindow* owner_;
};

}  // namespace

struct HintWindow::Impl {
  std::unique_ptr<HintWidget> widget;
};

HintWindow::HintWindow() : impl_(std::make_unique<Impl>()) {
  impl_->widget = std::make_unique<HintWidget>(this);
  canvas_.Font = Font{"MS Sans Serif", 8, clInfoText, 0};
  Color = Application::HintColor;
}

HintWindow::~HintWindow() = default;

// Height comes from wrapping the text within maxWidth; width is the unwrapped text width capped at
// maxWidth, plus 6 of padding. With maxWidth 300, text 120 wide gives Right 126; text 400 wide
// gives 306.
TRect HintWindow::CalcHintRect(int maxWidth, const std::string& text) {
  TRect r = Rect(0, 0, maxWidth, 0);
  canvas_.DrawText(r, text, dtWordBreak | dtNoPrefix | dtCalcRect);
  r.Right = r.Left + std::min(maxWidth, canvas_.TextWidth(text)) + 6;
  if (r.Right - 6 >= maxWidth) r.Right = maxWidth + 6;
  r.Bottom += 2;
  return r;
}

void HintWindow::ActivateHint(const TRect& r, const std::string& text) {
  caption_ = text;
  impl_->widget->setGeometry(ToQRect(r));
  impl_->widget->show();
  // Raising is skipped on the offscreen platform, which has no real stacking of windows.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) impl_->widget->raise();
  impl_->widget->update();
}

// Fills with Color, draws a black frame, then writes the caption 2 pixels inside the frame with a
// clear brush so the text does not paint its own background over the fill.
void HintWindow::Paint(platform::Canvas& canvas) {
  TRect r = ClientRect();
  canvas.Brush.Color = Color;
  canvas.FillRect(r);
  canvas.Brush.Color = clBlack;
  canvas.FrameRect(r);
  TRect text = Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.DrawText(text, caption_, dtWordBreak | dtNoPrefix);
}

void HintWindow::ReleaseHandle() { impl_->widget->hide(); }
bool HintWindow::IsShowing() const { return impl_->widget->isVisible(); }
TRect HintWindow::ClientRect() const { return Rect(0, 0, impl_->widget->width(), impl_->widget->height()); }

// The region is kept for WindowRegion and turned into a widget mask; repainting shows the new
// outline at once.
void HintWindow::SetWindowRegion(const Region& region) {
  region_ = region;
  impl_->widget->setMask(region.impl().ToQRegion());
  impl_->widget->update();
}

void HintWindow::Invalidate() { impl_->widget->update(); }
QWidget* HintWindow::Handle() const { return impl_->widget.get(); }

// ---- Application state ------------------------------------------------------

std::string Application::Title = "Rumbora";
std::function<void(const std::string&)> Application::OnHint;
int Application::HintPause = 500;
int Application::HintHidePause = 2500;
TColor Application::HintColor = clInfoBk;

namespace {

// The hint machinery's state: hint is the long hint last reported through OnHint; control is a
// QPointer, so it turns null when the widget is destroyed and ShowDueHint then does nothing.
struct HintState {
  std::string hint;
  HintWindowFactory factory;
  std::unique_ptr<HintWindow> window;
  QPointer<QWidget> control;  // the widget of the control whose hint is due
  Control* controlObject = nullptr;
  QTimer* showTimer = nullptr;
  QTimer* hideTimer = nullptr;
};

struct AppState {
  Form* mainForm = nullptr;
  bool terminated = false;
  bool running = false;
  std::vector<QEventLoop*> modalLoops;
  HintState hints;
};

// Built on first use and lives for the whole run; every Application method reaches it here.
AppState& State() {
  static AppState state;
  return state;
}

void ShowDueHint();

// The timers are made on the first hint only and reused after that; both are single-shot, so each
// start gives exactly one show or one hide.
void EnsureTimers() {
  HintState& h = State().hints;
  if (h.showTimer) return;
  h.showTimer = new QTimer();  // both live for the whole run
  h.showTimer->setSingleShot(true);
  QObject::connect(h.showTimer, &QTimer::timeout, [] { ShowDueHint(); });
  h.hideTimer = new QTimer();
  h.hideTimer->setSingleShot(true);
  QObject::connect(h.hideTimer, &QTimer::timeout, [] {
    if (State().hints.window) State().hints.window->ReleaseHandle();
  });
}

// The hint of a control, or of the nearest parent that has one.
Control* HintOwner(Control* c) {
  while (c && c->Hint.empty()) c = c->Parent();
  return c;
}

// Runs when the show timer fires: it needs the control's widget still alive and visible and the
// owner still wanting its hint. The window is built once, from the factory if one is set, and
// reused; a factory that returns nullptr means no hint at all.
void ShowDueHint() {
  HintState& h = State().hints;
  if (!h.control || !h.controlObject || !h.control->isVisible()) return;
  Control* owner = h.controlObject;
  const std::string text = GetShortHint(owner->Hint);
  if (text.empty() || !owner->ShowHint) return;
  if (!h.window) h.window = h.factory ? h.factory() : std::make_unique<HintWindow>();
  if (!h.window) return;
  TRect r = h.window->CalcHintRect(300, text);
  const QPoint cursor = QCursor::pos();
  const QRect inside = h.control->rect().translated(h.control->mapToGlobal(QPoint(0, 0)));
  // Below the mouse; when the mouse is elsewhere (a test), below the control.
  const QPoint at = inside.contains(cursor) ? cursor + QPoint(0, 20) : inside.bottomLeft() + QPoint(0, 4);
  r = Bounds(at.x(), at.y(), r.Width(), r.Height());
  h.window->ActivateHint(r, text);
  // A HintHidePause of zero or less leaves the hint up until something cancels it.
  if (Application::HintHidePause > 0) h.hideTimer->start(Application::HintHidePause);
}

}  // namespace

namespace {
// Counts live HintsSuspended objects, so nested suspensions work: hints come back only when the
// last one is destroyed.
int suspendedHints = 0;
}

HintsSuspended::HintsSuspended() { ++suspendedHints; }
HintsSuspended::~HintsSuspended() { --suspendedHints; }
bool HintsSuspended::Active() { return suspendedHints > 0; }

// The status hint (long part) is updated on every enter; the timed hint restarts only when the
// owner changes. A control still waiting for a mouse move counts as having no hint.
void HintMouseEnter(Control* c) {
  if (HintsSuspended::Active()) return;
  HintState& h = State().hints;
  Control* owner = HintOwner(c);
  if (owner && ComponentAccess::HintWaitsForMove(*owner)) owner = nullptr;
  Application::SetHint(owner ? GetLongHint(owner->Hint) : std::string());
  if (owner == h.controlObject && h.control) return;
  const bool wasShowing = h.window && h.window->IsShowing();
  Application::CancelHint();
  if (!owner || !owner->ShowHint || owner->Hint.empty()) return;
  EnsureTimers();
  h.controlObject = owner;
  h.control = owner->Handle();
  // Moving from a hint on show to another control shows the next one after 50 ms instead of the
  // full HintPause.
  const int pause = wasShowing ? 50 : Application::HintPause;
  if (pause <= 0)
    ShowDueHint();
  else
    h.showTimer->start(pause);
}

// Clears the waiting flag from c up through its hint owner only, then handles the move as a fresh
// enter.
void HintMouseMove(Control* c) {
  // The move handlers have run: the hints up to the one that shows speak of
  // what is under the mouse now.
  const Control* owner = HintOwner(c);
  for (Control* k = c; k; k = k->Parent()) {
    ComponentAccess::HintWaitsForMove(*k) = false;
    if (k == owner) break;
  }
  HintMouseEnter(c);
}

// Cancels only when the control left is the one whose hint is pending or shown; the status hint
// falls back to the parent's.
void HintMouseLeave(Control* c) {
  if (HintsSuspended::Active()) return;
  HintState& h = State().hints;
  Control* owner = HintOwner(c);
  if (owner && owner == h.controlObject) Application::CancelHint();
  // The mouse goes back to the parent unless another control says otherwise.
  Control* parentOwner = c ? HintOwner(c->Parent()) : nullptr;
  Application::SetHint(parentOwner ? GetLongHint(parentOwner->Hint) : std::string());
}

namespace {
// True when outer is inner itself or one of inner's parents.
bool Within(const Control* inner, const Control* outer) {
  for (const Control* c = inner; c; c = c->Parent())
    if (c == outer) return true;
  return false;
}
}  // namespace

// Marks c as waiting for a mouse move, and cancels the current hint when c and the hinted control
// lie on one parent chain, in either direction.
void HintTargetChanged(Control* c) {
  if (!c) return;
  ComponentAccess::HintWaitsForMove(*c) = true;
  HintState& h = State().hints;
  if (!h.control || !h.controlObject) return;
  if (Within(c, h.controlObject) || Within(h.controlObject, c)) Application::CancelHint();
}

std::string Application::Hint() { return State().hints.hint; }

// OnHint fires only when the text changes; while hints are suspended the text is still stored but
// nobody is told.
void Application::SetHint(const std::string& hint) {
  HintState& h = State().hints;
  if (h.hint == hint) return;
  h.hint = hint;
  if (!HintsSuspended::Active()) Fire(OnHint, hint);
}

// The old window is dropped so the next hint builds one from the new factory.
void Application::SetHintWindowClass(HintWindowFactory factory) {
  HintState& h = State().hints;
  CancelHint();
  h.window.reset();
  h.factory = std::move(factory);
}

HintWindow* Application::ActiveHintWindow() {
  HintState& h = State().hints;
  return (h.window && h.window->IsShowing()) ? h.window.get() : nullptr;
}

// The window is hidden, not destroyed, so the next hint reuses it.
void Application::CancelHint() {
  HintState& h = State().hints;
  if (h.showTimer) h.showTimer->stop();
  if (h.hideTimer) h.hideTimer->stop();
  if (h.window) h.window->ReleaseHandle();
  h.control = nullptr;
  h.controlObject = nullptr;
}

// ---- Run --------------------------------------------------------------------

void Application::Initialize() {
  // One look on every desktop (a dark desktop theme must not darken the
  // program's windows).
  if (auto* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
  }
  QApplication::setFont(ToQFont(Font{"MS Sans Serif", 8, clWindowText, 0}));
  QApplication::setApplicationName(QStringLiteral("Rumbora"));
}

// A Terminate before Run makes Run return 0 without entering the loop.
int Application::Run() {
  AppState& s = State();
  if (s.terminated) return 0;
  if (s.mainForm && !s.mainForm->Visible()) s.mainForm->Show();
  s.running = true;
  const int code = QApplication::exec();
  s.running = false;
  return code;
}

// Every registered modal loop is told to quit, so nested dialogs unwind as well.
void Application::Terminate() {
  AppState& s = State();
  s.terminated = true;
  CancelHint();
  for (QEventLoop* loop : s.modalLoops) loop->quit();
  // Only a running program is told to leave its loop: outside Run (tests)
  // that would stop every later loop too.
  if (s.running) QCoreApplication::exit(0);
}

void RegisterModalLoop(QEventLoop* loop) { State().modalLoops.push_back(loop); }

// Removes every entry of that loop, not only the first.
void UnregisterModalLoop(QEventLoop* loop) {
  auto& loops = State().modalLoops;
  loops.erase(std::remove(loops.begin(), loops.end(), loop), loops.end());
}

bool Application::Terminated() { return State().terminated; }
void Application::ProcessMessages() { QCoreApplication::processEvents(); }

namespace {
// Lets through only what needs no input, socket or timer: in practice the window system's paint
// requests.
constexpr QEventLoop::ProcessEventsFlags kPaintsOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
}  // namespace

void Application::ProcessPaintsOnly() { QCoreApplication::processEvents(kPaintsOnly); }

// Without an event dispatcher there is nothing to paint, so it simply sleeps.
void Application::WaitPaintingOnly(std::uint32_t ms) {
  QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
  if (!events) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // A thread wakes the loop when the time is up: no timer may run meanwhile.
  std::atomic<bool> awake = false;
  // The thread sets the flag before waking the dispatcher, so the waiting processEvents returns
  // and the loop sees the time is up; it is joined before returning because it uses this
  // function's locals.
  std::thread alarm([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    awake = true;
    events->wakeUp();
  });
  while (!awake) QCoreApplication::processEvents(kPaintsOnly | QEventLoop::WaitForMoreEvents);
  alarm.join();
}

// Asking again for the installed name does nothing; otherwise the old catalogue is removed first,
// and if the new one fails to load or install none stays installed.
void Application::InstallToolkitCatalogue(const std::string& name) {
  static std::unique_ptr<QTranslator> installed;
  static std::string installedName;
  if (installed && installedName == name) return;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed = std::make_unique<QTranslator>();
  installedName = name;
  if (!installed->load(QString::fromStdString(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(installed.get()))
    installed.reset();
}

Form* Application::MainForm() { return State().mainForm; }
void Application::SetMainForm(Form* form) { State().mainForm = form; }

// OnCreate runs under Guard, so a handler that raises is reported and the form stays created.
void Application::FormCreatedImpl(Form* form) {
  if (!form) return;
  Guard([&] {
    if (form->OnCreate) form->OnCreate(form);
  });
}

// An exception with an empty message is shown as "Error".
void Application::ShowException(const std::exception& e) {
  std::string text = e.what();
  if (text.empty()) text = "Error";
  MessageBox(text, Title, TMsgButtons::mbOk, TMsgIcon::Error);
}

// Must be called from inside a catch handler: it rethrows the exception being handled, and
// anything that is not a std::exception is shown as "Error".
void Application::ShowCurrentException() {
  try {
    throw;
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowException(std::runtime_error("Error"));
  }
}

void Application::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowCurrentException();
  }
}

namespace {
// The application's state of a run is platform state like any other.
const bool kResetRegistered = RegisterReset(ResetLayer::Platform, &Application::ResetForTests);
}  // namespace

// Puts the hint settings, title and main form back to the values they start with, and drops the
// hint window and factory.
void Application::ResetForTests() {
  AppState& s = State();
  CancelHint();
  s.hints.window.reset();
  s.hints.factory = nullptr;
  s.hints.hint.clear();
  s.mainForm = nullptr;
  s.terminated = false;
  OnHint = nullptr;
  HintPause = 500;
  HintHidePause = 2500;
  HintColor = clInfoBk;
  Title = "Rumbora";
}

}  // namespace platform
