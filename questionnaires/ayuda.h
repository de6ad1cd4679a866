#pragma once
// The help girl of the questionnaire windows: a numbered topic writes up to
// eight short lines, and a 200 ms timer shows one more line per tick while
// the girl steps through the walking frames of the main window. Each window
// keeps its own sequencer and its own table of topics.
#include <array>
#include <functional>
#include <string>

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

// One tick of the timer, counted in PasoAyuda: ticks 1..8 show line n and
// frame n - 1; the ninth ends the sequence and PasoAyuda returns to 0.
struct Paso {
  int linea = 0;  // 1..8, 0 at the end
  int fotograma = -1;
  bool fin = false;
};
Paso Avanza(int& pasoAyuda);

class Secuencia {
 public:
  // The panel with its eight labels and the girl's picture, the window's
  // 200 ms timer, and where the girl's frames come from (may give nullptr).
  Secuencia(platform::Panel* panel, std::array<platform::Label*, kLineas> etiquetas, platform::Image* chica,
            platform::Timer* timer, std::function<platform::ImageList*()> fotogramas);

  // Empties the labels, takes the topic's lines (a null topic keeps the lines
  // there were), starts the timer and shows the panel. The tick count goes
  // on from where it is.
  void Muestra(const Tema* tema);
  void Tick();
  const Lineas& AyudaLineas() const { return lineas_; }

 private:
  platform::Panel* panel_;
  std::array<platform::Label*, kLineas> etiquetas_;
  platform::Image* chica_;
  platform::Timer* timer_;
  std::function<platform::ImageList*()> fotogramas_;
  Lineas lineas_;
};

}  // namespace ayuda
