/*
 * Drives the degree-structure animation as plain state. Empezar arms the step timer at step 0.
 * Each TickGrado applies the current row of kPasosEstructura, and Avanza moves to the next row and
 * arms the timer again. TickFrase widens the explanation until it is fully typed, and the window
 * reads all of this back after every call.
 */
#include "university/grados_estructura.h"

#include <algorithm>

namespace grados {

// Each row holds its panel, slide flag, panels cleared first and texts; the last row uncovers
// nothing and only clears panel 6.
const std::vector<PasoEstructura> kPasosEstructura = {
    {0, false, {}, {539}},
    {0, false, {}, {540}},
    {0, false, {}, {541, 542}},
    {0, true, {}, {543}},
    {2, true, {0, 1}, {544}},
    {3, true, {2}, {545}},
    {4, true, {3}, {546}},
    {5, true, {4}, {547}},
    {6, true, {5}, {548, 549}},
    {-1, false, {6}, {}},
};

AnimacionEstructura::AnimacionEstructura() {
  // Columns 0 and 2 of kTapas are the left edge and width of each panel.
  for (int i = 0; i < kPanelesEstructura; ++i) tapas_[i] = {kTapas[i][0], kTapas[i][2]};
}

void AnimacionEstructura::Empezar() {
  visible_ = true;
  avanzar_ = true;
  paso_ = 0;
  texto_ = {539};
  timerGrado_ = true;
}

void AnimacionEstructura::Descubre(bool desliza, int panel, const std::vector<int>& texto) {
  PanelTapa& t = tapas_[static_cast<std::size_t>(panel)];
  // A sliding panel shifts on every tick until its width reaches 0. Only then, or at once on a
  // non-sliding step, do the text and typing start and the step timer stop.
  if (!desliza || t.width == 0) {
    timerGrado_ = false;
    texto_ = texto;
    anchoTexto_ = 0;
    timerFrase_ = true;
  }
  // The panel of the fast step is the widest to cross.
  const int d = paso_ == 7 ? 3 : 1;
  t.left += d;
  t.width = std::max(0, t.width - d);
}

void AnimacionEstructura::TickGrado() {
  if (paso_ < 0 || paso_ > kUltimoPaso) return;
  const PasoEstructura& p = kPasosEstructura[static_cast<std::size_t>(paso_)];
  for (int q : p.quita) tapas_[static_cast<std::size_t>(q)].width = 0;
  if (p.panel >= 0) {
    Descubre(p.desliza, p.panel, p.textos);
    return;
  }
  // The last step has nothing more to uncover: the timer stops with it.
  avanzar_ = false;
  timerGrado_ = false;
}

void AnimacionEstructura::TickFrase() {
  // From 0, the 301st tick gives 602, the first width above kAnchoFrase.
  anchoTexto_ += 2;
  if (anchoTexto_ > kAnchoFrase) timerFrase_ = false;
}

void AnimacionEstructura::Avanza() {
  if (!avanzar_ || paso_ >= kUltimoPaso) return;
  timerGrado_ = true;
  ++paso_;
}

void AnimacionEstructura::Acabar() {
  visible_ = false;
  avanzar_ = true;
  timerGrado_ = false;
  timerFrase_ = false;
}

}  // namespace grados
