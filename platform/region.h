#pragma once
// An outline made of rounded rectangles and polygons, such as the speech
// balloon of the hints.
#include <memory>
#include <vector>

#include "platform/types.h"

namespace platform {

class Region {
 public:
  Region();
  ~Region();
  Region(const Region& other);
  Region& operator=(const Region& other);

  static Region RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  static Region Rectangle(int x1, int y1, int x2, int y2);
  static Region Polygon(const std::vector<TPoint>& points);
  Region United(const Region& other) const;

  bool Contains(TPoint p) const;
  bool Empty() const;
  TRect BoundingRect() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
