#pragma once
// Inside the platform layer only: the two pages behind the world's surface.
// Each page keeps one painter open for as long as the surface is
// initialised, so a frame begins no painter and allocates nothing.
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/surface.h"

namespace platform {

struct Surface::Impl {
  QImage pages[2];
  std::unique_ptr<QPainter> painters[2];
  int back = 0;  // the page drawn on; the other one is on the window
  int flips = 0;

  QImage& Back() { return pages[back]; }
  const QImage& Front() const { return pages[1 - back]; }
  // The open painter of the page drawn on (nullptr when released).
  QPainter* BackPainter() { return painters[back].get(); }
};

}  // namespace platform
