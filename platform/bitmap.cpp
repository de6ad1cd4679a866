#include "platform/bitmap.h"

#include <QFile>
#include <QImageReader>

#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace platform {

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}
Bitmap::~Bitmap() = default;

Bitmap::Bitmap(const Bitmap& other) : impl_(std::make_unique<Impl>()) { *this = other; }

// The canvas stays this bitmap's own; only the pixels are shared (a painter
// opened on a shared image detaches it first).
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (&other == this) return *this;
  impl_->image = other.impl_->image;
  Transparent = other.Transparent;
  transparentColor_ = other.transparentColor_;
  return *this;
}

bool Bitmap::SharesPixelsWith(const Bitmap& other) const {
  return !impl_->image.isNull() && impl_->image.constBits() == other.impl_->image.constBits();
}

namespace {

// Opens a picture file with its reader. A Windows bitmap or a PNG is named
// to the reader, so it does not load every picture format the toolkit knows
// to ask each of them; anything else goes by content.
bool OpenPicture(const std::string& path, QFile& file, QImageReader& reader) {
  file.setFileName(QPath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.peek(8);
  QByteArray format;
  if (head.startsWith("BM"))
    format = "bmp";
  else if (head.startsWith("\x89PNG\r\n\x1a\n"))
    format = "png";
  reader.setDevice(&file);
  if (format.isEmpty()) {
    reader.setDecideFormatFromContent(true);
  } else {
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
  }
  return true;
}

}  // namespace

QImage ReadPictureFile(const std::string& path) {
  QFile file;
  QImageReader reader;
  return OpenPicture(path, file, reader) ? reader.read() : QImage();
}

QSize PictureFileSize(const std::string& path) {
  QFile file;
  QImageReader reader;
  const QSize size = OpenPicture(path, file, reader) ? reader.size() : QSize();
  return size.isValid() ? size : QSize();
}

void Bitmap::LoadFromFile(const std::string& path) {
  if (!FileExists(path)) throw EInOutError(CannotOpenMessage(path), path);
  // The data folder's bitmaps have no extension: they are read by content.
  QImage img = ReadPictureFile(path);
  if (img.isNull()) throw EInOutError(CannotOpenMessage(path), path);
  impl_->image = img.convertToFormat(QImage::Format_RGB32);
}

void Bitmap::SaveToFile(const std::string& path) const {
  if (!impl_->image.save(QPath(path), "BMP")) throw EInOutError(CannotOpenMessage(path), path);
}

int Bitmap::Width() const { return impl_->image.width(); }
int Bitmap::Height() const { return impl_->image.height(); }

void Bitmap::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height()) return;
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(Qt::white);
  if (!impl_->image.isNull() && width > 0 && height > 0) {
    QPainter p(&img);
    p.drawImage(0, 0, impl_->image);
  }
  impl_->image = img;
}

TColor Bitmap::TransparentColor() const {
  if (transparentColor_ != clDefault) return transparentColor_;
  if (impl_->image.isNull()) return clWhite;
  return FromQColor(impl_->image.pixelColor(0, impl_->image.height() - 1));
}

platform::Canvas& Bitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<platform::Canvas>();
  // The image may have been replaced (loading, resizing): attach each time.
  canvas_->impl().AttachDevice(impl_->image.isNull() ? nullptr : &impl_->image);
  return *canvas_;
}

}  // namespace platform
