/*
 * Regions are held as Qt painter paths. Each factory adds one shape to a fresh path, United joins
 * two paths into a new region, and queries read the path directly. A copy duplicates the Impl, so
 * regions never share a path. ToQRegion flattens the curves into one polygon for Qt calls that
 * need a QRegion.
 */
#include "platform/region.h"

#include <QPainterPath>
#include <QPolygonF>

#include "platform/qt_bridge.h"
#include "platform/region_qt.h"

namespace platform {

Region::Region() : impl_(std::make_unique<Impl>()) {}
Region::~Region() = default;
Region::Region(const Region& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Region& Region::operator=(const Region& other) {
  *impl_ = *other.impl_;
  return *this;
}

Region Region::RoundRect(int x1, int y1, int x2, int y2, int cw, int ch) {
  Region r;
  // The corner radii are half the given sizes: cornerWidth 10 gives radius 5. The width is x2 -
  // x1, so x1 = 0 and x2 = 10 give width 10.
  r.impl_->path.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), cw / 2.0, ch / 2.0);
  return r;
}

Region Region::Rectangle(int x1, int y1, int x2, int y2) {
  Region r;
  r.impl_->path.addRect(QRectF(x1, y1, x2 - x1, y2 - y1));
  return r;
}

Region Region::Polygon(const std::vector<TPoint>& points) {
  Region r;
  QPolygonF poly;
  for (const TPoint& p : points) poly << QPointF(p.X, p.Y);
  // Repeats the first point so the polygon is closed.
  if (!poly.isEmpty()) poly << poly.front();
  r.impl_->path.addPolygon(poly);
  return r;
}

Region Region::United(const Region& other) const {
  Region r;
  r.impl_->path = impl_->path.united(other.impl_->path);
  return r;
}

// Tests the pixel's centre: for Rectangle(0, 0, 10, 10), pixel 9 tests 9.5 (inside) and pixel 10
// tests 10.5 (outside).
bool Region::Contains(TPoint p) const { return impl_->path.contains(QPointF(p.X + 0.5, p.Y + 0.5)); }
bool Region::Empty() const { return impl_->path.isEmpty(); }
TRect Region::BoundingRect() const { return FromQRect(impl_->path.boundingRect().toAlignedRect()); }

QRegion Region::Impl::ToQRegion() const { return QRegion(path.toFillPolygon().toPolygon()); }

}  // namespace platform
