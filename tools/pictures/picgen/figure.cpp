/*
 * Draws a cartoon pupil with QPainter, in coordinates centred on the figure's horizontal middle,
 * seen from the side, front or back (the last two optionally quarter-turned). DrawPerson picks a
 * view, then paints parts back to front through the Limb, Shoe, head, torso and bottom helpers,
 * which read colours and the girl flag from a Look. A phase from 0 to 1 drives leg and arm swing
 * through its sine and a small body bob through its cosine. The painter's state is saved on entry
 * and restored on exit, so the caller's transform and pen are kept.
 */
#include "figure.h"

#include <cmath>

#include "draw.h"

namespace picgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The outline stroke is 4 px wider, leaving a 2 px border on each side once the fill stroke is
// laid over it. Round caps make the hips and shoulders look rounded.
void Limb(QPainter& p, QPointF a, QPointF b, double width, QColor fill) {
  // A limb is a thick rounded stroke with an outline drawn under it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink::kOutline, width + 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

void Shoe(QPainter& p, QPointF foot, double dir, QColor c) {
  // This is a 16 × 9 box centred under the foot. dir shifts it 3 px toward the toes: 1 in the side
  // view, 0 from the front.
  QRectF r(foot.x() - 8 + 3 * dir, foot.y() - 4, 16, 9);
  RoundBox(p, r, 4, c, 2);
}

// The head is 38 × 40 and centred at (0, y). shift slides the fringe and face sideways for the
// quarter view.
void HeadFront(QPainter& p, const Look& l, double y, double shift, bool quarter) {
  Ellipse(p, QRectF(-19, y - 20, 38, 40), ink::kSkin);
  // ears
  if (!quarter) {
    Ellipse(p, QRectF(-23, y - 2, 8, 10), ink::kSkin, 1.5);
    Ellipse(p, QRectF(15, y - 2, 8, 10), ink::kSkin, 1.5);
    // The head is drawn again over the ears, so only their outer halves show.
    Ellipse(p, QRectF(-19, y - 20, 38, 40), ink::kSkin);
  }
  // hair cap with a fringe
  QPainterPath hair;
  hair.moveTo(-20, y + 2);
  hair.cubicTo(-22, y - 26, 22, y - 26, 20, y + 2);
  hair.cubicTo(14, y - 8, 6 + shift, y - 4, -2 + shift, y - 10);
  hair.cubicTo(-8 + shift, y - 4, -14, y - 6, -20, y + 2);
  Shape(p, hair, l.hair);
  // face
  p.setPen(Qt::NoPen);
  p.setBrush(ink::kOutline);
  // The eyes sit closer together when quarter-turned (±5 instead of ±7), and the cheeks sit 5 px
  // further out than the eyes.
  double ex = quarter ? 5 : 7;
  p.drawEllipse(QPointF(-ex + shift, y + 3), 2.4, 3.0);
  p.drawEllipse(QPointF(ex + shift, y + 3), 2.4, 3.0);
  p.setBrush(QColor(255, 150, 150, 150));
  p.drawEllipse(QPointF(-ex - 5 + shift, y + 10), 3.5, 2.2);
  p.drawEllipse(QPointF(ex + 5 + shift, y + 10), 3.5, 2.2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink::kOutline, 1.8, Qt::SolidLine, Qt::RoundCap));
  // Qt arc angles are in 1/16 degree. Starting at 200° and sweeping 140° covers the lower part of
  // the ellipse, which gives a smile.
  p.drawArc(QRectF(-5 + shift, y + 6, 10, 7), 200 * 16, 140 * 16);
}

// Long hair seen from the front falls behind the shoulders, so it is drawn
// before the body.
void BackHair(QPainter& p, const Look& l, double y, double shift) {
  // Only the girl look has back hair, drawn behind the body.
  if (!l.girl) return;
  QPainterPath back;
  back.addRoundedRect(QRectF(-23 + shift * 0.3, y - 18, 46, 52), 18, 18);
  Shape(p, back, l.hair);
}

void HeadBack(QPainter& p, const Look& l, double y, double shift) {
  // The ears are drawn first so the hair shape covers their inner halves.
  Ellipse(p, QRectF(-23 + shift, y - 2, 8, 10), ink::kSkin, 1.5);
  Ellipse(p, QRectF(15 + shift, y - 2, 8, 10), ink::kSkin, 1.5);
  if (l.girl) {
    QPainterPath back;
    back.addRoundedRect(QRectF(-20, y - 20, 40, 60), 17, 17);
    Shape(p, back, l.hair);
    Ellipse(p, QRectF(-6, y - 24, 12, 9), l.bag, 1.5);  // hair band
  } else {
    Ellipse(p, QRectF(-19, y - 20, 38, 40), l.hair);
  }
}

void HeadSide(QPainter& p, const Look& l, double y) {
  // The side view faces +x. The ponytail hangs on the negative side, behind the head, and is drawn
  // first so the head covers its root.
  if (l.girl) {  // ponytail
    QPainterPath tail;
    tail.moveTo(-12, y - 10);
    tail.cubicTo(-32, y - 6, -30, y + 26, -20, y + 36);
    tail.cubicTo(-18, y + 20, -14, y + 6, -8, y - 2);
    Shape(p, tail, l.hair);
  }
  // The nose is drawn before the head, so the head outline hides the nose's back edge.
  QPainterPath nose;
  nose.moveTo(15, y);
  nose.quadTo(25, y + 5, 16, y + 10);
  nose.closeSubpath();
  Shape(p, nose, ink::kSkin, 1.8);
  Ellipse(p, QRectF(-18, y - 20, 37, 40), ink::kSkin);
  p.setPen(Qt::NoPen);
  p.setBrush(ink::kSkin);
  p.drawEllipse(QRectF(14, y + 1, 5, 8));  // joins the nose to the face
  QPainterPath hair;
  hair.moveTo(-19, y + 8);
  hair.cubicTo(-22, y - 26, 22, y - 30, 19, y - 4);
  hair.cubicTo(10, y - 10, 0, y - 8, -4, y - 2);
  hair.cubicTo(-6, y + 6, -12, y + 10, -19, y + 8);
  Shape(p, hair, l.hair);
  Ellipse(p, QRectF(-9, y - 1, 7, 10), ink::kSkin, 1.5);  // ear
  p.setPen(Qt::NoPen);
  p.setBrush(ink::kOutline);
  p.drawEllipse(QPointF(10, y + 2), 2.2, 3.0);
  p.setBrush(QColor(255, 150, 150, 150));
  p.drawEllipse(QPointF(8, y + 11), 3.5, 2.2);
  p.setPen(QPen(ink::kOutline, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, y + 13), QPointF(16, y + 12));
}

void Torso(QPainter& p, const Look& l, double y, double half) {
  QPainterPath t;
  // The torso spans y + 54 to y + 106. Bottom starts at y + 96, so the clothes overlap the torso
  // with no gap.
  t.addRoundedRect(QRectF(-half, y + 54, 2 * half, 52), 10, 10);
  Shape(p, t, l.top);
}

void Bottom(QPainter& p, const Look& l, double y, double half) {
  if (l.girl) {
    QPainterPath skirt;
    // The skirt flares 5 px on each side down to y + 124. The trousers end at y + 114.
    skirt.moveTo(-half + 1, y + 96);
    skirt.lineTo(half - 1, y + 96);
    skirt.lineTo(half + 5, y + 124);
    skirt.lineTo(-half - 5, y + 124);
    skirt.closeSubpath();
    Shape(p, skirt, l.bottom);
  } else {
    RoundBox(p, QRectF(-half + 1, y + 96, 2 * half - 2, 18), 6, l.bottom);
  }
}

}  // namespace

Look PupilLook() {
  // The Look is aggregate-initialised in its declared member order, so reordering Look's fields
  // changes these colours.
  return Look{QColor(110, 66, 40), ink::kTeal, QColor(62, 90, 128), QColor(62, 90, 128),
              QColor(231, 76, 60), ink::kOrange, false};
}

Look GirlLook() {
  return Look{QColor(150, 70, 40), ink::kCoral, QColor(90, 80, 170), QColor(70, 70, 110),
              QColor(255, 255, 255), ink::kYellow, true};
}

void DrawPerson(QPainter& p, double cx, View view, bool mirror, double phase, const Look& l) {
  p.save();
  Smooth(p);
  // The flip is applied after moving to cx, so a mirrored figure turns about its own centre.
  p.translate(cx, 0);
  if (mirror) p.scale(-1, 1);
  const double s = std::sin(2 * kPi * phase);
  // At phase 0 and 0.5 the body is at its highest. At 0.25 and 0.75 it sits 2 px lower, and phase
  // 0.7 gives about 1.4.
  const double y = -std::abs(std::cos(2 * kPi * phase)) * 2.0 + 2.0;  // bob
  const double legLen = 48;
  // The feet end at hipY + legLen = y + 156.
  const double hipY = y + 108;
  const QColor legBack = l.legs.darker(125);
  const QColor topBack = l.top.darker(120);

  auto frontLegs = [&](double spread, double swingX) {
    // At most one foot lifts, by up to 8 px. At phase 0.25 (s = 1) the foot at x −8 lifts fully
    // and moves swingX right, while the other moves swingX left.
    double lift1 = std::max(0.0, s) * 8, lift2 = std::max(0.0, -s) * 8;
    QPointF h1(-8, hipY), h2(8, hipY);
    QPointF f1(-8 - spread + swingX * s, hipY + legLen - lift1);
    QPointF f2(8 + spread - swingX * s, hipY + legLen - lift2);
    Limb(p, h1, f1, 11, l.legs);
    Limb(p, h2, f2, 11, l.legs);
    Shoe(p, f1 + QPointF(0, 4), 0, l.shoes);
    Shoe(p, f2 + QPointF(0, 4), 0, l.shoes);
  };

  switch (view) {
    case View::kSide: {
      // The legs take ±a so they scissor. Each arm swings 0.8a opposite to the leg on its own
      // side.
      const double a = 0.5 * s;  // leg swing in radians
      QPointF hip(0, hipY);
      QPointF fBack(legLen * std::sin(-a), hipY + legLen * std::cos(a));
      QPointF fFront(legLen * std::sin(a), hipY + legLen * std::cos(a));
      QPointF sh(0, y + 64);
      QPointF hBack(42 * std::sin(a * 0.8), y + 64 + 42 * std::cos(a * 0.8));
      QPointF hFront(42 * std::sin(-a * 0.8), y + 64 + 42 * std::cos(a * 0.8));
      // The far arm and far leg are drawn darker and first, so the body covers them.
      Limb(p, sh, hBack, 9, topBack);
      Ellipse(p, QRectF(hBack.x() - 5, hBack.y() - 4, 10, 10), ink::kSkinShade, 1.5);
      Limb(p, hip, fBack, 11, legBack);
      Shoe(p, fBack + QPointF(0, 4), 1, l.shoes.darker(115));
      Limb(p, hip, fFront, 11, l.legs);
      Shoe(p, fFront + QPointF(0, 4), 1, l.shoes);
      // The backpack sits on the negative (back) side before the torso, so the torso covers its
      // edge.
      RoundBox(p, QRectF(-21, y + 60, 14, 38), 5, l.bag);  // backpack
      Torso(p, l, y, 12);
      Bottom(p, l, y, 12);
      HeadSide(p, l, y + 32);
      Limb(p, sh, hFront, 9, l.top);
      Ellipse(p, QRectF(hFront.x() - 5, hFront.y() - 4, 10, 10), ink::kSkin, 1.5);
      break;
    }
    case View::kFront:
    case View::kFrontQuarter: {
      const bool q = view == View::kFrontQuarter;
      const double half = q ? 15 : 17;
      // The legs are drawn first so the torso and skirt cover the hips.
      frontLegs(0, q ? 10 : 0);
      BackHair(p, l, y + 32, q ? 5 : 0);
      Torso(p, l, y, half);
      // backpack straps
      p.setPen(QPen(l.bag.darker(110), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(-half + 6, y + 58), QPointF(-half + 8, y + 92));
      p.drawLine(QPointF(half - 6, y + 58), QPointF(half - 8, y + 92));
      Bottom(p, l, y, half);
      for (int side : {-1, 1}) {
        // The two arms swing up to 5 px vertically in opposite directions.
        double sw = side * s * 5;
        QPointF sh(side * (half - 2), y + 62), hand(side * (half + 4), y + 100 + sw);
        Limb(p, sh, hand, 9, l.top);
        Ellipse(p, QRectF(hand.x() - 5, hand.y() - 3, 10, 10), ink::kSkin, 1.5);
      }
      // A short skin stroke forms the neck between the torso and the head.
      Limb(p, QPointF(0, y + 50), QPointF(0, y + 54), 8, ink::kSkin);
      HeadFront(p, l, y + 32, q ? 5 : 0, q);
      break;
    }
    case View::kBack:
    case View::kBackQuarter: {
      const bool q = view == View::kBackQuarter;
      const double half = q ? 15 : 17;
      frontLegs(0, q ? 10 : 0);
      // From behind, the arms go under the torso, and their swing sign is reversed from the front
      // view.
      for (int side : {-1, 1}) {
        double sw = -side * s * 5;
        QPointF sh(side * (half - 2), y + 62), hand(side * (half + 4), y + 100 + sw);
        Limb(p, sh, hand, 9, l.top);
        Ellipse(p, QRectF(hand.x() - 5, hand.y() - 3, 10, 10), ink::kSkin, 1.5);
      }
      Torso(p, l, y, half);
      Bottom(p, l, y, half);
      HeadBack(p, l, y + 32, q ? -4 : 0);
      // The backpack is drawn last, over the torso and hair. It moves 3 px in the quarter view and
      // carries a lighter pocket.
      RoundBox(p, QRectF(-13 + (q ? -3 : 0), y + 60, 26, 36), 7, l.bag);
      RoundBox(p, QRectF(-8 + (q ? -3 : 0), y + 78, 16, 12), 4, l.bag.lighter(115), 1.5);
      break;
    }
  }
  p.restore();
}

}  // namespace picgen
