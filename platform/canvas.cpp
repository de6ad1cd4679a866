#include "platform/canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPolygon>
#include <QTextLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/look.h"
#include "platform/text.h"
#include "platform/qt_bridge.h"

namespace platform {

TColor ColorToRGB(TColor c) {
  if (c >= 0) return c & 0xFFFFFF;
  return SystemColor(static_cast<std::uint32_t>(c) & 0xFFu);
}

QColor ToQColor(TColor c) {
  if (c == clNone) return QColor(Qt::transparent);
  const TColor v = ColorToRGB(c);
  return QColor(GetRValue(v), GetGValue(v), GetBValue(v));
}

TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

std::string InstalledFontFamily(const std::string& name) {
  // Font names are plain ASCII: compared without building a toolkit string,
  // as this runs for every font a control takes.
  std::string n = Trim(name);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "courier new" || n == "courier" || n == "fixedsys" || n == "lucida console") return "Liberation Mono";
  if (n == "times new roman" || n == "times" || n == "georgia") return "Liberation Serif";
  if (n == "arial" || n == "ms sans serif" || n == "microsoft sans serif" || n == "tahoma" || n == "verdana" ||
      n == "segoe ui" || n.empty())
    return "Liberation Sans";
  return name;
}

QFont ToQFont(const Font& font, int dpi) {
  QFont f(Q(InstalledFontFamily(font.Name)));
  // The windows' point sizes at the device's resolution, rounded like the
  // classic font-height formula.
  const int px = std::max(1, static_cast<int>(std::lround(font.Size * dpi / 72.0)));
  f.setPixelSize(px);
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  return f;
}

namespace {

QString DrawnText(const std::string& text) {
  QString s = Q(text);
  if (text.find('\r') == std::string::npos) return s;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

void SetPen(QPainter& p, const Pen& pen) {
  if (pen.Style == TPenStyle::psClear || pen.Color == clNone) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen qp(ToQColor(pen.Color));
  qp.setWidth(std::max(1, pen.Width));
  qp.setJoinStyle(Qt::MiterJoin);
  if (pen.Style == TPenStyle::psDash) qp.setStyle(Qt::DashLine);
  if (pen.Style == TPenStyle::psDot) qp.setStyle(Qt::DotLine);
  p.setPen(qp);
}

void SetBrush(QPainter& p, const Brush& brush) {
  if (brush.Style == TBrushStyle::bsClear || brush.Color == clNone)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(ToQColor(brush.Color));
}

// The outline of a shape drawn from x1,y1 to x2,y2 (exclusive), kept inside
// those bounds for a one-pixel pen as the classic shapes are.
QRect ShapeRect(int x1, int y1, int x2, int y2) {
  // Qt outlines a rectangle one pixel beyond its width and height.
  return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1);
}

// The pixels a shape between two corners may touch: its outline's pen and
// the smoothed edge around it.
QRect ShapeArea(int x1, int y1, int x2, int y2, int penWidth) {
  const int m = std::max(1, penWidth) + 1;
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
      .adjusted(-m, -m, m, m);
}

int TextFlags(unsigned flags) {
  int f = 0;
  if (flags & dtCenter) f |= Qt::AlignHCenter;
  else if (flags & dtRight) f |= Qt::AlignRight;
  else f |= Qt::AlignLeft;
  if (flags & dtVCenter) f |= Qt::AlignVCenter;
  else if (flags & dtBottom) f |= Qt::AlignBottom;
  else f |= Qt::AlignTop;
  if (flags & dtWordBreak) f |= Qt::TextWordWrap;
  if (flags & dtSingleLine) f |= Qt::TextSingleLine;
  if (!(flags & dtNoPrefix)) f |= Qt::TextShowMnemonic;
  return f;
}

}  // namespace

void WithPainter(Canvas& canvas, const std::function<void(QPainter&)>& draw, const QRect& area) {
  Canvas::Impl& impl = canvas.impl();
  if (impl.painter) {
    impl.painter->save();
    draw(*impl.painter);
    impl.painter->restore();
  } else if (impl.device) {
    QPainter p(impl.device);
    draw(p);
    p.end();
    if (impl.changed) impl.changed(area);
  }
}

QImage DrawableImage(const Bitmap& bitmap) {
  const QImage& img = bitmap.impl().image;
  if (!bitmap.Transparent || img.isNull()) return img;
  QImage out = img.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = ToQColor(bitmap.TransparentColor()).rgb() & 0xFFFFFF;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
  }
  return out;
}

Canvas::Canvas() : impl_(std::make_unique<Impl>()) {}
Canvas::~Canvas() = default;

bool Canvas::HasSurface() const { return impl_->device || impl_->painter; }

TRect Canvas::ClipRect() const {
  const QPaintDevice* d = impl_->device ? impl_->device : (impl_->painter ? impl_->painter->device() : nullptr);
  if (!d) return {};
  return Rect(0, 0, d->width(), d->height());
}

void Canvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
  const TPoint from = penPos_;
  WithPainter(
      *this,
      [&](QPainter& p) {
        SetPen(p, Pen);
        p.drawLine(from.X, from.Y, x, y);
      },
      ShapeArea(from.X, from.Y, x, y, Pen.Width));
  penPos_ = {x, y};
}

void Canvas::FillRect(const TRect& r) {
  if (Brush.Style == TBrushStyle::bsClear || Brush.Color == clNone) return;
  WithPainter(*this, [&](QPainter& p) { p.fillRect(ToQRect(r), ToQColor(Brush.Color)); }, ToQRect(r).normalized());
}

void Canvas::FrameRect(const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  WithPainter(
      *this,
      [&](QPainter& p) {
        p.setPen(ToQColor(Brush.Color));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ShapeRect(r.Left, r.Top, r.Right, r.Bottom));
      },
      ToQRect(r).normalized());
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  WithPainter(
      *this,
      [&](QPainter& p) {
        SetPen(p, Pen);
        SetBrush(p, Brush);
        p.drawRect(ShapeRect(x1, y1, x2, y2));
      },
      ShapeArea(x1, y1, x2, y2, Pen.Width));
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cw, int ch) {
  WithPainter(
      *this,
      [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        SetPen(p, Pen);
        SetBrush(p, Brush);
        p.drawRoundedRect(ShapeRect(x1, y1, x2, y2), cw / 2.0, ch / 2.0, Qt::AbsoluteSize);
      },
      ShapeArea(x1, y1, x2, y2, Pen.Width));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  WithPainter(
      *this,
      [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        SetPen(p, Pen);
        SetBrush(p, Brush);
        p.drawEllipse(ShapeRect(x1, y1, x2, y2));
      },
      ShapeArea(x1, y1, x2, y2, Pen.Width));
}

void Canvas::Polygon(const std::vector<TPoint>& points) {
  QPolygon poly;
  for (const TPoint& pt : points) poly << QPoint(pt.X, pt.Y);
  const QRect box = poly.boundingRect();
  WithPainter(
      *this,
      [&](QPainter& p) {
        SetPen(p, Pen);
        SetBrush(p, Brush);
        p.drawPolygon(poly);
      },
      ShapeArea(box.left(), box.top(), box.right(), box.bottom(), Pen.Width));
}

void Canvas::Polyline(const std::vector<TPoint>& points) {
  QPolygon poly;
  for (const TPoint& pt : points) poly << QPoint(pt.X, pt.Y);
  const QRect box = poly.boundingRect();
  WithPainter(
      *this,
      [&](QPainter& p) {
        SetPen(p, Pen);
        p.drawPolyline(poly);
      },
      ShapeArea(box.left(), box.top(), box.right(), box.bottom(), Pen.Width));
  if (!points.empty()) penPos_ = points.back();
}

// The fonts a canvas draws and measures with. A face is kept while the
// canvas's font (all but its colour), resolution and measuring device stay
// the same: it is made once and measures a text once. On a printed page the
// shaped line is kept from its measuring to its writing, so a listing, whose
// lines are all measured to plan the pages before any is written, shapes
// each line once.
struct Canvas::Face {
  platform::Font font;
  int dpi = 0;
  const QPaintDevice* metricsDevice = nullptr;
  QFont qfont;
  // The font resolved for the measuring device, as lines are shaped in it.
  QFont shapingFont;
  std::optional<QFontMetrics> metrics;
  int height = 0;  // of a line in the face, as `metrics` gives it
  // The ascent a painter on `ascentDevice` gives the font.
  const QPaintDevice* ascentDevice = nullptr;
  int ascent = 0;
  // The last text measured.
  bool measured = false;
  std::string text;
  TSize extent;
  // Printed pages: lines shaped and not yet written, by their text.
  std::unordered_map<std::string, std::unique_ptr<QTextLayout>> shaped;
};

struct Canvas::Fonts {
  // A listing page uses about eight (its lines, their bold, the header's).
  static constexpr std::size_t kFaces = 16;
  // More lines than a print buffer holds: a job measuring ever new texts
  // starts again rather than grow without end.
  static constexpr std::size_t kShaped = 4096;
  std::vector<std::unique_ptr<Face>> faces;  // the latest used first
};

namespace {

QPaintDevice* DeviceOf(Canvas::Impl& impl) {
  return impl.device ? impl.device : (impl.painter ? impl.painter->device() : nullptr);
}

bool SameFace(const Font& a, const Font& b) { return a.Size == b.Size && a.Style == b.Style && a.Name == b.Name; }

}  // namespace

bool Canvas::OnPrintedPage() const {
  const QPainter* page = impl_->painter;
  return page && (page->device()->devType() == QInternal::Printer || page->paintEngine()->type() == QPaintEngine::Pdf);
}

Canvas::Face& Canvas::CurrentFace() {
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  auto& faces = fonts_->faces;
  QPaintDevice* d = DeviceOf(*impl_);
  // Screen-like surfaces measure as the screen does; printers by their own
  // metrics.
  const QPaintDevice* metricsDevice = (d && impl_->dpi != kScreenDpi) ? d : nullptr;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    Face& f = *faces[i];
    if (!SameFace(f.font, Font) || f.dpi != impl_->dpi || f.metricsDevice != metricsDevice) continue;
    if (i > 0) std::rotate(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(i),
                           faces.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return *faces.front();
  }
  // Another device (the next print job) keeps nothing of the last one.
  if (!faces.empty() && faces.front()->metricsDevice != metricsDevice) faces.clear();
  if (faces.size() >= Fonts::kFaces) faces.pop_back();
  auto f = std::make_unique<Face>();
  f->font = Font;
  f->dpi = impl_->dpi;
  f->metricsDevice = metricsDevice;
  f->qfont = ToQFont(Font, impl_->dpi);
  f->shapingFont = metricsDevice ? QFont(f->qfont, metricsDevice) : f->qfont;
  if (metricsDevice)
    f->metrics.emplace(f->qfont, const_cast<QPaintDevice*>(metricsDevice));
  else
    f->metrics.emplace(f->qfont);
  f->height = f->metrics->height();
  faces.insert(faces.begin(), std::move(f));
  return *faces.front();
}

namespace {

// The text laid out on one line in the face, as the page draws it.
std::unique_ptr<QTextLayout> Shape(const QString& drawn, const QFont& font) {
  auto layout = std::make_unique<QTextLayout>(drawn, font);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

TSize ShapedExtent(const QTextLayout& layout, int height) {
  return TSize{static_cast<int>(std::lround(layout.lineAt(0).horizontalAdvance())), height};
}

}  // namespace

TSize Canvas::TextExtent(const std::string& text) {
  Face& f = CurrentFace();
  if (f.measured && f.text == text) return f.extent;
  if (OnPrintedPage()) {
    auto it = f.shaped.find(text);
    if (it == f.shaped.end()) {
      if (f.shaped.size() >= Fonts::kShaped) f.shaped.clear();
      it = f.shaped.emplace(text, Shape(DrawnText(text), f.shapingFont)).first;
    }
    f.extent = ShapedExtent(*it->second, f.height);
  } else {
    f.extent = TSize{f.metrics->horizontalAdvance(DrawnText(text)), f.height};
  }
  f.text = text;
  f.measured = true;
  return f.extent;
}
int Canvas::TextWidth(const std::string& text) { return TextExtent(text).cx; }
int Canvas::TextHeight(const std::string& text) { return TextExtent(text).cy; }

void Canvas::TextOut(int x, int y, const std::string& text) {
  Face& f = CurrentFace();
  const bool opaque = Brush.Style != TBrushStyle::bsClear && Brush.Color != clNone;
  auto start = [&](QPainter& p) {
    if (p.font() != f.qfont) p.setFont(f.qfont);
    if (f.ascentDevice != p.device()) {
      f.ascent = p.fontMetrics().ascent();
      f.ascentDevice = p.device();
    }
  };
  TSize size;
  if (OnPrintedPage()) {
    // A printed page is drawn through its canvas alone, and every other
    // drawing call sets the pen and font it uses: the lines of a listing
    // keep the page's font and pen from one to the next.
    std::unique_ptr<QTextLayout> layout;
    if (auto it = f.shaped.find(text); it != f.shaped.end()) {
      layout = std::move(it->second);
      f.shaped.erase(it);
    } else {
      layout = Shape(DrawnText(text), f.shapingFont);
    }
    size = ShapedExtent(*layout, f.height);
    QPainter& p = *impl_->painter;
    start(p);
    if (opaque) p.fillRect(QRect(x, y, size.cx, size.cy), ToQColor(Brush.Color));
    p.setPen(ToQColor(Font.Color));
    const QTextLine line = layout->lineAt(0);
    line.draw(&p, QPointF(x, y + f.ascent - line.ascent()));
  } else {
    const QString s = DrawnText(text);
    if (!f.measured || f.text != text) {
      f.extent = TSize{f.metrics->horizontalAdvance(s), f.height};
      f.text = text;
      f.measured = true;
    }
    size = f.extent;
    // Glyphs may reach past the text's box (slanted, accented): half its
    // height around it covers them.
    const int m = size.cy / 2 + 1;
    WithPainter(
        *this,
        [&](QPainter& p) {
          start(p);
          if (opaque) p.fillRect(QRect(x, y, size.cx, size.cy), ToQColor(Brush.Color));
          p.setPen(ToQColor(Font.Color));
          p.drawText(QPoint(x, y + f.ascent), s);
        },
        QRect(x, y, size.cx, size.cy).adjusted(-m, -m, m, m));
  }
  penPos_ = {x + size.cx, y};
}

void Canvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  const QString s = DrawnText(text);
  const QFont f = CurrentFace().qfont;
  WithPainter(
      *this,
      [&](QPainter& p) {
        p.setClipRect(ToQRect(r));
        if (Brush.Style != TBrushStyle::bsClear && Brush.Color != clNone)
          p.fillRect(ToQRect(r), ToQColor(Brush.Color));
        p.setFont(f);
        p.setPen(ToQColor(Font.Color));
        p.drawText(QPoint(x, y + p.fontMetrics().ascent()), s);
      },
      ToQRect(r));
}

int Canvas::DrawText(TRect& r, const std::string& text, unsigned flags) {
  const QString s = DrawnText(text);
  const Face& fonts = CurrentFace();
  const QFont& f = fonts.qfont;
  const int qflags = TextFlags(flags);
  if (flags & dtCalcRect) {
    const QFontMetrics& m = *fonts.metrics;
    const int width = (flags & dtWordBreak) ? std::max(1, r.Width()) : 100000;
    const QRect need = m.boundingRect(QRect(0, 0, width, 100000), qflags, s);
    if (!(flags & dtWordBreak)) r.Right = r.Left + need.width();
    r.Bottom = r.Top + need.height();
    return need.height();
  }
  QRect used;
  WithPainter(*this, [&](QPainter& p) {
    p.setFont(f);
    p.setPen(ToQColor(Font.Color));
    p.drawText(ToQRect(r), qflags, s, &used);
  });
  return used.height();
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
  if (bitmap.Empty()) return;
  const QImage img = DrawableImage(bitmap);
  WithPainter(*this, [&](QPainter& p) { p.drawImage(QPoint(x, y), img); }, QRect(QPoint(x, y), img.size()));
}

void Canvas::StretchDraw(const TRect& r, const Bitmap& bitmap) {
  if (bitmap.Empty()) return;
  const QImage img = DrawableImage(bitmap);
  WithPainter(*this, [&](QPainter& p) { p.drawImage(ToQRect(r), img); }, ToQRect(r).normalized());
}

void Canvas::CopyRect(const TRect& dest, Canvas& source, const TRect& sourceRect) {
  Canvas::Impl& src = source.impl();
  QPaintDevice* d = src.device ? src.device : (src.painter ? src.painter->device() : nullptr);
  auto* img = dynamic_cast<QImage*>(d);
  if (!img) return;
  const QImage copy = img->copy(ToQRect(sourceRect));
  WithPainter(*this, [&](QPainter& p) { p.drawImage(ToQRect(dest), copy); }, ToQRect(dest).normalized());
}

TColor Canvas::Pixel(int x, int y) {
  QPaintDevice* d = impl_->device ? impl_->device : (impl_->painter ? impl_->painter->device() : nullptr);
  auto* img = dynamic_cast<QImage*>(d);
  if (!img || !img->valid(x, y)) return clNone;
  return FromQColor(img->pixelColor(x, y));
}

void Canvas::SetPixel(int x, int y, TColor color) {
  WithPainter(*this, [&](QPainter& p) { p.fillRect(QRect(x, y, 1, 1), ToQColor(color)); }, QRect(x, y, 1, 1));
}

}  // namespace platform

#include "platform/region_qt.h"

namespace platform {

void Canvas::FillRgn(const Region& region) {
  if (Brush.Style == TBrushStyle::bsClear || Brush.Color == clNone) return;
  const QRect box = region.impl().path.boundingRect().toAlignedRect();
  WithPainter(
      *this,
      [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(region.impl().path, ToQColor(Brush.Color));
      },
      box.adjusted(-1, -1, 1, 1));
}

void Canvas::FrameRgn(const Region& region, TColor color, int width, int height) {
  // A pen twice as wide as the frame, clipped to the inside of the outline,
  // leaves a frame of the asked width within the region.
  const QRect box = region.impl().path.boundingRect().toAlignedRect();
  WithPainter(
      *this,
      [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(region.impl().path);
        QPen pen(ToQColor(color));
        pen.setWidthF(2.0 * std::max(1, std::max(width, height)));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(region.impl().path);
      },
      box.adjusted(-1, -1, 1, 1));
}

}  // namespace platform
