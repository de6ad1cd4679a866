#pragma once
// What a widget's paints covered: for tests that check a change repaints
// only what it changed.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace testsupport {

class Pintados : public QObject {
 public:
  explicit Pintados(QWidget* w) { w->installEventFilter(this); }
  // The parts painted since the last call.
  QRegion Tomar() {
    QRegion r = region_;
    region_ = QRegion();
    return r;
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) region_ += static_cast<QPaintEvent*>(e)->region();
    return false;
  }

 private:
  QRegion region_;
};

}  // namespace testsupport
