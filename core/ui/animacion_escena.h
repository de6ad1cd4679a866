#pragma once
// The world's scene as data: the static sprites in the order they are made,
// the torches, and every picture name that the world's frames ask for.
#include <array>
#include <string>
#include <vector>

namespace escena {

// Where a picture comes from: the collection stored with the window, or the
// one read from the data folder's picture file.
enum class Coleccion { Guardada, Fichero };

struct SpriteEstatico {
  const char* imagen;
  Coleccion coleccion;
  int x, y;  // design units
  int z;     // layer
};

// The boards over the lower doors (sprites 78 to 80) and the places of
// their two caption lines. The taller "tabla2" came with a later stored
// collection: on one from before it the doors keep "tabla1" where it stood,
// with the lines placed as they were on it.
inline constexpr const char* kTablaAlta = "tabla2";
struct TablasPuertasInf {
  const char* imagen;
  int y;                  // design units
  int dyArriba, dyAbajo;  // the lines' offsets from the board's centre
};
TablasPuertasInf TablasDePuertasInf(bool hayTablaAlta);

inline constexpr int kEstaticos = 89;
inline constexpr int kTablaInf1 = 78;  // to 80
// The static sprites, the lower doors' boards as TablasDePuertasInf gives
// them; number n of the scene is entry n - 1.
const std::array<SpriteEstatico, kEstaticos>& Estaticos(bool hayTablaAlta);

// Numbers of the sprites with a role of their own.
inline constexpr int kPuertaInf1 = 53;  // to 55, left to right
inline constexpr int kPuertaSup1 = 60;  // to 65, left to right
inline constexpr int kLupa = 74;
inline constexpr int kMapaMini = 75;
inline constexpr int kDiana = 76;
inline constexpr int kPuertaSalida = 77;
inline constexpr int kBocadillo = 89;

// Design units to world coordinates: two thirds, in floating point.
double AMundo(int diseno);

// Where texts and the mouse see the pupil: the screen point of its top-left
// corner, which is where the camera puts a 72 x 168 picture on the surface.
inline constexpr int kPantallaJugadorX = 476;
inline constexpr int kPantallaJugadorY = 300;

// Positions enter integer arithmetic at the nearest integer, halves to even.
int Entero(double v);

// The screen X at which a text of width `anchoTexto` is centred on a sprite
// at world x of width `ancho`, the pupil standing at world `jugadorX`; Y
// likewise with heights.
int CaptionX(double x, int ancho, double jugadorX, int anchoTexto);
int CaptionY(double y, int alto, double jugadorY, int altoTexto);

// The world point under the mouse, the cursor in surface pixels.
int RatonMundoX(double jugadorX, int cursorX);
int RatonMundoY(double jugadorY, int cursorY);

// The torches' world positions.
struct Punto {
  double x, y;
};
const std::array<Punto, 6>& Antorchas();

// The pupil's start and layer; the torches' layer and flame speed; the
// background's layer.
inline constexpr double kJugadorX = 20, kJugadorY = 10;
inline constexpr int kCapaJugador = 2;
inline constexpr int kCapaAntorchas = 6;
inline constexpr double kVelocidadLlama = 0.005;
inline constexpr int kCapaFondo = -2;

// Every picture a frame may ask for after the set-up, by collection: the
// pupil's 80 poses, the click rings, the magnifier, the exit door, the door
// under the mouse and the mini-map dot from the picture file; the closed and
// open doors from the stored collection.
std::vector<std::string> NombresFichero();
std::vector<std::string> NombresGuardados();

}  // namespace escena
