#include "platform/surface.h"

#include <QPainter>
#include <QTimer>

#include "platform/control_qt.h"
#include "platform/surface_qt.h"
#include "platform/system.h"

namespace platform {

// ---- Surface ----------------------------------------------------------------

namespace {

class SurfaceWidget : public PlainWidget {
 public:
  explicit SurfaceWidget(Surface* owner) : owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QImage& shown = owner_->impl().Front();
    if (shown.isNull()) {
      p.fillRect(rect(), Qt::black);
      return;
    }
    p.drawImage(0, -Surface::kHiddenRows, shown);
  }

 private:
  Surface* owner_;
};

}  // namespace

Surface::Surface(Control* parent) : Control(parent), impl_(std::make_unique<Impl>()) {
  Attach(new SurfaceWidget(this));
  SetBounds(0, 0, kWidth, kHeight - 2 * kHiddenRows);
}

Surface::~Surface() { Release(); }

void Surface::Initialize() {
  Release();
  // Both pages are opaque: drawing keyed sprites onto them takes Qt's
  // quickest path.
  for (int i = 0; i < 2; ++i) {
    impl_->pages[i] = QImage(kWidth, kHeight, QImage::Format_RGB32);
    impl_->pages[i].fill(Qt::black);
    impl_->painters[i] = std::make_unique<QPainter>(&impl_->pages[i]);
  }
  impl_->back = 0;
  Fire(OnInitialize, this);
}

void Surface::Finalize() {
  Fire(OnFinalize, this);
  Release();
  if (Handle()) Handle()->update();
}

void Surface::Release() {
  canvas_.impl().Detach();
  for (int i = 0; i < 2; ++i) {
    impl_->painters[i].reset();
    impl_->pages[i] = QImage();
  }
}

bool Surface::Initialized() const { return impl_->painters[impl_->back] != nullptr; }
bool Surface::CanDraw() const { return Initialized(); }

void Surface::Fill(TColor color) {
  if (Initialized()) impl_->Back().fill(ToQColor(color));
}

platform::Canvas& Surface::Canvas() {
  if (Initialized())
    canvas_.impl().AttachPainter(impl_->BackPainter());
  else
    canvas_.impl().Detach();
  canvas_.impl().changed = nullptr;
  return canvas_;
}

void Surface::Flip() {
  if (!Initialized()) return;
  // The two pages trade places: nothing is copied or allocated, and the
  // next frame draws its whole picture again anyway.
  impl_->back = 1 - impl_->back;
  ++impl_->flips;
  if (Handle()) Handle()->update();
}

int Surface::Flips() const { return impl_->flips; }

TPoint Surface::CursorPos() const { return ToSurface(ScreenToClient(GetCursorPos())); }

bool Surface::SaveToFile(const std::string& path, bool offScreen) const {
  const QImage& image = offScreen ? impl_->Back() : impl_->Front();
  if (image.isNull()) return false;
  return image.save(QString::fromStdString(path), "PNG");
}

// ---- FrameTimer -------------------------------------------------------------

int FrameLagCount(std::uint32_t last, std::uint32_t now, int interval) {
  if (interval <= 0) return 1;
  const std::uint32_t passed = now - last;  // wraps like the tick count
  return static_cast<int>(passed / static_cast<std::uint32_t>(interval));
}

namespace {
QTimer* QTimerOf(const Component& c) { return static_cast<QTimer*>(c.Object()); }
}  // namespace

FrameTimer::FrameTimer(Control* owner) {
  auto* t = new QTimer(owner ? owner->Handle() : nullptr);
  t->setSingleShot(true);
  t->setTimerType(Qt::PreciseTimer);
  Adopt(t, owner != nullptr);
  QObject::connect(t, &QTimer::timeout, [this] {
    Poll();
    Schedule();
  });
}

FrameTimer::~FrameTimer() = default;

void FrameTimer::SetInterval(int ms) {
  interval_ = std::max(0, ms);
  Schedule();
}

void FrameTimer::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  if (v) {
    last_ = GetTickCount();
    Fire(OnActivate, this);
  }
  Schedule();
}

bool FrameTimer::Poll() {
  if (!enabled_) return false;
  const std::uint32_t now = GetTickCount();
  const int lag = FrameLagCount(last_, now, interval_);
  if (lag < 1) return false;
  last_ = now;
  Tick(lag);
  return true;
}

void FrameTimer::Tick(int lagCount) {
  if (!enabled_) return;
  Fire(OnTimer, this, lagCount);
}

void FrameTimer::Schedule() {
  QTimer* t = QTimerOf(*this);
  if (!t) return;
  t->stop();
  if (!enabled_) return;
  const std::uint32_t passed = GetTickCount() - last_;
  const int wait = passed >= static_cast<std::uint32_t>(interval_) ? 0 : interval_ - static_cast<int>(passed);
  t->start(wait);
}

}  // namespace platform
