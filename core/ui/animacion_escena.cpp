/*
 * Holds the world's scene as fixed tables and the arithmetic that places things on screen. Escena
 * fills the static sprite list, then writes the lower doors' board picture and height into entries
 * 78 to 80. Estaticos builds both variants on its first call and returns the one chosen by whether
 * the taller board exists. The rest converts between design units, world positions and screen
 * pixels, always measured from the fixed screen point where the pupil stands. It also lists the
 * names of the pictures that frames request.
 */
#include "core/ui/animacion_escena.h"

#include <cmath>

#include "core/ui/animacion_paseo.h"

namespace escena {

// Besides the board and its height, this picks the caption offsets: the taller board spreads its
// lines further apart, -8 and 7 from the centre against -7 and 5.
TablasPuertasInf TablasDePuertasInf(bool hayTablaAlta) {
  // The taller board stands higher by its extra height, so both end on the
  // doors' top.
  if (hayTablaAlta) return {kTablaAlta, -861, -8, 7};
  return {"tabla1", -855, -7, 5};
}

namespace {

// Entries 78 to 80 start with no picture and y 0, so the table is only usable after the loop below
// fills them in.
std::array<SpriteEstatico, kEstaticos> Escena(bool hayTablaAlta) {
  constexpr Coleccion G = Coleccion::Guardada;
  constexpr Coleccion F = Coleccion::Fichero;
  // clang-format off
  std::array<SpriteEstatico, kEstaticos> tabla = {{
      {"paredEx", G, 68, -1462, 0},  // 1
      {"paredEx", G, -1125, -1462, 0},  // 2
      {"paredEx", G, 1250, -1462, 0},  // 3
      {"lateral1", G, -1249, -1462, 5},  // 4
      {"lateral2", G, -1249, -1043, -1},  // 5
      {"lateral1", G, 130, -1462, 5},  // 6
      {"lateral2", G, 130, -1195, 4},  // 7
      {"lateral1", G, 1457, -1462, 5},  // 8
      {"lateral2", G, 1457, -1043, -1},  // 9
      {"paredUp", G, -868, -1462, 4},  // 10
      {"paredUp", G, 325, -1462, 4},  // 11
      {"pared", G, -868, -1332, 0},  // 12
      {"pared", G, 325, -1332, 0},  // 13
      {"paredEx", G, 68, -939, 0},  // 14
      {"paredEx", G, -1125, -939, 0},  // 15
      {"paredEx", G, -1382, -939, 0},  // 16
      {"paredEx", G, 1261, -939, 0},  // 17
      {"paredEx", G, 1518, -939, 0},  // 18
      {"lateral1", G, -1470, -939, 5},  // 19
      {"lateral2", G, -1470, -520, -1},  // 20
      {"lateral1", G, -770, -939, 5},  // 21
      {"lateral2", G, -770, -520, -1},  // 22
      {"lateral1", G, 990, -939, 5},  // 23
      {"lateral2", G, 990, -520, -1},  // 24
      {"lateralPaso", G, 68, -939, 4},  // 25
      {"paredUp", G, 325, -939, 4},  // 26
      {"paredUp", G, -868, -939, 4},  // 27
      {"pared", G, -868, -809, 0},  // 28
      {"pared", G, 325, -809, 0},  // 29
      {"paredEx", G, -1171, -416, 3},  // 30
      {"paredEx", G, -657, -416, 3},  // 31
      {"paredEx", G, -914, -416, 3},  // 32
      {"paredEx", G, 536, -416, 3},  // 33
      {"paredEx", G, 793, -416, 3},  // 34
      {"paredEx", G, 1050, -416, 3},  // 35
      {"paredEx", G, 1307, -416, 3},  // 36
      {"paredEx", G, 1564, -416, 3},  // 37
      {"lateral1", G, -430, -416, 5},  // 38
      {"lateral2", G, -430, 3, -1},  // 39
      {"lateral1", G, 400, -416, 5},  // 40
      {"lateral2", G, 400, 3, -1},  // 41
      {"paredUp", G, -400, -415, 4},  // 42
      {"pared", G, -400, -285, 0},  // 43
      {"paredEx", G, 772, 107, 4},  // 44
      {"paredEx", G, 515, 107, 4},  // 45
      {"paredEx", G, 258, 107, 4},  // 46
      {"paredEx", G, 1, 107, 4},  // 47
      {"paredEx", G, -256, 107, 4},  // 48
      {"paredEx", G, -513, 107, 4},  // 49
      {"paredEx", G, -770, 107, 4},  // 50
      {"paredEx", G, -1027, 107, 4},  // 51
      {"paredEx", G, -1284, 107, 4},  // 52
      {"puertaB", G, -185, -808, 2},  // 53
      {"puertaB", G, 110, -808, 2},  // 54
      {"puertaB", G, 410, -808, 2},  // 55
      {"faraon1", G, -1070, -680, 4},  // 56
      {"faraon2", G, 1280, -750, 4},  // 57
      {"faraon2", G, -750, -220, 4},  // 58
      {"faraon1", G, 600, -150, 4},  // 59
      {"puertab", G, -782, -1331, 2},  // 60
      {"puertab", G, -487, -1331, 2},  // 61
      {"puertab", G, -182, -1331, 2},  // 62
      {"puertab", G, 407, -1331, 2},  // 63
      {"puertab", G, 704, -1331, 2},  // 64
      {"puertab", G, 1007, -1331, 2},  // 65
      {"rotulos", G, -17, -1207, 6},  // 66
      {"rotulo2", G, 1090, -990, 7},  // 67
      {"rotulo1", G, -340, 70, 5},  // 68
      {"rotulo2", G, 380, 70, 5},  // 69
      {"tabla1", G, -60, -340, 5},  // 70
      {"rotulo2", G, -610, -700, 6},  // 71
      {"rotulo1", G, 855, -700, 5},  // 72
      {"rotulos", G, -160, -470, 5},  // 73
      {"lupa", F, -200, -1127, 3},  // 74
      {"zoomC", G, -200, -1127, 3},  // 75
      {"diana", F, -200, -1127, 5},  // 76
      {"puertaS", F, -200, -1187, -1},  // 77
      {nullptr, G, -235, 0, 5},  // 78, board and y from TablasDePuertasInf
      {nullptr, G, 50, 0, 5},  // 79
      {nullptr, G, 340, 0, 5},  // 80
      {"tabla1", G, -530, -850, 5},  // 81
      {"tabla1", G, 667, -850, 5},  // 82
      {"tabla1", G, -853, -1385, 5},  // 83
      {"tabla1", G, -535, -1385, 5},  // 84
      {"tabla1", G, -248, -1385, 5},  // 85
      {"tabla1", G, 337, -1385, 5},  // 86
      {"tabla1", G, 663, -1385, 5},  // 87
      {"tabla1", G, 953, -1385, 5},  // 88
      {"bocadillo", G, 1030, -1376, 8},  // 89
  }};
  // clang-format on
  const TablasPuertasInf t = TablasDePuertasInf(hayTablaAlta);
  // Scene numbers start at 1, so sprite n is entry n - 1; for example, sprite 78 is entry 77.
  for (int n = kTablaInf1; n < kTablaInf1 + 3; ++n) {
    tabla[std::size_t(n - 1)].imagen = t.imagen;
    tabla[std::size_t(n - 1)].y = t.y;
  }
  return tabla;
}

}  // namespace

const std::array<SpriteEstatico, kEstaticos>& Estaticos(bool hayTablaAlta) {
  // Both variants are built once, on the first call, as function-local statics, so the returned
  // reference stays valid for the rest of the program.
  static const std::array<SpriteEstatico, kEstaticos> alta = Escena(true), baja = Escena(false);
  return hayTablaAlta ? alta : baja;
}

// For example, 300 becomes 200.0 and 100 becomes 66.666…; the result is not rounded here.
double AMundo(int diseno) { return diseno / 3.0 * 2.0; }

int Entero(double v) { return static_cast<int>(std::nearbyint(v)); }

// The sprite's offset from the pupil is added to the pupil's screen point, and then half the width
// difference centres the text. For example, x 100.4, ancho 60, jugadorX 20 and anchoTexto 30 give
// 100 + 476 - 20 + 30 - 15 = 571. Odd widths lose their half pixel through integer division.
int CaptionX(double x, int ancho, double jugadorX, int anchoTexto) {
  return Entero(x) + kPantallaJugadorX - Entero(jugadorX) + ancho / 2 - anchoTexto / 2;
}

int CaptionY(double y, int alto, double jugadorY, int altoTexto) {
  return Entero(y) + kPantallaJugadorY - Entero(jugadorY) + alto / 2 - altoTexto / 2;
}

// This inverts the caption placement: a cursor at 476 lands on the pupil's rounded X. For example,
// jugadorX 20 and cursorX 500 give world X 44.
int RatonMundoX(double jugadorX, int cursorX) { return Entero(jugadorX) + cursorX - kPantallaJugadorX; }
int RatonMundoY(double jugadorY, int cursorY) { return Entero(jugadorY) + cursorY - kPantallaJugadorY; }

// Built once and shared; the six points are in world coordinates, not design units.
const std::array<Punto, 6>& Antorchas() {
  static const std::array<Punto, 6> puntos = {{
      {-300, -250}, {370, -250}, {-400, -600}, {410, -600}, {-380, -950}, {410, -950},
  }};
  return puntos;
}

std::vector<std::string> NombresFichero() {
  std::vector<std::string> nombres;
  // Every direction lists its poses 1 to kPoses before the next direction, and then the fixed
  // picture names follow.
  for (int d = 0; d < paseo::kDirecciones; ++d)
    for (int pose = 1; pose <= paseo::kPoses; ++pose)
      nombres.push_back(paseo::NombrePose({static_cast<paseo::Direccion>(d), pose}));
  for (const char* n : {"circ1", "circ2", "circ3", "circ4", "circ5", "circ6", "lupa", "lupa2", "puertaS", "puertaS2",
                        "puerta22", "diana", "diana2"})
    nombres.push_back(n);
  return nombres;
}

// Only these two names are requested from the stored collection after set-up.
std::vector<std::string> NombresGuardados() { return {"puertab", "puer3"}; }

}  // namespace escena
