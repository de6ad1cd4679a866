// The layout of form0: two rows of door labels over the tiled door picture,
// the certificates sign, the walking figure and its bubble, the help panel,
// the settings panel, the back button, the centre and course, the image
// lists and timers, and the specialisation-courses panel over everything.
#include "core/compartido/disposicion.h"
#include "core/data/idiomas.h"
#include "core/ui/principal.h"
#include "core/ui/ventanas.h"

using namespace platform;
using disposicion::Nuevo;
using disposicion::NuevoTimer;

namespace {

// Shared as the background colour of the help panel and the settings panel.
constexpr TColor kFondo = 0xF9ECDF;
constexpr TColor kClave = 0xBEDEF5;  // the floor's colour, left out around the bubble
constexpr int kAnchoColumna = 171;    // one door of the door picture

// Only the name, position and transparency are set here; the 10 by 10 size is a placeholder, and
// no text or font is given.
Label* NuevaEtiqueta(Control* padre, const char* nombre, int left, int top) {
  auto* l = new Label(padre);
  l->Name = nombre;
  l->SetTransparent(true);
  l->SetBounds(left, top, 10, 10);
  return l;
}

// A door label: on the door's lower panel, as wide as the door.
Label* NuevaPuerta(Control* padre, const char* nombre, int columna, int top) {
  auto* l = new Label(padre);
  l->Name = nombre;
  l->SetWordWrap(true);
  l->SetAlignment(TAlignment::taCenter);
  // Each door is kAnchoColumna wide and the label starts 34 in. For example, column 3 gives
  // (3-1)*171+34 = 376, so the label spans 376 to 480. That leaves 33 on the door's right,
  // centring the 104-wide label within a pixel.
  l->SetBounds((columna - 1) * kAnchoColumna + 34, top, 104, 20);
  l->ShowHint = true;
  l->SetCursor(TCursor::crHandPoint);
  return l;
}

// Takes the name as a string_view so a language's sufijo from enlace::kIdiomas can be passed
// straight in. Only the font's name and size change; its other settings stay as they were.
RadioButton* NuevaOpcion(Control* padre, std::string_view nombre, int left, int top) {
  auto* r = new RadioButton(padre);
  r->Name = nombre;
  r->SetBounds(left, top, 160, 24);
  r->Font.Name = "Arial";
  r->Font.Size = 10;
  return r;
}

// Every panel built through this helper has its caption cleared, so it shows no text of its own.
Panel* NuevoPanel(Control* padre, const char* nombre, int left, int top, int width, int height) {
  auto* p = Nuevo<Panel>(padre, nombre, left, top, width, height);
  p->SetCaption("");
  return p;
}

// The speech bubble: a white box with rounded corners and a tip pointing
// left to the figure's head.
void DibujarBocadillo(Image& imagen) {
  // The bitmap takes the image control's current size, so the caller must set the bounds first.
  // Bocadillo1 is placed at 204 by 86 just before this call.
  Bitmap& b = imagen.Picture();
  b.SetSize(imagen.Width(), imagen.Height());
  Canvas& c = b.Canvas();
  // Filling with kClave first gives every pixel outside the shapes drawn next the colour that
  // transparency leaves out.
  c.Brush.Color = kClave;
  c.FillRect(Rect(0, 0, b.Width(), b.Height()));
  c.Pen.Color = 0x505050;
  c.Pen.Width = 2;
  c.Brush.Color = clWhite;
  // The box starts at x 16, leaving the strip on the left for the tip, and its corners are rounded
  // with a radius of 26.
  c.RoundRect(16, 2, b.Width() - 2, b.Height() - 3, 26, 26);
  // The tip's right edge at x 17 lies on the box's left border, between y 16 and 36.
  c.Polygon({Point(17, 16), Point(1, 22), Point(17, 36)});
  // Redrawing x 17 in white from y 18 toward 35 erases the box border where the tip joins, so tip
  // and box show one outline.
  c.Pen.Color = clWhite;
  c.MoveTo(17, 18);
  c.LineTo(17, 35);
  imagen.SetTransparent(true);
}

}  // namespace

Tform0::Tform0() {
  Name = "form0";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);
  SetColor(clBlack);
  // KeyPreview routes keys to the form's OnKeyDown, bound at the end, before the focused control
  // handles them.
  KeyPreview = true;

  // The door picture covers the whole client area and starts hidden, so at first the black form
  // colour shows through.
  mosaico = Nuevo<Image>(this, "mosaico", 0, 0, 1024, 720);
  mosaico->Hide();
  mosaico->OnMouseMove = Bind(this, &Tform0::mosaicoMouseMove);

  // The top row of labels sits at y 222 and the bottom row at y 527, with one label for each door
  // column from 1 to 6.
  LabelCarreras = NuevaPuerta(this, "LabelCarreras", 1, 222);
  LabelCat = NuevaPuerta(this, "LabelCat", 2, 222);
  LabelFpS = NuevaPuerta(this, "LabelFpS", 3, 222);
  LabelIti = NuevaPuerta(this, "LabelIti", 4, 222);
  LabelFPM = NuevaPuerta(this, "LabelFPM", 5, 222);
  LabelFPip = NuevaPuerta(this, "LabelFPip", 6, 222);
  LabelCurEsp = NuevaPuerta(this, "LabelCurEsp", 1, 527);
  LabelProfe = NuevaPuerta(this, "LabelProfe", 2, 527);
  LabelCuesB = NuevaPuerta(this, "LabelCuesB", 3, 527);
  LabelCuesE = NuevaPuerta(this, "LabelCuesE", 4, 527);
  LabelConfig = NuevaPuerta(this, "LabelConfig", 5, 527);
  LabelAsistente = NuevaPuerta(this, "LabelAsistente", 6, 527);
  // The specialisation-courses and settings doors show no hint, and the settings door starts
  // hidden until other code shows it.
  LabelCurEsp->ShowHint = false;
  LabelConfig->ShowHint = false;
  LabelConfig->Hide();
  LabelCarreras->OnClick = Bind(this, &Tform0::LabelCarrerasClick);
  LabelCat->OnClick = Bind(this, &Tform0::LabelCatClick);
  LabelFpS->OnClick = Bind(this, &Tform0::LabelFpSClick);
  LabelIti->OnClick = Bind(this, &Tform0::LabelItiClick);
  LabelFPM->OnClick = Bind(this, &Tform0::LabelFPMClick);
  LabelFPip->OnClick = Bind(this, &Tform0::LabelFPipClick);
  LabelProfe->OnClick = Bind(this, &Tform0::LabelProfeClick);
  LabelCuesB->OnClick = Bind(this, &Tform0::LabelCuesBClick);
  LabelCuesE->OnClick = Bind(this, &Tform0::LabelCuesEClick);
  LabelAsistente->OnClick = Bind(this, &Tform0::LabelAsistenteClick);
  LabelCurEsp->OnClick = Bind(this, &Tform0::LabelCurEspClick);
  LabelConfig->OnClick = Bind(this, &Tform0::LabelConfigClick);
  // This loop runs after all twelve door labels exist, so EtiquetasPuerta can hand them over. Each
  // label then gets the same mouse-move handler.
  for (Label* l : EtiquetasPuerta()) l->OnMouseMove = Bind(this, &Tform0::LabelPuertaMouseMove);

  // The exit sign sits at the bottom right, running from 812 to 1012. LabelDejar lies over it, 22
  // in from both its left and its top (834 and 660).
  ImageDejar = Nuevo<Image>(this, "ImageDejar", 812, 638, 200, 74);
  ImageDejar->SetTransparent(true);
  ImageDejar->ShowHint = true;
  ImageDejar->SetCursor(TCursor::crHandPoint);
  // The image reacts on mouse-up while the label over it reacts on click, so a press on either
  // part of the sign is handled.
  ImageDejar->OnMouseUp = Bind(this, &Tform0::ImageDejarMouseUp);
  LabelDejar = NuevaEtiqueta(this, "LabelDejar", 834, 660);
  LabelDejar->ShowHint = true;
  LabelDejar->SetCursor(TCursor::crHandPoint);
  LabelDejar->OnClick = Bind(this, &Tform0::LabelDejarClick);
  LabelDejar->OnMouseMove = Bind(this, &Tform0::LabelDejarMouseMove);

  // The back button starts hidden, so something else has to show it.
  BotRetroce = Nuevo<Button>(this, "BotRetroce", 24, 666, 120, 34);
  BotRetroce->Hide();
  BotRetroce->OnClick = Bind(this, &Tform0::BotRetroceClick);

  // The centre and course labels share a font colour and a 2-pixel white shadow toward the lower
  // right. Their 10 by 10 sizes are placeholders, as in NuevaEtiqueta.
  LabelCentro = new RxLabel(this);
  LabelCentro->Name = "LabelCentro";
  LabelCentro->SetTransparent(true);
  LabelCentro->Font = platform::Font{"Arial", 16, 0x800000, fsBold};
  LabelCentro->ShadowColor = clWhite;
  LabelCentro->ShadowSize = 2;
  LabelCentro->ShadowPos = TShadowPosition::spRightBottom;
  LabelCentro->SetBounds(400, 632, 10, 10);
  LabelAno = new RxLabel(this);
  LabelAno->Name = "LabelAno";
  LabelAno->SetTransparent(true);
  LabelAno->Font = platform::Font{"Arial", 14, 0x800000, fsBold};
  LabelAno->ShadowColor = clWhite;
  LabelAno->ShadowSize = 2;
  LabelAno->ShadowPos = TShadowPosition::spRightBottom;
  LabelAno->SetBounds(474, 666, 10, 10);

  // The figure and its bubble.
  anda = Nuevo<Image>(this, "anda", 100, 235, 56, 168);
  anda->SetTransparent(true);
  // The bubble starts 66 right of the figure's right edge (156 to 222) and 27 below its top (235
  // to 262). Its bitmap is drawn at once from these bounds.
  Bocadillo1 = Nuevo<Image>(this, "Bocadillo1", 222, 262, 204, 86);
  DibujarBocadillo(*Bocadillo1);
  Bocadillo1->Hide();
  // Both bubble texts start at x 248, inside the box past its tip. Their tops, 282 and 274, are
  // only 8 apart, so the two overlap if shown together.
  LabelBocadillo1 = NuevaEtiqueta(this, "LabelBocadillo1", 248, 282);
  LabelBocadillo1->Hide();
  labelBocadillo2 = NuevaEtiqueta(this, "labelBocadillo2", 248, 274);
  labelBocadillo2->Hide();

  // The help panel.
  PanelAyuda = NuevoPanel(this, "PanelAyuda", 330, 302, 410, 178);
  PanelAyuda->SetColor(kFondo);
  PanelAyuda->Hide();
  // The help figure is 56 by 168 like anda, and the five labels beside it step down by 30 from y
  // 22.
  chica = Nuevo<Image>(PanelAyuda, "chica", 8, 5, 56, 168);
  chica->SetTransparent(true);
  LabelAyu1 = NuevaEtiqueta(PanelAyuda, "LabelAyu1", 80, 22);
  LabelAyu2 = NuevaEtiqueta(PanelAyuda, "LabelAyu2", 80, 52);
  LabelAyu3 = NuevaEtiqueta(PanelAyuda, "LabelAyu3", 80, 82);
  LabelAyu4 = NuevaEtiqueta(PanelAyuda, "LabelAyu4", 80, 112);
  LabelAyu5 = NuevaEtiqueta(PanelAyuda, "LabelAyu5", 80, 142);

  // The settings panel.
  panelConfigu = NuevoPanel(this, "panelConfigu", 292, 150, 440, 360);
  panelConfigu->SetColor(kFondo);
  panelConfigu->SetBevelWidth(2);
  panelConfigu->Hide();
  PanelCofiIdioma = NuevoPanel(panelConfigu, "PanelCofiIdioma", 16, 16, 200, 180);
  PanelCofiIdioma->SetBevelOuter(TBevelCut::bvLowered);
  Labelidioma = NuevaEtiqueta(PanelCofiIdioma, "Labelidioma", 12, 10);
  // If the indices run 0 to 3, the lowest button ends at 40 + 32*3 + 24 = 160, inside the 180-high
  // panel. The assert rejects a fifth language at compile time.
  static_assert(enlace::kIdiomas.size() <= 4, "the language panel has room for four buttons");
  for (const enlace::Idioma& idioma : enlace::kIdiomas) {
    // Each button is named by the language's sufijo and placed by its indice. BotonesIdioma keeps
    // the buttons in kIdiomas order.
    RadioButton* r = NuevaOpcion(PanelCofiIdioma, idioma.sufijo, 16, 40 + 32 * idioma.indice);
    r->OnClick = Bind(this, &Tform0::casClick);
    BotonesIdioma.push_back(r);
  }
  PanelCofigu2 = NuevoPanel(panelConfigu, "PanelCofigu2", 224, 16, 200, 116);
  PanelCofigu2->SetBevelOuter(TBevelCut::bvLowered);
  LabelAnimacion = NuevaEtiqueta(PanelCofigu2, "LabelAnimacion", 12, 10);
  si = NuevaOpcion(PanelCofigu2, "si", 16, 40);
  no = NuevaOpcion(PanelCofigu2, "no", 16, 72);
  // Both animation choices share siClick, so that handler receives clicks from either button.
  for (RadioButton* r : {si, no}) r->OnClick = Bind(this, &Tform0::siClick);
  LabelIdiomaSel = NuevaEtiqueta(panelConfigu, "LabelIdiomaSel", 28, 210);
  LabelIdiomaSel->Font.Color = 0x800000;
  LabelSINO = NuevaEtiqueta(panelConfigu, "LabelSINO", 236, 146);
  LabelSINO->Font.Color = 0x800000;
  // LabelReiniciar is built by hand rather than through the helper, so it can wrap within a fixed
  // 384 by 40 box.
  LabelReiniciar = new Label(panelConfigu);
  LabelReiniciar->Name = "LabelReiniciar";
  LabelReiniciar->SetTransparent(true);
  LabelReiniciar->SetWordWrap(true);
  LabelReiniciar->SetBounds(28, 250, 384, 40);
  // The save and back buttons sit at 80 to 200 and 240 to 360, each 80 from its edge of the
  // 440-wide panel.
  ButtonGrabar = Nuevo<Button>(panelConfigu, "ButtonGrabar", 80, 304, 120, 34);
  ButtonGrabar->OnClick = Bind(this, &Tform0::ButtonGrabarClick);
  ButtonRetroConf = Nuevo<Button>(panelConfigu, "ButtonRetroConf", 240, 304, 120, 34);
  ButtonRetroConf->OnClick = Bind(this, &Tform0::ButtonRetroConfClick);

  // The first two lists hold 56 by 168 frames, the size of anda and chica. The icon lists hold 30-
  // and 16-pixel squares.
  ImageList1 = new ImageList(this, 56, 168);
  ImageList1->Name = "ImageList1";
  ImageListPuerta = new ImageList(this, 56, 168);
  ImageListPuerta->Name = "ImageListPuerta";
  ImageListIconos = new ImageList(this, 30, 30);
  ImageListIconos->Name = "ImageListIconos";
  IconosCursos = new ImageList(this, 16, 16);
  IconosCursos->Name = "IconosCursos";

  TimerAyuda = NuevoTimer(this, "TimerAyuda", 200);
  piloto = NuevoTimer(this, "piloto", 200);
  TimerPuerta = NuevoTimer(this, "TimerPuerta", 200);
  TimerZoom = NuevoTimer(this, "TimerZoom", 100);
  TimerTexto = NuevoTimer(this, "TimerTexto", 3000);
  TimerCierre = NuevoTimer(this, "TimerCierre", 1);
  // These timers get their handlers through ventanas::ConectarTimer rather than by setting OnTimer
  // directly, and each keeps the interval given to NuevoTimer.
  ventanas::ConectarTimer(TimerCierre, Bind(this, &Tform0::TimerCierreTimer));
  ventanas::ConectarTimer(TimerAyuda, Bind(this, &Tform0::TimerAyudaTimer));
  ventanas::ConectarTimer(piloto, Bind(this, &Tform0::pilotoTimer));
  ventanas::ConectarTimer(TimerPuerta, Bind(this, &Tform0::TimerPuertaTimer));
  ventanas::ConectarTimer(TimerZoom, Bind(this, &Tform0::TimerZoomTimer));
  ventanas::ConectarTimer(TimerTexto, Bind(this, &Tform0::TimerTextoTimer));

  // The specialisation-courses panel, over the whole window.
  PanelEspeG = NuevoPanel(this, "PanelEspeG", 0, 0, 1024, 720);
  PanelEspeG->SetBevelOuter(TBevelCut::bvNone);
  PanelEspeG->Hide();
  degradeini = Nuevo<Image>(PanelEspeG, "degradeini", 0, 0, 1024, 720);
  // The top strip is 50 high, and the 16-wide side strips at 0 and 1008 reach the right edge at
  // 1024.
  TilArr = Nuevo<Image>(PanelEspeG, "TilArr", 0, 0, 1024, 50);
  TilIzq = Nuevo<Image>(PanelEspeG, "TilIzq", 0, 0, 16, 720);
  TilDer = Nuevo<Image>(PanelEspeG, "TilDer", 1008, 0, 16, 720);
  RxLabelEspe = new RxLabel(PanelEspeG);
  RxLabelEspe->Name = "RxLabelEspe";
  RxLabelEspe->SetTransparent(true);
  RxLabelEspe->Font = platform::Font{"Arial", 15, 0x800000, fsBold};
  RxLabelEspe->ShadowColor = clWhite;
  RxLabelEspe->ShadowSize = 2;
  RxLabelEspe->ShadowPos = TShadowPosition::spRightBottom;
  RxLabelEspe->SetBounds(150, 64, 10, 10);
  RxLabelAno = new RxLabel(PanelEspeG);
  RxLabelAno->Name = "RxLabelAno";
  RxLabelAno->SetTransparent(true);
  RxLabelAno->Font = platform::Font{"Arial", 15, 0x800000, fsBold};
  RxLabelAno->ShadowColor = clWhite;
  RxLabelAno->ShadowSize = 2;
  RxLabelAno->ShadowPos = TShadowPosition::spRightBottom;
  RxLabelAno->SetAlignment(TAlignment::taRightJustify);
  RxLabelAno->SetBounds(560, 64, 314, 24);
  // The selection panel is centred: 146 + 732 + 146 = 1024.
  panelsel = NuevoPanel(PanelEspeG, "panelsel", 146, 104, 732, 556);
  panelsel->SetBevelOuter(TBevelCut::bvNone);
  reja = new StringGrid(panelsel);
  reja->Name = "reja";
  // The two grids are each 268 high with a 12-pixel gap, spanning 4 to 272 and 284 to 552 inside
  // the 556-high panel. Each grid has its own draw, move and mouse-up handlers.
  reja->SetBounds(4, 4, 724, 268);
  reja->OnDrawCell = Bind(this, &Tform0::rejaDrawCell);
  reja->OnMouseMove = Bind(this, &Tform0::rejaMouseMove);
  reja->OnMouseUp = Bind(this, &Tform0::rejaMouseUp);
  reja2 = new StringGrid(panelsel);
  reja2->Name = "reja2";
  reja2->SetBounds(4, 284, 724, 268);
  reja2->OnDrawCell = Bind(this, &Tform0::reja2DrawCell);
  reja2->OnMouseMove = Bind(this, &Tform0::reja2MouseMove);
  reja2->OnMouseUp = Bind(this, &Tform0::reja2MouseUp);
  // The back button is centred below the selection panel: 452 + 120 + 452 = 1024.
  ButtonRetroEspe = Nuevo<Button>(PanelEspeG, "ButtonRetroEspe", 452, 672, 120, 34);
  ButtonRetroEspe->OnClick = Bind(this, &Tform0::ButtonRetroEspeClick);

  OnCreate = Bind(this, &Tform0::FormCreate);
  OnShow = Bind(this, &Tform0::FormShow);
  OnCloseQuery = Bind(this, &Tform0::FormCloseQuery);
  OnKeyDown = Bind(this, &Tform0::FormKeyDown);
}
