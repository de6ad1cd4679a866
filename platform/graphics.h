#pragma once
// Controls that show pictures and drawings: images with a persistent canvas,
// paint boxes and shapes.
#include "platform/bitmap.h"
#include "platform/component.h"

namespace platform {

// A picture on a window. Its canvas keeps what is drawn on it: drawing on an
// empty image first gives it a white picture of the image's size.
class Image : public Control {
 public:
  explicit Image(Control* parent);
  // The picture shown (redrawn after the current event).
  platform::Bitmap& Picture();
  // Raises EInOutError when the file cannot be read.
  void LoadFromFile(const std::string& path);
  void SetPicture(const platform::Bitmap& bitmap);
  platform::Canvas& Canvas();

  // The picture becomes `graphic` repeated from the top-left corner over the
  // image's present size, the last row and column cut. The image paints it
  // from the small graphic each time it paints and holds no picture of its
  // own size until something draws on its canvas or takes its picture. An
  // empty graphic changes nothing.
  void SetTile(const platform::Bitmap& graphic);
  bool Tiled() const { return !tile_.Empty(); }

  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  // The picture's bottom-left colour shows what is beneath.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  // The image takes its picture's size.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);

  struct Impl;

 protected:
  TColor DefaultColor() const override;

 private:
  friend struct ImageAccess;
  void PictureChanged();
  // The tiled picture made in full, where the image is tiled.
  void MakePicture();
  platform::Bitmap picture_;
  platform::Bitmap tile_;
  TSize tileSize_{};
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
};

// A drawing surface. What is drawn on its canvas stays until drawn over;
// OnPaint runs whenever the box is shown again and may redraw it all.
class PaintBox : public Control {
 public:
  explicit PaintBox(Control* parent);
  platform::Canvas& Canvas();
  TNotifyEvent OnPaint;

  struct Impl;

 protected:
  TColor DefaultColor() const override;

 private:
  friend struct PaintBoxAccess;
  std::unique_ptr<Impl> impl_;
  platform::Canvas canvas_;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class Shape : public Control {
 public:
  explicit Shape(Control* parent);
  TShapeType ShapeType() const { return shape_; }
  void SetShape(TShapeType shape);
  // Read when the shape draws itself; call Invalidate after changing them.
  platform::Brush Brush;
  platform::Pen Pen;

 private:
  friend struct ShapeAccess;
  TShapeType shape_ = TShapeType::stRectangle;
};

}  // namespace platform
