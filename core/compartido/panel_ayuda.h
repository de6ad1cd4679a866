#pragma once
// The help girl's panel the questionnaire windows and the certificates window
// share: a sunken panel with the help lines LabelAyu1.. stacked at its top
// and the girl's picture `chica`, and the sequencer that runs them on the
// walking frames the window gives it.
#include <functional>
#include <memory>
#include <vector>

#include "core/compartido/ayuda.h"
#include "platform/controls.h"
#include "platform/graphics.h"

namespace disposicion {

struct PanelAyuda {
  platform::Panel* panel = nullptr;
  std::vector<platform::Label*> lineas;  // LabelAyu1..LabelAyu<n>
  platform::Image* chica = nullptr;
};

// The panel `nombre` at the given bounds with `n` help lines as wide as
// `anchoLinea`, and the girl (56 x 168) at `chica` inside it.
PanelAyuda NuevoPanelAyuda(platform::Control* padre, const char* nombre, platform::TRect r, int n, int anchoLinea,
                           platform::TPoint chica);

// The sequencer of the panel on the window's timer, the girl's frames taken
// from `fotogramas` (which may give nullptr).
std::unique_ptr<ayuda::Secuencia> SecuenciaAyuda(const PanelAyuda& p, platform::Timer* timer,
                                                 std::function<platform::ImageList*()> fotogramas,
                                                 ayuda::Ritmo ritmo = {});

}  // namespace disposicion
