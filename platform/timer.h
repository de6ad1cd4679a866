#pragma once
// A timer: OnTimer runs every Interval milliseconds while it is enabled.
#include "platform/component.h"

namespace platform {

class Timer : public Component {
 public:
  // Enabled, 1000 ms, as a timer starts; it first fires once events run.
  explicit Timer(Control* owner);
  ~Timer() override;

  int Interval() const { return interval_; }
  // A new interval starts the count again; 0 stops the timer.
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Precise timers keep to the millisecond (the animations' frame timers).
  void SetPrecise(bool v);

  TNotifyEvent OnTimer;

  // Runs one tick now (tests drive timers with it).
  void Tick();

 private:
  void Restart();
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace platform
