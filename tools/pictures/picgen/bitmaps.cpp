/*
 * Paints the program's fixed bitmaps with QPainter: a splash scene, a door tile, a background
 * texture, two border bands, a print logo, a helicopter and an arrow sign. Each painter function
 * starts an image with Filled and draws on it with the Shape, Ellipse and RoundBox helpers and the
 * DrawPerson figure. Each one ends by passing its image through Opaque, so none of them returns an
 * alpha channel. DataBitmaps runs each painter once and pairs its result with the name it is
 * stored under.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "draw.h"
#include "figure.h"
#include "pictures.h"

namespace picgen {
namespace {

// Converting to RGB32 drops the alpha channel. Every caller starts from an opaque Filled canvas,
// so no visible pixel is lost.
QImage Opaque(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

void Cloud(QPainter& p, double x, double y, double s) {
  QPainterPath c;
  // Winding fill keeps the overlaps filled, and simplified() below joins the three rings into one
  // outline.
  c.setFillRule(Qt::WindingFill);
  c.addEllipse(QRectF(x, y + 10 * s, 40 * s, 22 * s));
  c.addEllipse(QRectF(x + 14 * s, y, 34 * s, 30 * s));
  c.addEllipse(QRectF(x + 34 * s, y + 8 * s, 36 * s, 24 * s));
  Shape(p, c.simplified(), QColor(255, 255, 255), 0);
}

// The roof and the round clock stick out above r.top(), so the caller must leave room above the
// box.
void School(QPainter& p, QRectF r) {
  RoundBox(p, r, 4, QColor(250, 220, 170));
  QPainterPath roof;
  roof.moveTo(r.left() - 10, r.top() + 4);
  // The roof overhangs r by 10 px on each side and peaks 35% of r's height above its top.
  roof.lineTo(r.center().x(), r.top() - r.height() * 0.35);
  roof.lineTo(r.right() + 10, r.top() + 4);
  roof.closeSubpath();
  Shape(p, roof, ink::kCoral);
  Ellipse(p, QRectF(r.center().x() - 14, r.top() - r.height() * 0.22, 28, 28), QColor(255, 255, 255));
  p.setPen(QPen(ink::kOutline, 2));
  // This is the centre of the 28 px clock face: its top is 22% of the height above r.top(), plus
  // the 14 px radius. The hands point up 9 px and right 7 px.
  QPointF c(r.center().x(), r.top() - r.height() * 0.22 + 14);
  p.drawLine(c, c + QPointF(0, -9));
  p.drawLine(c, c + QPointF(7, 0));
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 4; ++k) {
      double w = r.width() / 4;
      // The lower row skips the two middle windows, where the door goes. For a 200 px box each
      // column is 50 px wide, so windows 2 and 3 span 60–90 and 110–140 from the left, while the
      // 48 px door spans 76–124.
      if (row == 1 && (k == 1 || k == 2)) continue;
      RoundBox(p, QRectF(r.left() + k * w + w * 0.2, r.top() + 14 + row * r.height() * 0.45, w * 0.6, r.height() * 0.28),
               3, QColor(180, 225, 250), 1.5);
    }
  RoundBox(p, QRectF(r.center().x() - 24, r.bottom() - r.height() * 0.42, 48, r.height() * 0.42), 3, ink::kWood);
}

QImage Portada() {
  // The splash: a sunny school at the end of a path of signposts.
  const int w = 644, h = 480;
  QImage img = Filled(w, h, ink::kSky);
  QPainter p(&img);
  Smooth(p);
  // The gradient paints over the whole kSky fill. Below 70% of the height it stays at the paler
  // colour.
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(120, 190, 240));
  sky.setColorAt(0.7, QColor(200, 235, 250));
  p.fillRect(img.rect(), sky);
  // This is the sun, drawn with no outline.
  Ellipse(p, QRectF(520, 30, 70, 70), ink::kYellow, 0);
  Cloud(p, 60, 50, 1.2);
  Cloud(p, 330, 90, 0.9);
  Cloud(p, 450, 150, 0.7);
  // The far hill is drawn before the near one so the near hill paints over it. Both close along
  // the bottom edge.
  QPainterPath hill1;
  hill1.moveTo(0, 330);
  hill1.cubicTo(160, 270, 360, 300, 644, 320);
  hill1.lineTo(644, h);
  hill1.lineTo(0, h);
  hill1.closeSubpath();
  Shape(p, hill1, QColor(140, 210, 130), 0);
  QPainterPath hill2;
  hill2.moveTo(0, 400);
  hill2.cubicTo(200, 350, 420, 380, 644, 360);
  hill2.lineTo(644, h);
  hill2.lineTo(0, h);
  hill2.closeSubpath();
  Shape(p, hill2, QColor(110, 190, 110), 0);
  // The school's bottom sits at y 320, which is where the far hill meets the right edge.
  School(p, QRectF(380, 210, 200, 110));
  // The sand path narrows from the bottom edge (x 120 to 300) to a 20 px mouth at x 470–490, just
  // under the school's door.
  QPainterPath path;
  path.moveTo(120, h);
  path.cubicTo(220, 420, 380, 380, 470, 322);
  path.lineTo(490, 322);
  path.cubicTo(420, 400, 320, 440, 300, h);
  path.closeSubpath();
  Shape(p, path, QColor(245, 225, 180), 0);
  // signposts: one arrow per kind of study
  const QColor arrows[] = {ink::kCoral, ink::kTeal, ink::kPurple, ink::kOrange};
  for (int k = 0; k < 4; ++k) {
    // Each arrow steps 30 px down and 4 px right. Even k point right from the post and odd k point
    // left: k = 1 gives a board from x 24 to 114 whose tip reaches x 10.
    double x = 110 + k * 4, y = 250 + k * 30;
    QPainterPath a;
    bool right = k % 2 == 0;
    double x0 = right ? x : x - 90;
    a.addRoundedRect(QRectF(x0, y, 90, 24), 4, 4);
    QPainterPath tip;
    tip.moveTo(right ? x0 + 88 : x0 + 2, y - 4);
    tip.lineTo(right ? x0 + 104 : x0 - 14, y + 12);
    tip.lineTo(right ? x0 + 88 : x0 + 2, y + 28);
    tip.closeSubpath();
    // united() merges board and tip, so the outline runs round the whole arrow instead of crossing
    // the joint.
    Shape(p, a.united(tip), arrows[k]);
  }
  // The post is painted after the boards so it covers their inner ends.
  RoundBox(p, QRectF(104, 230, 10, 180), 3, ink::kWood);
  {
    // Each figure gets its own translate inside save/restore. The two walk at different phases
    // (0.25 and 0.7), and the second is mirrored so it faces the other way.
    p.save();
    p.translate(0, 260);
    DrawPerson(p, 250, View::kFrontQuarter, false, 0.25, GirlLook());
    p.restore();
    p.save();
    p.translate(0, 270);
    DrawPerson(p, 320, View::kFrontQuarter, true, 0.7, PupilLook());
    p.restore();
  }
  // title ribbon
  QFont f("DejaVu Sans", 36, QFont::Bold);
  p.setFont(f);
  // The ribbon is slightly translucent (alpha 235), so a hint of the scene shows through.
  RoundBox(p, QRectF(120, 136, 300, 74), 22, QColor(255, 255, 255, 235), 3);
  p.setPen(QColor(0, 0, 128));
  // The text is centred in the same rectangle as the ribbon.
  p.drawText(QRectF(120, 136, 300, 74), Qt::AlignCenter, "Rumbora");
  return Opaque(img);
}

QImage Parte() {
  // One door of the main window, tiled six across and two and a bit down.
  // The floor in front of a row of doors is the top of the tile below it:
  // the walking figure (feet at 403) and the figure at a door (feet at 338
  // for the upper row, 678 for the lower) stand on it.
  const int w = 171, h = 305, floor = 104;
  QImage img = Filled(w, h, QColor(250, 236, 200));
  QPainter p(&img);
  Smooth(p);
  // The floor gradient runs from darker at the top edge to lighter where it meets the wall.
  QLinearGradient g(0, 0, 0, floor);
  g.setColorAt(0, QColor(236, 208, 164));
  g.setColorAt(1, QColor(246, 226, 188));
  p.fillRect(QRectF(0, 0, w, floor), g);
  p.setPen(QPen(QColor(222, 192, 148), 1));
  for (int x = -40; x < w + 40; x += 43) p.drawLine(QPointF(x, 0), QPointF(x - 14, floor));
  p.drawLine(QPointF(0, 50), QPointF(w, 50));
  // the wall: plaster, a green band, a skirting board
  p.fillRect(QRectF(0, floor, w, 8), QColor(120, 190, 170));
  p.fillRect(QRectF(0, 190, w, 10), QColor(120, 190, 170));
  p.fillRect(QRectF(0, h - 12, w, 12), QColor(150, 105, 75));
  p.setPen(QPen(ink::kOutline, 2));
  p.drawLine(QPointF(0, floor), QPointF(w, floor));
  p.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
  // the door
  RoundBox(p, QRectF(36, 116, 100, 196), 6, QColor(120, 130, 150));
  RoundBox(p, QRectF(45, 125, 82, 186), 3, ink::kWood);
  RoundBox(p, QRectF(56, 138, 60, 44), 3, QColor(180, 225, 250), 1.5);
  p.setPen(QPen(QColor(255, 255, 255, 170), 3));
  p.drawLine(QPointF(64, 170), QPointF(78, 150));
  RoundBox(p, QRectF(56, 200, 60, 90), 3, ink::kWood.darker(110), 1.5);
  // This is the door knob, on the right of the lower panel.
  Ellipse(p, QRectF(112, 214, 10, 10), ink::kYellow, 1.5);
  return Opaque(img);
}

QImage Suelo() {
  // A quiet background texture: a light wash with faint dots.
  const int w = 64, h = 64;
  QImage img = Filled(w, h, QColor(237, 243, 250));
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(222, 233, 246));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) p.drawEllipse(QPointF(16 + 32 * x + 16 * (y % 2), 16 + 32 * y), 3, 3);
  return Opaque(img);
}

QImage Marco() {
  // The side bands: a column of stripes in the program's colours.
  const int w = 16, h = 64;
  QImage img = Filled(w, h, QColor(0, 0, 128));
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, QColor(30, 70, 150));
  g.setColorAt(1, QColor(60, 130, 200));
  p.fillRect(img.rect(), g);
  // A gold stripe runs down the right edge. The two faint dots are 32 px apart, so they keep that
  // spacing when the tile repeats vertically.
  p.fillRect(QRectF(w - 3, 0, 3, h), QColor(255, 205, 86));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QPointF(7, 16), 3, 3);
  p.drawEllipse(QPointF(7, 48), 3, 3);
  return Opaque(img);
}

QImage MarcoAr() {
  const int w = 1024, h = 50;
  QImage img = Filled(w, h, QColor(30, 70, 150));
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, QColor(30, 70, 150));
  g.setColorAt(0.5, QColor(60, 130, 200));
  g.setColorAt(1, QColor(40, 160, 170));
  p.fillRect(img.rect(), g);
  p.setPen(Qt::NoPen);
  const QColor dots[] = {ink::kYellow, ink::kCoral, ink::kGreen, ink::kPurple};
  // Forty dots at 26 px steps run from x 12 to x 1026. Their height is 12 + (7k mod 26), so k = 4
  // gives 12 + 2 = 14. The radius cycles 4, 6, 8 and the colour cycles through four inks at alpha
  // 70.
  for (int k = 0; k < 40; ++k) {
    QColor c = dots[k % 4];
    c.setAlpha(70);
    p.setBrush(c);
    double x = 12 + k * 26, y = 12 + (k * 7 % 26);
    p.drawEllipse(QPointF(x, y), 4 + (k % 3) * 2, 4 + (k % 3) * 2);
  }
  // A 4 px gold line runs along the bottom edge.
  p.fillRect(QRectF(0, h - 4, w, 4), QColor(255, 205, 86));
  return Opaque(img);
}

QImage Chica() {
  // The logo printed in page headers: the girl of the program with a
  // graduation cap, on white (it prints on paper).
  const int w = 128, h = 200;
  QImage img = Filled(w, h, Qt::white);
  QPainter p(&img);
  Smooth(p);
  Ellipse(p, QRectF(8, 30, 112, 112), QColor(200, 235, 250), 0);
  p.save();
  p.translate(0, 16);
  p.scale(1.0, 1.0);
  // Phase 0 gives no bob (2 − 2·|cos 0| = 0) and no swing, so the girl stands still.
  DrawPerson(p, 64, View::kFront, false, 0.0, GirlLook());
  p.restore();
  QPainterPath cap;
  // The cap board is a diamond centred on x 64. It is drawn after the figure so it sits over the
  // top of the head, which is at 16 + 12 = 28.
  cap.moveTo(30, 22); cap.lineTo(64, 6); cap.lineTo(98, 22); cap.lineTo(64, 38); cap.closeSubpath();
  Shape(p, cap, ink::kNavy, 2);
  p.setPen(QPen(ink::kYellow, 3));
  // The tassel runs from the cap's centre down to the right.
  p.drawLine(QPointF(64, 22), QPointF(92, 40));
  return Opaque(img);
}

QImage Heli() {
  // The helicopter that flies the buttons in.
  const int w = 160, h = 90;
  QImage img = Filled(w, h, QColor(255, 255, 255));
  QPainter p(&img);
  Smooth(p);
  // The background is the same pale wash as Suelo's texture.
  p.fillRect(img.rect(), QColor(237, 243, 250));
  p.setPen(QPen(ink::kOutline, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 10), QPointF(140, 10));
  p.drawLine(QPointF(84, 10), QPointF(84, 22));
  // The tail boom is drawn before the body so the body covers its joint.
  QPainterPath tail;
  tail.moveTo(40, 42); tail.lineTo(6, 36); tail.lineTo(6, 48); tail.lineTo(40, 54); tail.closeSubpath();
  Shape(p, tail, ink::kCoral);
  Ellipse(p, QRectF(0, 26, 16, 16), ink::kYellow, 2);
  Ellipse(p, QRectF(34, 20, 100, 50), ink::kCoral);
  QPainterPath glass;
  glass.moveTo(96, 24);
  glass.cubicTo(122, 24, 132, 38, 132, 46);
  glass.lineTo(96, 46);
  glass.closeSubpath();
  Shape(p, glass, QColor(180, 225, 250), 2);
  p.setPen(QPen(ink::kOutline, 3, Qt::SolidLine, Qt::RoundCap));
  // Two struts and a bar form the landing skid.
  p.drawLine(QPointF(60, 70), QPointF(56, 80));
  p.drawLine(QPointF(110, 70), QPointF(114, 80));
  p.drawLine(QPointF(44, 80), QPointF(126, 80));
  return Opaque(img);
}

QImage Rotulon() {
  // The sign that leads to the professional certificates: an arrow board;
  // the window writes its two lines over the middle.
  const int w = 200, h = 74;
  QImage img = Filled(w, h, QColor(0, 0, 0));
  QPainter p(&img);
  Smooth(p);
  // The background is the cream of Parte's wall.
  p.fillRect(img.rect(), QColor(250, 236, 200));
  QPainterPath a;
  // The board points right, and its tip sits at mid-height (74 / 2 = 37).
  a.moveTo(4, 8); a.lineTo(160, 8); a.lineTo(196, 37); a.lineTo(160, 66); a.lineTo(4, 66); a.closeSubpath();
  Shape(p, a, ink::kTeal, 3);
  QPainterPath inner;
  // The inner panel is inset 7–8 px and lighter, leaving a teal rim around it.
  inner.moveTo(12, 15); inner.lineTo(156, 15); inner.lineTo(184, 37); inner.lineTo(156, 59); inner.lineTo(12, 59);
  inner.closeSubpath();
  Shape(p, inner, QColor(225, 250, 245), 1.5);
  return Opaque(img);
}

}  // namespace

// Each painter is called once in this fixed order and paired with its stored name. Four names
// carry a .bmp suffix and four do not.
std::vector<Named> DataBitmaps() {
  return {{"portada", Portada()}, {"parte", Parte()},   {"suelo", Suelo()},         {"marco", Marco()},
          {"marcoar", MarcoAr()}, {"chica.bmp", Chica()}, {"heli.bmp", Heli()}, {"rotulon.bmp", Rotulon()}};
}

}  // namespace picgen
