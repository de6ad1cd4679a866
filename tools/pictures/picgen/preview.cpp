// Previews of where the pictures end up: the whole school of the world laid
// out from its sprite table, and the main window's door wall. Build output
// only, for looking at the pictures together.
#include <QPainter>
#include <algorithm>
#include <map>

#include "draw.h"
#include "figure.h"
#include "pictures.h"
#include "preview.h"

namespace picgen {
namespace {

// Position in design units, which the preview maps to pixels at two thirds; the layer decides
// drawing order.
struct Sprite {
  const char* picture;
  double x, y;
  int layer;
};

// The static sprites of the world, in creation order (design units).
const Sprite kScene[] = {
    {"paredEx", 68, -1462, 0},      {"paredEx", -1125, -1462, 0},  {"paredEx", 1250, -1462, 0},
    {"lateral1", -1249, -1462, 5},  {"lateral2", -1249, -1043, -1}, {"lateral1", 130, -1462, 5},
    {"lateral2", 130, -1195, 4},    {"lateral1", 1457, -1462, 5},  {"lateral2", 1457, -1043, -1},
    {"paredUp", -868, -1462, 4},    {"paredUp", 325, -1462, 4},    {"pared", -868, -1332, 0},
    {"pared", 325, -1332, 0},       {"paredEx", 68, -939, 0},      {"paredEx", -1125, -939, 0},
    {"paredEx", -1382, -939, 0},    {"paredEx", 1261, -939, 0},    {"paredEx", 1518, -939, 0},
    {"lateral1", -1470, -939, 5},   {"lateral2", -1470, -520, -1}, {"lateral1", -770, -939, 5},
    {"lateral2", -770, -520, -1},   {"lateral1", 990, -939, 5},    {"lateral2", 990, -520, -1},
    {"lateralPaso", 68, -939, 4},   {"paredUp", 325, -939, 4},     {"paredUp", -868, -939, 4},
    {"pared", -868, -809, 0},       {"pared", 325, -809, 0},       {"paredEx", -1171, -416, 3},
    {"paredEx", -657, -416, 3},     {"paredEx", -914, -416, 3},    {"paredEx", 536, -416, 3},
    {"paredEx", 793, -416, 3},      {"paredEx", 1050, -416, 3},    {"paredEx", 1307, -416, 3},
    {"paredEx", 1564, -416, 3},     {"lateral1", -430, -416, 5},   {"lateral2", -430, 3, -1},
    {"lateral1", 400, -416, 5},     {"lateral2", 400, 3, -1},      {"paredUp", -400, -415, 4},
    {"pared", -400, -285, 0},       {"paredEx", 772, 107, 4},      {"paredEx", 515, 107, 4},
    {"paredEx", 258, 107, 4},       {"paredEx", 1, 107, 4},        {"paredEx", -256, 107, 4},
    {"paredEx", -513, 107, 4},      {"paredEx", -770, 107, 4},     {"paredEx", -1027, 107, 4},
    {"paredEx", -1284, 107, 4},     {"puertaB", -185, -808, 2},    {"puertaB", 110, -808, 2},
    {"puertaB", 410, -808, 2},      {"faraon1", -1070, -680, 4},   {"faraon2", 1280, -750, 4},
    {"faraon2", -750, -220, 4},     {"faraon1", 600, -150, 4},     {"puertab", -782, -1331, 2},
    {"puertab", -487, -1331, 2},    {"puertab", -182, -1331, 2},   {"puertab", 407, -1331, 2},
    {"puertab", 704, -1331, 2},     {"puertab", 1007, -1331, 2},   {"rotulos", -17, -1207, 6},
    {"rotulo2", 1090, -990, 7},     {"rotulo1", -340, 70, 5},      {"rotulo2", 380, 70, 5},
    {"tabla1", -60, -340, 5},       {"rotulo2", -610, -700, 6},    {"rotulo1", 855, -700, 5},
    {"rotulos", -160, -470, 5},     {"tabla2", -235, -861, 5},     {"tabla2", 50, -861, 5},
    {"tabla2", 340, -861, 5},       {"tabla1", -530, -850, 5},     {"tabla1", 667, -850, 5},
    {"tabla1", -853, -1385, 5},     {"tabla1", -535, -1385, 5},    {"tabla1", -248, -1385, 5},
    {"tabla1", 337, -1385, 5},      {"tabla1", 663, -1385, 5},     {"tabla1", 953, -1385, 5},
};

// The lookup ignores case, and a missing name stops the program.
QImage Find(const std::vector<DxgEntry>& pics, const QString& name) {
  for (const DxgEntry& e : pics)
    if (e.name.compare(name, Qt::CaseInsensitive) == 0) return e.image;
  qFatal("no picture %s", qPrintable(name));
}

// Unlike ShowKeyed in main, this always returns ARGB32, even when there is no key colour;
// key-coloured pixels are cleared to transparent.
QImage Keyed(const DxgEntry& e) {
  QImage img = e.image.convertToFormat(QImage::Format_ARGB32);
  if (!e.transparent) return img;
  const QRgb key = e.transparent->rgb() & 0xFFFFFF;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == key) img.setPixel(x, y, 0);
  return img;
}

}  // namespace

QImage WorldPreview(const std::vector<DxgEntry>& stored, const std::vector<DxgEntry>& file) {
  // The origin and size are in preview pixels, after the two-thirds scaling of design units.
  const double x0 = -1000, y0 = -1000, w = 2100, h = 1160;
  QImage img(int(w), int(h), QImage::Format_RGB32);
  QPainter p(&img);
  const QImage tile = Find(stored, "background");
  // The floor tile is repeated across the whole picture before any sprite is drawn.
  for (int y = 0; y < h; y += tile.height())
    for (int x = 0; x < w; x += tile.width()) p.drawImage(x, y, tile);
  std::map<QString, QImage> pics;
  // Keys are lower-cased because the scene spells names differently from the pictures, for example
  // "puertaB" for "puertab". A file picture whose lower-cased name equals a stored one replaces
  // it, and an unknown name read through operator[] gives a null QImage.
  for (const DxgEntry& e : stored) pics[e.name.toLower()] = Keyed(e);
  for (const DxgEntry& e : file) pics[e.name.toLower()] = Keyed(e);
  // Within a layer a sprite added later is drawn beneath the earlier ones.
  std::vector<int> order(std::size(kScene));
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  // Sorted by rising layer and, within a layer, by falling creation index, so the sprite created
  // later is drawn first and ends up beneath.
  std::stable_sort(order.begin(), order.end(), [](int a, int b) {
    if (kScene[a].layer != kScene[b].layer) return kScene[a].layer < kScene[b].layer;
    return a > b;
  });
  auto draw = [&](const QImage& pic, double dx, double dy) {
    // paredEx at (68, -1462) lands at (68 / 3 * 2 + 1000, -1462 / 3 * 2 + 1000) = (1045.3, 25.3).
    p.drawImage(QPointF(dx / 3 * 2 - x0, dy / 3 * 2 - y0), pic);
  };
  bool pupilDrawn = false;
  for (int i : order) {
    const Sprite& s = kScene[i];
    // The pupils go in once, just before the first sprite above layer 2, so they cover the floor,
    // walls and doors but stay under signs and furniture. Their positions are already in preview
    // pixels and do not pass through draw().
    if (!pupilDrawn && s.layer > 2) {
      const QImage pupil = pics["mandown01"];
      p.drawImage(QPointF(20 - x0, -300 - y0), pupil);
      p.drawImage(QPointF(200 - x0, -700 - y0), pics["manupder04"]);
      p.drawImage(QPointF(-400 - x0, -960 - y0), pics["mander05"]);
      pupilDrawn = true;
    }
    QImage pic = pics[QString(s.picture).toLower()];
    // The torch is a strip of four patterns; only the first 31 x 48 one is shown.
    if (QString(s.picture) == "antorcha") pic = pic.copy(0, 0, 31, 48);
    draw(pic, s.x, s.y);
  }
  const double torches[][2] = {{-300, -250}, {370, -250}, {-400, -600}, {410, -600}, {-380, -950}, {410, -950}};
  // The torches are given in preview pixels and drawn after every sprite, so they sit on top.
  for (const auto& t : torches) p.drawImage(QPointF(t[0] - x0, t[1] - y0), pics["antorcha"].copy(0, 0, 31, 48));
  return img;
}

QImage MainWindowPreview(const std::vector<Named>& bitmaps, const std::vector<ImageList>& lists) {
  QImage img(1024, 720, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  QImage parte, rotulon;
  for (const Named& b : bitmaps) {
    if (b.name == "parte") parte = b.image;
    if (b.name == "rotulon.bmp") rotulon = b.image;
  }
  for (int y = 0; y < 720; y += parte.height())
    for (int x = 0; x < 1024; x += parte.width()) p.drawImage(x, y, parte);
  // rotulon goes over the tiled backdrop at (800, 640).
  p.drawImage(800, 640, rotulon);
  for (const ImageList& l : lists)
    if (l.name == "form0.ImageList1") p.drawImage(164, 235, l.images[7]);
  return img;
}

}  // namespace picgen
