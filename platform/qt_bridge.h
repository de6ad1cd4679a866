#pragma once
// Inside the platform layer only: how its types meet Qt. Window code never
// includes this header.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/codec.h"
#include "platform/types.h"

class QPrinter;

namespace platform {

namespace cp1252 {
QString ToQString(std::string_view bytes);
std::string FromQString(const QString& text);
}  // namespace cp1252

// Texts: Windows-1252 bytes, as the data files and tables hold them.
inline QString Q(const std::string& cp1252) { return cp1252::ToQString(cp1252); }
inline std::string FromQ(const QString& s) { return cp1252::FromQString(s); }

// Paths: the system's own bytes, through the file-name codec. A path is never
// a data text: converting one with the other's table finds no file.
inline QString QPath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}
inline std::string FromQPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect FromQRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

// Screens, images and widgets are laid out at 96 pixels per inch whatever the
// desktop says, so the windows' fixed pixel layouts hold; printers use their
// own resolution.
constexpr int kScreenDpi = 96;
QFont ToQFont(const Font& font, int dpi = kScreenDpi);

// What a canvas draws on. A device is painted through a painter opened for
// each drawing call (images and bitmaps keep what is drawn); a painter that
// is already open (a paint event, a printer page) is used as it is.
struct Canvas::Impl {
  QPaintDevice* device = nullptr;
  QPainter* painter = nullptr;
  int dpi = kScreenDpi;
  // Told after drawing on a device, with the area drawn on (a null
  // rectangle: anywhere).
  std::function<void(const QRect&)> changed;

  void AttachDevice(QPaintDevice* d, int dotsPerInch = kScreenDpi) {
    device = d;
    painter = nullptr;
    dpi = dotsPerInch;
  }
  void AttachPainter(QPainter* p, int dotsPerInch = kScreenDpi) {
    painter = p;
    device = nullptr;
    dpi = dotsPerInch;
  }
  void Detach() {
    device = nullptr;
    painter = nullptr;
  }
};

struct Bitmap::Impl {
  QImage image;
};

// Runs `draw` with a painter on the canvas's surface set up with nothing
// (callers set pen, brush and font); does nothing without a surface. `area`
// holds what `draw` changes (a null rectangle: anything).
void WithPainter(Canvas& canvas, const std::function<void(QPainter&)>& draw, const QRect& area = QRect());

// Decodes a picture file. A Windows bitmap or a PNG is read as what it is,
// without loading every picture format the toolkit knows to ask each of them
// (most of the reading time otherwise); anything else goes by its content.
// A null image when the file can not be read as a picture; `error` then
// gets the system's reason when the file would not open, else 0.
QImage ReadPictureFile(const std::string& path, int* error = nullptr);
// The size of the picture in a file, from its header alone; an empty size
// (and `error` as above) when the file can not be read as a picture.
QSize PictureFileSize(const std::string& path, int* error = nullptr);
// Opens a file to read into `file`; when it cannot, `error` gets the
// system's reason (EISDIR for a folder), or 0 when the system gave none.
bool OpenFileToRead(const std::string& path, QFile& file, int& error);

// A picture as it is drawn: transparent bitmaps get their colour keyed out.
QImage DrawableImage(const Bitmap& bitmap);

// The system's printer, shared by the printer object and the print dialog.
QPrinter* SharedQPrinter();

}  // namespace platform
