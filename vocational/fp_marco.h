#pragma once
// What the three FP windows draw alike: the frame (the tiled background, the
// top band and the side bands) with its pictures, and the icon and bullet
// lists their lists draw from.
namespace platform {
class Bitmap;
class Image;
class ImageList;
}  // namespace platform

namespace fp {

// A shared picture shown as it is, or tiled over the whole control. Nothing
// is drawn while the picture is missing or empty.
void Dibujo(platform::Image* imagen, const platform::Bitmap* grafico, bool tesela = false);

// The frame of an FP window, as its layout makes it.
struct Marco {
  platform::Image* fondo = nullptr;      // the background, BmpSuelo tiled
  platform::Image* arriba = nullptr;     // the top band, BmpMarcoArriba
  platform::Image* izquierda = nullptr;  // BmpMarcoIzq tiled
  platform::Image* derecha = nullptr;    // BmpMarcoDer tiled
};

// Places the frame over the 1024 x 720 window (the side bands as wide as their
// pictures) and paints it.
void PintaMarco(const Marco& marco);

// The 30 x 30 family, group and area icons and the 16 x 16 bullets.
void CargaIconos(platform::ImageList& iconos, platform::ImageList& bolas);

}  // namespace fp
