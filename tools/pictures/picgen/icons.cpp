#include <QPainterPath>
#include <cmath>

#include "draw.h"
#include "figure.h"
#include "pictures.h"

namespace picgen {
namespace {

// The 44 icons of the main window's icon list. Indices follow the
// program's fixed maps: the family icons, the area icons, the phrase icons,
// the family-group icons and the heading icons all point into this one list.
// Where two maps give one index unlike meanings, the picture serves both
// where it can: icon 1 is a seedling under a magnifier (Agraria, nature and
// the scientific area), icon 9 a set square and pencil (Artes y Artesanías,
// creating and the technological area), icon 16 a heart monitor (Sanidad
// and the computing area); icon 5 serves three unlike meanings and is a
// neutral star.
struct IconDef {
  int index;
  const char* code;  // picture of the icon set; empty: drawn here
  QColor badge;      // soft disc behind it
  const char* meaning;
};

const IconDef kIcons[] = {
    {0, "2699", QColor(200, 205, 215), "Fabricación Mecánica"},
    {1, "", QColor(200, 235, 170), "Agraria; nature; the scientific area"},
    {2, "1f4bc", QColor(240, 215, 180), "Administración y Gestión"},
    {3, "1f6d2", QColor(255, 210, 200), "Comercio y Marketing"},
    {4, "1f50c", QColor(255, 240, 170), "electricidad, electrónica e informática"},
    {5, "2b50", QColor(255, 235, 170), "shared by unlike meanings: a neutral star"},
    {6, "1f30d", QColor(190, 230, 250), "el mundo, geografía"},
    {7, "26cf", QColor(225, 210, 190), "Industrias Extractivas"},
    {8, "1f697", QColor(255, 205, 205), "Transporte y Mantenimiento de Vehículos"},
    {9, "", QColor(250, 220, 240), "Artes y Artesanías; creating; the technological area"},
    {10, "1f4cd", QColor(255, 215, 200), "buscar por lugar"},
    {11, "1f3c0", QColor(255, 225, 195), "deporte"},
    {12, "1f4bb", QColor(205, 225, 250), "Informática y Comunicaciones"},
    {13, "1f48a", QColor(255, 215, 215), "área sanitaria"},
    {14, "1f91d", QColor(255, 230, 190), "Servicios Socioculturales y a la Comunidad"},
    {15, "1f5e3", QColor(210, 230, 250), "comunicar, idiomas"},
    {16, "", QColor(210, 240, 230), "Sanidad; health; the computing area"},
    {17, "2696", QColor(230, 220, 200), "área jurídica"},
    {18, "1f37d", QColor(255, 230, 200), "Hostelería y Turismo"},
    {19, "1f956", QColor(255, 225, 180), "Industrias Alimentarias"},
    {20, "1f52c", QColor(215, 230, 255), "ciencias, experimentos"},
    {21, "1f9ea", QColor(215, 245, 225), "Química"},
    {22, "1f3b5", QColor(240, 215, 250), "música"},
    {23, "1f4c8", QColor(215, 240, 215), "área económica"},
    {24, "1f4ac", QColor(210, 230, 250), "comunicación e idiomas"},
    {25, "1f3ad", QColor(250, 215, 230), "área artística"},
    {26, "1f333", QColor(205, 240, 195), "naturaleza y medio ambiente"},
    {27, "1f3c3", QColor(255, 225, 195), "área deportiva"},
    {28, "1f3d7", QColor(255, 235, 180), "Edificación y Obra Civil"},
    {29, "1f3db", QColor(230, 225, 215), "humanidades y patrimonio"},
    {30, "1f393", QColor(215, 220, 245), "estudios universitarios"},
    {31, "26bd", QColor(205, 240, 205), "Actividades Físicas y Deportivas"},
    {32, "1f5a8", QColor(220, 225, 235), "Artes Gráficas"},
    {33, "26a1", QColor(255, 240, 170), "Electricidad y Electrónica"},
    {34, "1f4a7", QColor(200, 230, 250), "Energía y Agua"},
    {35, "1f527", QColor(215, 220, 230), "Instalación y Mantenimiento"},
    {36, "1f3ac", QColor(225, 220, 240), "Imagen y Sonido"},
    {37, "1f487", QColor(255, 215, 230), "Imagen Personal"},
    {38, "1fa91", QColor(240, 220, 195), "Madera, Mueble y Corcho"},
    {39, "2693", QColor(195, 220, 250), "Marítimo-Pesquera"},
    {40, "1f9ba", QColor(255, 225, 190), "Seguridad y Medio Ambiente"},
    {41, "1f455", QColor(210, 235, 250), "Textil, Confección y Piel"},
    {42, "1f3fa", QColor(250, 220, 200), "Vidrio y Cerámica"},
    {43, "2b05", QColor(225, 230, 240), "volver"},
};

QImage Badge(int size, const char* code, QColor badge, double iconShare) {
  QImage img = Blank(size, size);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(badge);
  p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
  double s = size * iconShare;
  DrawSvgIcon(p, code, QRectF((size - s) / 2, (size - s) / 2, s, s));
  return img;
}

// The pictures drawn here, in the 30-pixel badge.
void SeedlingUnderMagnifier(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(13, 12.5), 8.5, 8.5);
  DrawSvgIcon(p, "1f331", QRectF(6.5, 6, 13, 13));
  p.setPen(QPen(ink::kOutline, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(13, 12.5), 8.5, 8.5);
  p.setPen(QPen(QColor(120, 80, 50), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19.5, 19), QPointF(25, 24.5));
}

void SetSquareAndPencil(QPainter& p) {
  QPainterPath square;
  square.moveTo(6, 24.5);
  square.lineTo(24.5, 24.5);
  square.lineTo(6, 6);
  square.closeSubpath();
  QPainterPath hole;
  hole.moveTo(9.5, 21);
  hole.lineTo(16, 21);
  hole.lineTo(9.5, 14.5);
  hole.closeSubpath();
  Shape(p, square.subtracted(hole), QColor(255, 200, 60), 1.2);
  p.save();
  p.translate(17.5, 13.5);
  p.rotate(-45);
  RoundBox(p, QRectF(-9, -2.3, 14, 4.6), 1, QColor(70, 130, 220), 1);
  RoundBox(p, QRectF(-11.5, -2.3, 3, 4.6), 1, QColor(240, 140, 160), 1);
  QPainterPath tip;
  tip.moveTo(5, -2.3);
  tip.lineTo(9.5, 0);
  tip.lineTo(5, 2.3);
  tip.closeSubpath();
  Shape(p, tip, QColor(240, 205, 160), 1);
  p.setPen(Qt::NoPen);
  p.setBrush(ink::kOutline);
  p.drawEllipse(QPointF(9, 0), 0.9, 0.9);
  p.restore();
}

void HeartMonitor(QPainter& p) {
  RoundBox(p, QRectF(13, 19, 4, 4), 0.5, QColor(150, 160, 175), 1);
  RoundBox(p, QRectF(9.5, 22.5, 11, 2.5), 1, QColor(150, 160, 175), 1);
  RoundBox(p, QRectF(4.5, 6, 21, 14.5), 2, QColor(70, 80, 95), 1);
  RoundBox(p, QRectF(6.5, 8, 17, 10.5), 1, QColor(235, 245, 250), 0);
  const QPointF trace[] = {{7, 13.5}, {10.5, 13.5}, {12, 10}, {14, 17}, {16, 9}, {17.5, 13.5}, {23, 13.5}};
  p.setPen(QPen(QColor(220, 50, 60), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(trace, 7);
}

QImage DrawnBadge(int index, QColor badge) {
  QImage img = Blank(30, 30);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(badge);
  p.drawEllipse(QRectF(0.5, 0.5, 29, 29));
  if (index == 1) SeedlingUnderMagnifier(p);
  if (index == 9) SetSquareAndPencil(p);
  if (index == 16) HeartMonitor(p);
  return img;
}

QImage Bullet() {
  QImage img = Blank(16, 16);
  QPainter p(&img);
  Smooth(p);
  Ellipse(p, QRectF(3, 3, 10, 10), ink::kOrange, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(6.5, 6.5), 1.6, 1.6);
  return img;
}

QImage Small(const char* code) {
  QImage img = Blank(16, 16);
  QPainter p(&img);
  Smooth(p);
  DrawSvgIcon(p, code, QRectF(0, 0, 16, 16));
  return img;
}

QImage SmallSelected(const char* code) {
  QImage img = Blank(16, 16);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 205, 86));
  p.drawRoundedRect(QRectF(0, 0, 16, 16), 4, 4);
  DrawSvgIcon(p, code, QRectF(1, 1, 14, 14));
  return img;
}

QImage Frame56(View view, double phase, const Look& look) {
  QImage img = Blank(56, 168);
  QPainter p(&img);
  DrawPerson(p, 28, view, false, phase, look);
  return img;
}

}  // namespace

std::vector<ImageList> ImageLists() {
  std::vector<ImageList> out;
  ImageList icons{"form0.ImageListIconos", {}};
  for (const IconDef& d : kIcons)
    icons.images.push_back(*d.code ? Badge(30, d.code, d.badge, 0.72) : DrawnBadge(d.index, d.badge));
  out.push_back(icons);

  // The girl walking to the right: the walk of the main window, the help
  // girl and the pilot of the FP Grado Medio window.
  ImageList walk{"form0.ImageList1", {}};
  for (int k = 0; k < 8; ++k) walk.images.push_back(Frame56(View::kSide, k / 8.0, GirlLook()));
  out.push_back(walk);
  // Going in through a door: seen from behind, stepping up.
  ImageList door{"form0.ImageListPuerta", {}};
  for (int k = 0; k < 5; ++k) door.images.push_back(Frame56(View::kBack, k / 4.0 * 0.75, GirlLook()));
  out.push_back(door);

  // Small icons of the degrees window: 0 an open heading, 1 a degree,
  // 2 the selected degree, 3 the bullet, 4 a heading, 5 a university.
  ImageList small{"Form1.ImageList1", {}};
  small.images = {Small("1f4c2"), Small("1f393"), SmallSelected("1f393"), Bullet(), Small("1f4c1"), Small("1f3db")};
  out.push_back(small);

  // Branch icons, 40 x 40, by the branch list's fixed map: 0 Arts and
  // Humanities, 1 Social and Legal Sciences, 2 Health Sciences, 3 all
  // degrees, 4 Engineering and Architecture, 5 Sciences, 6 any other.
  ImageList ramas{"Form1.ImageListRamas", {}};
  ramas.images = {Badge(40, "1f3ad", QColor(250, 215, 230), 0.7), Badge(40, "2696", QColor(230, 220, 200), 0.7),
                  Badge(40, "1fa7a", QColor(210, 240, 230), 0.7), Badge(40, "1f393", QColor(215, 220, 245), 0.7),
                  Badge(40, "1f3d7", QColor(255, 235, 180), 0.7), Badge(40, "1f52c", QColor(205, 225, 250), 0.7),
                  Badge(40, "1f4d8", QColor(220, 230, 240), 0.7)};
  out.push_back(ramas);
  return out;
}

}  // namespace picgen
