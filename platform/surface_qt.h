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

// One drawing on a page: a picture (by its cache key; a fill by its colour,
// negative) at its place, or a background covering the whole page.
struct Trazo {
  qint64 picture = 0;
  QRect place;
  bool whole = false;
  friend bool operator==(const Trazo&, const Trazo&) = default;
};

struct Surface::Impl {
  QImage pages[2];
  std::unique_ptr<QPainter> painters[2];
  int back = 0;  // the page drawn on; the other one is on the window
  int flips = 0;

  // The page drawn on, its fill done.
  QImage& Back() {
    ApplyFill();
    return pages[back];
  }
  const QImage& Front() const { return pages[1 - back]; }
  // The open painter of the page drawn on (nullptr when released), its fill
  // done.
  QPainter* BackPainter() {
    ApplyFill();
    return painters[back].get();
  }

  // A fill waits for the first drawing on the page, which may cover it all.
  bool fillPending = false;
  QRgb fillColor = 0;
  void ApplyFill() {
    if (!fillPending) return;
    fillPending = false;
    pages[back].fill(fillColor);
  }

  // What each page holds, drawing by drawing since its last fill (`known`:
  // the page has had a fill since it was made). Two pages with the same
  // drawings hold the same picture; where their drawings differ is all that
  // can differ between them.
  std::vector<Trazo> trazos[2];
  bool known[2] = {false, false};
  void Traza(const Trazo& t) {
    if (painters[back]) trazos[back].push_back(t);
  }

  // Where the page just put on show differs from the one shown before it,
  // in window pixels.
  std::vector<QRect> changed;
  // From the drawings of both pages; false when they can not tell.
  bool ChangesFromDrawings();
  // By comparing the two pages, in bands of whole tiles.
  void FindChanges();

  // Laid-out texts by a hash of text and font; kept while the surface
  // lives, whether initialised or not.
  std::unordered_map<std::size_t, std::vector<std::unique_ptr<LaidOutText>>> texts;
  int textCount = 0;
  const LaidOutText& Text(const platform::Font& font, const std::string& text);
};

}  // namespace platform
