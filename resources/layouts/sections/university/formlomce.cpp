// The layout of Flomce: the tiled background with the title, the arrows and
// the back button on the left; on the right the diagram, from ESO at the
// bottom to the world of work at the top, with its stage boxes, red
// itinerary bars, the two walls of the final evaluations, the info buttons,
// the step text and the calendar button; the explanation panel over both.
#include "university/formlomce.h"

#include "core/compartido/disposicion.h"
#include "core/compartido/glifos.h"

using namespace platform;

using disposicion::Nuevo;

namespace {

// The picture of the info buttons: an "i" in a navy disc.
void GlifoInfo(BitBtn* b) {
  Bitmap& g = b->Glyph();
  g.SetSize(18, 18);
  Canvas& c = g.Canvas();
  c.Brush.Color = clBtnFace;
  c.FillRect(Rect(0, 0, 18, 18));
  c.Pen.Color = clNavy;
  c.Brush.Color = clNavy;
  c.Ellipse(1, 1, 17, 17);
  c.Brush.Color = clWhite;
  c.FillRect(Rect(8, 4, 10, 6));
  c.FillRect(Rect(8, 7, 10, 14));
  b->GlyphChanged();
}

// A wall of bricks across the diagram: the final evaluation of a stage.
void Muro(Image* i) {
  const int w = i->Width();
  const int h = i->Height();
  Canvas& c = i->Canvas();
  c.Brush.Color = 0xD0E0F0;
  c.FillRect(Rect(0, 0, w, h));
  c.Brush.Color = 0x3050A0;
  c.Pen.Color = 0xD0E0F0;
  for (int fila = 0, y = 0; y < h; ++fila, y += 7) {
    for (int x = fila % 2 ? -10 : 0; x < w; x += 20) c.Rectangle(x, y, x + 20, y + 7);
  }
}

}  // namespace

TFlomce::TFlomce() : TVentanaSeccion(navegacion::Destino::SistemaEducativo, Cierre::Propio, Fondo::Fondo) {
  Name = "Flomce";
  CaptionVentana = "Flomce";
  SetBorderIcons(biSystemMenu | biMinimize);

  degradeIti = Nuevo<Image>(this, "degradeIti", 0, 0, 1024, 720);
  LabelLOMCE = Nuevo<Label>(this, "LabelLOMCE", 16, 40, 328, 24);
  LabelLOMCE2 = Nuevo<Label>(this, "LabelLOMCE2", 16, 72, 328, 24);

  Paneliti = Nuevo<Panel>(this, "Paneliti", 360, 0, 664, 720);
  Paneliti->SetBevelOuter(TBevelCut::bvNone);
  Paneliti->SetAlign(TAlign::alRight);

  // ----------------------------------------------------------- boxes
  // The six branches of the degrees, each under its Bachillerato track,
  // then FP Grado Superior; Bachillerato (Arts apart) and FP Grado Medio;
  // diversification, ESO and the two years of FP Basica.
  static constexpr int kCajas[16][4] = {
      {150, 512, 386, 44}, {150, 464, 386, 44}, {150, 416, 386, 44},  // ESO 1-2, 3, 4
      {14, 416, 130, 92},                                             // diversification
      {544, 466, 106, 48}, {544, 414, 106, 48},                       // FP Basica 1, 2
      {530, 200, 114, 110},                                           // FP Grado Medio
      {14, 200, 76, 110},  {94, 200, 432, 110},                       // Bachillerato
      {506, 48, 130, 72},                                             // FP Grado Superior
      {14, 48, 76, 72},    {94, 48, 76, 72},  {174, 48, 76, 72},     // degrees by branch
      {254, 48, 76, 72},   {334, 48, 76, 72}, {414, 48, 76, 72},
  };
  for (int i = 0; i < 16; ++i) {
    const std::string nombre = "PaintBox" + std::to_string(i + 1);
    PaintBox[static_cast<std::size_t>(i)] =
        Nuevo<platform::PaintBox>(Paneliti, nombre.c_str(), kCajas[i][0], kCajas[i][1], kCajas[i][2], kCajas[i][3]);
  }

  // --------------------------------------------------- itinerary bars
  static constexpr int kBarras[9][4] = {
      {300, 310, 8, 106},  // ESO to Bachillerato
      {531, 310, 6, 110},  // ESO to FP Grado Medio
      {48, 310, 8, 106},   // diversification to Bachillerato
      {586, 120, 8, 80},   // FP Grado Medio to Grado Superior
      {88, 120, 8, 80},    // Bachillerato to the degrees
      {644, 30, 6, 236},   // FP Grado Medio to work
      {586, 310, 8, 104},  // FP Basica to FP Grado Medio
      {490, 80, 16, 8},    // FP Grado Superior to the degrees
      {512, 120, 8, 80},   // Bachillerato to FP Grado Superior
  };
  for (int i = 0; i < 9; ++i) {
    const std::string nombre = "Shape" + std::to_string(i + 1);
    auto* s = Nuevo<platform::Shape>(Paneliti, nombre.c_str(), kBarras[i][0], kBarras[i][1], kBarras[i][2],
                                     kBarras[i][3]);
    s->Brush.Color = clRed;
    s->Pen.Color = clRed;
    s->Hide();
    Shape[static_cast<std::size_t>(i)] = s;
    shapes_.push_back(s);
  }

  // ------------------------------------------------------------ walls
  ImageMuro1 = Nuevo<Image>(Paneliti, "ImageMuro1", 14, 350, 512, 21);
  ImageMuro2 = Nuevo<Image>(Paneliti, "ImageMuro2", 14, 150, 476, 21);
  for (Image* m : {ImageMuro1, ImageMuro2}) {
    Muro(m);
    m->Hide();
    imagenes_.push_back(m);
  }

  // ----------------------------------------------------------- labels
  auto rotulo = [this](Control* padre, Label*& l, const char* nombre, int x, int y, int w, int h) {
    l = Nuevo<Label>(padre, nombre, x, y, w, h);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetTransparent(true);
    l->SetAlignment(TAlignment::taCenter);
    etiquetas_.push_back(l);
  };
  etiquetas_.push_back(LabelLOMCE);
  etiquetas_.push_back(LabelLOMCE2);
  for (Label* l : {LabelLOMCE, LabelLOMCE2}) {
    l->SetAutoSize(false);
    l->SetTransparent(true);
    l->SetAlignment(TAlignment::taCenter);
  }
  rotulo(Paneliti, Label30, "Label30", 14, 8, 622, 18);
  static const char* const kIti[6] = {"LabelIti1", "LabelIti2", "LabelIti3", "LabelIti4", "LabelIti5", "LabelIti6"};
  for (int i = 0; i < 6; ++i) rotulo(Paneliti, LabelIti[static_cast<std::size_t>(i)], kIti[i], 12 + 80 * i, 52, 80, 32);
  rotulo(Paneliti, LabelFPGS, "LabelFPGS", 508, 52, 126, 32);
  rotulo(Paneliti, LabelFle, "LabelFle", 110, 128, 200, 18);
  LabelFle->SetAlignment(TAlignment::taLeftJustify);
  LabelFle->Hide();
  rotulo(Paneliti, LabelEva2, "LabelEva2", 100, 174, 316, 18);
  LabelEva2->Hide();
  rotulo(Paneliti, LabelBach1, "LabelBach1", 15, 204, 74, 18);
  rotulo(Paneliti, Label29, "Label29", 98, 204, 96, 18);
  Label29->SetAlignment(TAlignment::taLeftJustify);
  rotulo(Paneliti, LabelBach2, "LabelBach2", 330, 204, 190, 18);
  LabelBach2->SetAlignment(TAlignment::taRightJustify);
  rotulo(Paneliti, LabelFPGM, "LabelFPGM", 532, 204, 110, 32);
  rotulo(Paneliti, LabelEva1, "LabelEva1", 14, 374, 300, 18);
  LabelEva1->Hide();
  rotulo(Paneliti, LabelMej1, "LabelMej1", 16, 420, 126, 32);
  rotulo(Paneliti, LabelMej2, "LabelMej2", 16, 454, 126, 18);
  rotulo(Paneliti, LabelFPB2, "LabelFPB2", 546, 416, 102, 16);
  rotulo(Paneliti, LabelFPB1, "LabelFPB1", 546, 468, 102, 16);
  for (Label* l : {LabelMej1, LabelMej2, LabelFPB1, LabelFPB2}) l->Hide();
  rotulo(Paneliti, LabelESO, "LabelESO", 14, 522, 130, 24);
  static const char* const kCursos[3] = {"LabelCurso1", "LabelCurso2", "LabelCurso3"};
  static const char* const kNumeros[3] = {"1 - 2", "3", "4"};
  for (int i = 0; i < 3; ++i) {
    Label*& l = LabelCurso[static_cast<std::size_t>(i)];
    rotulo(Paneliti, l, kCursos[i], 156, 526 - 48 * i, 120, 18);
    l->SetAlignment(TAlignment::taLeftJustify);
    l->SetCaption(kNumeros[i]);
  }
  // The marks of the rows with info buttons, at the diagram's left edge.
  rotulo(this, Label8, "Label8", 338, 76, 22, 18);
  rotulo(this, Label9, "Label9", 338, 246, 22, 18);
  rotulo(this, Label10, "Label10", 338, 470, 22, 18);
  for (Label* l : {Label8, Label9, Label10}) l->Hide();

  // ----------------------------------------------------- info buttons
  // Their places, in the order of the buttons' creation.
  static constexpr int kInfo[lomce::kBotonesInfo][2] = {
      {490, 520}, {490, 472}, {490, 424}, {196, 201},                          // BitESO1..4
      {26, 476},  {94, 476},                                                   // BitMej1, 2
      {564, 484}, {604, 484}, {548, 432}, {580, 432}, {612, 432},              // BitBas1..5
      {290, 318}, {520, 330}, {544, 520},                                      // BitFleESO1, 2, Dejar
      {548, 262}, {604, 262},                                                  // BitGM1, 2
      {576, 144}, {502, 144},                                                  // BitFleFP, BitFleGM
      {330, 372}, {420, 172},                                                  // BitEva1, 2
      {78, 124},                                                               // BitFleSel
      {358, 232}, {438, 232}, {198, 232}, {38, 232},  {278, 232}, {118, 232},  // 1st year
      {38, 272},  {118, 272}, {198, 272}, {278, 272}, {358, 272}, {438, 272},  // 2nd year
      {557, 86},                                                               // BitGS
      {38, 86},   {118, 86},  {198, 86},  {278, 86},  {358, 86},  {438, 86},   // degrees
  };
  for (int k = 0; k < lomce::kBotonesInfo; ++k) {
    const lomce::BotonInfo& info = lomce::BotonesInfo()[static_cast<std::size_t>(k)];
    auto* b = Nuevo<BitBtn>(Paneliti, info.nombre, kInfo[k][0], kInfo[k][1], 28, 28);
    GlifoInfo(b);
    b->ShowHint = true;
    b->Hide();
    b->OnClick = Bind(this, &TFlomce::BitFleESO1Click);
    BitInfo[static_cast<std::size_t>(k)] = b;
    bitBotones_.push_back(b);
    partes_[info.nombre] = b;
  }

  // ------------------------------------------- arrows, back, calendar
  BitFleIz = Nuevo<BitBtn>(this, "BitFleIz", 60, 580, 110, 56);
  BitFleDe = Nuevo<BitBtn>(this, "BitFleDe", 190, 580, 110, 56);
  glifos::Flecha(BitFleIz, false);
  glifos::Flecha(BitFleDe);
  BitRetro = Nuevo<BitBtn>(this, "BitRetro", 110, 660, 140, 40);
  BitImplanta = Nuevo<BitBtn>(Paneliti, "BitImplanta", 520, 628, 134, 40);
  for (BitBtn* b : {BitFleIz, BitFleDe, BitRetro, BitImplanta}) bitBotones_.push_back(b);
  partes_["BitFleIz"] = BitFleIz;

  ListExplica = Nuevo<ListBox>(Paneliti, "ListExplica", 10, 572, 500, 140);
  ListExplica->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListExplica->SetItemHeight(18);

  // ------------------------------------------------ explanation panel
  PanelEx = Nuevo<Panel>(this, "PanelEx", 192, 216, 470, 440);
  PanelEx->SetBevelOuter(TBevelCut::bvRaised);
  PanelEx->SetBevelWidth(2);
  PanelEx->Hide();
  ListBit = Nuevo<ListBox>(PanelEx, "ListBit", 10, 10, 450, 370);
  ListBit->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBit->SetItemHeight(18);
  grid = Nuevo<StringGrid>(PanelEx, "grid", 10, 10, 450, 370);
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  grid->SetNoSelection(true);
  grid->Hide();
  BotCerrar = Nuevo<Button>(PanelEx, "BotCerrar", 175, 392, 120, 34);
  PrepararRollo(PanelEx);

  TimerPar = disposicion::NuevoTimer(this, "TimerPar", 500);
  ImageList1 = new ImageList(this, 16, 16);
  ImageList1->Name = "ImageList1";

  for (Control* c : shapes_) partes_[c->Name] = c;
  for (Control* c : imagenes_) partes_[c->Name] = c;
  for (Label* l : etiquetas_) partes_[l->Name] = l;

  // ------------------------------------------------------------ events
  OnCreate = Bind(this, &TFlomce::FormCreate);
  OnShow = Bind(this, &TFlomce::FormShow);
  PasoPropio = [this] { BitRetroClick(this); };
  BitRetro->OnClick = Bind(this, &TFlomce::BitRetroClick);
  BitFleIz->OnClick = Bind(this, &TFlomce::BitFleIzClick);
  BitFleDe->OnClick = Bind(this, &TFlomce::BitFleDeClick);
  BitImplanta->OnClick = Bind(this, &TFlomce::BitImplantaClick);
  BotCerrar->OnClick = Bind(this, &TFlomce::BotCerrarClick);
  TimerPar->OnTimer = Bind(this, &TFlomce::TimerParTimer);
  for (platform::PaintBox* p : PaintBox) p->OnPaint = Bind(this, &TFlomce::PaintBoxPaint);
  ListExplica->OnDrawItem = Bind(this, &TFlomce::ListExplicaDrawItem);
  ListBit->OnDrawItem = Bind(this, &TFlomce::ListExplicaDrawItem);
  grid->OnDrawCell = Bind(this, &TFlomce::gridDrawCell);
}
