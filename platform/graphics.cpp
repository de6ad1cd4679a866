#include "platform/graphics.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/control_qt.h"

namespace platform {

// ---- Image ----------------------------------------------------------------------

struct ImageAccess {
  // The part of the image's widget that shows `area` of its picture (all of
  // it for a null area).
  static QRect OnWidget(const Image& image, const QWidget* w, const QRect& area) {
    const Bitmap& picture = image.picture_;
    if (area.isNull() || picture.Empty()) return w->rect();
    if (image.stretch_) {
      const double sx = static_cast<double>(w->width()) / picture.Width();
      const double sy = static_cast<double>(w->height()) / picture.Height();
      return QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy)
          .toAlignedRect()
          .adjusted(-1, -1, 1, 1);
    }
    if (image.center_)
      return area.translated((w->width() - picture.Width()) / 2, (w->height() - picture.Height()) / 2);
    return area;
  }

  // The graphic repeated from the top-left corner of `area`, its last row
  // and column cut.
  static void Tile(QPainter& p, const QImage& graphic, const QRect& area) {
    if (graphic.isNull()) return;
    p.setBrushOrigin(area.topLeft());
    p.fillRect(area, QBrush(graphic));
  }

  static void Paint(Image& image, QWidget* w, const QRect& shown) {
    if (image.Tiled()) {
      QPainter p(w);
      p.setClipRect(shown);
      Tile(p, DrawableImage(image.tile_), QRect(0, 0, image.tileSize_.cx, image.tileSize_.cy));
      return;
    }
    if (image.picture_.Empty()) return;
    QPainter p(w);
    const bool wasTransparent = image.picture_.Transparent;
    image.picture_.Transparent = image.transparent_;
    const QImage img = DrawableImage(image.picture_);
    image.picture_.Transparent = wasTransparent;
    if (image.stretch_) {
      p.drawImage(w->rect(), img);
    } else if (image.center_) {
      p.drawImage(QPoint((w->width() - img.width()) / 2, (w->height() - img.height()) / 2), img);
    } else {
      p.drawImage(QPoint(0, 0), img);
    }
  }
};

namespace {

// Asks for a paint of `area` (all of `w` for a null one) as part of one
// rectangle with what was asked since the last paint: a picture drawn on in
// many small places (a map's dots) is painted in one piece, not piece by
// piece.
void AskPaint(QWidget* w, QRect& asked, const QRect& area) {
  asked |= area.isNull() ? w->rect() : area;
  w->update(asked);
}

class ImageWidget : public PlainWidget {
 public:
  explicit ImageWidget(Image* owner) : owner_(owner) {}
  QRect asked;  // since the last paint

 protected:
  void paintEvent(QPaintEvent* e) override {
    asked = QRect();
    ImageAccess::Paint(*owner_, this, e->rect());
  }

 private:
  Image* owner_;
};

}  // namespace

Image::Image(Control* parent) : Control(parent) {
  Attach(new ImageWidget(this));
  SetBounds(0, 0, 105, 105);
}

TColor Image::DefaultColor() const { return Parent() ? Parent()->Color() : clBtnFace; }

platform::Bitmap& Image::Picture() {
  MakePicture();
  // The caller may change the picture through the reference: show it again.
  Invalidate();
  return picture_;
}

void Image::SetTile(const platform::Bitmap& graphic) {
  if (graphic.Empty()) return;
  tile_ = graphic;  // shares its pixels
  tileSize_ = TSize{std::max(1, Width()), std::max(1, Height())};
  picture_ = platform::Bitmap();
  // A see-through graphic over what the picture held, or an image that
  // stretches, centres or keys out its picture, keeps the whole picture.
  if (graphic.Transparent || stretch_ || center_ || transparent_) MakePicture();
  Invalidate();
}

void Image::MakePicture() {
  if (!Tiled()) return;
  platform::Bitmap whole;
  whole.SetSize(tileSize_.cx, tileSize_.cy);
  {
    QPainter p(&whole.impl().image);
    ImageAccess::Tile(p, DrawableImage(tile_), QRect(0, 0, tileSize_.cx, tileSize_.cy));
  }
  tile_ = platform::Bitmap();
  picture_ = whole;
}

void Image::PictureChanged() {
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Invalidate();
}

void Image::LoadFromFile(const std::string& path) {
  picture_.LoadFromFile(path);
  tile_ = platform::Bitmap();
  PictureChanged();
}

void Image::SetPicture(const platform::Bitmap& bitmap) {
  picture_.Assign(bitmap);
  tile_ = platform::Bitmap();
  PictureChanged();
}

platform::Canvas& Image::Canvas() {
  MakePicture();
  if (picture_.Empty()) picture_.SetSize(std::max(1, Width()), std::max(1, Height()));
  platform::Canvas& c = picture_.Canvas();
  // What is drawn shows again where it was drawn, and only there.
  c.impl().changed = [this](const QRect& area) {
    auto* w = static_cast<ImageWidget*>(Handle());
    AskPaint(w, w->asked, ImageAccess::OnWidget(*this, w, area));
  };
  return c;
}

void Image::SetStretch(bool v) {
  if (v) MakePicture();
  stretch_ = v;
  Invalidate();
}
void Image::SetCenter(bool v) {
  if (v) MakePicture();
  center_ = v;
  Invalidate();
}
void Image::SetTransparent(bool v) {
  if (v) MakePicture();
  transparent_ = v;
  Invalidate();
}
void Image::SetAutoSize(bool v) {
  autoSize_ = v;
  PictureChanged();
}

// ---- PaintBox -------------------------------------------------------------------

struct PaintBox::Impl {
  QImage surface;
  bool painting = false;
  void Fit(int w, int h) {
    if (surface.width() == w && surface.height() == h) return;
    QImage next(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    if (!surface.isNull()) {
      QPainter p(&next);
      p.drawImage(0, 0, surface);
    }
    surface = next;
  }
};

struct PaintBoxAccess {
  static void Paint(PaintBox& box, QWidget* w) {
    box.impl_->Fit(w->width(), w->height());
    if (box.OnPaint) {
      // Drawing from inside the paint asks for no new paint.
      box.impl_->painting = true;
      Fire(box.OnPaint, &box);
      box.impl_->painting = false;
    }
    QPainter p(w);
    p.drawImage(0, 0, box.impl_->surface);
  }
};

namespace {

class PaintBoxWidget : public PlainWidget {
 public:
  explicit PaintBoxWidget(PaintBox* owner) : owner_(owner) {}
  QRect asked;  // since the last paint

 protected:
  void paintEvent(QPaintEvent*) override {
    asked = QRect();
    PaintBoxAccess::Paint(*owner_, this);
  }

 private:
  PaintBox* owner_;
};

}  // namespace

PaintBox::PaintBox(Control* parent) : Control(parent), impl_(std::make_unique<Impl>()) {
  Attach(new PaintBoxWidget(this));
  SetBounds(0, 0, 105, 105);
}

TColor PaintBox::DefaultColor() const { return Parent() ? Parent()->Color() : clBtnFace; }

platform::Canvas& PaintBox::Canvas() {
  impl_->Fit(Width(), Height());
  canvas_.impl().AttachDevice(&impl_->surface);
  QWidget* w = Handle();
  if (impl_->painting)
    canvas_.impl().changed = nullptr;
  else
    canvas_.impl().changed = [w](const QRect& area) {
      AskPaint(w, static_cast<PaintBoxWidget*>(w)->asked, area);
    };
  return canvas_;
}

// ---- Shape ----------------------------------------------------------------------

struct ShapeAccess {
  static void Paint(Shape& s, QWidget* w) {
    platform::Canvas c;
    QPainter p(w);
    c.impl().AttachPainter(&p);
    c.Brush = s.Brush;
    c.Pen = s.Pen;
    const int pw = std::max(1, s.Pen.Width);
    int x = pw / 2, y = pw / 2;
    int width = w->width() - pw + 1, height = w->height() - pw + 1;
    if (s.Pen.Width == 0) {
      --width;
      --height;
    }
    const bool square = s.shape_ == TShapeType::stSquare || s.shape_ == TShapeType::stRoundSquare ||
                        s.shape_ == TShapeType::stCircle;
    if (square) {
      const int side = std::min(width, height);
      x += (width - side) / 2;
      y += (height - side) / 2;
      width = height = side;
    }
    switch (s.shape_) {
      case TShapeType::stRectangle:
      case TShapeType::stSquare: c.Rectangle(x, y, x + width, y + height); break;
      case TShapeType::stRoundRect:
      case TShapeType::stRoundSquare: {
        const int corner = std::min(width, height) / 4;
        c.RoundRect(x, y, x + width, y + height, corner, corner);
        break;
      }
      case TShapeType::stEllipse:
      case TShapeType::stCircle: c.Ellipse(x, y, x + width, y + height); break;
    }
    c.impl().Detach();
  }
};

namespace {

class ShapeWidget : public PlainWidget {
 public:
  explicit ShapeWidget(Shape* owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override { ShapeAccess::Paint(*owner_, this); }

 private:
  Shape* owner_;
};

}  // namespace

Shape::Shape(Control* parent) : Control(parent) {
  Attach(new ShapeWidget(this));
  SetBounds(0, 0, 65, 65);
}

void Shape::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}

}  // namespace platform
