#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include "platform/pointer_qt.h"
#include "platform/system.h"

namespace platform {

PointerTracker::PointerTracker(std::function<QPoint()> server)
    : QObject(QCoreApplication::instance()), server_(std::move(server)) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void PointerTracker::Heard(QWindow* window, QPoint global, bool inside) {
  window_ = window;
  last_ = global;
  inside_ = inside;
  heard_ = GetTickCount();
}

bool PointerTracker::eventFilter(QObject* watched, QEvent* event) {
  // The windows themselves, not the widgets they pass the events on to.
  if (!watched->isWindowType()) return false;
  auto* window = static_cast<QWindow*>(watched);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      // A drag goes on reaching the window it began in after leaving it.
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      Heard(window, global, QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(global));
      break;
    }
    case QEvent::Enter:
      Heard(window, static_cast<QEnterEvent*>(event)->globalPosition().toPoint(), true);
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      if (window == window_) inside_ = false;
      break;
    default:
      break;
  }
  return false;
}

QPoint PointerTracker::Pos() {
  const std::uint32_t now = GetTickCount();
  if (inside_ && window_ && now - heard_ < kBelieveMs) return last_;
  const QPoint p = server_();
  // Moved with no event heard: it is not in our windows.
  if (p != last_) inside_ = false;
  last_ = p;
  heard_ = now;
  return p;
}

}  // namespace platform
