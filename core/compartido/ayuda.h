#pragma once
// The help girl of the questionnaire windows and the certificates window: a
// numbered topic writes up to eight short lines, and a timer shows one more
// line per tick while the girl steps through the walking frames of the main
// window. Each window keeps its own sequencer, its own table of topics and
// its own pace.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Panel;
class Label;
class Image;
class ImageList;
class Timer;
}  // namespace platform

namespace ayuda {

inline constexpr int kLineas = 8;
inline constexpr int kAncho = 35;  // characters of a line

// The lines of a topic as UI text numbers, 0 for an empty line.
using Tema = std::array<int, kLineas>;
using Lineas = std::array<std::string, kLineas>;

// The texts of a topic, each cut to a line's width.
Lineas LineasTema(const Tema& tema);

// The pace of a sequence: ticks 1..lineas show line n, ticks 1..fotogramas
// frame n - 1, and tick `fin` ends it. The questionnaires show their eight
// lines and frames and end at the ninth tick; a window may linger on the
// last frame for some ticks.
struct Ritmo {
  int lineas = kLineas;
  int fotogramas = kLineas;
  int fin = kLineas + 1;
};

// One tick of the timer, counted in PasoAyuda. At the end (or with a count
// already past it) PasoAyuda returns to 0.
struct Paso {
  int linea = 0;  // 1..lineas, 0 for none
  int fotograma = -1;
  bool fin = false;
};
Paso Avanza(int& pasoAyuda, const Ritmo& ritmo = {});

class Secuencia {
 public:
  // The panel with its labels (up to eight) and the girl's picture, the
  // window's timer, where the girl's frames come from (may give nullptr) and
  // the pace.
  Secuencia(platform::Panel* panel, std::vector<platform::Label*> etiquetas, platform::Image* chica,
            platform::Timer* timer, std::function<platform::ImageList*()> fotogramas, Ritmo ritmo = {});

  // Empties the labels, takes the topic's lines (a null topic keeps the lines
  // there were), starts the timer and shows the panel. The tick count goes
  // on from where it is.
  void Muestra(const Tema* tema);
  // One tick; at the end the timer stops. Returns the step taken.
  Paso Tick();
  const Lineas& AyudaLineas() const { return lineas_; }

 private:
  platform::Panel* panel_;
  std::vector<platform::Label*> etiquetas_;
  platform::Image* chica_;
  platform::Timer* timer_;
  std::function<platform::ImageList*()> fotogramas_;
  Ritmo ritmo_;
  Lineas lineas_;
};

}  // namespace ayuda
