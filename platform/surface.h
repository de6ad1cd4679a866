#pragma once
// The animated world's drawing surface and its frame timer. The surface is
// 1024 x 768 pixels drawn off screen; a flip puts the finished picture on the
// window, once per frame. The window it lies on is 1024 x 720: the surface is
// shown without scaling, its 24 top and 24 bottom rows cut off, so the pixel
// art keeps its shape and the screen corners that the world keeps its
// mini-map in stay in view. Mouse positions are given in surface pixels.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"

namespace platform {

class Surface;

// Texts over the scene, written on the page being drawn, with no
// background. A frame writes the same captions every time, so each text is
// laid out once per font and colour and afterwards only copied onto the
// page: writing and measuring allocate nothing once a text has been seen.
class SurfaceCanvas {
 public:
  platform::Font Font;

  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  TSize TextExtent(const std::string& text);
  // How many laid-out texts are kept (tests).
  int CachedTexts() const;

 private:
  friend class Surface;
  explicit SurfaceCanvas(Surface& surface) : surface_(surface) {}
  Surface& surface_;
};

class Surface : public Control {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;
  // Surface rows above the window's first row.
  static constexpr int kHiddenRows = 24;

  explicit Surface(Control* parent);
  ~Surface() override;

  int SurfaceWidth() const { return kWidth; }
  int SurfaceHeight() const { return kHeight; }

  // Makes the off-screen pictures; OnInitialize then runs. An initialised
  // surface keeps its pictures (the one on show stays until the next flip)
  // and only runs OnInitialize.
  void Initialize();
  // Releases them; OnFinalize runs first.
  void Finalize();
  bool Initialized() const;
  // Whether a frame can be drawn now.
  bool CanDraw() const;

  // Fills the off-screen picture with a colour ($BBGGRR).
  void Fill(TColor color);
  // Texts over the scene on the off-screen picture; nothing is written
  // while the surface is released.
  SurfaceCanvas& Canvas() { return canvas_; }
  // Puts the off-screen picture on the window.
  void Flip();
  int Flips() const;

  // The mouse in surface pixels.
  TPoint CursorPos() const;
  // Window pixels to surface pixels.
  static TPoint ToSurface(TPoint window) { return {window.X, window.Y + kHiddenRows}; }

  // The picture last flipped (or, with `offScreen`, the one being drawn) as
  // a PNG file; false when there is none or it cannot be written.
  bool SaveToFile(const std::string& path, bool offScreen = false) const;

  TNotifyEvent OnInitialize;
  TNotifyEvent OnFinalize;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  void Release();
  std::unique_ptr<Impl> impl_;
  SurfaceCanvas canvas_{*this};
};

// How many frame intervals have passed from `last` to `now` (milliseconds of
// the wrapping tick count); 0 while the next frame is not due.
int FrameLagCount(std::uint32_t last, std::uint32_t now, int interval);

// Runs a frame when at least Interval milliseconds have passed since the
// last one, also while its window is not the active one. A late frame is
// told how many intervals passed but frames missed are never made up: the
// next one is due an interval after the late one ran.
class FrameTimer : public Component {
 public:
  explicit FrameTimer(Control* owner);
  ~FrameTimer() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  // Enabling runs OnActivate and counts the first interval from now.
  void SetEnabled(bool v);

  TNotifyEvent OnActivate;
  std::function<void(Component* Sender, int LagCount)> OnTimer;

  // Runs a frame if one is due by the clock; true when it ran.
  bool Poll();
  // Runs a frame now with this lag count, due or not (tests, benchmarks).
  void Tick(int lagCount = 1);

 private:
  void Schedule();
  int interval_ = 1000;
  bool enabled_ = false;
  std::uint32_t last_ = 0;
};

}  // namespace platform
