#include "platform/sprites.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/picture_collection.h"
#include "platform/qt_bridge.h"
#include "platform/surface_qt.h"

namespace platform {

namespace {

// Positions enter pixels at the nearest integer, halves to even.
int Pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

const QImage& Stored(const CollectionPicture& p) { return p.image.impl().image; }
const QImage& SeeThrough(const CollectionPicture& p) { return p.drawable.impl().image; }

// A picture cut into its patterns once, in the form Qt draws quickest:
// opaque pictures as plain RGB, keyed ones premultiplied.
struct Patterns {
  std::vector<QImage> images;
};

Patterns Prepare(const CollectionPicture& p) {
  const bool opaque = !p.transparent && !Stored(p).hasAlphaChannel();
  const QImage whole = opaque ? Stored(p).convertToFormat(QImage::Format_RGB32)
                              : SeeThrough(p).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Patterns out;
  const int w = p.patternWidth > 0 ? p.patternWidth : whole.width();
  const int h = p.patternHeight > 0 ? p.patternHeight : whole.height();
  if (w <= 0 || h <= 0) return out;
  for (int y = 0; y + h <= whole.height(); y += h)
    for (int x = 0; x + w <= whole.width(); x += w) out.images.push_back(whole.copy(x, y, w, h));
  return out;
}

}  // namespace

struct SpriteEngine::Impl {
  Surface* surface = nullptr;
  std::unordered_map<const CollectionPicture*, std::unique_ptr<Patterns>> cache;
  // Tiled backgrounds: a row of their cell as wide as the page needs, drawn
  // in one go rather than cell by cell.
  std::unordered_map<qint64, QImage> rows;

  const QImage& RowOf(const QImage& cell, int cells) {
    QImage& row = rows[cell.cacheKey()];
    if (row.width() != cells * cell.width()) {
      row = QImage(cells * cell.width(), cell.height(), cell.format());
      QPainter p(&row);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      for (int k = 0; k < cells; ++k) p.drawImage(k * cell.width(), 0, cell);
    }
    return row;
  }

  const Patterns* PatternsOf(const CollectionPicture& p) {
    auto& slot = cache[&p];
    if (!slot) slot = std::make_unique<Patterns>(Prepare(p));
    return slot.get();
  }
};

// ---- Sprite -----------------------------------------------------------------

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::SetZ(int z) {
  if (z == z_) return;
  if (engine_)
    engine_->Relayer(this, z);
  else
    z_ = z;
}

void Sprite::DoMove(int) {}
void Sprite::DoDraw() {}

// ---- ImageSprite ------------------------------------------------------------

void ImageSprite::SetImage(const CollectionPicture& picture) {
  if (image_ == &picture) return;
  image_ = &picture;
  drawn_ = Engine().impl().PatternsOf(picture);
  Width = picture.patternWidth > 0 ? picture.patternWidth : picture.Width();
  Height = picture.patternHeight > 0 ? picture.patternHeight : picture.Height();
}

int ImageSprite::Pattern() const { return AnimStart + static_cast<int>(std::floor(AnimPos)); }

void ImageSprite::DoMove(int moveCount) {
  if (AnimCount <= 0 || AnimSpeed == 0) return;
  AnimPos += AnimSpeed * moveCount;
  if (AnimLooped) {
    AnimPos = std::fmod(AnimPos, static_cast<double>(AnimCount));
    if (AnimPos < 0) AnimPos += AnimCount;
  } else if (AnimPos >= AnimCount) {
    AnimPos = AnimCount - 1;
    AnimSpeed = 0;
  } else if (AnimPos < 0) {
    AnimPos = 0;
    AnimSpeed = 0;
  }
}

void ImageSprite::DoDraw() {
  const auto* patterns = static_cast<const Patterns*>(drawn_);
  if (!patterns || patterns->images.empty()) return;
  const int count = static_cast<int>(patterns->images.size());
  const int index = ((Pattern() % count) + count) % count;
  const QImage& image = patterns->images[static_cast<std::size_t>(index)];
  const int x = Pixel(X + Engine().X), y = Pixel(Y + Engine().Y);
  // Off the surface: nothing to draw.
  if (x >= Engine().Width() || y >= Engine().Height() || x + image.width() <= 0 || y + image.height() <= 0) return;
  Engine().impl().surface->impl().Draw(Trazo{image.cacheKey(), QRect(x, y, image.width(), image.height()), false, false, image});
}

// ---- BackgroundSprite -------------------------------------------------------

void BackgroundSprite::DoDraw() {
  if (!Tile) {
    ImageSprite::DoDraw();
    return;
  }
  const auto* patterns = static_cast<const Patterns*>(Drawn());
  if (!patterns || patterns->images.empty()) return;
  const QImage& cell = patterns->images.front();
  const int w = cell.width(), h = cell.height();
  // The cell grid moves with the camera and always covers the surface.
  const int x0 = ((Pixel(X + Engine().X) % w) + w) % w - w;
  const int y0 = ((Pixel(Y + Engine().Y) % h) + h) % h - h;
  const int right = Engine().Width();
  // Enough cells for any start within one cell left of the page, the row
  // repeated down to its bottom.
  const QImage& row = Engine().impl().RowOf(cell, (right + w - 1) / w + 1);
  // Opaque cells cover every pixel of the page: a fill beneath them would
  // never show.
  const bool opaque = cell.format() == QImage::Format_RGB32;
  Engine().impl().surface->impl().Draw(Trazo{row.cacheKey(), QRect(x0, y0, row.width(), h), true, opaque, row});
}

// ---- SpriteEngine -----------------------------------------------------------

SpriteEngine::SpriteEngine(Surface& surface) : impl_(std::make_unique<Impl>()) { impl_->surface = &surface; }

SpriteEngine::~SpriteEngine() = default;

int SpriteEngine::Width() const { return impl_->surface->SurfaceWidth(); }
int SpriteEngine::Height() const { return impl_->surface->SurfaceHeight(); }

int SpriteEngine::IndexOf(const Sprite* sprite) const {
  for (std::size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i].get() == sprite) return static_cast<int>(i);
  return -1;
}

namespace {
// Where a sprite of layer z goes: before the first sprite of that layer or
// above, so it lies beneath the layer's earlier sprites.
std::size_t Slot(const std::vector<std::unique_ptr<Sprite>>& sprites, int z) {
  const auto it = std::find_if(sprites.begin(), sprites.end(), [z](const auto& s) { return s->Z() >= z; });
  return static_cast<std::size_t>(it - sprites.begin());
}
}  // namespace

void SpriteEngine::Insert(std::unique_ptr<Sprite> sprite) {
  sprite->engine_ = this;
  const std::size_t at = Slot(sprites_, sprite->z_);
  sprites_.insert(sprites_.begin() + static_cast<std::ptrdiff_t>(at), std::move(sprite));
}

void SpriteEngine::Relayer(Sprite* sprite, int z) {
  const int from = IndexOf(sprite);
  if (from < 0) {
    sprite->z_ = z;
    return;
  }
  std::unique_ptr<Sprite> held = std::move(sprites_[static_cast<std::size_t>(from)]);
  sprites_.erase(sprites_.begin() + from);
  held->z_ = z;
  const std::size_t at = Slot(sprites_, z);
  sprites_.insert(sprites_.begin() + static_cast<std::ptrdiff_t>(at), std::move(held));
}

void SpriteEngine::Move(int moveCount) {
  // A hook may change layers and so the order; every sprite moves once.
  const std::size_t n = sprites_.size();
  Sprite* order[256];
  std::vector<Sprite*> many;
  Sprite** list = order;
  if (n > 256) {
    many.resize(n);
    list = many.data();
  }
  for (std::size_t i = 0; i < n; ++i) list[i] = sprites_[i].get();
  for (std::size_t i = 0; i < n; ++i) list[i]->DoMove(moveCount);
}

void SpriteEngine::Dead() {
  sprites_.erase(std::remove_if(sprites_.begin(), sprites_.end(), [](const auto& s) { return s->IsDead(); }),
                 sprites_.end());
}

void SpriteEngine::Draw() {
  if (!impl_->surface->CanDraw()) return;
  for (std::size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i]->Visible) sprites_[i]->DoDraw();
}

}  // namespace platform
