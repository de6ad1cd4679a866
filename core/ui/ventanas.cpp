/*
 * Holds the caption and placement shared by all windows, and a guard that drops timer ticks that
 * re-enter their handler.
 */
#include "core/ui/ventanas.h"

#include <memory>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/forms.h"
#include "platform/timer.h"

namespace ventanas {

std::string CaptionPrograma() { return enlace::UI[338] + "  " + enlace::NombreCentro; }

void ColocarVentana(platform::Form& ventana) {
  ventana.SetClientSize(1024, 720);
  ventana.SetLeft(0);
  ventana.SetTop(0);
  if (enlace::CentrarVentanas) ventana.Position = platform::TPosition::poScreenCenter;
}

platform::TNotifyEvent SinReentrada(platform::TNotifyEvent handler) {
  // The flag is shared by every copy of the returned handler, so a nested tick finds it set.
  auto ocupado = std::make_shared<bool>(false);
  return [ocupado, handler = std::move(handler)](platform::Component* sender) {
    if (*ocupado || !handler) return;
    *ocupado = true;
    // Clears the flag even when the handler throws, so one failed tick does not silence the timer.
    struct Libera {
      bool& b;
      ~Libera() { b = false; }
    } libera{*ocupado};
    handler(sender);
  };
}

void ConectarTimer(platform::Timer* timer, platform::TNotifyEvent handler) {
  if (timer) timer->OnTimer = SinReentrada(std::move(handler));
}

}  // namespace ventanas
