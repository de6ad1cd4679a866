#pragma once
// What every section window shares: it registers itself with the navigation
// service under its destination, keeps the entry record it was last opened
// with, is placed at 1024 x 720 with the program's caption and its
// background colour, may have one roll-down result panel with its 30 ms
// timer, and closes by one of three rules.
#include <functional>
#include <string>

#include "core/services/rollo.h"
#include "core/ui/navegacion.h"
#include "platform/forms.h"

namespace platform {
class Panel;
class Timer;
}  // namespace platform

class TVentanaSeccion : public platform::Form {
 public:
  // How the window closes (close box, Alt+F4, and whatever the window routes
  // to a close): the quit question of the sections, the back rule to the
  // entry screen it came from, or a step of the window's own (PasoPropio).
  enum class Cierre { Salida, Volver, Propio };
  // The background colour of the window.
  enum class Fondo { Fondo, Lista };

  TVentanaSeccion(navegacion::Destino destino, Cierre cierre, Fondo fondo);

  // The 30 ms timer of the roll-down panel; nullptr in a window without one.
  platform::Timer* TimerSlide = nullptr;
  // n = 0 hides the panel (and stops its roll), n = 1 rolls it down.
  void panelRollo(platform::Panel* panel, int n);
  void TimerSlideTimer(platform::Component* Sender);

  // The entry record of the last opening.
  const navegacion::Entrada& Entrada() const { return entrada_; }
  Cierre ReglaCierre() const { return cierre_; }

 protected:
  // Placement, caption and colour. The window's creation runs it; a window
  // with a creation of its own calls it first.
  void Colocar();
  // The roll-down pair: `panel` and a new timer, TimerSlide.
  void PrepararRollo(platform::Panel* panel);
  // The caption, when it is not the program's.
  std::string CaptionVentana;
  // The window's own step on a close, with Cierre::Propio.
  std::function<void()> PasoPropio;
  // Hides the window and shows the one it was opened from (still on show
  // when it was opened over it); without one, the back rule.
  void VolverAlOrigen();
  // Hides the window and shows that of `destino` (the window it hid when it
  // opened); without one, the back rule.
  void VolverA(navegacion::Destino destino);
  // Each window applies its part of the entry record before it is shown.
  virtual void AlEntrar(const navegacion::Entrada& entrada);

 private:
  void Entrar(const navegacion::Entrada& entrada);
  void CerrarConsulta(bool& CanClose);
  void Cerrar(platform::TCloseAction& Action);

  Cierre cierre_;
  Fondo fondo_;
  navegacion::Entrada entrada_;
  enlace::RolloVentana rollo_;
  navegacion::Alta alta_;
};
