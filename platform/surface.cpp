/*
 * Double-buffers the program's drawing surface. It keeps two opaque pages, each with its own
 * painter and the list of drawings it holds: the back page is drawn on while the window shows the
 * other, cropped by kHiddenRows at top and bottom. Fill starts a pending list of drawings. Flip
 * applies that list to the back page, swaps the pages and asks the window to repaint only the
 * rectangles that differ from the page shown before. Texts are laid out once into cached images,
 * and FrameTimer turns a single-shot timer into ticks that carry how many intervals have passed.
 */
#include "platform/surface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <array>
#include <cstring>
#include <QTimer>
#include <functional>
#include <string_view>

#include "platform/control_qt.h"
#include "platform/qt_bridge.h"
#include "platform/surface_qt.h"
#include "platform/system.h"

namespace platform {

// ---- Surface ----------------------------------------------------------------

namespace {

// Shows the front page without its hidden top rows; since every exposed pixel is drawn, either
// from the page or in black, Qt need not erase first.
class SurfaceWidget : public PlainWidget {
 public:
  explicit SurfaceWidget(Surface* owner) : owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const QImage& shown = owner_->impl().Front();
    if (shown.isNull()) {
      p.fillRect(rect(), Qt::black);
      return;
    }
    // Each exposed rectangle is copied from kHiddenRows further down the page, so window row 0 is
    // page row kHiddenRows.
    for (const QRect& r : e->region()) p.drawImage(r, shown, r.translated(0, Surface::kHiddenRows));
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
  // A second call keeps the pages and their drawings and only fires OnInitialize again.
  if (Initialized()) {
    Fire(OnInitialize, this);
    return;
  }
  // Both pages are opaque: drawing keyed sprites onto them takes Qt's
  // quickest path.
  for (int i = 0; i < 2; ++i) {
    impl_->pages[i] = QImage(kWidth, kHeight, QImage::Format_RGB32);
    impl_->pages[i].fill(Qt::black);
    // Each painter stays open until Release, and Initialized tests for the back page's painter.
    impl_->painters[i] = std::make_unique<QPainter>(&impl_->pages[i]);
    impl_->trazos[i].clear();
    // An unknown held list makes the next Fill frame repaint the page whole, and makes Flip
    // compare pixels.
    impl_->known[i] = false;
  }
  impl_->pending.clear();
  impl_->anew = false;
  impl_->back = 0;
  Fire(OnInitialize, this);
}

void Surface::Finalize() {
  Fire(OnFinalize, this);
  Release();
  if (Handle()) Handle()->update();
}

void Surface::Release() {
  impl_->pending.clear();
  for (int i = 0; i < 2; ++i) {
    impl_->painters[i].reset();
    impl_->pages[i] = QImage();
  }
}

bool Surface::Initialized() const { return impl_->painters[impl_->back] != nullptr; }
bool Surface::CanDraw() const { return Initialized(); }

void Surface::Fill(TColor color) {
  if (!Initialized()) return;
  impl_->Fill(ToQColor(color).rgb());
}

void Surface::Impl::Fill(QRgb color) {
  pending.clear();
  Trazo t;
  // The key is at most -1 and is made from the colour, so two fills of one colour carry the same
  // key.
  t.picture = -1 - static_cast<qint64>(color & 0xFFFFFF);
  t.place = QRect(0, 0, kWidth, kHeight);
  t.whole = t.covers = true;
  t.color = color;
  pending.push_back(std::move(t));
  // anew marks the pending list as a whole new frame, which Apply compares with the page's held
  // list instead of painting it over the old one.
  anew = true;
}

void Surface::Impl::Paint(QPainter& p, const Trazo& t, const QRect& clip) {
  if (t.image.isNull()) {
    const QRect r = t.place.intersected(clip);
    p.fillRect(r, QColor::fromRgb(t.color));
    return;
  }
  // A whole picture repeats down the page; any other is drawn once.
  const int step = t.image.height();
  // Example: a whole row 32 high placed at y -10 is drawn at -10, 22, 54 and so on while y stays
  // on the page; an image of height 0 is drawn at most once.
  const int last = t.whole && step > 0 ? kHeight - 1 : t.place.y();
  for (int y = t.place.y(); y <= last; y += std::max(step, 1)) {
    const QRect at(QPoint(t.place.x(), y), t.image.size());
    const QRect r = at.intersected(clip);
    if (r.isEmpty()) continue;
    p.drawImage(r.topLeft(), t.image, r.translated(-at.topLeft()));
  }
}

void Surface::Impl::PaintAll(QPainter& p, const std::vector<Trazo>& list, const QRect& clip) {
  // What lies beneath the last covering drawing never shows.
  std::size_t from = 0;
  // Example: in fill, row, sprite, row, sprite, with both rows covering, only the last row and the
  // last sprite are painted.
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i].covers) {
      from = i;
      break;
    }
  for (std::size_t i = from; i < list.size(); ++i)
    if (list[i].whole || list[i].place.intersects(clip)) Paint(p, list[i], clip);
}

void Surface::Impl::Apply() {
  if (pending.empty()) return;
  QPainter* p = painters[back].get();
  std::vector<Trazo>& held = trazos[back];
  const QRect page(0, 0, kWidth, kHeight);
  // After Release there is no painter, so the queue is dropped unpainted.
  if (!p) {
    pending.clear();
    anew = false;
    return;
  }
  if (!anew) {
    // Drawn over what the page holds.
    for (const Trazo& t : pending) {
      Paint(*p, t, page);
      const QRect r = t.whole ? page : t.place.intersected(page);
      // painted sums the area each drawing touched, clipped to the page; a whole drawing counts as
      // the full page.
      painted += qint64(r.width()) * r.height();
    }
    // The held list keeps matching what the page shows, so a later Fill frame can be compared with
    // it.
    held.insert(held.end(), pending.begin(), pending.end());
    pending.clear();
    return;
  }
  // Where the new drawings differ from those the page holds.
  QRegion dirty;
  // Entries are compared by position, so a list of another length, or a page whose list is
  // unknown, is repainted whole.
  bool all = !known[back] || held.size() != pending.size();
  for (std::size_t i = 0; !all && i < pending.size(); ++i) {
    if (pending[i] == held[i]) continue;
    // A changed repeating drawing spans the whole page, so a partial repaint gains nothing.
    if (pending[i].whole || held[i].whole) {
      all = true;
      break;
    }
    // Both places are dirty: where the new drawing goes and where the old one has to be painted
    // over.
    dirty += pending[i].place.intersected(page);
    dirty += held[i].place.intersected(page);
  }
  if (all) {
    PaintAll(*p, pending, page);
    painted += qint64(kWidth) * kHeight;
  } else {
    for (const QRect& r : dirty) {
      // Within each dirty rectangle the new list is repainted from its last covering drawing, so
      // the layering is the same as in a full repaint.
      PaintAll(*p, pending, r);
      painted += qint64(r.width()) * r.height();
    }
  }
  // The page now holds the new list. Because the pages swap on every flip, it is next compared two
  // flips from now, against this same page's frame.
  held.swap(pending);
  pending.clear();
  known[back] = true;
  anew = false;
}

// ---- Texts ------------------------------------------------------------------

namespace {

// So many different texts mean the cache is being fed ever new ones: it
// starts again rather than grow without end.
constexpr int kMaxTexts = 2048;

// Equal fonts and texts always hash alike, but different ones may collide, so Text checks every
// entry in a bucket.
std::size_t HashOf(const Font& font, const std::string& text) {
  std::size_t h = std::hash<std::string_view>{}(text);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<std::string_view>{}(font.Name));
  mix(static_cast<std::size_t>(font.Size));
  mix(static_cast<std::size_t>(font.Style));
  mix(static_cast<std::size_t>(font.Color));
  return h;
}

std::unique_ptr<LaidOutText> LayOut(const Font& font, const std::string& text) {
  auto out = std::make_unique<LaidOutText>();
  out->text = text;
  out->font = font;
  const QFont f = ToQFont(font);
  const QFontMetrics m(f);
  const QString s = Q(text);
  out->extent = TSize{m.horizontalAdvance(s), m.height()};
  // Example: a font 16 pixels high gets a margin of 4 on each side, so a text with a 100-pixel
  // advance fills an image 108 wide.
  out->margin = std::max(2, m.height() / 4);
  const int w = out->extent.cx + 2 * out->margin;
  // A layout with no height keeps its extent but gets no image, and TextOut then draws nothing.
  if (w <= 0 || out->extent.cy <= 0) return out;
  out->image = QImage(w, out->extent.cy, QImage::Format_ARGB32_Premultiplied);
  out->image.fill(Qt::transparent);
  QPainter p(&out->image);
  p.setFont(f);
  p.setPen(ToQColor(font.Color));
  // The pen sits on the baseline at the ascent, so a text placed at y has its top at y.
  p.drawText(QPoint(out->margin, m.ascent()), s);
  return out;
}

}  // namespace

const LaidOutText& Surface::Impl::Text(const platform::Font& font, const std::string& text) {
  const std::size_t h = HashOf(font, text);
  auto it = texts.find(h);
  if (it != texts.end())
    for (const auto& t : it->second)
      if (t->font == font && t->text == text) return *t;
  // Reaching kMaxTexts drops every cached layout, and any reference returned earlier ends with
  // them.
  if (textCount >= kMaxTexts) {
    texts.clear();
    textCount = 0;
  }
  auto& slot = texts[h];
  slot.push_back(LayOut(font, text));
  ++textCount;
  return *slot.back();
}

void SurfaceCanvas::TextOut(int x, int y, const std::string& text) {
  Surface::Impl& impl = surface_.impl();
  if (!surface_.Initialized() || text.empty()) return;
  const LaidOutText& t = impl.Text(Font, text);
  if (t.image.isNull()) return;
  // The image starts margin pixels left of x, so the text itself begins at x.
  impl.Draw(Trazo{t.image.cacheKey(), QRect(QPoint(x - t.margin, y), t.image.size()), false, false, t.image});
}

// Measuring also lays out and caches the text, so measuring and then drawing the same text lays it
// out once.
TSize SurfaceCanvas::TextExtent(const std::string& text) { return surface_.impl().Text(Font, text).extent; }
int SurfaceCanvas::TextWidth(const std::string& text) { return TextExtent(text).cx; }
int SurfaceCanvas::TextHeight(const std::string& text) { return TextExtent(text).cy; }
int SurfaceCanvas::CachedTexts() const { return surface_.impl().textCount; }

namespace {

// The side of the squares the pages are compared in.
constexpr int kTile = 32;
constexpr int kTilesAcross = Surface::kWidth / kTile;

}  // namespace

bool Surface::Impl::ChangesFromDrawings() {
  // After Flip's swap, 1 - back is the page just drawn and now shown, and back is the page shown
  // before.
  const std::vector<Trazo>& now = trazos[1 - back];
  const std::vector<Trazo>& before = trazos[back];
  // Lists that can't be matched entry by entry leave the answer to the pixel comparison in
  // FindChanges.
  if (!known[0] || !known[1] || now.size() != before.size()) return false;
  const QRect window(0, 0, kWidth, kHeight - 2 * kHiddenRows);
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] == before[i]) continue;
    if (now[i].whole || before[i].whole) {
      changed.assign(1, window);
      return true;
    }
    for (const QRect& r : {now[i].place, before[i].place}) {
      // A page rectangle becomes a window rectangle by moving up kHiddenRows; any part lying in
      // the hidden rows is dropped.
      const QRect shown = r.translated(0, -kHiddenRows).intersected(window);
      if (!shown.isEmpty()) changed.push_back(shown);
    }
  }
  return true;
}

void Surface::Impl::FindChanges() {
  const QImage& now = Front();
  const QImage& before = pages[back];
  constexpr int kRowBytes = Surface::kWidth * 4;
  constexpr int kTileBytes = kTile * 4;
  // The visible rows are taken in bands of kTile, and a row that matches as a whole is skipped
  // before its tiles are compared.
  for (int top = kHiddenRows; top < kHeight - kHiddenRows; top += kTile) {
    const int bottom = std::min(top + kTile, kHeight - kHiddenRows);
    std::array<bool, kTilesAcross> differs{};
    for (int y = top; y < bottom; ++y) {
      const uchar* a = now.constScanLine(y);
      const uchar* b = before.constScanLine(y);
      if (std::memcmp(a, b, kRowBytes) == 0) continue;
      for (int t = 0; t < kTilesAcross; ++t)
        differs[t] = differs[t] || std::memcmp(a + t * kTileBytes, b + t * kTileBytes, kTileBytes) != 0;
    }
    // Runs of differing tiles merge: tiles 3 to 5 of a band give one rectangle at x 96, 96 wide.
    for (int t = 0; t < kTilesAcross;) {
      if (!differs[t]) {
        ++t;
        continue;
      }
      const int from = t;
      while (t < kTilesAcross && differs[t]) ++t;
      changed.push_back(QRect(from * kTile, top - kHiddenRows, (t - from) * kTile, bottom - top));
    }
  }
}

void Surface::Flip() {
  if (!Initialized()) return;
  impl_->Apply();
  // The two pages trade places: nothing is copied, and the next frame's
  // drawings make its whole picture again.
  impl_->back = 1 - impl_->back;
  ++impl_->flips;
  QWidget* w = Handle();
  // A hidden window needs no repaint, but the pages have already swapped.
  if (!w || !w->isVisible()) return;
  // Only what differs from the picture shown before goes to the window: a
  // world standing still puts almost nothing on the screen. (A paint still
  // pending covers what an earlier frame changed.)
  impl_->changed.clear();
  if (!impl_->ChangesFromDrawings()) impl_->FindChanges();
  const auto& rects = impl_->changed;
  if (rects.empty()) return;
  // One rectangle updates directly, while several are merged into one region for a single update
  // call.
  if (rects.size() == 1) {
    w->update(rects.front());
    return;
  }
  QRegion region;
  for (const QRect& r : rects) region += r;
  w->update(region);
}

int Surface::Flips() const { return impl_->flips; }

TPoint Surface::CursorPos() const { return ToSurface(ScreenToClient(GetCursorPos())); }

bool Surface::SaveToFile(const std::string& path, bool offScreen) const {
  const QImage& image = offScreen ? impl_->Back() : impl_->Front();
  if (image.isNull()) return false;
  return image.save(QPath(path), "PNG");
}

// ---- FrameTimer -------------------------------------------------------------

int FrameLagCount(std::uint32_t last, std::uint32_t now, int interval) {
  // With an interval of 0, every poll ticks once.
  if (interval <= 0) return 1;
  // Example: last 0xFFFFFFF0 and now 0x10 give 32 ms passed, which is two lags at an interval of
  // 16.
  const std::uint32_t passed = now - last;  // wraps like the tick count
  return static_cast<int>(passed / static_cast<std::uint32_t>(interval));
}

namespace {
QTimer* QTimerOf(const Component& c) { return static_cast<QTimer*>(c.Object()); }
}  // namespace

FrameTimer::FrameTimer(Control* owner) {
  auto* t = new QTimer(owner ? owner->Handle() : nullptr);
  // Single-shot: after each timeout Schedule starts it again for only the time left in the
  // interval.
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
    // Enabling counts the first interval from now, so time spent disabled isn't reported as lag.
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
  // last_ moves to now rather than by whole intervals: with an interval of 20 and 47 ms passed,
  // the lag is 2 and the 7 ms left over are dropped.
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
  // Example: an interval of 20 with 7 ms passed since the last tick waits 13 ms; 20 ms or more
  // passed waits 0.
  const int wait = passed >= static_cast<std::uint32_t>(interval_) ? 0 : interval_ - static_cast<int>(passed);
  t->start(wait);
}

}  // namespace platform
