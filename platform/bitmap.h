#pragma once
// An in-memory picture with its own canvas; loads Windows BMP files.
// Copies share their pixels until one of them is drawn on or resized, so a
// picture handed from window to window is held once.
#include <memory>
#include <string>

#include "platform/canvas.h"

namespace platform {

class Bitmap {
 public:
  Bitmap();
  ~Bitmap();
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);

  // Raises EInOutError (platform/files.h) when the file is missing or is not
  // a picture; the bitmap is then left as it was.
  void LoadFromFile(const std::string& path);
  // Writes a BMP file; raises EInOutError on failure.
  void SaveToFile(const std::string& path) const;
  void Assign(const Bitmap& other) { *this = other; }
  // True while both hold the same pixels (one copy in memory).
  bool SharesPixelsWith(const Bitmap& other) const;

  int Width() const;
  int Height() const;
  // A new size keeps the picture's top-left part; new pixels are white.
  void SetSize(int width, int height);
  void SetWidth(int w) { SetSize(w, Height()); }
  void SetHeight(int h) { SetSize(Width(), h); }
  bool Empty() const { return Width() == 0 || Height() == 0; }

  // Transparent bitmaps leave TransparentColor undrawn; by default that is
  // the colour of the bottom-left pixel.
  bool Transparent = false;
  void SetTransparentColor(TColor c) { transparentColor_ = c; }
  TColor TransparentColor() const;

  platform::Canvas& Canvas();

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<platform::Canvas> canvas_;
  TColor transparentColor_ = clDefault;
};

}  // namespace platform
