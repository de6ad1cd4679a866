#include "platform/imagelist.h"

#include <QFileInfo>
#include <QObject>
#include <QPainter>
#include <map>
#include <tuple>

#include "platform/control_qt.h"
#include "platform/reset.h"

namespace platform {

struct ImageList::Impl {
  struct Entry {
    QImage original;  // as added, the mask colour included
    QImage drawn;     // with the mask colour made transparent
  };
  std::vector<Entry> images;
};

namespace {

using Entries = std::vector<ImageList::Impl::Entry>;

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

std::map<FileKey, Entries>& FileCache() {
  static std::map<FileKey, Entries> cache;
  return cache;
}

void ClearFileCache() { FileCache().clear(); }
const bool kRegistered = RegisterReset(ResetLayer::Platform, &ClearFileCache);

}  // namespace

ImageList::ImageList(Control* owner, int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  // A plain object on the owner's widget ties the list's life to the window's.
  auto* anchor = new QObject(owner ? owner->Handle() : nullptr);
  Adopt(anchor, owner != nullptr);
}

ImageList::~ImageList() = default;

void ImageList::SetSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  Clear();
}

int ImageList::Count() const { return static_cast<int>(impl_->images.size()); }

int ImageList::AddMaskedFile(const std::string& path, TColor maskColor) {
  const QFileInfo info(QPath(path));
  const FileKey key{path, info.size(), info.lastModified().toMSecsSinceEpoch(), width_, height_, maskColor};
  auto& cache = FileCache();
  auto found = cache.find(key);
  if (found == cache.end()) {
    Bitmap bitmap;
    bitmap.LoadFromFile(path);
    ImageList cut(nullptr, width_, height_);
    cut.AddMasked(bitmap, maskColor);
    found = cache.emplace(key, cut.impl_->images).first;
  }
  const int first = Count();
  impl_->images.insert(impl_->images.end(), found->second.begin(), found->second.end());
  return first;
}

int ImageList::AddMasked(const Bitmap& bitmap, TColor maskColor) {
  const int first = Count();
  const QImage& src = bitmap.impl().image;
  if (src.isNull()) return -1;
  const TColor key = maskColor == clDefault ? FromQColor(src.pixelColor(0, src.height() - 1)) : maskColor;
  const QRgb keyRgb = ToQColor(key).rgb() & 0xFFFFFF;
  const int pieces = std::max(1, src.width() / width_);
  for (int i = 0; i < pieces; ++i) {
    QImage original(width_, height_, QImage::Format_RGB32);
    original.fill(ToQColor(key));
    {
      QPainter p(&original);
      p.drawImage(QPoint(0, 0), src, QRect(i * width_, 0, width_, height_));
    }
    QImage drawn = original.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
      for (int x = 0; x < drawn.width(); ++x)
        if ((line[x] & 0xFFFFFF) == keyRgb) line[x] = 0;
    }
    impl_->images.push_back({original, drawn});
  }
  return first;
}

void ImageList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  impl_->images.erase(impl_->images.begin() + index);
}

void ImageList::Clear() { impl_->images.clear(); }

void ImageList::Draw(Canvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  QImage img = impl_->images[static_cast<std::size_t>(index)].drawn;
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
  bitmap.impl().image = impl_->images[static_cast<std::size_t>(index)].original;
}

}  // namespace platform
