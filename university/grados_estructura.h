#pragma once
// The degree-structure animation of the degrees window, without a screen:
// the steps as data and the state the two 10 ms timers move. The window
// mirrors the state onto its cover panels, explanation label and buttons.
#include <array>
#include <vector>

namespace grados {

// The white panels that cover the diagram, in the order they are removed.
inline constexpr int kPanelesEstructura = 7;
struct PanelTapa {
  int left = 0;
  int width = 0;
};
// Design bounds (left, top, width, height) of each cover panel.
inline constexpr std::array<std::array<int, 4>, kPanelesEstructura> kTapas = {{
    {12, 72, 174, 209},   // the degree box
    {192, 80, 345, 41},   // the top arrow
    {539, 80, 45, 265},   // the work column
    {188, 120, 181, 121}, // the master box
    {372, 168, 165, 57},  // the doctorate after the master
    {189, 247, 345, 36},  // the doctorate after the degree
    {40, 284, 361, 89},   // the certificate
}};

// One step: the panel it uncovers (sliding it, or only shifting it while
// the text changes), the panels it clears first and the UI texts of its
// explanation, joined by a blank.
struct PasoEstructura {
  int panel = -1;
  bool desliza = false;
  std::vector<int> quita;
  std::vector<int> textos;
};
extern const std::vector<PasoEstructura> kPasosEstructura;
// The last step: it clears the last panel and disables the next button.
inline constexpr int kUltimoPaso = 9;

class AnimacionEstructura {
 public:
  AnimacionEstructura();

  // The animation starts at step 0; the panels stay as a previous run left
  // them.
  void Empezar();
  // One tick of the step timer and of the typing timer.
  void TickGrado();
  void TickFrase();
  // The next button: one more step, never past the last.
  void Avanza();
  // The finish button: the animation is left, its timers stopped.
  void Acabar();

  int Paso() const { return paso_; }
  const std::array<PanelTapa, kPanelesEstructura>& Tapas() const { return tapas_; }
  // The UI texts of the explanation and the width of its label.
  const std::vector<int>& Texto() const { return texto_; }
  int AnchoTexto() const { return anchoTexto_; }
  bool TimerGrado() const { return timerGrado_; }
  bool TimerFrase() const { return timerFrase_; }
  bool Avanzar() const { return avanzar_; }
  bool Visible() const { return visible_; }

 private:
  void Descubre(bool desliza, int panel, const std::vector<int>& texto);

  int paso_ = 0;
  std::array<PanelTapa, kPanelesEstructura> tapas_{};
  std::vector<int> texto_;
  int anchoTexto_ = 0;
  bool timerGrado_ = false;
  bool timerFrase_ = false;
  bool avanzar_ = true;
  bool visible_ = false;
};

// The width the typing stops above.
inline constexpr int kAnchoFrase = 600;

}  // namespace grados
