// The layout of Certifica: the frame and its title, the area list on the
// left (replaced by the family list of an area), the certificate list on the
// right beside the family under the mouse, the help girl and the detail of a
// certificate below, and the buttons at the foot.
#include "vocational/certifiU.h"

#include "core/compartido/disposicion.h"
#include "core/compartido/panel_ayuda.h"
#include "core/ui/principal_imagenes.h"
#include "resources/layouts/sections/vocational/fp_marco.h"

using namespace platform;

namespace {

using disposicion::Nuevo;

// kFila is both the item height of the two lists and the basis of their starting height of one row
// plus 4 pixels.
constexpr int kFila = 18;  // rows of the family and certificate lists

// A heading panel with its label, which slides in from the panel's right
// edge to the place every heading ends at.
Panel* Rotulo(Control* padre, const char* nombre, const char* etiqueta, Label*& label, int x, int y, int w) {
  // The heading panel is 30 pixels high with no bevel. Its label starts at InicioTitular(w), 6
  // pixels from the top, and is w - 40 wide.
  auto* p = Nuevo<Panel>(padre, nombre, x, y, w, 30);
  p->SetBevelOuter(TBevelCut::bvNone);
  label = Nuevo<Label>(p, etiqueta, certificados::InicioTitular(w), 6, w - 40, 20);
  label->SetAutoSize(false);
  label->SetTransparent(true);
  return p;
}

// A transparent label of fixed size. ajusta turns on word wrap, which the requisites and
// description labels use for their several lines.
Label* Etiqueta(Control* padre, const char* nombre, int x, int y, int w, int h, bool ajusta = false) {
  auto* l = Nuevo<Label>(padre, nombre, x, y, w, h);
  l->SetAutoSize(false);
  l->SetWordWrap(ajusta);
  l->SetTransparent(true);
  return l;
}

}  // namespace

TCertifica::TCertifica()
    : TVentanaSeccion(navegacion::Destino::Certificados, Cierre::Propio, Fondo::Fondo) {
  Name = "Certifica";
  SetBorderIcons(biSystemMenu | biMinimize);

  // The frame's four pictures come from NuevoMarco with "degradeMapa2" as the background name,
  // then are kept in the window's own fields.
  const marco::Marco marco = fp_disposicion::NuevoMarco(this, "degradeMapa2");
  degradeMapa2 = marco.fondo;
  TilArr = marco.arriba;
  TilIzq = marco.izquierda;
  TilDer = marco.derecha;

  // Centred title: 212 + 600 = 812, which leaves 212 pixels on each side of the 1024-pixel window.
  LabelCentro = Nuevo<RxLabel>(this, "LabelCentro", 212, 10, 600, 30);
  LabelCentro->SetAutoSize(false);
  LabelCentro->SetAlignment(TAlignment::taCenter);
  LabelCentro->SetTransparent(true);

  // ------------------------------------------------ areas and families
  PanelSelTit0 = Rotulo(this, "PanelSelTit0", "LabelTit1", LabelTit1, 36, 66, 380);
  // The height is nine 30-pixel rows plus 4 pixels: 9 * 30 + 4 = 274.
  ListSelFp = fp_disposicion::Lista(this, "ListSelFp", 36, 96, 380, 9 * 30 + 4, 30);
  ListSelFp->SetCursor(TCursor::crHandPoint);

  PanelSelTit1 = Rotulo(this, "PanelSelTit1", "LabelTit2", LabelTit2, 36, 66, 380);
  PanelSelTit1->Hide();
  ListTitFP = fp_disposicion::Lista(this, "ListTitFP", 36, 96, 380, kFila + 4, kFila);
  ListTitFP->SetCursor(TCursor::crHandPoint);
  ListTitFP->Hide();

  // ------------------------------------------------- certificates
  PanelSelTit2 = Rotulo(this, "PanelSelTit2", "LabelTit3", LabelTit3, 440, 66, 548);
  PanelSelTit2->Hide();
  ListFPExpli = fp_disposicion::Lista(this, "ListFPExpli", 440, 96, 548, kFila + 4, kFila);
  ListFPExpli->SetCursor(TCursor::crHandPoint);
  ListFPExpli->Hide();

  // ------------------------------------------------------ help girl
  const disposicion::PanelAyuda ayuda =
      disposicion::NuevoPanelAyuda(this, "PanelAyuda", TRect{36, 440, 416, 654}, 7, 290, TPoint{312, 26});
  PanelAyuda = ayuda.panel;
  chica = ayuda.chica;
  LabelAyu = ayuda.lineas;
  TimerAyuda = disposicion::NuevoTimer(this, "TimerAyuda", 300);
  TimerAyu = disposicion::NuevoTimer(this, "TimerAyu", 50);
  // The help sequence is built from the help panel and TimerAyuda, so it has to come after both
  // exist.
  ayuda_ = disposicion::SecuenciaAyuda(ayuda, TimerAyuda, principal::FotogramasAnda, certificados::kRitmoAyuda);

  // --------------------------------------------------------- detail
  PanelResul = Nuevo<Panel>(this, "PanelResul", 440, 440, 548, 214);
  PanelResul->SetBevelOuter(TBevelCut::bvLowered);
  PanelResul->Hide();
  // The headings sit at x 10 and are 170 wide. Their values start at x 184, and the description
  // takes the full 528 pixels below.
  LabelTitulo = Etiqueta(PanelResul, "LabelTitulo", 10, 8, 528, 20);
  LabelReq = Etiqueta(PanelResul, "LabelReq", 10, 36, 170, 18);
  LabelRequisitos = Etiqueta(PanelResul, "LabelRequisitos", 184, 36, 354, 58, true);
  LabelHor = Etiqueta(PanelResul, "LabelHor", 10, 98, 170, 18);
  LabelHoras = Etiqueta(PanelResul, "LabelHoras", 184, 98, 100, 18);
  LabelDes = Etiqueta(PanelResul, "LabelDes", 10, 124, 528, 84, true);

  // The foot buttons sit at y 666, under the 654 bottom of both lower panels. Print and Internet
  // start hidden.
  BotRetrocederFP = Nuevo<Button>(this, "BotRetrocederFP", 36, 666, 180, 36);
  BotImprimir = Nuevo<Button>(this, "BotImprimir", 440, 666, 180, 36);
  BotImprimir->Hide();
  BotInternet = Nuevo<Button>(this, "BotInternet", 640, 666, 348, 36);
  BotInternet->Hide();

  // The print dialog belongs to the window through unique_ptr. It allows printing to a file and
  // warns when there is no printer.
  impri = std::make_unique<PrintDialog>();
  impri->AllowPrintToFile = true;
  impri->WarnIfNoPrinter = true;

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TCertifica::FormCreate);
  // FormActivate is bound to OnShow, so it runs each time the window is shown.
  OnShow = Bind(this, &TCertifica::FormActivate);
  // This window's own close step is Cierra.
  PasoPropio = [this] { Cierra(); };
  BotRetrocederFP->OnClick = Bind(this, &TCertifica::BotRetrocederFPClick);
  ListSelFp->OnDrawItem = Bind(this, &TCertifica::ListSelFpDrawItem);
  ListSelFp->OnMouseMove = Bind(this, &TCertifica::ListSelFpMouseMove);
  ListSelFp->OnMouseUp = Bind(this, &TCertifica::ListSelFpMouseUp);
  ListTitFP->OnMouseMove = Bind(this, &TCertifica::ListTitFPMouseMove);
  ListTitFP->OnMouseUp = Bind(this, &TCertifica::ListTitFPMouseUp);
  ListFPExpli->OnMouseUp = Bind(this, &TCertifica::ListFPExpliMouseUp);
  // The family and certificate lists share one drawing lambda that captures its own list. It fills
  // the item rectangle and writes the item's text 4 pixels in and 1 down. ListSelFp keeps its own
  // drawing handler.
  for (ListBox* l : {ListTitFP, ListFPExpli})
    l->OnDrawItem = [l](Component*, int i, TRect r, TOwnerDrawState) {
      platform::Canvas& c = l->Canvas();
      c.FillRect(r);
      c.TextOut(r.Left + 4, r.Top + 1, l->Items[i]);
    };
  BotImprimir->OnClick = Bind(this, &TCertifica::BotImprimirClick);
  // A click from the keyboard opens the page as well.
  BotInternet->OnClick = [this](Component* s) { BotInternetMouseUp(s, TMouseButton::mbLeft, 0, 0, 0); };
  TimerAyuda->OnTimer = Bind(this, &TCertifica::TimerAyudaTimer);
  TimerAyu->OnTimer = Bind(this, &TCertifica::TimerAyuTimer);
}

TCertifica::~TCertifica() = default;
