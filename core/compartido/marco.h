#pragma once
// The frame of the program's full-screen windows: the floor tiled with the
// data folder's "suelo" picture, the top band ("marcoar") and the side bands
// ("marco") tiled down the window's edges.

namespace platform {
class Image;
}

namespace marco {

// The images a window's layout made for its frame. A window without bands
// gives only its floor.
struct Marco {
  platform::Image* fondo = nullptr;      // the floor, BmpSuelo tiled
  platform::Image* arriba = nullptr;     // the top band, BmpMarcoArriba
  platform::Image* izquierda = nullptr;  // BmpMarcoIzq tiled
  platform::Image* derecha = nullptr;    // BmpMarcoDer tiled
};

// Paints the frame where its images stand: the side bands as wide as their
// picture, the right one against the right edge of the 1024-pixel window. A
// picture missing or empty leaves its image as it is.
void PintaMarco(const Marco& marco);

}  // namespace marco
