#include "platform/imagelist.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QObject>
#include <QPainter>
#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "platform/control_qt.h"
#include "platform/files.h"
#include "platform/reset.h"

namespace platform {

namespace {
struct FileImages;
}  // namespace

struct ImageList::Impl {
  struct Entry {
    QImage original;  // as added, the mask colour included
    QImage drawn;     // with the mask colour made transparent
    // An image of a file not cut yet: which file, and which piece of it.
    std::shared_ptr<FileImages> file;
    int piece = 0;
  };
  std::vector<Entry> images;

  // Image `index`, cutting its file first when it has not been.
  const Entry& At(std::size_t index);
};

namespace {

using Entries = std::vector<ImageList::Impl::Entry>;

// Cuts `src` into as many images as fit side by side.
Entries Cut(const QImage& src, int width, int height, TColor maskColor) {
  Entries out;
  if (src.isNull()) return out;
  const TColor key = maskColor == clDefault ? FromQColor(src.pixelColor(0, src.height() - 1)) : maskColor;
  const QRgb keyRgb = ToQColor(key).rgb() & 0xFFFFFF;
  const int pieces = std::max(1, src.width() / width);
  for (int i = 0; i < pieces; ++i) {
    QImage original(width, height, QImage::Format_RGB32);
    original.fill(ToQColor(key));
    {
      QPainter p(&original);
      p.drawImage(QPoint(0, 0), src, QRect(i * width, 0, width, height));
    }
    QImage drawn = original.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
      for (int x = 0; x < drawn.width(); ++x)
        if ((line[x] & 0xFFFFFF) == keyRgb) line[x] = 0;
    }
    out.push_back({original, drawn, nullptr, 0});
  }
  return out;
}

ImageList::BrokenPictureReport& BrokenReport() {
  static ImageList::BrokenPictureReport report;
  return report;
}

// The broken files already reported this run: lists of other sizes that
// load the same file cut it apart, and say nothing again.
std::set<std::string>& ReportedBroken() {
  static std::set<std::string> reported;
  return reported;
}

// The first draw or copy may come from a paint handler, where no message
// may open: the report waits for the event loop.
void ReportBroken(const std::string& path) {
  if (!ReportedBroken().insert(path).second) return;
  auto call = [path] {
    if (BrokenReport()) BrokenReport()(path);
  };
  if (QCoreApplication::instance()) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), call, Qt::QueuedConnection);
  } else {
    call();  // no event loop, no paint either
  }
}

// A picture file's images, decoded and cut when the first of them is drawn
// or copied, once for every list that holds them. A file that turns out not
// to decode gives empty images, which draw nothing, and is reported.
struct FileImages {
  std::string path;
  int width, height;
  TColor mask;
  int pieces;  // from the picture's width, read from its header
  bool cut = false;
  Entries images;

  const ImageList::Impl::Entry& Piece(int i) {
    if (!cut) {
      QImage src = ReadPictureFile(path);
      if (!src.isNull()) src = src.convertToFormat(QImage::Format_RGB32);
      images = Cut(src, width, height, mask);
      cut = true;
      if (src.isNull()) ReportBroken(path);
    }
    static const ImageList::Impl::Entry kEmpty;
    return i < static_cast<int>(images.size()) ? images[static_cast<std::size_t>(i)] : kEmpty;
  }
};

// Images cut from a file, by file (and its size and time, so a file written
// again is read again), list size and mask colour. The lists hold the same
// images, so the cache costs no pixels of its own.
struct FileKey {
  std::string path;
  qint64 bytes;
  qint64 modified;
  int width, height;
  TColor mask;
  auto operator<=>(const FileKey&) const = default;
};

std::map<FileKey, std::shared_ptr<FileImages>>& FileCache() {
  static std::map<FileKey, std::shared_ptr<FileImages>> cache;
  return cache;
}

void ResetFileImages() {
  FileCache().clear();
  ReportedBroken().clear();
  BrokenReport() = nullptr;
}
const bool kRegistered = RegisterReset(ResetLayer::Platform, &ResetFileImages);

}  // namespace

ImageList::ImageList(Control* owner, int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  // A plain object on the owner's widget ties the list's life to the window's.
  auto* anchor = new QObject(owner ? owner->Handle() : nullptr);
  Adopt(anchor, owner != nullptr);
}

ImageList::~ImageList() = default;

void ImageList::SetBrokenPictureReport(BrokenPictureReport report) { BrokenReport() = std::move(report); }

void ImageList::SetSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  Clear();
}

int ImageList::Count() const { return static_cast<int>(impl_->images.size()); }

int ImageList::AddMaskedFile(const std::string& path, TColor maskColor) {
  // One look at the file, by its own bytes: its size and time tell a file
  // written again from the one read before.
  struct stat info {};
  const bool exists = ::stat(path.c_str(), &info) == 0;
  int error = exists ? 0 : errno;
  const qint64 modified = exists ? qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec : 0;
  const FileKey key{path, exists ? qint64(info.st_size) : -1, modified, width_, height_, maskColor};
  auto& cache = FileCache();
  auto found = cache.find(key);
  if (found == cache.end()) {
    // Only the header is read now: the pictures of a window nobody opens
    // are never decoded.
    const QSize size = exists ? PictureFileSize(path, &error) : QSize();
    if (size.isEmpty()) throw EInOutError(CannotOpenMessage(path, error), path);
    const int pieces = std::max(1, size.width() / width_);
    auto file = std::make_shared<FileImages>(FileImages{path, width_, height_, maskColor, pieces, false, {}});
    found = cache.emplace(key, std::move(file)).first;
  }
  const int first = Count();
  for (int i = 0; i < found->second->pieces; ++i) impl_->images.push_back({QImage(), QImage(), found->second, i});
  return first;
}

int ImageList::AddMasked(const Bitmap& bitmap, TColor maskColor) {
  const int first = Count();
  const QImage& src = bitmap.impl().image;
  if (src.isNull()) return -1;
  const Entries cut = Cut(src, width_, height_, maskColor);
  impl_->images.insert(impl_->images.end(), cut.begin(), cut.end());
  return first;
}

const ImageList::Impl::Entry& ImageList::Impl::At(std::size_t index) {
  Entry& e = images[index];
  if (e.file) {
    const Entry& cut = e.file->Piece(e.piece);
    e.original = cut.original;
    e.drawn = cut.drawn;
    e.file.reset();
  }
  return e;
}

void ImageList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  impl_->images.erase(impl_->images.begin() + index);
}

void ImageList::Clear() { impl_->images.clear(); }

void ImageList::Draw(Canvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  QImage img = impl_->At(static_cast<std::size_t>(index)).drawn;
  if (!enabled) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int yy = 0; yy < img.height(); ++yy) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
      for (int xx = 0; xx < img.width(); ++xx) {
        const int g = qGray(line[xx]);
        line[xx] = qRgba(g, g, g, qAlpha(line[xx]));
      }
    }
  }
  WithPainter(canvas, [&](QPainter& p) { p.drawImage(QPoint(x, y), img); });
}

void ImageList::GetBitmap(int index, Bitmap& bitmap) const {
  if (index < 0 || index >= Count()) return;
  bitmap.impl().image = impl_->At(static_cast<std::size_t>(index)).original;
}

}  // namespace platform
