#pragma once
// What the window layouts repeat: a control made with its name and bounds,
// a named timer, the hidden roll-down result panel of a section, and the walk
// over a window's controls that restyles them by kind.
#include "platform/controls.h"
#include "platform/timer.h"

namespace disposicion {

template <class T>
T* Nuevo(platform::Control* padre, const char* nombre, int left, int top, int width, int height) {
  auto* c = new T(padre);
  c->Name = nombre;
  c->SetBounds(left, top, width, height);
  return c;
}

inline platform::Timer* NuevoTimer(platform::Control* dueno, const char* nombre, int ms) {
  auto* t = new platform::Timer(dueno);
  t->Name = nombre;
  t->SetEnabled(false);
  t->SetInterval(ms);
  return t;
}

// The result panel that rolls down on the right of a section, hidden until
// a result shows.
inline platform::Panel* PanelResultados(platform::Control* padre, const char* nombre) {
  auto* p = Nuevo<platform::Panel>(padre, nombre, 560, 120, 420, 500);
  p->SetBevelOuter(platform::TBevelCut::bvNone);
  p->Hide();
  return p;
}

// Runs f on every control inside `padre`, each before the controls inside it.
template <class F>
void CadaControl(platform::Control* padre, const F& f) {
  for (int i = 0; i < padre->ControlCount(); ++i) {
    platform::Control* c = padre->Controls(i);
    f(c);
    CadaControl(c, f);
  }
}

}  // namespace disposicion
