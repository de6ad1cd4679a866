#pragma once
// The walking figures: the pupil of the world and the girl of the main
// window, drawn from a few rounded shapes so every pose stays consistent.
#include <QColor>
#include <QPainter>

namespace picgen {

enum class View { kFront, kBack, kSide, kFrontQuarter, kBackQuarter };

struct Look {
  QColor hair, top, bottom, legs, shoes, bag;
  bool girl = false;
};

Look PupilLook();
Look GirlLook();

// Draws a figure 168 pixels tall whose middle is at x = cx and top at y = 0.
// `mirror` turns a side or quarter view (which faces right) to face left;
// `phase` in [0, 1) is the place in the walking cycle.
void DrawPerson(QPainter& p, double cx, View view, bool mirror, double phase, const Look& look);

}  // namespace picgen
