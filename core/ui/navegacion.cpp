/*
 * Keeps one window and one entry callback per destination in a map that is static to a function
 * and lasts for the whole program. Alta, a window member, registers the window in its constructor
 * and retires it in its destructor. Abrir and AbrirEncima look the destination up and complete a
 * copy of the entry record with the opener. The window's callback applies the record before the
 * window shows. When nothing usable is registered they return false without touching any window.
 */
#include "core/ui/navegacion.h"

#include <map>

#include "platform/forms.h"

namespace navegacion {

namespace {

struct Registro {
  platform::Form* ventana = nullptr;
  AlEntrar alEntrar;
};

// Windows retire themselves when they are freed, so the registry never
// holds a window that is gone and needs no reset of its own.
std::map<Destino, Registro>& Registros() {
  static std::map<Destino, Registro> registros;
  return registros;
}

const Registro* Buscar(Destino destino) {
  const auto it = Registros().find(destino);
  // An entry whose window is null counts as absent, so Ventana, Abrir and AbrirEncima treat it
  // like no registration.
  return it == Registros().end() || !it->second.ventana ? nullptr : &it->second;
}

void Entrar(const Registro& r, const Entrada& entrada) {
  // With an empty callback the window shows as it already is.
  if (r.alEntrar) r.alEntrar(entrada);
}

}  // namespace

void Registrar(Destino destino, platform::Form* ventana, AlEntrar alEntrar) {
  // operator[] overwrites any earlier registration of the destination.
  Registros()[destino] = Registro{ventana, std::move(alEntrar)};
}

void Retirar(Destino destino, const platform::Form* ventana) {
  const auto it = Registros().find(destino);
  // Erases only while the entry still holds this window, so a freed window never removes a newer
  // registration of its destination.
  if (it != Registros().end() && it->second.ventana == ventana) Registros().erase(it);
}

platform::Form* Ventana(Destino destino) {
  const Registro* r = Buscar(destino);
  return r ? r->ventana : nullptr;
}

bool Registrada(const platform::Form* ventana) {
  if (!ventana) return false;
  // Checks every destination, since one window may be registered under several.
  for (const auto& [destino, r] : Registros())
    if (r.ventana == ventana) return true;
  return false;
}

bool Abrir(Destino destino, const Entrada& entrada, platform::Form* desde) {
  const Registro* r = Buscar(destino);
  if (!r) return false;
  // A copy, so the caller's record keeps its own origen and encima.
  Entrada e = entrada;
  e.origen = desde;
  e.encima = false;
  Entrar(*r, e);
  // The opener hides only when it is a different window; a window reopening itself stays shown.
  if (desde && desde != r->ventana) desde->Hide();
  r->ventana->Show();
  return true;
}

bool AbrirEncima(Destino destino, const Entrada& entrada, platform::Form& debajo) {
  const Registro* r = Buscar(destino);
  if (!r) return false;
  Entrada e = entrada;
  e.origen = &debajo;
  e.encima = true;
  // `debajo` is never hidden here.
  Entrar(*r, e);
  r->ventana->Show();
  return true;
}

Alta::Alta(Destino destino, platform::Form* ventana, AlEntrar alEntrar) : destino_(destino), ventana_(ventana) {
  Registrar(destino, ventana, std::move(alEntrar));
}

Alta::~Alta() { Retirar(destino_, ventana_); }

}  // namespace navegacion
