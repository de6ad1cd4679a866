#pragma once
// The roll-down of result panels: a panel grows from height 0 by 10 pixels
// every 30 ms until it reaches the first multiple of 10 at or above its
// design height. The three counters are shared by every window, as only one
// roll-down runs at a time.

namespace platform {
class Panel;
class Timer;
}  // namespace platform

namespace enlace {

extern int SlideTarget;  // the height to reach
extern int SlideHeight;  // the height shown at the next tick
extern int SlideStep;    // pixels added per tick (10)

// Starts the counters for a panel of that height.
void IniciarRollo(int alturaObjetivo);

// One tick: the height the panel gets now, and whether the roll goes on.
struct PasoRollo {
  int altura = 0;
  bool sigue = false;
};
PasoRollo TickRollo();

// A window's roll-down pair: its one roll-down panel and its 30 ms timer.
// The design height is taken when the pair is set up, so a roll started
// again (or after a hidden, unfinished one) always aims at it.
class RolloVentana {
 public:
  RolloVentana() = default;
  RolloVentana(const RolloVentana&) = delete;
  RolloVentana& operator=(const RolloVentana&) = delete;
  ~RolloVentana();

  // The panel and timer of the window; the timer is set to 30 ms, off, and
  // its ticks call TimerSlideTimer.
  void Preparar(platform::Panel* panel, platform::Timer* timer);

  // n = 0 hides the panel (and stops its roll); n = 1 starts the roll-down.
  void panelRollo(platform::Panel* panel, int n);
  // One tick of the window's timer.
  void TimerSlideTimer();

  bool Rodando() const;
  int AlturaDiseno() const { return alturaDiseno_; }

 private:
  void Parar();
  platform::Panel* panel_ = nullptr;
  platform::Timer* timer_ = nullptr;
  int alturaDiseno_ = 0;
};

// Puts the counters back to 0 (tests start clean).
void ResetRollo();

}  // namespace enlace
