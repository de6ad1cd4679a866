/*
 * Puts the animation on the degrees window. botinfo1Click shows the diagram, fills its captions
 * and starts the animation. Each timer tick or button click then calls the matching
 * AnimacionEstructura method and then Refleja, which copies panel bounds, explanation text, label
 * width, button state and timer switches onto the widgets. The window keeps no animation state of
 * its own.
 */
#include "university/grados_estructura_vista.h"

#include <algorithm>
#include <string>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/dibujo.h"

using namespace platform;

namespace grados {

namespace {

std::string UI(int n) { return enlace::UI[n].str(); }

}  // namespace

void VistaEstructura::PonTextos() {
  LabelG[0]->SetCaption(UI(502));
  LabelG[1]->SetCaption(UI(522));
  LabelG[2]->SetCaption(UI(670) + " " + UI(664));
  LabelG[3]->SetCaption(UI(667) + " " + UI(665));
  LabelG[8]->SetCaption(UI(551));
  LabelG[11]->SetCaption(UI(668) + " " + UI(664));
  LabelG[12]->SetCaption(UI(669) + " " + UI(665));
  LabelG[5]->SetCaption(UI(550));
  LabelG[10]->SetCaption(UI(550));
  // Each byte of the text is followed by a blank, so the label wraps into one character per line.
  std::string vertical;
  for (char ch : UI(671)) {
    vertical += ch;
    vertical += ' ';
  }
  LabelGT->SetCaption(vertical);
  // One character a line: the label is as wide as its widest character, so
  // no two of them fit side by side, and stays centred on the work column.
  Canvas medida;
  medida.Font = LabelGT->Font;
  // Starting at 1 gives a width of at least 1 even for an empty text.
  int ancho = 1;
  for (char ch : UI(671)) ancho = std::max(ancho, medida.TextWidth(std::string(1, ch)));
  // For example, a 45-wide Shape5 and an 11-wide widest character put the label 17 to the right of
  // Shape5's left edge.
  LabelGT->SetBounds(Shape5->Left() + (Shape5->Width() - ancho) / 2, LabelGT->Top(), ancho, LabelGT->Height());
  LabelG[9]->SetCaption(UI(485));
  LabelG[4]->SetCaption(UI(552));
  LabelG[7]->SetCaption(UI(666) + " " + UI(665));
  LabelG[6]->SetCaption(UI(466));
  BotAcabarG->SetCaption(UI(222));
}

void VistaEstructura::botinfo1Click() {
  PanelGradosT->Show();
  PanelGradosT->SetAlign(TAlign::alClient);
  ImageGrados->SetAlign(TAlign::alClient);
  enlace::PaintGradient(ImageGrados->Canvas(), ImageGrados->ClientRect(), 0xFFFFFF, enlace::Paleta.ColorDegradado);
  PonTextos();
  LabelG[0]->Font.Size = 12;
  LabelG[0]->Font.Style = fsBold;
  // Refleja must follow, or the panels and timers would keep their state from before the start.
  Animacion.Empezar();
  Refleja();
}

// The widgets follow the animation's state after every event.
void VistaEstructura::Refleja() {
  for (int i = 0; i < kPanelesEstructura; ++i) {
    const PanelTapa& t = Animacion.Tapas()[static_cast<std::size_t>(i)];
    Panel* p = Tapas[static_cast<std::size_t>(i)];
    p->SetLeft(t.left);
    p->SetWidth(t.width);
    // A fully cleared panel is hidden rather than left as a zero-width control.
    p->SetVisible(t.width > 0);
  }
  std::string texto;
  for (int n : Animacion.Texto()) texto += (texto.empty() ? "" : " ") + UI(n);
  // On ticks that do not change the text, the label's caption is left as it is.
  if (LabelGTexto->Caption() != texto) LabelGTexto->SetCaption(texto);
  // The label's width grows with the typing timer, so the text appears a little more on each tick.
  LabelGTexto->SetWidth(Animacion.AnchoTexto());
  BotAvanza->SetEnabled(Animacion.Avanzar());
  Timergrado->SetEnabled(Animacion.TimerGrado());
  Timerfrase->SetEnabled(Animacion.TimerFrase());
  PanelGradosT->SetVisible(Animacion.Visible());
}

void VistaEstructura::TimergradoTimer(Component*) {
  Animacion.TickGrado();
  Refleja();
}

void VistaEstructura::TimerfraseTimer(Component*) {
  Animacion.TickFrase();
  Refleja();
}

void VistaEstructura::BotAvanzaClick(Component*) {
  Animacion.Avanza();
  Refleja();
}

void VistaEstructura::BotAcabarGClick(Component*) {
  Animacion.Acabar();
  Refleja();
}

}  // namespace grados
