/*
 * Implements the shared section window. The constructor fixes a 1024 x 720 single-border frame and
 * gives each close exactly one route. With Cierre::Salida the quit question answers OnCloseQuery;
 * with the other rules OnClose goes to Cerrar. The navigation registration calls Entrar. Entrar
 * stores the entry record before the subclass hook AlEntrar runs, and VolverAlOrigen later reads
 * the origin from that record.
 */
#include "core/ui/seccion.h"

#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"
#include "platform/controls.h"
#include "platform/timer.h"

TVentanaSeccion::TVentanaSeccion(navegacion::Destino destino, Cierre cierre, Fondo fondo)
    : cierre_(cierre), fondo_(fondo), alta_(destino, this, [this](const navegacion::Entrada& e) { Entrar(e); }) {
  SetBorderStyle(platform::TBorderStyle::bsSingle);
  SetClientSize(1024, 720);
  OnCreate = [this](platform::Component*) { Colocar(); };
  // Only one of the two handlers is installed. A Salida window is never handled by Cerrar, and the
  // other windows never ask the quit question.
  if (cierre_ == Cierre::Salida) {
    OnCloseQuery = [this](platform::Component*, bool& CanClose) { CerrarConsulta(CanClose); };
  } else {
    OnClose = [this](platform::Component*, platform::TCloseAction& Action) { Cerrar(Action); };
  }
}

void TVentanaSeccion::Colocar() {
  ventanas::ColocarVentana(*this);
  SetCaption(CaptionVentana.empty() ? ventanas::CaptionPrograma() : CaptionVentana);
  SetColor(fondo_ == Fondo::Lista ? enlace::Paleta.ColorLista : enlace::Paleta.ColorFondo);
}

void TVentanaSeccion::PrepararRollo(platform::Panel* panel) {
  TimerSlide = new platform::Timer(this);
  TimerSlide->Name = "TimerSlide";
  rollo_.Preparar(panel, TimerSlide);
}

void TVentanaSeccion::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TVentanaSeccion::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }

void TVentanaSeccion::Entrar(const navegacion::Entrada& entrada) {
  entrada_ = entrada;
  AlEntrar(entrada);
}

void TVentanaSeccion::AlEntrar(const navegacion::Entrada&) {}

void TVentanaSeccion::VolverAlOrigen() {
  platform::Form* origen = entrada_.origen;
  // An origin that navigation does not report as registered, or this same window, gives nothing to
  // show, so the back rule chooses instead.
  if (!navegacion::Registrada(origen) || origen == this) {
    salida::VolverAtras(*this);
    return;
  }
  Hide();
  origen->Show();
}

void TVentanaSeccion::VolverA(navegacion::Destino destino) {
  platform::Form* ventana = navegacion::Ventana(destino);
  if (!ventana || ventana == this) {
    salida::VolverAtras(*this);
    return;
  }
  Hide();
  ventana->Show();
}

void TVentanaSeccion::CerrarConsulta(bool& CanClose) { salida::SalidaSeccion(CanClose); }

void TVentanaSeccion::Cerrar(platform::TCloseAction& Action) {
  // The window hides itself as its rule says, or stays.
  Action = platform::TCloseAction::caNone;
  // PasoPropio takes precedence; a Propio window without one returns to the window it was opened
  // from.
  if (cierre_ == Cierre::Propio && PasoPropio) {
    PasoPropio();
    return;
  }
  if (cierre_ == Cierre::Propio) {
    VolverAlOrigen();
    return;
  }
  salida::VolverAtras(*this);
}
