#pragma once
// The helicopter intro of the FP Grado Medio window: the start buttons fly
// in from the left one after the other, and after each flight the pilot
// walks eight frames to the right and says his lines in a yellow balloon.
// The steps are plain functions over the intro's state; IntroHeli carries
// them out on the window with its two timers.
#include <array>
#include <functional>
#include <string>

#include "platform/types.h"

namespace platform {
class Bitmap;
class Button;
class Component;
class Form;
class Image;
class ImageList;
class PaintBox;
class Timer;
}  // namespace platform

namespace medio {

inline constexpr int kPasosVuelo = 36;       // the flight ends at this step, the button at Left 240
inline constexpr int kAvanceVuelo = 15;      // pixels per flight step
inline constexpr int kFotogramasPiloto = 8;  // frames 0..7 of the walking figure
inline constexpr int kPasoPiloto = 10;       // pixels per frame of the walk
inline constexpr int kAnchoGlobo = 118;
inline constexpr int kAltoGlobo = 53;
inline constexpr int kAnchoLineaGlobo = 25;  // characters of a balloon line
inline constexpr int kGlobos = 3;

// Where the intro is. HeliFase: 1 the flight of botTit2, 2 that of botLug2,
// 3 the end. HeliFila: 0 for the first flight, 20 for the second.
struct EstadoHeli {
  int HeliPaso = 0;
  int HeliFase = 1;
  int HeliFila = 0;
  int HeliX = 0;
  int HeliY = 0;
  bool HeliReanudar = false;  // the flights go on when the walk ends
  int PilotoFotograma = 0;
  bool PilotoDibujado = false;  // a frame of the walk under way is on screen
  int PilotoX = 0;              // where the last frame of a walk stands
  int PilotoY = 0;
  bool GloboMostrado = false;
  int GloboX = 0;  // top-left corner of the last balloon
  int GloboY = 0;
  int GloboNumero = 0;  // the balloon due after the walk
};

// The intro back at its first flight, nothing of it on screen.
void EmpezarIntro(EstadoHeli& e);

// ------------------------------------------------------------ a flight

enum class BotonVuelo { Ninguno, Titulo, Lugar };

// One tick of `heli`: the button that moves to (left, top) and shows;
// whether the first pilot goes (the second flight); botSalir placed under
// botLug2 when the second flight lands; whether `heli` stops and the walk
// starts.
struct PasoVuelo {
  BotonVuelo boton = BotonVuelo::Ninguno;
  int left = 0;
  int top = 0;
  bool borraPiloto = false;
  bool salir = false;
  int salirLeft = 0;
  int salirTop = 0;
  bool parar = false;
  bool andar = false;
};
PasoVuelo AvanzarVuelo(EstadoHeli& e);

// ------------------------------------------------------------- the walk

// One tick of `piloto`: frame `fotograma` stands at (x, y), replacing the
// frame before it. On the last frame the walk ends: `piloto` stops, the
// flights go on when `reanudar`, and balloon `globo` shows for the pilot
// standing at (globoX, globoY).
struct PasoPiloto {
  int fotograma = 0;
  int x = 0;
  int y = 0;
  bool fin = false;
  bool reanudar = false;
  int globo = 0;
  int globoX = 0;
  int globoY = 0;
};
PasoPiloto AvanzarPiloto(EstadoHeli& e);

// ---------------------------------------------------------- the balloon

// GloboLineas: entries 0-2, 4-6 and 8-10 are the lines of balloons 1, 2 and
// 3 (UI texts 154..162), each cut to 25 characters.
using LineasGlobo = std::array<std::string, 11>;
LineasGlobo GloboLineas();

// Balloon n for a pilot standing at (x, y): its 118 x 53 box (drawn wider
// when a line needs it) and its three lines. A number outside 1..3 gives no
// balloon (`valido` false).
struct Globo {
  bool valido = false;
  platform::TRect caja;
  std::array<std::string, 3> lineas;
};
Globo GloboDe(int n, int x, int y);

// ------------------------------------------------------- on the window

class IntroHeli {
 public:
  // The window, its three start buttons, and where the pilot's frames come
  // from (may give nullptr). Makes the two timers, the pilot and the
  // balloons, hidden.
  IntroHeli(platform::Form* ventana, platform::Button* botTit2, platform::Button* botLug2,
            platform::Button* botSalir, std::function<platform::ImageList*()> fotogramas);
  ~IntroHeli();
  IntroHeli(const IntroHeli&) = delete;
  IntroHeli& operator=(const IntroHeli&) = delete;

  // The window opens: nothing of an earlier intro stays on screen. Outside
  // the questionnaire, HeliIntro is cleared and the intro plays from its
  // first flight when it was due and the opener starts `heli`; the start
  // buttons then wait for their flights, else they show at once. The
  // questionnaire plays no intro and leaves the buttons as they are.
  void Abrir(bool heli, bool cuestionario);
  // A start button, leaving the window: both timers stop and whatever the
  // intro shows goes.
  void Parar();
  // GloboPiloto: with `mostrar`, balloon n for the pilot at (x, y);
  // without, the balloon and the pilot go.
  void GloboPiloto(int n, int x, int y, bool mostrar);

  void heliTimer(platform::Component* Sender);
  void pilotoTimer(platform::Component* Sender);

  const EstadoHeli& Estado() const { return estado_; }

  platform::Timer* heli = nullptr;    // one flight step per tick
  platform::Timer* piloto = nullptr;  // one frame of the walk per 200 ms
  platform::Image* Piloto = nullptr;
  // The balloons 1..3 at [0..2]; the first stays while the second shows.
  std::array<platform::PaintBox*, kGlobos> Globos{};

 private:
  void Quitar();
  platform::Button* botTit2_;
  platform::Button* botLug2_;
  platform::Button* botSalir_;
  std::function<platform::ImageList*()> fotogramas_;
  EstadoHeli estado_;
};

}  // namespace medio
