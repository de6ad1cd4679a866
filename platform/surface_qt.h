#pragma once
// Inside the platform layer only: the two pages behind the world's surface.
// Each page keeps one painter open for as long as the surface is
// initialised, so a frame begins no painter and allocates nothing.
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/surface.h"

namespace platform {

// A text laid out once: its picture (see-through around the glyphs), drawn
// `margin` pixels left of the text's place so overhanging glyphs keep their
// edges, and its extent as the canvas measures it.
struct LaidOutText {
  std::string text;
  Font font;
  QImage image;
  int margin = 0;
  TSize extent{};
};

struct Surface::Impl {
  QImage pages[2];
  std::unique_ptr<QPainter> painters[2];
  int back = 0;  // the page drawn on; the other one is on the window
  int flips = 0;

  QImage& Back() { return pages[back]; }
  const QImage& Front() const { return pages[1 - back]; }
  // The open painter of the page drawn on (nullptr when released).
  QPainter* BackPainter() { return painters[back].get(); }

  // Laid-out texts by a hash of text and font; kept while the surface
  // lives, whether initialised or not.
  std::unordered_map<std::size_t, std::vector<std::unique_ptr<LaidOutText>>> texts;
  int textCount = 0;
  const LaidOutText& Text(const platform::Font& font, const std::string& text);
};

}  // namespace platform
