// The layout of Form5: the tiled floor, the start screen, and the two path
// panels, each with its text box, three arrows, the helicopter, the option
// buttons and a small list panel; the back button and the two stage buttons
// below, and the six timers.
#include <utility>

#include "core/compartido/disposicion.h"
#include "core/ui/asistente.h"

using namespace platform;
using disposicion::Nuevo;
using disposicion::NuevoTimer;

namespace {

constexpr int kAnchoTexto = 360;  // a text slot and the box that scrolls in it
constexpr int kAltoTexto = 80;
constexpr int kLeftTexto = 20;
constexpr int kRanuras[3] = {245, 150, 55};  // the slots from the bottom up, in the text panel
constexpr int kAnchoBoton = 200;
constexpr int kLeftBoton = 680;
constexpr TColor kClave = 0xFF00FF;  // left out around the arrow

Label* NuevaEtiqueta(Control* padre, const char* nombre, int left, int top, int width, int height) {
  auto* l = Nuevo<Label>(padre, nombre, left, top, width, height);
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->Font = Font{"Arial", 11, clBlack, 0};
  return l;
}

Button* NuevoBoton(Control* padre, const char* nombre, int left, int top, int width = kAnchoBoton) {
  auto* b = Nuevo<Button>(padre, nombre, left, top, width, 38);
  b->Font = Font{"Arial", 10, clBlack, 0};
  b->SetCursor(TCursor::crHandPoint);
  b->ShowHint = true;
  return b;
}

Button* NuevaOpcion(Control* padre, const char* nombre, int top) {
  Button* b = NuevoBoton(padre, nombre, kLeftBoton, top);
  b->Hide();
  return b;
}

Image* NuevoMosaico(Control* padre, const char* nombre) {
  auto* i = new Image(padre);
  i->Name = nombre;
  i->SetAlign(TAlign::alClient);
  return i;
}

// An arrow pointing right, to where the helicopter flies.
Image* NuevaFlecha(Control* padre, const char* nombre, int top) {
  auto* i = Nuevo<Image>(padre, nombre, 392, top, 48, 40);
  Bitmap& b = i->Picture();
  b.SetSize(48, 40);
  Canvas& c = b.Canvas();
  c.Brush.Color = kClave;
  c.FillRect(Rect(0, 0, 48, 40));
  c.Pen.Color = 0x00307F;
  c.Pen.Width = 2;
  c.Brush.Color = 0x0080FF;
  c.Polygon({Point(2, 12), Point(26, 12), Point(26, 2), Point(46, 20), Point(26, 38), Point(26, 28), Point(2, 28)});
  i->SetTransparent(true);
  i->SetCursor(TCursor::crHandPoint);
  i->ShowHint = true;
  i->Hide();
  return i;
}

Image* NuevoHelicoptero(Control* padre, const char* nombre) {
  auto* i = Nuevo<Image>(padre, nombre, 460, 50, 96, 54);
  i->SetStretch(true);
  i->SetTransparent(true);
  i->Hide();
  return i;
}

// What a path panel holds, by name and by the members that keep it.
struct Camino {
  const char* panel;
  const char* titulo;
  const char* textos;  // the text panel
  const char* mosaico;
  const char* centro;
  const char* ranuras[3];  // the slots from the bottom up
  const char* caja;
  const char* texto;
  const char* flechas[3];  // beside the slots, from the bottom up
  const char* helicoptero;
  const char* lista;  // the panel of the small list, its list box and close button
  const char* listBox;
  const char* cerrar;
  int leftLista, anchoLista, altoLista;
};

struct Piezas {
  Panel*& panel;
  Label*& titulo;
  Panel*& textos;
  Image*& mosaico;
  Label*& centro;
  Label* (&ranuras)[3];
  Panel*& caja;
  Label*& texto;
  Image* (&flechas)[3];
  Image*& helicoptero;
  Panel*& lista;
  ListBox*& listBox;
  Button*& cerrar;
};

// A path panel: its title, the text panel (the floor picture under the
// title "Options you have", the three slots and the box the texts scroll
// through, standing on the bottom slot), the arrows, the helicopter and the
// small list panel, all hidden but the title.
void NuevoCamino(Control* padre, const Camino& n, const Piezas& c) {
  c.panel = Nuevo<Panel>(padre, n.panel, 62, 70, 900, 520);
  c.panel->SetCaption("");
  c.panel->Hide();
  c.titulo = NuevaEtiqueta(c.panel, n.titulo, 20, 14, 420, 24);
  c.titulo->SetCursor(TCursor::crHandPoint);
  c.titulo->SetTransparent(true);
  c.titulo->Font.Style = fsBold;

  c.textos = Nuevo<Panel>(c.panel, n.textos, 0, 50, 460, 340);
  c.textos->SetCaption("");
  c.textos->Hide();
  c.mosaico = NuevoMosaico(c.textos, n.mosaico);
  c.centro = NuevaEtiqueta(c.textos, n.centro, kLeftTexto, 16, kAnchoTexto, 24);
  c.centro->Font.Style = fsBold;
  for (int i = 0; i < 3; ++i) {
    c.ranuras[i] = NuevaEtiqueta(c.textos, n.ranuras[i], kLeftTexto, kRanuras[i], kAnchoTexto, kAltoTexto);
    c.ranuras[i]->Hide();
  }
  c.caja = Nuevo<Panel>(c.textos, n.caja, kLeftTexto, kRanuras[0], kAnchoTexto, kAltoTexto);
  c.caja->SetCaption("");
  c.caja->SetBevelOuter(TBevelCut::bvNone);
  c.caja->Hide();
  c.texto = NuevaEtiqueta(c.caja, n.texto, 0, kAltoTexto, kAnchoTexto, kAltoTexto);
  c.texto->SetAutoSize(true);
  c.texto->SetTransparent(true);
  c.texto->Hide();

  for (int i = 0; i < 3; ++i) c.flechas[i] = NuevaFlecha(c.panel, n.flechas[i], c.textos->Top() + kRanuras[i] + 20);
  c.helicoptero = NuevoHelicoptero(c.panel, n.helicoptero);

  c.lista = Nuevo<Panel>(c.panel, n.lista, n.leftLista, 0, n.anchoLista, n.altoLista);
  c.lista->SetCaption("");
  c.lista->Hide();
  // The list ends above its close button, so no row lies under it.
  c.listBox = Nuevo<ListBox>(c.lista, n.listBox, 0, 0, n.anchoLista, n.altoLista - 30);
  c.listBox->Font = Font{"Arial", 10, clBlack, 0};
  c.cerrar = NuevoBoton(c.lista, n.cerrar, n.anchoLista - 76, n.altoLista - 28, 70);
  c.cerrar->SetHeight(24);
  c.cerrar->ShowHint = false;
}

}  // namespace

TForm5::TForm5() {
  Name = "Form5";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);
  OnCreate = Bind(this, &TForm5::FormCreate);
  OnActivate = Bind(this, &TForm5::FormActivate);
  // The start screen is also set up when the window shows, for a desktop
  // that hands it no activation.
  OnShow = Bind(this, &TForm5::FormActivate);
  OnClose = Bind(this, &TForm5::FormClose);

  Fondo = Nuevo<Image>(this, "Fondo", 0, 0, 1024, 720);

  // ---- start screen
  PInicio = Nuevo<Panel>(this, "PInicio", 192, 190, 640, 340);
  PInicio->SetCaption("");
  TiledBitmap8 = NuevoMosaico(PInicio, "TiledBitmap8");
  Panel9 = Nuevo<Panel>(PInicio, "Panel9", 60, 40, 520, kAltoTexto);
  Panel9->SetCaption("");
  Panel9->SetBevelOuter(TBevelCut::bvLowered);
  Textoinicio = NuevaEtiqueta(Panel9, "Textoinicio", 10, kAltoTexto, 500, kAltoTexto);
  Textoinicio->SetAutoSize(true);
  Textoinicio->SetTransparent(true);
  Textoinicio->SetAlignment(TAlignment::taCenter);
  Panel2 = Nuevo<Panel>(PInicio, "Panel2", 60, 160, 240, 140);
  Panel2->SetCaption("ESO");
  Panel3 = Nuevo<Panel>(PInicio, "Panel3", 340, 160, 240, 140);
  Panel3->SetCaption("BACHILL.");
  for (Panel* p : {Panel2, Panel3}) {
    p->Font = platform::Font{"Arial", 28, 0x800000, fsBold};
    p->SetBevelWidth(3);
    p->SetCursor(TCursor::crHandPoint);
  }
  Panel2->OnClick = Bind(this, &TForm5::L41Click);
  Panel3->OnClick = Bind(this, &TForm5::Lb1Click);

  // ---- the two paths
  Label* ranuras[3];
  Image* flechas[3];
  NuevoCamino(this,
              {"PanelEso", "L41", "p4", "TiledBitmap2", "LabelCentro", {"LabelT1", "LabelT2", "LabelT3"}, "Panel1",
               "texto4", {"Image4", "Image3", "Image2"}, "he", "PanelDiversifi", "ListBox1", "BotCerrar", 410, 280, 200},
              {PanelEso, L41, p4, TiledBitmap2, LabelCentro, ranuras, Panel1, texto4, flechas, he, PanelDiversifi,
               ListBox1, BotCerrar});
  LabelT1 = ranuras[0];
  LabelT2 = ranuras[1];
  LabelT3 = ranuras[2];
  Image4 = flechas[0];
  Image3 = flechas[1];
  Image2 = flechas[2];
  BotCerrar->SetLeft(208);
  BotCerrar->SetTop(174);
  NuevoCamino(this,
              {"PanelBachi", "Lb1", "Pb", "TiledBitmap1", "LabelCentroB", {"LabelT5", "LabelT6", "LabelT7"}, "Panel5",
               "TextoBa", {"Image8", "Image7", "Image6"}, "HeB", "PanelFP2", "ListFP2", "BotCerrar2", 360, 490, 190},
              {PanelBachi, Lb1, Pb, TiledBitmap1, LabelCentroB, ranuras, Panel5, TextoBa, flechas, HeB, PanelFP2,
               ListFP2, BotCerrar2});
  LabelT5 = ranuras[0];
  LabelT6 = ranuras[1];
  LabelT7 = ranuras[2];
  Image8 = flechas[0];
  Image7 = flechas[1];
  Image6 = flechas[2];

  // The option buttons, right of where the helicopter lands, in their groups
  // from the top: the arrow of the top slot first.
  const std::pair<Button*&, std::pair<const char*, int>> opciones[] = {
      {BGarantia, {"BGarantia", 60}},      {BDejar, {"BDejar", 105}},       {BotDiversi, {"BotDiversi", 150}},
      {BtGM, {"BtGM", 215}},               {Biti, {"Biti", 260}},           {CatTit, {"CatTit", 305}},
      {BcBachi, {"BcBachi", 380}},         {BotProfe, {"BotProfe", 425}},
  };
  for (const auto& [boton, o] : opciones) boton = NuevaOpcion(PanelEso, o.first, o.second);
  const std::pair<Button*&, std::pair<const char*, int>> opcionesB[] = {
      {BotFP, {"BotFP", 100}},             {BotFP2, {"BotFP2", 145}},       {BFpTitGsAsis, {"BFpTitGsAsis", 215}},
      {BiCar, {"BiCar", 260}},             {CatTitB, {"CatTitB", 305}},     {BitiB, {"BitiB", 350}},
      {BConsejoAsis, {"BConsejoAsis", 420}}, {BotProfeB, {"BotProfeB", 465}},
  };
  for (const auto& [boton, o] : opcionesB) boton = NuevaOpcion(PanelBachi, o.first, o.second);

  // ---- below the panels
  BotRetroAsis = NuevoBoton(this, "BotRetroAsis", 24, 664, 150);
  BotRetroAsis->ShowHint = false;
  BotEso = NuevoBoton(this, "BotEso", 694, 664, 150);
  BotBachi = NuevoBoton(this, "BotBachi", 850, 664, 150);
  for (Button* b : {BotEso, BotBachi}) b->ShowHint = false;

  L41->OnClick = Bind(this, &TForm5::L41Click);
  BotEso->OnClick = Bind(this, &TForm5::L41Click);
  Lb1->OnClick = Bind(this, &TForm5::Lb1Click);
  BotBachi->OnClick = Bind(this, &TForm5::Lb1Click);
  Image2->OnClick = Bind(this, &TForm5::Image2Click);
  Image3->OnClick = Bind(this, &TForm5::Image3Click);
  Image4->OnClick = Bind(this, &TForm5::Image4Click);
  Image6->OnClick = Bind(this, &TForm5::Image6Click);
  Image7->OnClick = Bind(this, &TForm5::Image7Click);
  Image8->OnClick = Bind(this, &TForm5::Image8Click);
  BGarantia->OnClick = Bind(this, &TForm5::BGarantiaClick);
  BDejar->OnClick = Bind(this, &TForm5::BDejarClick);
  BotDiversi->OnClick = Bind(this, &TForm5::BotDiversiClick);
  BtGM->OnClick = Bind(this, &TForm5::BtGMClick);
  Biti->OnClick = Bind(this, &TForm5::BitiClick);
  BitiB->OnClick = Bind(this, &TForm5::BitiClick);
  CatTit->OnClick = Bind(this, &TForm5::CatTitClick);
  CatTitB->OnClick = Bind(this, &TForm5::CatTitClick);
  BcBachi->OnClick = Bind(this, &TForm5::BcBachiClick);
  BotProfe->OnClick = Bind(this, &TForm5::BotProfeClick);
  BotProfeB->OnClick = Bind(this, &TForm5::BotProfeClick);
  BotFP->OnClick = Bind(this, &TForm5::BotFPClick);
  BotFP2->OnClick = Bind(this, &TForm5::BotFP2Click);
  BFpTitGsAsis->OnClick = Bind(this, &TForm5::BFpTitGsAsisClick);
  BiCar->OnClick = Bind(this, &TForm5::BiCarClick);
  BConsejoAsis->OnClick = Bind(this, &TForm5::BConsejoAsisClick);
  BotCerrar->OnClick = Bind(this, &TForm5::BotCerrarClick);
  BotCerrar2->OnClick = Bind(this, &TForm5::BotCerrar2Click);
  BotRetroAsis->OnClick = Bind(this, &TForm5::BotRetroAsisClick);

  TimerComienzo = NuevoTimer(this, "TimerComienzo", 50);
  TimerMueTexFleESO = NuevoTimer(this, "TimerMueTexFleESO", 100);
  TimerMueTexFleBACHI = NuevoTimer(this, "TimerMueTexFleBACHI", 100);
  TimerMueTexBotBACHI = NuevoTimer(this, "TimerMueTexBotBACHI", 70);
  TimerVuela = NuevoTimer(this, "TimerVuela", 100);
  TimerVuela2 = NuevoTimer(this, "TimerVuela2", 100);
  TimerComienzo->OnTimer = Bind(this, &TForm5::TimerComienzoTimer);
  TimerMueTexFleESO->OnTimer = Bind(this, &TForm5::TimerMueTexFleESOTimer);
  TimerMueTexFleBACHI->OnTimer = Bind(this, &TForm5::TimerMueTexFleBACHITimer);
  TimerMueTexBotBACHI->OnTimer = Bind(this, &TForm5::TimerMueTexBotBACHITimer);
  TimerVuela->OnTimer = Bind(this, &TForm5::TimerVuelaTimer);
  TimerVuela2->OnTimer = Bind(this, &TForm5::TimerVuela2Timer);
}
