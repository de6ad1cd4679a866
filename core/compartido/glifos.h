#pragma once
// The arrow picture of the buttons that step an animation on or back.
#include <vector>

#include "platform/controls.h"

namespace glifos {

// A thick navy arrow, 32 x 20, pointing right (or left) on the button face.
inline void Flecha(platform::BitBtn* b, bool derecha = true) {
  using namespace platform;
  Bitmap& g = b->Glyph();
  g.SetSize(32, 20);
  Canvas& c = g.Canvas();
  c.Brush.Color = clBtnFace;
  c.FillRect(Rect(0, 0, 32, 20));
  c.Pen.Color = clNavy;
  c.Brush.Color = clNavy;
  const int x[7] = {4, 18, 18, 30, 18, 18, 4};
  const int y[7] = {6, 6, 1, 10, 19, 14, 14};
  std::vector<TPoint> punta;
  for (int i = 0; i < 7; ++i) punta.push_back(Point(derecha ? x[i] : 32 - x[i], y[i]));
  c.Polygon(punta);
  b->GlyphChanged();
}

}  // namespace glifos
