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
  // Nothing drawn before it shows through (a fill, an opaque background).
  bool covers = false;
  // What is drawn: the picture (a whole one is repeated down the page from
  // its place), or for a fill its colour.
  QImage image;
  QRgb color = 0;
  // The same key, place and kind draw the same pixels.
  friend bool operator==(const Trazo& a, const Trazo& b) {
    return a.picture == b.picture && a.place == b.place && a.whole == b.whole;
  }
};

struct Surface::Impl {
  QImage pages[2];
  std::unique_ptr<QPainter> painters[2];
  int back = 0;  // the page drawn on; the other one is on the window
  int flips = 0;

  // The page drawn on, with everything drawn so far.
  QImage& Back() {
    Apply();
    return pages[back];
  }
  const QImage& Front() const { return pages[1 - back]; }

  // What each page holds, drawing by drawing since its last fill (`known`:
  // the page has had a fill since it was made). Two pages with the same
  // drawings hold the same picture; where their drawings differ is all that
  // can differ between them.
  std::vector<Trazo> trazos[2];
  bool known[2] = {false, false};

  // The drawings asked for and not yet put on the page drawn on; with
  // `anew`, they begin with a fill and make the whole page.
  std::vector<Trazo> pending;
  bool anew = false;
  void Draw(Trazo t) {
    if (painters[back]) pending.push_back(std::move(t));
  }
  void Fill(QRgb color);
  // Puts the pending drawings on the page. A page drawn anew is painted
  // only where its drawings differ from those it holds: a frame like the
  // one two frames before costs no pixels.
  void Apply();
  // How many pixels of the pages Apply has painted anew (tests).
  qint64 painted = 0;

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

 private:
  void Paint(QPainter& p, const Trazo& t, const QRect& clip);
  void PaintAll(QPainter& p, const std::vector<Trazo>& list, const QRect& clip);
};

}  // namespace platform
