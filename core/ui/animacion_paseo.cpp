/*
 * Runs one step of the pupil's walk. Paso rounds the figure's place into JugadorX/JugadorY,
 * applies the walls, updates the zones and the bubble rule, then either advances the opening walk
 * or handles arrival, the doors and the move. Walls and arrivals act only by clearing Anda flags
 * and setting a standing pose, so Mover, which runs last, moves only along the flags still set.
 * Estado carries the walk from one run to the next, and Efectos carries what the scene must show.
 */
#include "core/ui/animacion_paseo.h"

#include <cmath>

namespace paseo {

namespace {

int Entero(double v) { return static_cast<int>(std::nearbyint(v)); }

// Both ends count: Entre(-200, -663, -200) is true.
bool Entre(double v, double desde, double hasta) { return desde <= v && v <= hasta; }

// Stopping a direction shows the pupil standing, facing that way.
void StopUp(Estado& e, Figura& f) {
  e.AndaUp = false;
  f.pose = {Direccion::Up, 1};
}
void StopDown(Estado& e, Figura& f) {
  e.AndaDown = false;
  f.pose = {Direccion::Down, 1};
}
void StopDer(Estado& e, Figura& f) {
  e.AndaDer = false;
  f.pose = {Direccion::Der, 1};
}
void StopIzq(Estado& e, Figura& f) {
  e.AndaIzq = false;
  f.pose = {Direccion::Izq, 1};
}
// The pose changes only if the pupil was walking that way, so a wall never turns a standing pupil
// around.
void SiAndaUp(Estado& e, Figura& f) {
  if (e.AndaUp) StopUp(e, f);
}
void SiAndaDown(Estado& e, Figura& f) {
  if (e.AndaDown) StopDown(e, f);
}
void SiAndaDer(Estado& e, Figura& f) {
  if (e.AndaDer) StopDer(e, f);
}
void SiAndaIzq(Estado& e, Figura& f) {
  if (e.AndaIzq) StopIzq(e, f);
}

// Walls of every run: the side walls and the three cross walls.
void MurosSiempre(Estado& e, Figura& f) {
  // X is the rounded JugadorX but Y is the unrounded f.Y, so a wall at Y -897 already holds at f.Y
  // = -897.4.
  const int jx = e.JugadorX;
  const double Y = f.Y;
  if (jx <= -546) SiAndaIzq(e, f);
  if (jx >= -13 && Y <= -897) SiAndaDer(e, f);
  if (Entre(Y, -663, -200) && jx <= -313) SiAndaIzq(e, f);
  if (jx >= 580 && Entre(Y, -549, -200)) SiAndaDer(e, f);
}

// Each cross wall splits its band: the part above the split can't go down and the part below can't
// go up. For example, jy = -300 and jx = 100 lie in the first band outside the opening and above
// -200, so a downward walk stops.
void MurosCruzados(Estado& e, Figura& f) {
  const int jx = e.JugadorX, jy = e.JugadorY;
  // In front of the start area, open at X -2..59.
  if (Entre(jy, -417, -124) && !Entre(jx, -2, 59)) {
    if (jy <= -200) SiAndaDown(e, f);
    else SiAndaUp(e, f);
  }
  // The lower doors' wall, open at X -329..-248 and 469..550.
  if (Entre(jy, -766, -473) && !Entre(jx, -329, -248) && !Entre(jx, 469, 550)) {
    if (jy <= -549) SiAndaDown(e, f);
    else SiAndaUp(e, f);
  }
  // The upper doors' wall.
  if (jy <= -822) {
    // From -897 to -822 an upward walk stops; at -898 and above it, a downward one stops.
    if (jy <= -898) SiAndaDown(e, f);
    else SiAndaUp(e, f);
  }
}

// Walls that hold once the opening walk is over.
void MurosDespues(Estado& e, Figura& f) {
  const int jx = e.JugadorX, jy = e.JugadorY;
  if (Entre(jy, -313, -127)) {
    if (jx <= 0) SiAndaIzq(e, f);
    if (jx >= 57) SiAndaDer(e, f);
  }
  if (Entre(jy, -662, -499)) {
    if (Entre(jx, -254, -241)) SiAndaDer(e, f);
    if (Entre(jx, 471, 484)) SiAndaIzq(e, f);
    if (jx >= 548) SiAndaDer(e, f);
  }
  if (Entre(jy, -1011, -825) && Entre(jx, -454, -441)) SiAndaDer(e, f);
  if (jy >= -200) {
    if (jx <= -153) SiAndaIzq(e, f);
    if (jx >= 227) SiAndaDer(e, f);
  }
  // Only the flag is cleared here, with no standing pose, so the last walking picture stays on
  // screen.
  if (jy >= 53) e.AndaDown = false;
}

// Leaving a zone also clears its Hecha flag, so that flag can only be reset by stepping out of the
// zone. The exit uses the rounded X, while the other two zones use the unrounded f.X and f.Y.
void Zonas(Estado& e, const Figura& f) {
  if (e.JugadorX >= 740) {
    e.ZonaSalida = true;
  } else {
    e.ZonaSalida = false;
    e.ZonaSalidaHecha = false;
  }
  if (f.X < -120 && f.Y > -100) {
    e.ZonaPregunta = true;
  } else {
    e.ZonaPregunta = false;
    e.ZonaPreguntaHecha = false;
  }
  if (f.X > 200 && f.Y > -100) {
    e.ZonaMenu = true;
  } else {
    e.ZonaMenu = false;
    e.ZonaMenuHecha = false;
  }
}

// Later tests overwrite earlier ones, so rule 4 wins over the rest. For example, jx = 100 and jy =
// -450 fail rule 1 but meet rule 2, which gives 2.
int Bocadillo(int jx, int jy) {
  int regla = 0;
  if (jy >= -173) regla = 1;
  if (Entre(jy, -520, -390) && Entre(jx, -70, 200)) regla = 2;
  if (Entre(jy, -850, -600) && (Entre(jx, -450, -250) || Entre(jx, 400, 600))) regla = 3;
  if (jx > 1200) regla = 4;
  return regla;
}

void Llegada(Estado& e, Figura& f) {
  const int jx = e.JugadorX, jy = e.JugadorY;
  // Arrival is measured against the target moved 10 left and 30 up. At jx == DestinoX - 10, both
  // llegaX flags are true.
  const bool llegaX_der = jx >= e.DestinoX - 10, llegaX_izq = jx <= e.DestinoX - 10;
  const bool llegaY_up = jy <= e.DestinoY - 30, llegaY_down = jy >= e.DestinoY - 30;
  // A straight walk stops only while no other axis flag is set. A diagonal walk stops only once
  // both of its axes are reached, and until then it keeps going on both. For example, with
  // DestinoY = -400, an upward walk stops at jy = -430.
  if (e.AndaUp && !e.AndaDer && !e.AndaIzq && llegaY_up) StopUp(e, f);
  if (e.AndaDown && !e.AndaDer && !e.AndaIzq && llegaY_down) StopDown(e, f);
  if (e.AndaIzq && !e.AndaUp && !e.AndaDown && llegaX_izq) StopIzq(e, f);
  if (e.AndaDer && !e.AndaUp && !e.AndaDown && llegaX_der) StopDer(e, f);
  if (e.AndaUp && e.AndaDer && llegaX_der && llegaY_up) {
    e.AndaUp = e.AndaDer = false;
    f.pose = {Direccion::UpDer, 1};
  }
  if (e.AndaUp && e.AndaIzq && llegaX_izq && llegaY_up) {
    e.AndaUp = e.AndaIzq = false;
    f.pose = {Direccion::UpIzq, 1};
  }
  if (e.AndaDown && e.AndaDer && llegaX_der && llegaY_down) {
    e.AndaDown = e.AndaDer = false;
    f.pose = {Direccion::DoDer, 1};
  }
  if (e.AndaDown && e.AndaIzq && llegaX_izq && llegaY_down) {
    e.AndaDown = e.AndaIzq = false;
    f.pose = {Direccion::DoIzq, 1};
  }
}

// Under a door: strictly between its left edge and 50 pixels short of its
// right edge.
bool BajoPuerta(const Puerta& p, int jx) { return p.X < jx && jx < p.X + p.Width - 50; }

// Only sets entries and never clears one, so a door opened earlier in the run stays open.
template <std::size_t N>
void AbrirElegidas(const std::array<bool, N>& elegida, std::array<bool, N>& abrir) {
  for (std::size_t i = 0; i < N; ++i)
    if (elegida[i]) abrir[i] = true;
}

// Into a door: straight up, the chosen doors open; well above the first
// door's top the pupil is through and the frame opens the section.
template <std::size_t N>
void Entra(Estado& e, bool& hacia, const std::array<bool, N>& elegida, const Puerta& primera,
           std::array<bool, N>& abrir) {
  e.AndaUp = true;
  e.AndaDer = false;
  e.AndaIzq = false;
  AbrirElegidas(elegida, abrir);
  // Every door's passage is measured from the first door's top. For example, with Y = -900, the
  // door opens the section once JugadorY drops below -1050.
  if (e.JugadorY < primera.Y - 150) {
    hacia = false;
    e.AbrirPuerta = true;
  }
}

// Back out of a door: down until 100 pixels below the first door's top,
// then the doors are no longer chosen.
template <std::size_t N>
void Sale(Estado& e, bool& vuelta, std::array<bool, N>& elegida, const Puerta& primera, std::array<bool, N>& abrir) {
  // While the pupil is still above the line, it walks down and the chosen doors stay drawn open.
  // Once at or below it, the choices are dropped and the return ends.
  if (!vuelta) return;
  if (e.JugadorY < primera.Y + 100) {
    e.AndaUp = false;
    e.AndaDown = true;
    AbrirElegidas(elegida, abrir);
  } else {
    elegida.fill(false);
    vuelta = false;
  }
}

void PuertasSuperiores(Estado& e, const Puertas& puertas, Efectos& out) {
  if (e.HaciaPuertaSup) {
    bool debajo = false;
    // The search stops at the first chosen door the pupil is under; reaching any one of them is
    // enough.
    for (std::size_t i = 0; i < 6 && !debajo; ++i) debajo = e.PuertaSupElegida[i] && BajoPuerta(puertas.sup[i], e.JugadorX);
    if (debajo) Entra(e, e.HaciaPuertaSup, e.PuertaSupElegida, puertas.sup[0], out.abrirSup);
  }
  Sale(e, e.VueltaPuertaSup, e.PuertaSupElegida, puertas.sup[0], out.abrirSup);
}

void PuertasInferiores(Estado& e, const Puertas& puertas, Efectos& out) {
  if (e.HaciaPuertaInf) {
    // The mouse must lie strictly within 70 of the pupil. For jx = 300, that means mouse X from
    // 231 to 369.
    const bool cerca = e.JugadorX - 70 < e.RatonMundoX && e.RatonMundoX < e.JugadorX + 70;
    // Only the chosen door takes the pupil in, so the section that opens is
    // always the one of the door walked into.
    bool debajo = false;
    for (std::size_t i : {0u, 2u, 1u}) debajo = debajo || (e.PuertaInfElegida[i] && BajoPuerta(puertas.inf[i], e.JugadorX));
    // The pupil must also be above the bottom edge of the first lower door.
    if (e.JugadorY < puertas.inf[0].Y + puertas.inf[0].Height && cerca && debajo)
      Entra(e, e.HaciaPuertaInf, e.PuertaInfElegida, puertas.inf[0], out.abrirInf);
  }
  Sale(e, e.VueltaPuertaInf, e.PuertaInfElegida, puertas.inf[0], out.abrirInf);
}

void Anda(Estado& e, Figura& f, Direccion d, double dx, double dy) {
  f.X += dx;
  f.Y += dy;
  // The pose is taken before the counter moves. The counter runs 10, 12, ..., 68, and then 70
  // wraps back to 10.
  f.pose = {d, PoseDeContador(e.ContadorPaso)};
  e.ContadorPaso += 2;
  if (e.ContadorPaso > 68) e.ContadorPaso = 10;
}

void Mover(Estado& e, Figura& f, int n) {
  // For example, n = 28 at factor 0.20 gives 5.6 pixels; a diagonal moves that far on each axis.
  const double d = n * e.banda.FactorVelocidad;
  if (e.AndaUp && !e.AndaDer && !e.AndaIzq) Anda(e, f, Direccion::Up, 0, -d);
  if (e.AndaUp && e.AndaDer) Anda(e, f, Direccion::UpDer, d, -d);
  if (e.AndaUp && e.AndaIzq) Anda(e, f, Direccion::UpIzq, -d, -d);
  if (e.AndaDown && !e.AndaDer && !e.AndaIzq) Anda(e, f, Direccion::Down, 0, d);
  if (e.AndaDown && e.AndaDer) Anda(e, f, Direccion::DoDer, d, d);
  if (e.AndaDown && e.AndaIzq) Anda(e, f, Direccion::DoIzq, -d, d);
  if (e.AndaDer && !e.AndaUp && !e.AndaDown) Anda(e, f, Direccion::Der, d, 0);
  if (e.AndaIzq && !e.AndaUp && !e.AndaDown) Anda(e, f, Direccion::Izq, -d, 0);
}

}  // namespace

const char* Prefijo(Direccion d) {
  switch (d) {
    case Direccion::Up: return "manup";
    case Direccion::UpDer: return "manupder";
    case Direccion::UpIzq: return "manupizq";
    case Direccion::Down: return "mandown";
    case Direccion::DoDer: return "mandoder";
    case Direccion::DoIzq: return "mandoizq";
    case Direccion::Der: return "mander";
    case Direccion::Izq: return "manizq";
  }
  // Reached only for a value outside the eight enumerators.
  return "mandown";
}

std::string NombrePose(const Pose& pose) {
  const int n = pose.numero;
  // The number is written as two digits: {Der, 7} gives "mander07".
  return Prefijo(pose.direccion) + std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

int PoseDeContador(int contadorPaso) {
  // Integer division truncates toward zero, and the clamp holds the result to 1..kPoses. For
  // example, 40 gives 30/6 + 1 = 6, and 68 gives 9 + 1 = 10.
  const int pose = (contadorPaso - 10) / 6 + 1;
  return pose < 1 ? 1 : pose > kPoses ? kPoses : pose;
}

Banda BandaVelocidad(double mhz) {
  // For example, 999.7 rounds to 1000, which gives {0.18, 28}.
  const double m = std::nearbyint(mhz);
  if (m < 400) return {0.25, 66};
  if (m < 600) return {0.23, 45};
  if (m < 800) return {0.21, 33};
  if (m < 1000) return {0.20, 28};
  if (m < 3000) return {0.18, 28};
  return {0.17, 22};
}

Efectos Paso(Estado& e, Figura& f, const Puertas& puertas, int n) {
  Efectos out;
  // Taken once per run, so every wall and arrival test sees the place from before this run's move.
  e.JugadorX = Entero(f.X);
  e.JugadorY = Entero(f.Y);

  MurosSiempre(e, f);
  Zonas(e, f);
  MurosCruzados(e, f);
  e.ReglaBocadillo = Bocadillo(e.JugadorX, e.JugadorY);

  // The bubble is placed from the place before the step, and esquina stays false on these runs.
  if (e.IntroActiva) {
    // The opening walk: straight up from the start, whatever the flags say.
    out.colocarBocadillo = true;
    out.bocadilloX = f.X + kBocadilloDX;
    out.bocadilloY = f.Y + kBocadilloDY;
    f.Y -= e.PasoIntro;
    if (f.Y < -167) e.IntroActiva = false;
    f.pose = {Direccion::Up, 1};
    return out;
  }

  MurosDespues(e, f);
  Llegada(e, f);
  PuertasSuperiores(e, puertas, out);
  PuertasInferiores(e, puertas, out);
  Mover(e, f, n);

  out.esquina = true;
  // On every ordinary run, whether or not the pupil is under a door, an upper choice shows only
  // doors 0 and 1 open, while all chosen lower doors show open.
  if (e.HaciaPuertaSup) {
    if (e.PuertaSupElegida[0]) out.abrirSup[0] = true;
    if (e.PuertaSupElegida[1]) out.abrirSup[1] = true;
  }
  if (e.HaciaPuertaInf) AbrirElegidas(e.PuertaInfElegida, out.abrirInf);
  out.colocarBocadillo = true;
  out.bocadilloX = f.X + kBocadilloDX;
  out.bocadilloY = f.Y + kBocadilloDY;
  return out;
}

}  // namespace paseo
