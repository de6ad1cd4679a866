#pragma once
// Inside the platform layer only: how controls sit on their Qt widgets.
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <initializer_list>
#include <utility>

#include "platform/application.h"
#include "platform/component.h"
#include "platform/qt_bridge.h"

namespace platform {

// The widget of a control drawn by the layer. It keeps the mouse events it
// gets: a click on a label is the label's, not its window's too.
class PlainWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
};

struct ComponentAccess {
  static void SetParent(Control& c, Control* parent) { c.parent_ = parent; }
  static void ClearWidget(Control& c) { c.widget_ = nullptr; }
  static bool ClicksOnRelease(const Control& c) { return c.ClicksOnRelease(); }
  static bool& HintWaitsForMove(Control& c) { return c.hintWaitsForMove_; }
};

// The control a widget belongs to (nullptr for widgets of no control).
Control* ControlOf(const QObject* widget);
void SetControlOf(QObject* widget, Control* control);

// Gives the widget these colours in every state, unless it has them already:
// setting a palette walks every child of the widget, and windows set the same
// colours again and again as they are built.
void SetPaletteColors(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors);

// Routes a widget's mouse events (and hover for hints) to its control. A
// control with a scroll area installs it on the viewport as well.
void WatchMouse(QWidget* widget, Control* control);

// Modal loops end when the program terminates.
void RegisterModalLoop(QEventLoop* loop);
void UnregisterModalLoop(QEventLoop* loop);

// While a form is being freed the mouse events Qt sends meanwhile (the
// mouse is now over another window) start no hints and reach no hint
// handler: that handler may belong to the form that is going.
struct HintsSuspended {
  HintsSuspended();
  ~HintsSuspended();
  static bool Active();
};

// Hint machinery entry points, fed by the mouse watcher. An enter alone
// may come with no move (the control appeared under a still mouse); a move
// first runs the control's move handler, which may set the hint for what is
// under the mouse.
void HintMouseEnter(Control* control);
void HintMouseMove(Control* control);
void HintMouseLeave(Control* control);
// The control changed what it shows, or went out of sight: a hint of it (or
// of a control inside it, or around it) describes what is no longer there
// and goes, and the control's own comes back only once the mouse moves over
// it. A mouse press does the same, as on every desktop.
void HintTargetChanged(Control* control);

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
TMouseButton ButtonOf(Qt::MouseButton b);
// Virtual-key code of a Qt key (0 for keys the windows never see).
int VirtualKeyOf(int qtKey);
Qt::CursorShape CursorShapeOf(TCursor c);

// Runs an event handler of a control through the application's guard.
template <class F, class... Args>
void Fire(const F& handler, Args&&... args) {
  if (!handler) return;
  Application::Guard([&] { handler(std::forward<Args>(args)...); });
}

}  // namespace platform
