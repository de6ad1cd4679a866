#pragma once
// The degree-structure animation on the degrees window: the diagram with its
// boxes, arrows and labels, the white panels that cover it, and the handlers
// that mirror the animation's state onto them.
#include <array>

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/timer.h"
#include "university/grados_estructura.h"

namespace grados {

class VistaEstructura {
 public:
  // Builds the diagram inside `PanelGradosT` and takes the two timers.
  VistaEstructura(platform::Panel* PanelGradosT, platform::Timer* Timergrado, platform::Timer* Timerfrase);

  platform::Panel* PanelGradosT;
  platform::Image* ImageGrados = nullptr;
  platform::Panel* PanelGrado = nullptr;
  platform::Shape* Shape1 = nullptr;
  platform::Shape* Shape2 = nullptr;
  platform::Shape* Shape3 = nullptr;
  platform::Shape* Shape4 = nullptr;
  platform::Shape* Shape5 = nullptr;
  platform::Shape* Shape6 = nullptr;
  std::array<platform::Image*, 9> ImageG{};  // ImageG2..ImageG8 at [2..8]
  std::array<platform::Label*, 13> LabelG{};  // LabelG0..LabelG12
  platform::Label* LabelGT = nullptr;
  platform::Label* LabelGTexto = nullptr;
  platform::BitBtn* BotAvanza = nullptr;
  platform::Button* BotAcabarG = nullptr;
  // PanelMueve1, panelmueve2, Panelmueve3 .. Panelmueve7.
  std::array<platform::Panel*, kPanelesEstructura> Tapas{};

  AnimacionEstructura Animacion;

  void botinfo1Click();
  void TimergradoTimer(platform::Component* Sender);
  void TimerfraseTimer(platform::Component* Sender);
  void BotAvanzaClick(platform::Component* Sender);
  void BotAcabarGClick(platform::Component* Sender);

 private:
  void PonTextos();
  void Refleja();
  platform::Timer* Timergrado;
  platform::Timer* Timerfrase;
};

}  // namespace grados
