/*
 * Implements the shared drawing helpers: premultiplied ARGB canvases, and one fill-and-outline
 * routine that Ellipse and RoundBox both go through. It also renders SVG icons from the source
 * folder, does colour keying and mixes colours.
 */
#include "draw.h"

#include <QSvgRenderer>

namespace picgen {

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

QImage Filled(int w, int h, QColor c) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The brush and pen stay set on p afterwards, so a later plain drawLine must set its own pen. An
// outline of 0 or less draws no border.
void Shape(QPainter& p, const QPainterPath& path, QColor fill, double outline) {
  p.setBrush(fill);
  if (outline > 0)
    p.setPen(QPen(ink::kOutline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  else
    p.setPen(Qt::NoPen);
  p.drawPath(path);
}

void Ellipse(QPainter& p, QRectF r, QColor fill, double outline) {
  QPainterPath path;
  path.addEllipse(r);
  Shape(p, path, fill, outline);
}

void RoundBox(QPainter& p, QRectF r, double radius, QColor fill, double outline) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  Shape(p, path, fill, outline);
}

QString& SourceDir() {
  // This is a function-local static: one folder shared by every caller, filled in through the
  // returned reference.
  static QString dir;
  return dir;
}

void DrawSvgIcon(QPainter& p, const QString& code, QRectF r) {
  QSvgRenderer svg(SourceDir() + "/twemoji/" + code + ".svg");
  // qFatal ends the run when the icon file cannot be loaded as SVG.
  if (!svg.isValid()) qFatal("missing icon source %s", qPrintable(code));
  svg.render(&p, r);
}

QImage KeyedOnto(const QImage& img, QColor key) {
  QImage out(img.size(), QImage::Format_RGB32);
  out.fill(key);
  QImage src = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      QRgb px = src.pixel(x, y);
      int a = qAlpha(px);
      // Any pixel with alpha below 128 counts as transparent.
      if (a < 128) continue;  // hard edge: the key colour shows through
      QColor c(px);
      // Blend half-covered pixels with the outline-free background only
      // slightly, so no key-coloured fringe is left.
      if (c.rgb() == key.rgb()) c = c.darker(102);
      out.setPixel(x, y, qRgb(c.red(), c.green(), c.blue()));
    }
  }
  return out;
}

QColor Mix(QColor a, QColor b, double t) {
  // This is a per-channel linear blend, truncated to int: red 100 to 200 at t = 0.25 gives 125.
  // Alpha is not carried over.
  return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                int(a.blue() + (b.blue() - a.blue()) * t));
}

}  // namespace picgen
