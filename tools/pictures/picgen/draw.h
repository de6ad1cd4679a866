#pragma once
// Shared look of the program's pictures: a flat illustration style with
// soft colours, rounded shapes and one dark outline colour.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace picgen {

namespace ink {
inline const QColor kOutline(44, 62, 80);
inline const QColor kSkin(244, 200, 160);
inline const QColor kSkinShade(222, 170, 130);
inline const QColor kCream(255, 248, 225);
inline const QColor kWood(176, 118, 72);
inline const QColor kWoodDark(130, 82, 48);
inline const QColor kTeal(43, 176, 166);
inline const QColor kNavy(52, 73, 94);
inline const QColor kCoral(255, 111, 97);
inline const QColor kYellow(255, 205, 86);
inline const QColor kSky(135, 200, 235);
inline const QColor kGreen(120, 200, 120);
inline const QColor kPurple(170, 130, 210);
inline const QColor kOrange(245, 160, 60);
}  // namespace ink

// A transparent picture of the given size.
QImage Blank(int w, int h);
// A picture filled with one colour.
QImage Filled(int w, int h, QColor c);

// A painter with antialiasing on.
void Smooth(QPainter& p);

// Fills with `fill` and outlines with the common outline colour.
void Shape(QPainter& p, const QPainterPath& path, QColor fill, double outline = 2.0);
void Ellipse(QPainter& p, QRectF r, QColor fill, double outline = 2.0);
void RoundBox(QPainter& p, QRectF r, double radius, QColor fill, double outline = 2.0);

// Renders one picture of the icon set (src/twemoji/<code>.svg) into r.
void DrawSvgIcon(QPainter& p, const QString& code, QRectF r);

// Folder of the generator's sources (set by main).
QString& SourceDir();

// Replaces fully transparent pixels by `key` and drops the alpha channel,
// for pictures whose collection names a transparent colour.
QImage KeyedOnto(const QImage& img, QColor key);

QColor Mix(QColor a, QColor b, double t);

}  // namespace picgen
