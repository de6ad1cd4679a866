/*
 * Drives a QTimer from Interval and Enabled: each setter ends in Restart, which stops the QTimer
 * and starts it again only when enabled with an interval above zero, and each timeout goes through
 * Tick, which fires OnTimer only while enabled.
 */
#include "platform/timer.h"

#include <QTimer>

#include "platform/control_qt.h"

namespace platform {

namespace {
QTimer* TimerOf(const Component& c) { return static_cast<QTimer*>(c.Object()); }
}  // namespace

Timer::Timer(Control* owner) {
  auto* t = new QTimer(owner ? owner->Handle() : nullptr);
  Adopt(t, owner != nullptr);
  QObject::connect(t, &QTimer::timeout, [this] { Tick(); });
  Restart();
}

Timer::~Timer() = default;

void Timer::SetInterval(int ms) {
  // A negative interval becomes 0, which Restart treats as stopped.
  interval_ = std::max(0, ms);
  Restart();
}

void Timer::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Restart();
}

void Timer::SetPrecise(bool v) {
  if (QTimer* t = TimerOf(*this)) t->setTimerType(v ? Qt::PreciseTimer : Qt::CoarseTimer);
  Restart();
}

void Timer::Restart() {
  QTimer* t = TimerOf(*this);
  if (!t) return;
  t->stop();
  if (enabled_ && interval_ > 0) t->start(interval_);
}

void Timer::Tick() {
  if (!enabled_) return;
  Fire(OnTimer, this);
}

}  // namespace platform
