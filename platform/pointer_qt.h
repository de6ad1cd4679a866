#pragma once
// Inside the platform layer only: where the pointer is, told by the events
// that reach the program's windows.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <functional>

namespace platform {

// While the pointer is inside one of the program's windows, every move over
// it reaches that window: the place of the last event is where the pointer
// is, and asking the display server (a round trip, every frame of the
// world) would tell nothing new. Outside them, or dragged out of one, the
// server is asked; and, in case the pointer left without a word, it is also
// asked when a second has passed with no event.
class PointerTracker : public QObject {
 public:
  // `server` asks the display server where the pointer is. Watches the
  // events of the running application, which owns the tracker.
  explicit PointerTracker(std::function<QPoint()> server);

  QPoint Pos();

  // How long the last event is believed without another.
  static constexpr std::uint32_t kBelieveMs = 1000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Heard(QWindow* window, QPoint global, bool inside);

  std::function<QPoint()> server_;
  QPointer<QWindow> window_;  // the window the pointer is in
  QPoint last_;
  bool inside_ = false;
  std::uint32_t heard_ = 0;  // tick count of the last event or check
};

}  // namespace platform
