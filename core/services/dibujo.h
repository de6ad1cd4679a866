#pragma once
// Drawing helpers of the windows' backgrounds: a texture tiled over an image
// and a vertical colour gradient.
#include "platform/canvas.h"
#include "platform/types.h"

namespace platform {
class Bitmap;
class Image;
}  // namespace platform

namespace enlace {

// Repeats the graphic from the top-left corner over a canvas of the given
// size; the last row and column are clipped. An empty graphic draws nothing.
void TileGraphic(platform::Canvas& lienzo, int ancho, int alto, const platform::Bitmap& grafico);
// The same over an image's whole picture.
void TileGraphic(platform::Image& imagen, const platform::Bitmap& grafico);
// The image's picture sized to the image and tiled with the graphic; a
// missing or empty graphic leaves the picture as it was.
void Tesela(platform::Image* imagen, const platform::Bitmap* grafico);

// The colour of row i of a gradient H rows high from c1 to c2: each byte is
// c1's + ceiling(i * (c2's - c1's) / H), modulo 256. Row H would be c2.
platform::TColor ColorGradiente(int i, int alto, platform::TColor c1, platform::TColor c2);

// A vertical gradient over the rectangle, one line of colour per row.
void PaintGradient(platform::Canvas& lienzo, const platform::TRect& r, platform::TColor c1, platform::TColor c2);

// The image's picture becomes the gradient over its whole size, as
// PaintGradient over its client rectangle would draw it; the image holds one
// column of it and repeats it as it paints.
void DegradaImagen(platform::Image* imagen, platform::TColor c1, platform::TColor c2);

}  // namespace enlace
