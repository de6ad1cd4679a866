#pragma once
// The drawing surface of forms, images, bitmaps and the printer, with the
// usual brush, pen and font semantics. Texts are Windows-1252 bytes.
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

class Bitmap;
class Region;

// Font names the windows use ("Arial", "Courier New", "Times New Roman",
// "MS Sans Serif") are drawn with metric-compatible installed fonts.
struct Font {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  friend bool operator==(const Font&, const Font&) = default;
};

// The installed family that draws a font name.
std::string InstalledFontFamily(const std::string& name);

enum class TBrushStyle { bsSolid, bsClear };
struct Brush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

enum class TPenStyle { psSolid, psDash, psDot, psClear };
struct Pen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
};

// Flags of DrawText.
constexpr unsigned dtLeft = 0;
constexpr unsigned dtCenter = 1;
constexpr unsigned dtRight = 2;
constexpr unsigned dtVCenter = 4;
constexpr unsigned dtBottom = 8;
constexpr unsigned dtWordBreak = 0x10;
constexpr unsigned dtSingleLine = 0x20;
constexpr unsigned dtNoPrefix = 0x800;
constexpr unsigned dtCalcRect = 0x400;

// A canvas draws on whatever it is attached to (an image, a bitmap, a control
// while it paints, a printer page). Without a surface, drawing does nothing
// and measuring uses the screen.
class Canvas {
 public:
  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  platform::Font Font;
  platform::Brush Brush;
  platform::Pen Pen;

  TPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

  // Fills with the brush; no outline.
  void FillRect(const TRect& r);
  // A one-pixel frame in the brush colour.
  void FrameRect(const TRect& r);
  // Outline with the pen, inside filled with the brush (unless clear).
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);

  // Text with its top-left corner at (x, y); the background is filled with
  // the brush unless the brush is clear. The pen moves to the text's end.
  void TextOut(int x, int y, const std::string& text);
  // Like TextOut, clipped to r.
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  TSize TextExtent(const std::string& text);
  // Text laid out in r by the dt* flags (dtWordBreak wraps at blanks). With
  // dtCalcRect nothing is drawn; r's bottom (and right, for one line) is
  // set to what the text needs. Returns the text's height.
  int DrawText(TRect& r, const std::string& text, unsigned flags);

  // Bitmaps; a transparent bitmap leaves its transparent colour undrawn.
  void Draw(int x, int y, const Bitmap& bitmap);
  void StretchDraw(const TRect& r, const Bitmap& bitmap);
  // Copies a rectangle of another canvas's surface (images and bitmaps).
  void CopyRect(const TRect& dest, Canvas& source, const TRect& sourceRect);

  // Fills a region with the brush; frames its outline in a colour with a
  // pen of width x height pixels (drawn inside the outline).
  void FillRgn(const Region& region);
  void FrameRgn(const Region& region, TColor color, int width, int height);

  TColor Pixel(int x, int y);
  void SetPixel(int x, int y, TColor color);

  // The drawable area (the surface's size), or an empty rectangle.
  TRect ClipRect() const;
  bool HasSurface() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  struct Face;
  struct Fonts;
  Face& CurrentFace();
  bool OnPrintedPage() const;
  std::unique_ptr<Impl> impl_;
  // The fonts last drawn or measured with, each with what it measured: a
  // listing writes line after line in one or two fonts, measuring a line
  // before writing it.
  std::unique_ptr<Fonts> fonts_;
  TPoint penPos_;
};

}  // namespace platform
