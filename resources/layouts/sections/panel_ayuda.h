#pragma once
// The help girl's panel the questionnaire windows and the certificates window
// share: a sunken panel with the help lines LabelAyu1.. stacked at its top
// and the girl's picture `chica`, and the sequencer that runs them on the
// walking frames of the main window.
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/graphics.h"
#include "questionnaires/ayuda.h"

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

// The sequencer of the panel on the window's timer.
std::unique_ptr<ayuda::Secuencia> SecuenciaAyuda(const PanelAyuda& p, platform::Timer* timer,
                                                 ayuda::Ritmo ritmo = {});

}  // namespace disposicion
