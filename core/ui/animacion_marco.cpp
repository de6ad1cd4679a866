#include "core/ui/animacion_marco.h"

#include <cmath>
#include <cstdlib>

#include "core/ui/animacion_escena.h"

namespace marco {

namespace {

std::array<GrupoRotulos, kGruposRotulos> Grupos(bool hayTablaAlta) {
  const escena::TablasPuertasInf t = escena::TablasDePuertasInf(hayTablaAlta);
  const int a = t.dyArriba, b = t.dyAbajo;
  // clang-format off
  return {{
      {13, 4, {{{73, 42, -50, -19}, {73, 88, -50, 2}, {73, 42, 55, -19}, {73, 44, 55, 2}}}},
      {10, 2, {{{67, 587, -3, -12}, {67, 588, -3, 5}}}},
      {13, 4, {{{66, 42, -55, -21}, {66, 88, -55, 2}, {66, 42, 50, -21}, {66, 44, 50, 2}}}},
      // Above the lower doors 1, 3 and 2: two lines; on the 41-pixel board
      // they stand apart enough that a descender of the first ("Q", "g")
      // clears the second line's capitals, and a descender of the second
      // clears the frame.
      {10, 6, {{{78, 53, 4, a}, {80, 53, 4, a}, {79, 622, 0, a}, {78, 88, 0, b}, {80, 44, 0, b}, {79, 623, 0, b}}}},
      {13, 1, {{{82, kRotuloMatricula, 0, 0}}}},
      {13, 1, {{{81, 79, 0, 0}}}},
      // Above the upper doors 1 to 6.
      // Centred: the longest caption of the upper doors fills this sign.
      {13, 1, {{{83, 299, 0, 0}}}},
      {13, 1, {{{84, 103, 0, 0}}}},
      {13, 1, {{{85, 47, 0, 0}}}},
      {13, 1, {{{86, 21, 0, 0}}}},
      {13, 1, {{{87, 113, 0, 0}}}},
      {13, 1, {{{88, 263, 0, 0}}}},
      {13, 1, {{{68, 54, 0, -6}}}},
      {12, 1, {{{69, 6, 0, -6}}}},
      {13, 1, {{{70, 304, 0, 0}}}},
      {12, 2, {{{71, 511, 3, -6}, {72, 511, 3, -6}}}},
  }};
  // clang-format on
}

}  // namespace

const std::array<GrupoRotulos, kGruposRotulos>& Rotulos(bool hayTablaAlta) {
  static const std::array<GrupoRotulos, kGruposRotulos> alta = Grupos(true), baja = Grupos(false);
  return hayTablaAlta ? alta : baja;
}

int TituloX(int longitud, int ajusteFuente) {
  const int s = ajusteFuente + 22;
  const int paso = s / 6;
  // A size below 6 would divide by nothing: the name then starts at the
  // middle of its usual place.
  if (paso <= 0) return 500;
  return 500 - (longitud * s) / paso;
}

DibujoAnillo DibujarAnillo(int contador) {
  DibujoAnillo d;
  if (contador >= 110 && contador <= 160 && contador % 10 == 0) d.imagen = (contador - 100) / 10;
  d.contador = contador + 5;
  d.muerto = d.contador >= 170;
  return d;
}

bool ParpadeoDiana(bool& fase, int& contador) {
  const bool diana = fase;
  if (++contador > 10) {
    contador = 0;
    fase = !fase;
  }
  return diana;
}

bool BajoRaton(double x, double y, int ancho, int alto, int ratonX, int ratonY) {
  return x <= ratonX && ratonX <= x + ancho && y <= ratonY && ratonY <= y + alto;
}

bool SobreMapa(double lupaX, double lupaY, int ratonX, int ratonY) { return ratonX <= lupaX && ratonY >= lupaY; }

Cursor CursorDelMarco(bool algoAntes, bool mapaAhora, bool algoAhora) {
  if (mapaAhora || algoAhora) return Cursor::Mano;
  return algoAntes ? Cursor::Igual : Cursor::Flecha;
}

int AnguloClic(int distX, int distY, int anterior) {
  if (distY == 0) return anterior;
  const double grados = std::atan(static_cast<double>(distX) / distY) * 57;
  return std::abs(static_cast<int>(std::nearbyint(grados)));
}

Rumbo RumboClic(int angulo, int destinoX, int destinoY, int jugadorX, int jugadorY) {
  Rumbo r;
  if (destinoY == jugadorY) return r;
  const bool abajo = destinoY > jugadorY;
  bool& vertical = abajo ? r.down : r.up;
  const bool lado = angulo >= 20;
  if (angulo <= 70) vertical = true;
  if (lado) {
    r.der = destinoX > jugadorX;
    r.izq = destinoX < jugadorX;
  }
  return r;
}

PosesClic PosesDeClic(const Rumbo& r) {
  PosesClic p;
  auto add = [&p](paseo::Direccion d) { p.direcciones[std::size_t(p.cuantas++)] = d; };
  if (r.up) add(paseo::Direccion::Up);
  if (r.down) add(paseo::Direccion::Down);
  if (r.der) add(paseo::Direccion::Der);
  if (r.izq) add(paseo::Direccion::Izq);
  return p;
}

const std::array<PuertaMundo, 9>& PuertasMundo() {
  static const std::array<PuertaMundo, 9> puertas = {{
      {false, 1, 8, "LabelCuesBClick"},
      {false, 3, 9, "LabelCuesEClick"},
      {false, 2, 7, "LabelProfeClick"},
      {true, 1, 1, "LabelCarrerasClick"},
      {true, 2, 2, "LabelCatClick"},
      {true, 3, 3, "LabelFpSClick"},
      {true, 4, 4, "LabelItiClick"},
      {true, 5, 5, "LabelFPMClick"},
      {true, 6, 6, "LabelFPipClick"},
  }};
  return puertas;
}

}  // namespace marco
