#pragma once
// The clickable maps of the FP windows (and of the degrees window): the
// region map, the Catalan comarcas and the Madrid zones. What lies under the
// mouse comes from the pixel-to-region maps, never from the colours of the
// drawn picture; a hint panel follows the mouse; regions teaching a title
// show pulsing dots.
#include <array>
#include <functional>
#include <string>

#include "core/data/tablas.h"

namespace platform {
class Image;
class Panel;
class Bitmap;
class Control;
}  // namespace platform

namespace fp {

enum class TipoMapa { Regiones, Comarcas, Zonas };

inline constexpr int kAnchoMapa = enlace::kPuntosX;
int AltoMapa(TipoMapa tipo);
// The highest valid value of the map (19 regions, 41 comarcas, 28 zones).
int MaximoMapa(TipoMapa tipo);

// The value under picture pixel (x, y), counted from 1: a region, comarca or
// zone, or 0 (the sea, borders, and anything outside the picture).
int ValorMapa(TipoMapa tipo, int x, int y);

// The hint over a map value: its caption, the hint's width and whether the
// picture shows the hand. A value of 0 gives an empty caption.
struct HintMapa {
  std::string texto;
  int ancho = 0;
  bool mano = false;
  friend bool operator==(const HintMapa&, const HintMapa&) = default;
};
// anchoNombreRegion: the characters of the region name shown (60 in the Grado
// Superior window, 45 in the Grado Medio one).
HintMapa TextoHint(TipoMapa tipo, int valor, int anchoNombreRegion = 60);

// ------------------------------------------------------------ pulsing dots

// One tick of the dots: the radii drawn this tick and the fill left for the
// next one.
struct PasoPulso {
  int radioX = 0;
  int radioY = 0;
  enlace::TColor relleno = 0;  // the fill of the next tick
  bool cambiaRelleno = false;  // false: the fill stays as it was
};
class Pulso {
 public:
  PasoPulso Avanza();
  void Reinicia() { paso1_ = paso2_ = 0; }

 private:
  int paso1_ = 0;
  int paso2_ = 0;
};

// ------------------------------------------------------------ the piece

// One map picture with its hover hint, cursor, clicks and pulsing dots. The
// window keeps the picture and the hint panel (from its layout); the map wires
// their events and answers them.
class MapaFP {
 public:
  MapaFP(TipoMapa tipo, platform::Image* imagen, platform::Panel* hint, const platform::Bitmap* const* limpio);

  TipoMapa tipo() const { return tipo_; }
  platform::Image* imagen() const { return imagen_; }

  // The value under the mouse when it last moved over this map (kept also in
  // the shared MapHoverRegion, which the clicks read).
  int hover() const { return hover_; }

  // Runs on a click with a valid value under the mouse.
  std::function<void(int)> OnClic;
  // Characters of region names in the hint.
  int anchoNombreRegion = 60;

  // Mouse handling (wired to the picture's events).
  void Mueve(int x, int y);
  void Clic();

  // Puts the clean picture back.
  void Limpia();
  // One tick of the dots on the regions marked.
  void Pulsa(const std::array<bool, enlace::kRegiones + 1>& marcadas);
  void ReiniciaPulso() { pulso_.Reinicia(); }

 private:
  TipoMapa tipo_;
  platform::Image* imagen_;
  platform::Panel* hint_;
  const platform::Bitmap* const* limpio_;
  int hover_ = 0;
  Pulso pulso_;
};

}  // namespace fp
