#include "platform/bitmap.h"

#include <QFile>
#include <QImageReader>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

bool OpenFileToRead(const std::string& path, QFile& file, int& error) {
  // Opened here rather than by the toolkit, so the reason kept is the one
  // the system gave this call.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = EISDIR;  // what reading it would say
    return false;
  }
  error = 0;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

namespace {

// Opens a picture file with its reader. A Windows bitmap or a PNG is named
// to the reader, so it does not load every picture format the toolkit knows
// to ask each of them; anything else goes by content.
bool OpenPicture(const std::string& path, QFile& file, QImageReader& reader, int& error) {
  if (!OpenFileToRead(path, file, error)) return false;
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

// A Windows bitmap cut short still decodes, the rows it lacks made up: one
// that ends before the last row of pixels its header counts does not read.
// Only a bitmap of plain rows has a size to tell (run-length ones have none).
bool BitmapIsWhole(QFile& file) {
  const QByteArray head = file.peek(34);
  if (head.size() < 34) return true;  // the reader fails on it
  auto number = [&head](int at, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | quint8(head[at + i]);
    return v;
  };
  const quint32 pixels = number(10, 4), headerSize = number(14, 4), compression = number(30, 4);
  const qint64 width = qint32(number(18, 4)), height = qint32(number(22, 4)), bits = number(28, 2);
  if (headerSize < 40 || (compression != 0 && compression != 3) || width <= 0) return true;
  const qint64 row = (width * bits + 31) / 32 * 4;
  const qint64 held = file.size() - qint64(pixels);  // the bytes from the first pixel on
  if (held < 0) return false;
  // Divided, not multiplied: a damaged header's sizes overflow any product.
  return row == 0 || qAbs(height) <= held / row;
}

}  // namespace

QImage ReadPictureFile(const std::string& path, int* error) {
  QFile file;
  QImageReader reader;
  int reason = 0;
  QImage image;
  if (OpenPicture(path, file, reader, reason) && (reader.format() != "bmp" || BitmapIsWhole(file)))
    image = reader.read();
  if (error) *error = reason;
  return image;
}

QSize PictureFileSize(const std::string& path, int* error) {
  QFile file;
  QImageReader reader;
  int reason = 0;
  const QSize size = OpenPicture(path, file, reader, reason) ? reader.size() : QSize();
  if (error) *error = reason;
  return size.isValid() ? size : QSize();
}

void Bitmap::LoadFromFile(const std::string& path) {
  // Only a plain file is opened: anything else could keep the open waiting.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    throw EInOutError(CannotOpenMessage(path, error), path);
  }
  if (!S_ISREG(info.st_mode)) throw EInOutError(CannotOpenMessage(path, S_ISDIR(info.st_mode) ? EISDIR : 0), path);
  // The data folder's bitmaps have no extension: they are read by content.
  int error = 0;
  QImage img = ReadPictureFile(path, &error);
  if (img.isNull()) throw EInOutError(CannotOpenMessage(path, error), path);
  impl_->image = img.convertToFormat(QImage::Format_RGB32);
}

void Bitmap::SaveToFile(const std::string& path) const {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    throw EInOutError(CannotWriteMessage(path, SystemReason(error)), path);
  }
  QFile file;
  const bool saved = file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) ? impl_->image.save(&file, "BMP")
                                                                                        : (::close(fd), false);
  if (!saved) throw EInOutError(CannotWriteMessage(path), path);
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
