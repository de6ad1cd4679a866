#pragma once
// The pupil's walk through the school, with no screen in it: the walls, the
// zones, the speech bubble, the opening walk, arriving, going into and out of
// the doors, moving and the walking poses. The world's move hook gives one
// run the pupil's place and the doors' and applies what comes back.
#include <array>
#include <string>

namespace paseo {

// The eight walking directions and the prefixes of their pictures.
enum class Direccion { Up, UpDer, UpIzq, Down, DoDer, DoIzq, Der, Izq };
inline constexpr int kDirecciones = 8;
inline constexpr int kPoses = 10;

// The speech bubble stands this far right of and above the pupil.
inline constexpr int kBocadilloDX = 60;
inline constexpr int kBocadilloDY = -30;
const char* Prefijo(Direccion d);

// A picture of the pupil: direction and pose 1..10 ("mandown01" is Down, 1).
struct Pose {
  Direccion direccion = Direccion::Down;
  int numero = 1;
  friend bool operator==(const Pose&, const Pose&) = default;
};

// The picture's name: the direction's prefix and the pose in two digits.
std::string NombrePose(const Pose& pose);

// The pose shown for the step counter (10..68): "01" from 10, "02" from 16,
// ..., "10" from 64, each for three runs.
int PoseDeContador(int contadorPaso);

// Speed band of the processor, fixed at start-up: pixels per move unit and
// move units per frame.
struct Banda {
  double FactorVelocidad = 0;
  int PasosPorFrame = 0;
};
// The band of a processor clock in MHz, taken to the nearest integer first
// (halves to even).
Banda BandaVelocidad(double mhz);

// The walk's share of the world state.
struct Estado {
  bool AndaUp = false, AndaDown = false, AndaDer = false, AndaIzq = false;
  int DestinoX = 0, DestinoY = 0;
  int JugadorX = 0, JugadorY = 0;
  int RatonMundoX = 0, RatonMundoY = 0;
  int ContadorPaso = 10;
  bool IntroActiva = true;
  int PasoIntro = 2;
  std::array<bool, 6> PuertaSupElegida{};
  std::array<bool, 3> PuertaInfElegida{};
  bool HaciaPuertaSup = false, HaciaPuertaInf = false;
  bool VueltaPuertaSup = false, VueltaPuertaInf = false;
  bool AbrirPuerta = false;
  bool ZonaSalida = false, ZonaSalidaHecha = false;
  bool ZonaPregunta = false, ZonaPreguntaHecha = false;
  bool ZonaMenu = false, ZonaMenuHecha = false;
  // Which speech-bubble rule holds (0: the bubble is hidden).
  int ReglaBocadillo = 0;
  Banda banda;
};

// The pupil's place (world, top-left corner) and picture.
struct Figura {
  double X = 0, Y = 0;
  Pose pose;
};

// A door as its sprite stands now (its width is that of the picture it
// shows).
struct Puerta {
  double X = 0, Y = 0;
  int Width = 0, Height = 0;
};
struct Puertas {
  std::array<Puerta, 6> sup{};
  std::array<Puerta, 3> inf{};
};

// What a run asks of the scene besides the pupil.
struct Efectos {
  std::array<bool, 6> abrirSup{};  // show the open door
  std::array<bool, 3> abrirInf{};
  // The bubble's place, set in the runs that place it.
  bool colocarBocadillo = false;
  double bocadilloX = 0, bocadilloY = 0;
  // Whether the run reached the moving step and the screen corner.
  bool esquina = false;
};

// One run of the pupil's move hook with move count n.
Efectos Paso(Estado& e, Figura& f, const Puertas& puertas, int n);

}  // namespace paseo
