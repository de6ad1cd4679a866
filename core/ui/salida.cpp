/*
 * Decides and carries out leaving a section or the program. VolverAtras chooses where a closing
 * section returns from DesdeAsistente and AnimacionActiva. The exit handlers ask for confirmation;
 * then DecidirSalida turns who is closing into step flags, which Salir performs in a fixed order.
 * Keeping the decision apart from the action lets the flags be computed without touching any
 * window.
 */
#include "core/ui/salida.h"

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/liberar.h"
#include "core/services/pantalla.h"
#include "core/ui/animacion.h"
#include "core/ui/aviso.h"
#include "core/ui/navegacion.h"
#include "core/ui/principal.h"
#include "platform/application.h"
#include "platform/dialogs.h"

namespace salida {

Destino DestinoVolver(bool desdeAsistente, bool animacionActiva) {
  // The assistant takes precedence: DesdeAsistente true returns there even when the world
  // animation is active.
  if (desdeAsistente) return Destino::Asistente;
  if (animacionActiva) return Destino::Mundo;
  return Destino::Menu;
}

void VolverAtras(platform::Form& seccion) {
  const Destino destino = DestinoVolver(enlace::DesdeAsistente, enlace::AnimacionActiva);
  const navegacion::Destino d = destino == Destino::Asistente ? navegacion::Destino::Asistente
                                : destino == Destino::Mundo   ? navegacion::Destino::Mundo
                                                              : navegacion::Destino::Menu;
  // The pupil is never left without a window: without the entry screen of
  // the rule, the main menu window; without that either, the section stays.
  if (navegacion::Abrir(d, {}, &seccion) || navegacion::Abrir(navegacion::Destino::Menu, {}, &seccion)) {
    // The world window is raised only when it was the destination, exists and is visible.
    if (destino == Destino::Mundo && form9 && form9->Visible()) form9->BringToFront();
  }
}

// The world leaves its animation and marks the end. The menu marks the end and frees the data. A
// section shows the world or the menu, whichever is the entry screen, and frees the data. In every
// case the display is restored only if its mode was changed.
PasosSalida DecidirSalida(Quien quien, bool displayModeChanged, bool animacionActiva) {
  PasosSalida p;
  p.restaurarPantalla = displayModeChanged;
  switch (quien) {
    case Quien::Mundo:
      p.dejarMundo = true;
      p.marcarFin = true;
      break;
    case Quien::Menu:
      p.marcarFin = true;
      p.liberarDatos = true;
      break;
    case Quien::Seccion:
      p.mostrarMundo = animacionActiva;
      p.mostrarMenu = !animacionActiva;
      p.liberarDatos = true;
      break;
  }
  return p;
}

// The steps run in a fixed order: windows are left or shown first, then the display mode is
// restored, the end is marked and data is freed. Terminate comes last.
void Salir(const PasosSalida& p) {
  if (p.dejarMundo && form9) form9->LeaveAnimacion();
  if (p.mostrarMundo && form9) {
    form9->Show();
    form9->BringToFront();
  }
  if (p.mostrarMenu && form0) form0->Show();
  if (p.restaurarPantalla) enlace::RestoreDisplayMode();
  if (p.marcarFin) enlace::FaltanFicheros = true;
  if (p.liberarDatos) enlace::FreeAllData();
  if (p.terminar) platform::Application::Terminate();
}

void SalidaEntrada(Quien quien, bool& CanClose) {
  const int respuesta = platform::MessageBox(enlace::UI[49], "", platform::TMsgButtons::mbYesNo,
                                             platform::TMsgIcon::Question);
  // Any answer other than Yes keeps the window open and runs no step.
  if (respuesta != platform::mrYes) {
    CanClose = false;
    return;
  }
  Salir(DecidirSalida(quien, enlace::DisplayModeChanged, enlace::AnimacionActiva));
  CanClose = true;
}

void SalidaSeccion(bool& CanClose) {
  // Sections confirm through aviso::PreguntarSiNo, whereas the entry screens use a platform
  // message box.
  if (!aviso::PreguntarSiNo(enlace::UI[49])) {
    CanClose = false;
    return;
  }
  Salir(DecidirSalida(Quien::Seccion, enlace::DisplayModeChanged, enlace::AnimacionActiva));
  CanClose = true;
}

}  // namespace salida
