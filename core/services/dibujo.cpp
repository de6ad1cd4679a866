/*
 * Fills window backgrounds with a repeated texture or a top-to-bottom colour gradient. TileGraphic
 * copies the bitmap across a canvas, or hands an opaque one to the image as its tile, and Tesela
 * adds null and empty checks. ColorGradiente computes each row's colour, PaintGradient fills
 * one-pixel rows with it, and DegradaImagen keeps one painted column in static state shared by all
 * images.
 */
#include "core/services/dibujo.h"

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/graphics.h"

namespace enlace {

void TileGraphic(platform::Canvas& lienzo, int ancho, int alto, const platform::Bitmap& grafico) {
  const int w = grafico.Width();
  const int h = grafico.Height();
  // A zero step would never leave the loops. On a 100-wide canvas with a 30-wide graphic, copies
  // go at x = 0, 30, 60 and 90, and the last is cut at 100.
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < alto; y += h) {
    for (int x = 0; x < ancho; x += w) lienzo.Draw(x, y, grafico);
  }
}

void TileGraphic(platform::Image& imagen, const platform::Bitmap& grafico) {
  // A see-through graphic shows what the picture held beneath it.
  if (grafico.Transparent) {
    TileGraphic(imagen.Canvas(), imagen.Width(), imagen.Height(), grafico);
    return;
  }
  imagen.SetTile(grafico);
}

void Tesela(platform::Image* imagen, const platform::Bitmap* grafico) {
  if (!imagen || !grafico || grafico->Empty()) return;
  // Only the transparent path draws on the canvas, so the picture must have the image's size
  // first.
  if (grafico->Transparent) imagen->Picture().SetSize(imagen->Width(), imagen->Height());
  TileGraphic(*imagen, *grafico);
}

namespace {

// ceiling(n / d) for d > 0.
int CeilDiv(int n, int d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// Negative quotients truncate toward zero, which is their ceiling: from 0xF9 to 0x99 over 100
// rows, row 50 gives 0xF9 - 48 = 0xC9.
int Byte(int c1, int c2, int i, int alto) { return (c1 + CeilDiv(i * (c2 - c1), alto)) & 0xFF; }

}  // namespace

platform::TColor ColorGradiente(int i, int alto, platform::TColor c1, platform::TColor c2) {
  if (alto <= 0) return c1;
  return platform::RGB(Byte(platform::GetRValue(c1), platform::GetRValue(c2), i, alto),
                       Byte(platform::GetGValue(c1), platform::GetGValue(c2), i, alto),
                       Byte(platform::GetBValue(c1), platform::GetBValue(c2), i, alto));
}

void PaintGradient(platform::Canvas& lienzo, const platform::TRect& r, platform::TColor c1, platform::TColor c2) {
  const int alto = r.Bottom - r.Top;
  const platform::Brush antes = lienzo.Brush;
  lienzo.Brush.Style = platform::TBrushStyle::bsSolid;
  for (int y = r.Top; y < r.Bottom; ++y) {
    lienzo.Brush.Color = ColorGradiente(y - r.Top, alto, c1, c2);
    lienzo.FillRect(platform::Rect(r.Left, y, r.Right, y + 1));
  }
  lienzo.Brush = antes;
}

void DegradaImagen(platform::Image* imagen, platform::TColor c1, platform::TColor c2) {
  if (!imagen) return;
  // Windows with two such images ask for the same column twice.
  static platform::Bitmap columna;
  static platform::TColor hechoC1 = 0, hechoC2 = 0;
  const int alto = std::max(1, imagen->Height());
  // alto is at least 1, so the column always has a row. With one cache for all images, alternating
  // heights or colours rebuild it each time.
  if (columna.Height() != alto || hechoC1 != c1 || hechoC2 != c2) {
    platform::Bitmap nueva;
    nueva.SetSize(1, alto);
    PaintGradient(nueva.Canvas(), platform::Rect(0, 0, 1, alto), c1, c2);
    columna = nueva;
    hechoC1 = c1;
    hechoC2 = c2;
  }
  imagen->SetTile(columna);
}

}  // namespace enlace
