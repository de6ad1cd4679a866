/*
 * Draws the pictures of the world: walls and floor, signs, doors, furniture, the mini-map, the
 * torch, click rings, buttons and the pupil's poses. Each one is wrapped as a DxgEntry, either
 * Keyed, which passes it through KeyedOnto with a key colour and records that colour, or Opaque,
 * which is plain RGB32 with no key. WorldStoredPictures and WorldFilePictures return the two sets
 * in a fixed order under fixed names; main writes them to PNG and DXG files, and the preview finds
 * them again by name.
 */
#include <QPainterPath>
#include <cmath>

#include "draw.h"
#include "figure.h"
#include "pictures.h"

namespace picgen {
namespace {

// The default key colour; every Keyed entry except the speech bubble uses it, and the world index
// lists it as 00FFFF.
const QColor kAqua(0, 255, 255);
const QColor kWallFace(250, 236, 200);
const QColor kWallBand(120, 190, 170);
const QColor kSkirting(150, 105, 75);
const QColor kWallTop(92, 110, 135);
const QColor kWallTopLight(125, 145, 170);

// pw and ph give a pattern size for strips of frames; they stay 0 for single pictures, and only
// the torch passes 31 x 48.
DxgEntry Keyed(const QString& name, const QImage& img, QColor key = kAqua, int pw = 0, int ph = 0) {
  DxgEntry e;
  e.name = name;
  e.image = KeyedOnto(img, key);
  e.patternWidth = pw;
  e.patternHeight = ph;
  e.transparent = key;
  return e;
}

// Carries no transparent colour, so the preview draws it with no keying; only the floor tile uses
// it.
DxgEntry Opaque(const QString& name, const QImage& img) {
  DxgEntry e;
  e.name = name;
  e.image = img.convertToFormat(QImage::Format_RGB32);
  return e;
}

// The top of a wall seen from above: a slab with a light rim and tiles.
void WallTop(QPainter& p, QRectF r) {
  // Grid lines every 29 pixels starting 29 in, so a 114-wide slab has lines at 29, 58 and 87. Then
  // comes a lighter rim 4 wide inset by 2, and a 2-pixel outline inset by 1 that frames the slab.
  p.fillRect(r, kWallTop);
  p.setPen(QPen(kWallTopLight, 1));
  for (double x = r.left() + 29; x < r.right(); x += 29) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  for (double y = r.top() + 29; y < r.bottom(); y += 29) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  p.setPen(QPen(kWallTopLight.lighter(115), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(2, 2, -2, -2));
  p.setPen(QPen(ink::kOutline, 2));
  p.drawRect(r.adjusted(1, 1, -1, -1));
}

// The face of a wall: painted plaster, a green band and a skirting board.
void WallFace(QPainter& p, QRectF r) {
  // The band starts at 45 percent of the height (y 54 on a 120-high face) and is 12 high. The
  // skirting is the bottom 14 pixels, with outlines along its top edge and the last row.
  p.fillRect(r, kWallFace);
  p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), 12), kWallBand);
  p.fillRect(QRectF(r.left(), r.bottom() - 14, r.width(), 14), kSkirting);
  p.setPen(QPen(ink::kOutline, 2));
  p.drawLine(QPointF(r.left(), r.bottom() - 14), QPointF(r.right(), r.bottom() - 14));
  p.drawLine(QPointF(r.left(), r.bottom() - 1), QPointF(r.right(), r.bottom() - 1));
}

QImage Pared() {
  // The doors stand in front of this wall at 55..177, 252..374 and 455..577,
  // so its notice boards and clock sit in the gaps between them.
  QImage img = Filled(624, 120, kWallFace);
  QPainter p(&img);
  Smooth(p);
  WallFace(p, QRectF(0, 0, 624, 120));
  const QColor paper[] = {QColor(255, 255, 255), QColor(255, 240, 150), QColor(200, 235, 255)};
  // Boards 60 wide centred at 214 and 414 span 184..244 and 384..444, inside the gaps 177..252 and
  // 374..455 between the doors.
  for (double cx : {214.0, 414.0}) {
    QRectF board(cx - 30, 18, 60, 46);
    RoundBox(p, board, 4, QColor(205, 160, 110));
    for (int k = 0; k < 2; ++k) {
      QRectF sheet(board.left() + 7 + k * 24, board.top() + 6 + k * 5, 20, 28);
      // The paper colour cycles by (k + cx) % 3: the board at 214 gets yellow then blue, and the
      // one at 414 gets white then yellow.
      p.fillRect(sheet, paper[(k + int(cx)) % 3]);
      p.setPen(QPen(QColor(150, 150, 160), 1));
      for (int l = 0; l < 3; ++l)
        p.drawLine(QPointF(sheet.left() + 3, sheet.top() + 7 + l * 6), QPointF(sheet.right() - 3, sheet.top() + 7 + l * 6));
      p.setPen(Qt::NoPen);
      p.setBrush(ink::kCoral);
      p.drawEllipse(QPointF(sheet.center().x(), sheet.top() + 2), 2.2, 2.2);
    }
  }
  // the clock
  Ellipse(p, QRectF(584, 14, 30, 30), QColor(255, 255, 255), 2.5);
  p.setPen(QPen(ink::kOutline, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(599, 29), QPointF(599, 19));
  p.drawLine(QPointF(599, 29), QPointF(606, 31));
  return img;
}

// Serves paredUp, lateral1 and lateral2, which differ only in size.
QImage WallTopPicture(int w, int h) {
  QImage img = Filled(w, h, kWallTop);
  QPainter p(&img);
  WallTop(p, QRectF(0, 0, w, h));
  return img;
}

QImage ParedEx() {
  // A slab 87 high above a face 120 high, 207 in all; these are the heights of paredUp and pared.
  QImage img = Filled(174, 207, kWallFace);
  QPainter p(&img);
  Smooth(p);
  WallTop(p, QRectF(0, 0, 174, 87));
  WallFace(p, QRectF(0, 87, 174, 120));
  // a plant in front of the piece
  RoundBox(p, QRectF(70, 160, 34, 32), 6, ink::kOrange);
  for (int k = 0; k < 5; ++k) {
    QPainterPath leaf;
    // Five leaves fan out from -1.2 to 1.2 radians, tip = base + (26 sin a, -30 cos a); k = 2
    // gives a = 0, a tip straight up at (87, 132). Each leaf is two quadratic curves that bow 8
    // pixels to either side of its midpoint.
    double a = -1.2 + k * 0.6;
    QPointF base(87, 162), tip(87 + 26 * std::sin(a), 162 - 30 * std::cos(a));
    leaf.moveTo(base);
    leaf.quadTo(QPointF((base.x() + tip.x()) / 2 + 8, (base.y() + tip.y()) / 2), tip);
    leaf.quadTo(QPointF((base.x() + tip.x()) / 2 - 8, (base.y() + tip.y()) / 2), base);
    Shape(p, leaf, ink::kGreen, 1.5);
  }
  return img;
}

QImage LateralPaso() {
  // Starts blank, so only the two slabs and the floor strip are drawn on it; the 27-pixel strip
  // lies between slabs 30 high.
  QImage img = Blank(174, 87);
  QPainter p(&img);
  WallTop(p, QRectF(0, 0, 174, 30));
  WallTop(p, QRectF(0, 57, 174, 30));
  // the floor of the passage shows between the two slabs
  p.fillRect(QRectF(0, 30, 174, 27), QColor(240, 220, 180));
  p.setPen(QPen(ink::kOutline, 2));
  p.drawLine(QPointF(0, 30), QPointF(174, 30));
  p.drawLine(QPointF(0, 57), QPointF(174, 57));
  return img;
}

QImage Background() {
  // Floor tiles, two by two, repeating seamlessly.
  QImage img = Filled(70, 53, QColor(246, 226, 188));
  QPainter p(&img);
  // The two darker tiles sit diagonally. Lines are drawn only on row 0, row 26 and columns 0 and
  // 35, so the next tile's first row and column close the grid and tiling never doubles a line.
  p.fillRect(QRectF(0, 0, 35, 26), QColor(240, 214, 170));
  p.fillRect(QRectF(35, 26, 35, 27), QColor(240, 214, 170));
  p.setPen(QPen(QColor(214, 186, 142), 1));
  p.drawLine(0, 0, 69, 0);
  p.drawLine(0, 26, 69, 26);
  p.drawLine(0, 0, 0, 52);
  p.drawLine(35, 0, 35, 52);
  return img;
}

QImage Bocadillo() {
  QImage img = Blank(166, 93);
  QPainter p(&img);
  Smooth(p);
  // The body reaches the picture's right edge: the text starts 31 pixels in
  // and needs all the width there is.
  QPainterPath path;
  // The body spans x 9..164.5 of the 166-pixel width. Its fill (255, 253, 235) is not the white
  // key colour, so keying leaves the inside visible.
  path.addRoundedRect(QRectF(9, 2, 155.5, 80), 20, 20);
  QPainterPath tail;
  tail.moveTo(24, 60);
  tail.lineTo(3, 90);
  tail.lineTo(44, 72);
  tail.closeSubpath();
  // Uniting the tail with the body gives one shape with a single outline and no seam between them.
  Shape(p, path.united(tail), QColor(255, 253, 235), 2.5);
  return img;
}

// A sign. A thin one (the door sign, with two lines of caption over a door)
// gives its face all but a narrow frame and has no screws.
QImage Board(int w, int h, QColor face, QColor frame, bool thin = false) {
  // The thin version keeps a 1-pixel frame inset with the face from 3.5 in. The full one has its
  // face 6 in, with two screws at x 3.8 and w - 3.8 halfway down.
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  if (thin) {
    RoundBox(p, QRectF(1, 1, w - 2, h - 2), 6, frame);
    RoundBox(p, QRectF(3.5, 3.5, w - 7, h - 7), 4, face, 1);
    return img;
  }
  RoundBox(p, QRectF(1.5, 1.5, w - 3, h - 3), 8, frame);
  RoundBox(p, QRectF(6, 6, w - 12, h - 12), 5, face, 1.5);
  // two screws
  p.setPen(Qt::NoPen);
  p.setBrush(frame.darker(140));
  p.drawEllipse(QPointF(3.8, h / 2.0), 1.4, 1.4);
  p.drawEllipse(QPointF(w - 3.8, h / 2.0), 1.4, 1.4);
  return img;
}

void DoorFrame(QPainter& p, QRectF r) {
  RoundBox(p, r, 4, QColor(120, 130, 150));
}

// The plain door is stored as puertab and the hovered one as puerta22. Hovering adds a yellow glow
// behind the door, lighter wood, and a white glint across the window.
QImage ClosedDoor(bool hovered) {
  QImage img = Blank(120, 123);
  QPainter p(&img);
  Smooth(p);
  if (hovered) {
    RoundBox(p, QRectF(1, 1, 118, 121), 10, QColor(255, 220, 90), 0);
  }
  DoorFrame(p, QRectF(8, 6, 104, 116));
  const QColor wood = hovered ? QColor(214, 150, 92) : ink::kWood;
  RoundBox(p, QRectF(16, 12, 88, 110), 3, wood);
  RoundBox(p, QRectF(28, 22, 64, 30), 3, QColor(180, 225, 250), 1.5);  // window
  RoundBox(p, QRectF(28, 62, 64, 48), 3, wood.darker(110), 1.5);        // panel
  Ellipse(p, QRectF(86, 66, 9, 9), ink::kYellow, 1.5);                   // handle
  if (hovered) {
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.drawLine(QPointF(36, 46), QPointF(50, 28));
  }
  return img;
}

QImage OpenDoor() {
  QImage img = Blank(106, 122);
  QPainter p(&img);
  Smooth(p);
  DoorFrame(p, QRectF(4, 4, 98, 118));
  // The dark opening fills the frame; the lit gradient covers its right 64 pixels, and the swung
  // leaf covers the left edge from x 12 to 34.
  p.fillRect(QRectF(12, 10, 82, 112), QColor(60, 50, 70));
  // light spilling from the room
  QLinearGradient g(0, 10, 0, 122);
  g.setColorAt(0, QColor(255, 240, 180));
  g.setColorAt(1, QColor(255, 200, 120));
  p.fillRect(QRectF(30, 10, 64, 112), g);
  QPainterPath leaf;  // the door swung open
  leaf.moveTo(12, 10);
  leaf.lineTo(34, 18);
  leaf.lineTo(34, 118);
  leaf.lineTo(12, 122);
  leaf.closeSubpath();
  Shape(p, leaf, ink::kWood);
  return img;
}

QImage Bench() {  // "faraon1": a stone bench with books and a plant pot
  QImage img = Blank(116, 81);
  QPainter p(&img);
  Smooth(p);
  RoundBox(p, QRectF(4, 40, 108, 18), 6, QColor(200, 200, 210));
  RoundBox(p, QRectF(12, 58, 16, 20), 3, QColor(170, 170, 185));
  RoundBox(p, QRectF(88, 58, 16, 20), 3, QColor(170, 170, 185));
  RoundBox(p, QRectF(18, 30, 30, 10), 2, ink::kCoral, 1.5);
  RoundBox(p, QRectF(22, 21, 26, 9), 2, ink::kSky, 1.5);
  RoundBox(p, QRectF(72, 22, 22, 18), 4, ink::kOrange, 1.5);
  Ellipse(p, QRectF(68, 4, 30, 24), ink::kGreen, 1.5);
  return img;
}

QImage OwlStatue() {  // "faraon2": the school's owl on a pedestal
  QImage img = Blank(120, 169);
  QPainter p(&img);
  Smooth(p);
  RoundBox(p, QRectF(22, 112, 76, 54), 4, QColor(205, 205, 215));
  RoundBox(p, QRectF(14, 104, 92, 12), 3, QColor(185, 185, 200));
  RoundBox(p, QRectF(36, 128, 48, 22), 3, QColor(230, 200, 120), 1.5);  // plaque
  QPainterPath body;
  body.addEllipse(QRectF(28, 26, 64, 80));
  Shape(p, body, QColor(170, 130, 95));
  QPainterPath ears;
  ears.moveTo(34, 36); ears.lineTo(36, 12); ears.lineTo(52, 30); ears.closeSubpath();
  ears.moveTo(86, 36); ears.lineTo(84, 12); ears.lineTo(68, 30); ears.closeSubpath();
  Shape(p, ears, QColor(170, 130, 95));
  Ellipse(p, QRectF(40, 56, 40, 44), QColor(235, 215, 180), 1.5);  // belly
  // The eyes sit 13 pixels either side of x 60, each a white disc with a dark pupil.
  for (int side : {-1, 1}) {
    Ellipse(p, QRectF(60 + side * 13 - 11, 30, 22, 22), QColor(255, 255, 255));
    Ellipse(p, QRectF(60 + side * 13 - 5, 36, 10, 10), ink::kOutline, 0);
  }
  QPainterPath beak;
  beak.moveTo(56, 52); beak.lineTo(64, 52); beak.lineTo(60, 60); beak.closeSubpath();
  Shape(p, beak, ink::kOrange, 1.5);
  // graduation cap
  QPainterPath cap;
  cap.moveTo(30, 18); cap.lineTo(60, 6); cap.lineTo(90, 18); cap.lineTo(60, 30); cap.closeSubpath();
  Shape(p, cap, ink::kNavy, 1.5);
  p.setPen(QPen(ink::kYellow, 2));
  p.drawLine(QPointF(60, 18), QPointF(84, 34));
  return img;
}

QImage MiniMap() {
  // A plan of the school: the floor where the pupil can walk, drawn where
  // the dot goes (30 + X / 24, 70 + Y / 18 for the pupil at world (X, Y)),
  // with the doors marked along the corridors.
  QImage img = Blank(100, 90);
  QPainter p(&img);
  Smooth(p);
  RoundBox(p, QRectF(1, 1, 98, 88), 8, QColor(92, 110, 135), 2);
  // Maps the pupil's world position to the map: (740, -898) goes to (30 + 740 / 24, 70 - 898 / 18)
  // = (60.8, 20.1).
  auto mx = [](double x) { return 30 + x / 24; };
  auto my = [](double y) { return 70 + y / 18; };
  const QColor floor(246, 226, 188);
  const double areas[][4] = {
      {-546, -1011, 740, -898},  // upper corridor
      {-313, -662, 580, -549},   // corridor of the lower doors
      {-2, -898, 59, -662},      // passages between them
      {-329, -898, -248, -662}, {469, -898, 550, -662}, {-2, -549, 59, -313},
      {-153, -313, 227, 10},     // hall and start area
  };
  // a walkable range of the pupil's corner, around the dot's middle
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& a : areas) {
      // Each area is shifted 2 pixels right and down and made 4 pixels larger, to match the dot's
      // middle.
      QRectF r(mx(a[0]) + 2, my(a[1]) + 2, mx(a[2]) - mx(a[0]) + 4, my(a[3]) - my(a[1]) + 4);
      // Pass 0 paints every area 1.5 pixels larger in a dark edge colour and pass 1 paints the
      // floors. Running the passes separately lets the floor of one area cover the edge of an area
      // that adjoins it.
      p.fillRect(pass == 0 ? r.adjusted(-1.5, -1.5, 1.5, 1.5) : r, pass == 0 ? QColor(60, 75, 95) : floor);
    }
  // A green strip just past the right end of the upper corridor marks the way out.
  p.fillRect(QRectF(mx(740) + 6, my(-1011) + 2, 5, my(-898) - my(-1011) + 4), QColor(120, 200, 120));  // way out
  const double upper[] = {-461, -265, -61, 331, 529, 731};
  const QColor doors[] = {ink::kCoral, ink::kOrange, ink::kYellow, ink::kTeal, ink::kSky, ink::kPurple};
  // Six coloured marks on the upper corridor's top edge at the door positions, then three green
  // marks on the lower corridor.
  for (int k = 0; k < 6; ++k) p.fillRect(QRectF(mx(upper[k]) - 2, my(-1011) - 1, 5, 3), doors[k]);
  for (double x : {-63.0, 133.0, 333.0}) p.fillRect(QRectF(mx(x) - 2, my(-662) - 1, 5, 3), ink::kGreen);
  return img;
}

QImage Torch() {
  // Four patterns of 31 x 48: a wall lamp whose flame flickers.
  QImage img = Blank(124, 48);
  QPainter p(&img);
  Smooth(p);
  for (int k = 0; k < 4; ++k) {
    double x = k * 31;
    RoundBox(p, QRectF(x + 11, 28, 9, 18), 2, ink::kWoodDark, 1.5);
    RoundBox(p, QRectF(x + 7, 24, 17, 6), 2, QColor(150, 150, 165), 1.5);
    // sway is 0, 2.48, -0.64 and -2.31 for k = 0..3, and tall alternates 16 and 19, so the flame
    // tip sits at y 8 or 5. The inner flame's tip is 4 pixels lower.
    double sway = std::sin(k * 1.7) * 2.5, tall = 16 + (k % 2) * 3;
    QPainterPath flame;
    flame.moveTo(x + 9, 24);
    flame.cubicTo(x + 6, 16, x + 15 + sway, 12, x + 15.5 + sway, 24 - tall);
    flame.cubicTo(x + 17 + sway, 12, x + 25, 16, x + 22, 24);
    flame.closeSubpath();
    Shape(p, flame, QColor(255, 150, 40), 1.5);
    QPainterPath inner;
    inner.moveTo(x + 12, 24);
    inner.cubicTo(x + 11, 19, x + 15 + sway, 16, x + 15.5 + sway, 28 - tall);
    inner.cubicTo(x + 16 + sway, 16, x + 20, 19, x + 19, 24);
    inner.closeSubpath();
    Shape(p, inner, QColor(255, 230, 100), 0);
  }
  return img;
}

QImage Ring(int k) {
  // Marker of a click: an arrow that lands on the spot and a ring that
  // widens and pales. The clicked point is (14, 40).
  QImage img = Blank(28, 52);
  QPainter p(&img);
  Smooth(p);
  // k runs 1..6, so t runs 0..1. The ring grows from 6 x 3 to 13 x 6.5 radii, thins from 3.2 to
  // 2.2 pixels and pales.
  double t = (k - 1) / 5.0;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Mix(QColor(255, 110, 70), QColor(255, 200, 170), t), 3.2 - t));
  p.drawEllipse(QPointF(14, 40), 6 + 7 * t, 3 + 3.5 * t);
  // Only the first four frames show the arrow, dropping 4 pixels each; its tip goes 24, 28, 32,
  // 36, towards the ring centre at 40.
  if (k <= 4) {
    double drop = 4 * (k - 1);
    QPainterPath arrow;
    arrow.moveTo(14, 34 - 10 + drop);
    arrow.lineTo(6, 22 - 10 + drop);
    arrow.lineTo(11, 22 - 10 + drop);
    arrow.lineTo(11, 10 - 10 + drop);
    arrow.lineTo(17, 10 - 10 + drop);
    arrow.lineTo(17, 22 - 10 + drop);
    arrow.lineTo(22, 22 - 10 + drop);
    arrow.closeSubpath();
    Shape(p, arrow, ink::kYellow, 1.5);
  }
  return img;
}

QImage Magnifier(bool hovered) {
  QImage img = Blank(48, 45);
  QPainter p(&img);
  Smooth(p);
  RoundBox(p, QRectF(1, 1, 46, 43), 8, hovered ? ink::kYellow : QColor(235, 245, 255));
  // The handle is drawn before the lens so the lens covers its inner end. The arc angles are in
  // sixteenths of a degree: it starts at 100 degrees and spans 70.
  p.setPen(QPen(ink::kOutline, 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(29, 28), QPointF(39, 38));
  p.setPen(QPen(ink::kWood, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(30, 29), QPointF(38, 37));
  Ellipse(p, QRectF(8, 6, 24, 24), QColor(180, 225, 250), 3);
  p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  p.drawArc(QRectF(12, 10, 16, 16), 100 * 16, 70 * 16);
  return img;
}

QImage ExitDoor(bool hovered) {
  QImage img = Blank(48, 45);
  QPainter p(&img);
  Smooth(p);
  RoundBox(p, QRectF(1, 1, 46, 43), 8, hovered ? ink::kYellow : QColor(235, 245, 255));
  RoundBox(p, QRectF(16, 6, 22, 34), 2, QColor(90, 90, 110));
  QPainterPath leaf;
  leaf.moveTo(16, 6); leaf.lineTo(27, 10); leaf.lineTo(27, 42); leaf.lineTo(16, 40); leaf.closeSubpath();
  Shape(p, leaf, hovered ? ink::kCoral : ink::kWood, 1.5);
  // arrow out to the left
  QPainterPath arrow;
  arrow.moveTo(4, 23); arrow.lineTo(12, 16); arrow.lineTo(12, 20); arrow.lineTo(20, 20);
  arrow.lineTo(20, 26); arrow.lineTo(12, 26); arrow.lineTo(12, 30); arrow.closeSubpath();
  Shape(p, arrow, ink::kGreen, 1.5);
  return img;
}

QImage Dot(bool bright) {
  QImage img = Blank(8, 8);
  QPainter p(&img);
  Smooth(p);
  // diana is the bright red dot and diana2 the yellow one.
  Ellipse(p, QRectF(1, 1, 6, 6), bright ? QColor(240, 50, 50) : QColor(255, 200, 60), 1);
  return img;
}

}  // namespace

// The order of this list is the order written to vector.DXG and to the world index.
std::vector<DxgEntry> WorldStoredPictures() {
  std::vector<DxgEntry> out;
  out.push_back(Opaque("background", Background()));
  out.push_back(Keyed("pared", Pared()));
  out.push_back(Keyed("paredUp", WallTopPicture(624, 87)));
  out.push_back(Keyed("paredEx", ParedEx()));
  out.push_back(Keyed("lateral1", WallTopPicture(114, 280)));
  out.push_back(Keyed("lateral2", WallTopPicture(114, 185)));
  out.push_back(Keyed("lateralPaso", LateralPaso()));
  out.push_back(Keyed("bocadillo", Bocadillo(), QColor(255, 255, 255)));
  out.push_back(Keyed("rotulos", Board(310, 74, ink::kCream, ink::kWood)));
  out.push_back(Keyed("rotulo1", Board(101, 57, QColor(215, 235, 255), QColor(90, 130, 190))));
  out.push_back(Keyed("rotulo2", Board(101, 57, QColor(225, 245, 215), QColor(100, 160, 100))));
  out.push_back(Keyed("tabla1", Board(180, 37, ink::kCream, ink::kWood, true)));
  // The lower doors' signs carry two lines with accents and descenders.
  out.push_back(Keyed("tabla2", Board(180, 41, ink::kCream, ink::kWood, true)));
  out.push_back(Keyed("puertab", ClosedDoor(false)));
  out.push_back(Keyed("puer3", OpenDoor()));
  out.push_back(Keyed("faraon1", Bench()));
  out.push_back(Keyed("faraon2", OwlStatue()));
  out.push_back(Keyed("zoomC", MiniMap()));
  out.push_back(Keyed("antorcha", Torch(), kAqua, 31, 48));
  return out;
}

std::vector<DxgEntry> WorldFilePictures() {
  std::vector<DxgEntry> out;
  struct Dir {
    const char* prefix;
    View view;
    bool mirror;
  };
  // The names ending in izq reuse the right-facing views through mirror.
  const Dir dirs[] = {
      {"manup", View::kBack, false},          {"manupder", View::kBackQuarter, false},
      {"manupizq", View::kBackQuarter, true}, {"mandown", View::kFront, false},
      {"mandoder", View::kFrontQuarter, false}, {"mandoizq", View::kFrontQuarter, true},
      {"mander", View::kSide, false},         {"manizq", View::kSide, true},
  };
  const Look look = PupilLook();
  for (const Dir& d : dirs) {
    // Eight directions of ten poses each, 80 entries in all, so a pose sits at index direction *
    // 10 + pose - 1; main relies on this when it picks poses.
    for (int pose = 1; pose <= 10; ++pose) {
      QImage img = Blank(72, 168);
      QPainter p(&img);
      // pose 1 is the standing picture; 2..10 run through one stride
      double phase = pose == 1 ? 0.0 : (pose - 1.5) / 9.0;
      DrawPerson(p, 36, d.view, d.mirror, phase, look);
      // Painting is ended before Keyed reads the image.
      p.end();
      // The pose number is padded to two digits, giving names like "mander07" and "manup10".
      out.push_back(Keyed(QString("%1%2").arg(d.prefix).arg(pose, 2, 10, QChar('0')), img));
    }
  }
  for (int k = 1; k <= 6; ++k) out.push_back(Keyed(QString("circ%1").arg(k), Ring(k)));
  out.push_back(Keyed("lupa", Magnifier(false)));
  out.push_back(Keyed("lupa2", Magnifier(true)));
  out.push_back(Keyed("puertaS", ExitDoor(false)));
  out.push_back(Keyed("puertaS2", ExitDoor(true)));
  // The hovered door belongs to this set, while the plain one is stored with the window.
  out.push_back(Keyed("puerta22", ClosedDoor(true)));
  out.push_back(Keyed("diana", Dot(true)));
  out.push_back(Keyed("diana2", Dot(false)));
  return out;
}

}  // namespace picgen
