/*
 * Runs the roll-down animation. Shared counters step a height by 10 on each tick, and each
 * RolloVentana drives its own panel from its timer. Only the window recorded in RolloActivo may
 * use the counters: starting a roll in another window stops the previous one, and a tick from a
 * window that is no longer active just stops its timer.
 */
#include "core/services/rollo.h"

#include "platform/controls.h"
#include "platform/reset.h"
#include "platform/timer.h"

namespace enlace {

int SlideTarget = 0;
int SlideHeight = 0;
int SlideStep = 0;

namespace {
// The pair whose timer runs the shared counters now.
RolloVentana*& RolloActivo() {
  static RolloVentana* activo = nullptr;
  return activo;
}
}  // namespace

void IniciarRollo(int alturaObjetivo) {
  SlideTarget = alturaObjetivo;
  SlideStep = 10;
  SlideHeight = 0;
}

// The height returned is the one before the step. A target of 25 shows 0, 10, 20, 30; the tick
// that sees 30 ≥ 25 returns 30 with sigue false and resets the height to 0.
PasoRollo TickRollo() {
  PasoRollo paso;
  paso.altura = SlideHeight;
  if (SlideHeight < SlideTarget) {
    SlideHeight += SlideStep;
    paso.sigue = true;
  } else {
    SlideHeight = 0;
  }
  return paso;
}

void ResetRollo() {
  SlideTarget = SlideHeight = SlideStep = 0;
  RolloActivo() = nullptr;
}

namespace {
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Services, &ResetRollo);
}  // namespace

// Clears the active pointer, so a later roll in another window does not call Parar on a destroyed
// object.
RolloVentana::~RolloVentana() {
  if (RolloActivo() == this) RolloActivo() = nullptr;
}

void RolloVentana::Preparar(platform::Panel* panel, platform::Timer* timer) {
  panel_ = panel;
  timer_ = timer;
  // Taken once here, so the SetHeight calls made during a roll do not change the target.
  alturaDiseno_ = panel ? panel->Height() : 0;
  if (timer_) {
    timer_->SetEnabled(false);
    timer_->SetInterval(30);
    timer_->OnTimer = [this](platform::Component*) { TimerSlideTimer(); };
  }
}

// Needs both the timer enabled and this window active; a timer left on after another window took
// over counts as not rolling.
bool RolloVentana::Rodando() const { return timer_ && timer_->Enabled() && RolloActivo() == this; }

void RolloVentana::Parar() {
  if (timer_) timer_->SetEnabled(false);
  if (RolloActivo() == this) RolloActivo() = nullptr;
}

void RolloVentana::panelRollo(platform::Panel* panel, int n) {
  if (n == 0) {
    // A roll that goes on under a hidden panel would show it again.
    if (panel) panel->Hide();
    if (panel == panel_) Parar();
    return;
  }
  // Any n other than 0 or 1 does nothing.
  if (n != 1) return;
  // Another window's roll uses the same counters: it ends here.
  if (RolloActivo() && RolloActivo() != this) RolloActivo()->Parar();
  IniciarRollo(alturaDiseno_);
  RolloActivo() = this;
  if (timer_) timer_->SetEnabled(true);
}

void RolloVentana::TimerSlideTimer() {
  // Guards against a tick that arrives after another window took the counters.
  if (RolloActivo() != this) {
    Parar();
    return;
  }
  const PasoRollo paso = TickRollo();
  if (panel_) {
    panel_->SetHeight(paso.altura);
    panel_->Show();
  }
  if (!paso.sigue) Parar();
}

}  // namespace enlace
