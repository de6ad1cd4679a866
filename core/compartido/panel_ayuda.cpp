/*
 * Builds the help panel with its stacked line labels and the girl's picture, then hands these
 * controls to an ayuda::Secuencia that runs them on the window's timer.
 */
#include "core/compartido/panel_ayuda.h"

#include <string>

#include "core/compartido/disposicion.h"

namespace disposicion {

using namespace platform;

PanelAyuda NuevoPanelAyuda(Control* padre, const char* nombre, TRect r, int n, int anchoLinea, TPoint chica) {
  PanelAyuda p;
  p.panel = Nuevo<Panel>(padre, nombre, r.Left, r.Top, r.Width(), r.Height());
  p.panel->SetBevelOuter(TBevelCut::bvLowered);
  for (int i = 0; i < n; ++i) {
    const std::string linea = "LabelAyu" + std::to_string(i + 1);
    // Lines sit 21 pixels apart from y = 8, each 20 high; for example, LabelAyu3 is at y = 50.
    Label* l = Nuevo<Label>(p.panel, linea.c_str(), 10, 8 + 21 * i, anchoLinea, 20);
    // A fixed size keeps a long text from resizing the label.
    l->SetAutoSize(false);
    l->SetTransparent(true);
    p.lineas.push_back(l);
  }
  p.chica = Nuevo<Image>(p.panel, "chica", chica.X, chica.Y, 56, 168);
  p.chica->SetTransparent(true);
  return p;
}

std::unique_ptr<ayuda::Secuencia> SecuenciaAyuda(const PanelAyuda& p, Timer* timer,
                                                 std::function<ImageList*()> fotogramas, ayuda::Ritmo ritmo) {
  // The sequencer keeps at most eight of the labels passed to it.
  return std::make_unique<ayuda::Secuencia>(p.panel, p.lineas, p.chica, timer, std::move(fotogramas), ritmo);
}

}  // namespace disposicion
