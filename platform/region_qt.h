#pragma once
// Inside the platform layer only: a region's outline as a Qt path.
#include <QPainterPath>
#include <QRegion>

#include "platform/region.h"

namespace platform {

struct Region::Impl {
  QPainterPath path;
  QRegion ToQRegion() const;
};

}  // namespace platform
