// The layout of the degree-structure diagram of Form1: the degree, master,
// doctorate, work and certificate boxes with their arrows and labels, the
// explanation line, the two buttons and the white panels over the diagram.
#include "university/grados_estructura_vista.h"

#include "core/compartido/disposicion.h"
#include "core/compartido/glifos.h"

using namespace platform;

using disposicion::Nuevo;

namespace grados {

namespace {

// Direction of an arrow picture: pointing right or pointing down.
enum class Sentido { Derecha, Abajo };

// An arrow picture of the diagram, drawn into its image.
Image* Flecha(Control* padre, const char* nombre, int x, int y, int w, int h, Sentido s) {
  // The image is filled white and marked transparent. A 3-pixel navy shaft stops 10 pixels short
  // of the end, and a 1-pixel-pen triangle forms the head. For ImageG4 (345x26): m = 13, the shaft
  // runs from 0 to 335, and the head spans x 333 to 344, y 6 to 20.
  auto* i = Nuevo<Image>(padre, nombre, x, y, w, h);
  i->SetTransparent(true);
  Canvas& c = i->Canvas();
  c.Brush.Color = clWhite;
  c.FillRect(Rect(0, 0, w, h));
  c.Pen.Color = clNavy;
  c.Pen.Width = 3;
  c.Brush.Color = clNavy;
  if (s == Sentido::Derecha) {
    const int m = h / 2;
    c.MoveTo(0, m);
    c.LineTo(w - 10, m);
    c.Pen.Width = 1;
    c.Polygon({Point(w - 12, m - 7), Point(w - 1, m), Point(w - 12, m + 7)});
  } else {
    // Same drawing turned downward. For ImageG8 (20x36): m = 10, the shaft runs from 0 to 26, and
    // the head spans y 24 to 35, x 3 to 17.
    const int m = w / 2;
    c.MoveTo(m, 0);
    c.LineTo(m, h - 10);
    c.Pen.Width = 1;
    c.Polygon({Point(m - 7, h - 12), Point(m, h - 1), Point(m + 7, h - 12)});
  }
  return i;
}

// A rounded box with a 2-pixel navy outline, filled with the given colour.
Shape* Caja(Control* padre, const char* nombre, int x, int y, int w, int h, TColor color) {
  auto* s = Nuevo<Shape>(padre, nombre, x, y, w, h);
  s->SetShape(TShapeType::stRoundRect);
  s->Brush.Color = color;
  s->Pen.Color = clNavy;
  s->Pen.Width = 2;
  return s;
}

// A centred, transparent label with fixed bounds. ajusta sets word wrap; the single-line labels of
// the diagram pass false.
Label* Rotulo(Control* padre, const char* nombre, int x, int y, int w, int h, bool ajusta = true) {
  auto* l = Nuevo<Label>(padre, nombre, x, y, w, h);
  l->SetAutoSize(false);
  l->SetWordWrap(ajusta);
  l->SetTransparent(true);
  l->SetAlignment(TAlignment::taCenter);
  return l;
}

}  // namespace

// Keeps the panel and the two timers it is given and creates everything inside them. PanelGrado
// spans x 177 to 786 within the 964-pixel panel, leaving 177 and 178 pixels at the sides. Boxes
// are created before the labels placed over them.
VistaEstructura::VistaEstructura(Panel* panel, Timer* grado, Timer* frase)
    : PanelGradosT(panel), Timergrado(grado), Timerfrase(frase) {
  ImageGrados = Nuevo<Image>(PanelGradosT, "ImageGrados", 0, 0, 964, 646);
  PanelGrado = Nuevo<Panel>(PanelGradosT, "PanelGrado", 177, 70, 609, 489);
  PanelGrado->SetColor(clWhite);
  PanelGrado->SetBevelOuter(TBevelCut::bvRaised);

  LabelG[0] = Rotulo(PanelGrado, "LabelG0", 12, 16, 585, 44);
  LabelG[0]->Font.Color = clNavy;

  Shape1 = Caja(PanelGrado, "Shape1", 16, 76, 166, 200, 0xD0F0FF);
  LabelG[1] = Rotulo(PanelGrado, "LabelG1", 24, 92, 150, 22);
  LabelG[2] = Rotulo(PanelGrado, "LabelG2", 24, 140, 150, 44);
  LabelG[3] = Rotulo(PanelGrado, "LabelG3", 24, 200, 150, 44);

  ImageG[4] = Flecha(PanelGrado, "ImageG4", 192, 88, 345, 26, Sentido::Derecha);
  Shape5 = Caja(PanelGrado, "Shape5", 541, 82, 41, 260, 0xC8F0C8);
  // A narrow 31x248 label inside the 41x260 box Shape5.
  LabelGT = Rotulo(PanelGrado, "LabelGT", 546, 90, 31, 248);

  ImageG[3] = Flecha(PanelGrado, "ImageG3", 190, 168, 26, 20, Sentido::Derecha);
  Shape2 = Caja(PanelGrado, "Shape2", 216, 124, 150, 112, 0xFFE8D0);
  LabelG[8] = Rotulo(PanelGrado, "LabelG8", 222, 130, 138, 22);
  LabelG[11] = Rotulo(PanelGrado, "LabelG11", 222, 156, 138, 38);
  LabelG[12] = Rotulo(PanelGrado, "LabelG12", 222, 194, 138, 38);

  ImageG[7] = Flecha(PanelGrado, "ImageG7", 374, 186, 30, 20, Sentido::Derecha);
  Shape4 = Caja(PanelGrado, "Shape4", 406, 172, 128, 50, 0xE0D0FF);
  LabelG[10] = Rotulo(PanelGrado, "LabelG10", 412, 186, 116, 22);

  ImageG[2] = Flecha(PanelGrado, "ImageG2", 190, 255, 138, 20, Sentido::Derecha);
  Shape3 = Caja(PanelGrado, "Shape3", 330, 250, 170, 30, 0xE0D0FF);
  LabelG[5] = Rotulo(PanelGrado, "LabelG5", 336, 255, 158, 22);
  ImageG[5] = Flecha(PanelGrado, "ImageG5", 502, 255, 32, 20, Sentido::Derecha);

  ImageG[8] = Flecha(PanelGrado, "ImageG8", 60, 286, 20, 36, Sentido::Abajo);
  LabelG[9] = Rotulo(PanelGrado, "LabelG9", 84, 290, 300, 22, false);
  LabelG[9]->SetAlignment(TAlignment::taLeftJustify);
  Shape6 = Caja(PanelGrado, "Shape6", 44, 322, 352, 48, 0xD0FFFF);
  LabelG[4] = Rotulo(PanelGrado, "LabelG4", 50, 326, 340, 20, false);
  LabelG[7] = Rotulo(PanelGrado, "LabelG7", 50, 346, 340, 20, false);

  LabelG[6] = Rotulo(PanelGrado, "LabelG6", 150, 392, 300, 22, false);
  LabelG[6]->SetAlignment(TAlignment::taRightJustify);
  ImageG[6] = Flecha(PanelGrado, "ImageG6", 456, 393, 50, 20, Sentido::Derecha);
  BotAvanza = Nuevo<BitBtn>(PanelGrado, "BotAvanza", 512, 382, 70, 40);
  glifos::Flecha(BotAvanza);

  // Created with zero width and no auto-size, so it shows nothing until a width is set.
  LabelGTexto = Nuevo<Label>(PanelGrado, "LabelGTexto", 4, 432, 0, 20);
  LabelGTexto->SetAutoSize(false);
  LabelGTexto->SetWordWrap(false);
  LabelGTexto->SetTransparent(true);
  LabelGTexto->Font.Color = clMaroon;
  BotAcabarG = Nuevo<Button>(PanelGrado, "BotAcabarG", 482, 454, 110, 28);

  // White borderless panels laid over the diagram at the rectangles in kTapas, one per name in
  // kNombres.
  for (int i = 0; i < kPanelesEstructura; ++i) {
    static const char* const kNombres[kPanelesEstructura] = {"PanelMueve1", "panelmueve2", "Panelmueve3", "Panelmueve4",
                                                             "Panelmueve5", "Panelmueve6", "Panelmueve7"};
    const auto& t = kTapas[static_cast<std::size_t>(i)];
    auto* p = Nuevo<Panel>(PanelGrado, kNombres[i], t[0], t[1], t[2], t[3]);
    p->SetColor(clWhite);
    p->SetBevelOuter(TBevelCut::bvNone);
    Tapas[static_cast<std::size_t>(i)] = p;
  }
  // The covering panels were created after this label, so it is raised again to stay visible above
  // them.
  LabelGTexto->BringToFront();

  // Each event is routed to the matching member of this view through a lambda capturing this.
  Timergrado->OnTimer = [this](Component* s) { TimergradoTimer(s); };
  Timerfrase->OnTimer = [this](Component* s) { TimerfraseTimer(s); };
  BotAvanza->OnClick = [this](Component* s) { BotAvanzaClick(s); };
  BotAcabarG->OnClick = [this](Component* s) { BotAcabarGClick(s); };
}

}  // namespace grados
