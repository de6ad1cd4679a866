// The layout of Estadisticas: the back button and the chart's title above
// two panels in the same place, the charts with their scroll bar and the
// information panel with its two document links.
#include "vocational/estadistica.h"

#include "core/compartido/disposicion.h"

using namespace platform;

namespace {

using disposicion::Nuevo;

// The 20 x 20 picture beside a document link: a white page with a red band.
void IconoPdf(Image* imagen) {
  imagen->Picture().SetSize(20, 20);
  auto& c = imagen->Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = clWhite;
  c.Pen.Color = clWhite;
  c.Rectangle(0, 0, 20, 20);
  c.Pen.Color = clGray;
  c.Rectangle(3, 0, 17, 20);
  c.Brush.Color = clRed;
  c.Pen.Color = clRed;
  c.Rectangle(1, 8, 19, 15);
  c.Pen.Color = clWhite;
  for (int x : {4, 9, 14}) {
    c.MoveTo(x, 10);
    c.LineTo(x + 3, 10);
  }
}

Label* Etiqueta(Control* padre, const char* nombre, int x, int y, TColor color) {
  auto* l = new Label(padre);
  l->Name = nombre;
  l->SetBounds(x, y, 10, 20);
  l->Font.Color = color;
  l->ParentFont = false;
  l->SetTransparent(true);
  return l;
}

}  // namespace

TEstadisticas::TEstadisticas()
    : TVentanaSeccion(navegacion::Destino::EstadisticasFP, Cierre::Propio, Fondo::Lista) {
  Name = "Estadisticas";
  CaptionVentana = "Estadisticas";

  ButtonRetroEsta = Nuevo<Button>(this, "ButtonRetroEsta", 860, 20, 130, 36);
  ButtonRetroEsta->SetCursor(TCursor::crHandPoint);
  LabelEst1 = Etiqueta(this, "LabelEst1", 96, 28, clMaroon);

  // ------------------------------------------------------------ charts
  PanelEst1 = Nuevo<Panel>(this, "PanelEst1", 96, 72, 840, 580);
  PanelEst1->SetBevelOuter(TBevelCut::bvRaised);
  PanelEst1->SetCaption("");
  PanelEst1->Hide();
  LabelEst2 = Etiqueta(PanelEst1, "LabelEst2", 16, 14, clMaroon);
  chart1 = Nuevo<PaintBox>(PanelEst1, "chart1", 16, 50, 785, 500);
  ScrollBar1 = new ScrollBar(PanelEst1, TScrollBarKind::sbVertical);
  ScrollBar1->Name = "ScrollBar1";
  ScrollBar1->SetBounds(16 + 785, 50, 18, 500);
  ScrollBar1->SetParams(1, 1, 1);

  // ------------------------------------------------- information panel
  PanelEst2 = Nuevo<Panel>(this, "PanelEst2", 72, 72, 881, 685);
  PanelEst2->SetBevelOuter(TBevelCut::bvNone);
  PanelEst2->SetCaption("");
  PanelEst2->Hide();
  degradeini = Nuevo<Image>(PanelEst2, "degradeini", 0, 0, 881, 685);
  LabelEstadis = Etiqueta(PanelEst2, "LabelEstadis", 40, 16, clMaroon);
  // Wide enough for the longest line of the four languages' texts.
  l1 = Nuevo<ListBox>(PanelEst2, "l1", 60, 60, 480, 200);
  l2 = Nuevo<ListBox>(PanelEst2, "l2", 60, 330, 480, 210);
  l2->SetColor(clWhite);
  LabelInfo1 = Etiqueta(PanelEst2, "LabelInfo1", 120, 272, clNavy);
  LabelInfo2 = Etiqueta(PanelEst2, "LabelInfo2", 120, 556, clNavy);
  for (Label* l : {LabelInfo1, LabelInfo2}) l->SetCursor(TCursor::crHandPoint);
  Image1 = Nuevo<Image>(PanelEst2, "Image1", 95, 272, 20, 20);
  Image2 = Nuevo<Image>(PanelEst2, "Image2", 95, 556, 20, 20);
  IconoPdf(Image1);
  IconoPdf(Image2);
  Panellinea = Nuevo<Panel>(PanelEst2, "Panellinea", 0, 308, 881, 9);
  Panellinea->SetBevelOuter(TBevelCut::bvRaised);
  Panellinea->SetCaption("");

  // ------------------------------------------------------ non-visual
  ImageListIconos = new ImageList(this, 30, 30);
  ImageListIconos->Name = "ImageListIconos";
  Timer1 = disposicion::NuevoTimer(this, "Timer1", 200);

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TEstadisticas::FormCreate);
  // The close box only hides the window.
  PasoPropio = [this] {
    Timer1->SetEnabled(false);
    Hide();
  };
  OnMouseWheel = Bind(this, &TEstadisticas::FormMouseWheel);
  ScrollBar1->OnChange = Bind(this, &TEstadisticas::ScrollBar1Change);
  Timer1->OnTimer = Bind(this, &TEstadisticas::Timer1Timer);
  ButtonRetroEsta->OnClick = Bind(this, &TEstadisticas::ButtonRetroEstaClick);
  LabelInfo1->OnClick = Bind(this, &TEstadisticas::LabelInfo1Click);
  LabelInfo2->OnClick = Bind(this, &TEstadisticas::LabelInfo2Click);
  LabelInfo1->OnMouseMove = Bind(this, &TEstadisticas::LabelInfo2MouseMove);
  LabelInfo2->OnMouseMove = Bind(this, &TEstadisticas::LabelInfo2MouseMove);
  PanelEst2->OnMouseMove = Bind(this, &TEstadisticas::PanelEst2MouseMove);
  // The background fills the panel, so moves over it are moves over the panel.
  degradeini->OnMouseMove = Bind(this, &TEstadisticas::PanelEst2MouseMove);
}
