#pragma once
// Inside the platform layer only: the pictures behind the world's surface.
#include <QImage>

#include "platform/surface.h"

namespace platform {

struct Surface::Impl {
  QImage back;   // drawn on
  QImage front;  // on the window
  int flips = 0;
};

}  // namespace platform
