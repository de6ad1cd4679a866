/*
 * Drives the education-system diagram window by applying results from the lomce functions to
 * controls found by name through Parte. The left and right arrows move PasoLomce. Each move shows
 * that step's text and starts TimerPar, which blinks the parts the step brings in. MuestraPaso
 * resets TicsParpadeo and records pasoParpadeo_ before enabling the timer, and each tick reads
 * both. Info buttons and the calendar button fill PanelEx and bring it to the front. Owner-draw
 * handlers paint the list lines and the wrapped calendar cells.
 */
#include "university/formlomce.h"

#include <memory>

#include "core/compartido/marco.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/dibujo.h"
#include "core/ui/principal_imagenes.h"

using namespace platform;

TFlomce* Flomce = nullptr;

namespace {

std::string UI(int n) { return enlace::UI[n].str(); }

}  // namespace

// --------------------------------------------------------------- creation

void TFlomce::FormCreate(Component*) {
  Colocar();
  Paneliti->SetLeft(360);
  Paneliti->SetAlign(TAlign::alRight);
  PanelEx->SetLeft(192);
  PanelEx->SetTop(216);
  degradeIti->SetBounds(0, 0, ClientWidth(), ClientHeight());
  marco::PintaMarco({degradeIti});
  // Loads the icons up to and including kIconoVineta, the bullet that ListExplicaDrawItem draws.
  principal::CargarLista(*ImageList1, "Form1.ImageList1", principal::kIconoVineta + 1);
  PonEstilos();
  PonTextos();
  // The window opens at step 0 with the left arrow disabled, and shows section 50, the same text
  // MuestraPaso(0) shows.
  PasoLomce = 0;
  TicsParpadeo = 0;
  BitFleIz->SetEnabled(false);
  MuestraTextoPaso(50);
}

void TFlomce::PonEstilos() {
  const enlace::TPaleta& p = enlace::Paleta;
  for (Label* l : etiquetas_) {
    l->Font = platform::Font{"Arial", 9, clBlack, fsBold};
    l->ParentFont = false;
  }
  for (Button* b : std::initializer_list<Button*>{BotCerrar}) {
    b->Font = platform::Font{"Arial", 10, clBlack, 0};
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (BitBtn* b : bitBotones_) {
    // Bit buttons keep their own colour and style; only the face and size change.
    b->Font = platform::Font{"Arial", 10, b->Font.Color, b->Font.Style};
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (Panel* q : {Paneliti, PanelEx}) {
    q->Font.Name = "Arial";
    q->SetColor(p.ColorFondo);
  }
  for (Control* c : std::initializer_list<Control*>{ListExplica, ListBit, grid}) {
    c->Font = platform::Font{"Arial", 10, clBlack, 0};
    c->ParentFont = false;
    c->SetColor(p.ColorLista);
  }
  LabelLOMCE->Font.Size = 12;
  LabelLOMCE2->Font.Size = 12;
  LabelLOMCE->Font.Color = clMaroon;
  LabelFle->Font.Color = clMaroon;
  LabelFle->Font.Size = 10;
  LabelESO->Font.Size = 12;
}

void TFlomce::PonTextos() {
  using lomce::LineaInforma;
  BitImplanta->SetCaption(LineaInforma(50));
  LabelLOMCE->SetCaption(LineaInforma(42));
  LabelLOMCE2->SetCaption(LineaInforma(49));
  LabelFle->SetCaption(LineaInforma(43));
  Label30->SetCaption(LineaInforma(46));
  LabelBach2->SetCaption(LineaInforma(47));
  LabelEva1->SetCaption(LineaInforma(48));
  LabelEva2->SetCaption(LineaInforma(41));
  LabelMej1->SetCaption(LineaInforma(51));
  LabelMej2->SetCaption(LineaInforma(52));
  LabelFPB1->SetCaption(LineaInforma(53));
  LabelFPB2->SetCaption(LineaInforma(53));
  TextoSiguienteLomce = LineaInforma(44);
  CabeceraMateriasLomce = LineaInforma(45);
  // PistasLomce[k] becomes the hint of button k. Index 0 and the slots past kBotonesInfo stay
  // empty.
  for (int k = 1; k <= lomce::kBotonesInfo; ++k) PistasLomce[static_cast<std::size_t>(k)] = LineaInforma(k);

  BitRetro->SetCaption(UI(82));
  BotCerrar->SetCaption(UI(13));
  static constexpr int kIti[6] = {92, 97, 100, 104, 105, 99};
  for (std::size_t i = 0; i < LabelIti.size(); ++i) LabelIti[i]->SetCaption(UI(kIti[i]));
  LabelFPGS->SetCaption(UI(47));
  LabelFPGM->SetCaption(UI(113));
  Label29->SetCaption(UI(88));
  LabelBach1->SetCaption(UI(92));
  for (Label* l : {Label8, Label9, Label10}) l->SetCaption(UI(2));
  LabelESO->SetCaption(UI(44));
}

Control* TFlomce::Parte(const std::string& nombre) const {
  const auto it = partes_.find(nombre);
  // A name not registered in partes_ gives nullptr, which Aplica skips.
  return it == partes_.end() ? nullptr : it->second;
}

// Each visit starts with the first step's text; the step, the parts shown
// and the arrows stay as the last visit left them.
void TFlomce::FormShow(Component*) { MuestraTextoPaso(50); }

void TFlomce::BitRetroClick(Component*) { VolverA(navegacion::Destino::Itinerarios); }

// ------------------------------------------------------------------ steps

void TFlomce::Llena(ListBox* lista, const std::vector<std::string>& lineas) {
  lista->Items.BeginUpdate();
  lista->Items.Assign(lineas);
  lista->Items.EndUpdate();
}

void TFlomce::MuestraTextoPaso(int seccion) {
  // Shows section seccion and, on every step but the last, a blank line followed by the indented
  // next-step line.
  Llena(ListExplica, lomce::TextoPaso(seccion, PasoLomce));
}

void TFlomce::MuestraPaso(int paso) {
  // A blink the arrows cut short is settled first.
  if (TimerPar->Enabled()) Aplica(lomce::Asienta(pasoParpadeo_, TicsParpadeo));
  MuestraTextoPaso(50 + paso);
  // Only the last step reveals every button, shape, image and label. The n-th entry of bitBotones_
  // gets hint PistasLomce[n].
  if (paso == lomce::kUltimoPaso) {
    std::size_t pista = 1;
    for (BitBtn* b : bitBotones_) {
      b->Show();
      b->Hint = pista < PistasLomce.size() ? PistasLomce[pista] : std::string();
      ++pista;
    }
    for (Control* c : shapes_) c->Show();
    for (Control* c : imagenes_) c->Show();
    for (Label* l : etiquetas_) l->Show();
  }
  // The tick count is reset and the step recorded before the timer starts. This makes every tick
  // read this step's blink table, counting from 0.
  TicsParpadeo = 0;
  pasoParpadeo_ = PasoLomce;
  TimerPar->SetEnabled(true);
}

void TFlomce::Flechas() {
  const lomce::Flechas f = lomce::EstadoFlechas(PasoLomce);
  BitFleIz->SetEnabled(f.izquierda);
  BitFleDe->SetEnabled(f.derecha);
}

void TFlomce::BitFleDeClick(Component*) {
  // Mueve clamps the step, so moving past either end keeps the step where it is.
  PasoLomce = lomce::Mueve(PasoLomce, 1);
  Flechas();
  MuestraPaso(PasoLomce);
}

void TFlomce::BitFleIzClick(Component*) {
  PasoLomce = lomce::Mueve(PasoLomce, -1);
  Flechas();
  MuestraPaso(PasoLomce);
}

void TFlomce::Aplica(const lomce::TicParpadeo& t) {
  // Each name in alterna flips its visibility and each name in muestra is shown. A tic with para
  // set also stops the timer, which ends the blink.
  for (const std::string& n : t.alterna)
    if (Control* c = Parte(n)) c->SetVisible(!c->Visible());
  for (const std::string& n : t.muestra)
    if (Control* c = Parte(n)) c->Show();
  if (t.para) TimerPar->SetEnabled(false);
}

void TFlomce::TimerParTimer(Component*) {
  // Tic receives the count before this tick, so the first tick passes 0.
  Aplica(lomce::Tic(pasoParpadeo_, TicsParpadeo));
  ++TicsParpadeo;
}

// ------------------------------------------------------ explanation panel

void TFlomce::BitFleESO1Click(Component* Sender) {
  // The sender's position in BitInfo, counted from 1. A sender not in BitInfo leaves 0, and
  // nothing opens.
  int k = 0;
  for (std::size_t i = 0; i < BitInfo.size(); ++i)
    if (BitInfo[i] == Sender) k = static_cast<int>(i) + 1;
  if (k == 0) return;
  panelRollo(PanelEx, 0);
  ListBit->Show();
  grid->Hide();
  // BotonesInfo follows BitInfo's order, so entry k - 1 describes button k. Entries marked
  // materias show subject lists; the others show an info section.
  const lomce::BotonInfo& b = lomce::BotonesInfo()[static_cast<std::size_t>(k - 1)];
  if (b.materias)
    MuestraMaterias(b.a, b.b);
  else
    MuestraInforma(b.a);
  PanelEx->BringToFront();
  panelRollo(PanelEx, 1);
}

void TFlomce::MuestraInforma(int seccion) { Llena(ListBit, lomce::SeccionInforma(seccion)); }

void TFlomce::MuestraMaterias(int a, int b) { Llena(ListBit, lomce::Materias(CabeceraMateriasLomce, a, b)); }

void TFlomce::BotCerrarClick(Component*) {
  panelRollo(PanelEx, 0);
  // The complete diagram with the last step's text; the arrows go on from
  // the stored step, whose parts blink once more.
  MuestraPaso(lomce::kUltimoPaso);
}

void TFlomce::BitImplantaClick(Component*) {
  panelRollo(PanelEx, 0);
  // The calendar is 11 rows by 2 columns. The year column is 60 pixels wide and the text column
  // 300.
  grid->SetColCount(2);
  grid->SetRowCount(11);
  grid->SetColWidth(0, 60);
  grid->SetColWidth(1, 300);
  const lomce::Calendario c = lomce::CalendarioImplantacion();
  for (int fila = 0; fila < 11; ++fila)
    for (int col = 0; col < 2; ++col)
      grid->SetCell(col, fila, c[static_cast<std::size_t>(fila)][static_cast<std::size_t>(col)]);
  // A text wider than its column wraps at words; its row grows to hold it.
  const std::array<int, 11> altos = lomce::AltosCalendario(c, {grid->ColWidths(0), grid->ColWidths(1)}, AltoLineaCalendario(),
                                                           grid->DefaultRowHeight(),
                                                           [this](int col) { return MedidaCalendario(col); });
  // Each row is sized to its wrapped cells, measured in each column's own font, and is never lower
  // than the grid's default row height.
  for (int fila = 0; fila < 11; ++fila) grid->SetRowHeight(fila, altos[static_cast<std::size_t>(fila)]);
  grid->Show();
  ListBit->Hide();
  PanelEx->BringToFront();
  panelRollo(PanelEx, 1);
}

// ---------------------------------------------------------------- drawing

platform::Font TFlomce::FuenteCalendario(int col) const {
  platform::Font f = grid->Font;
  if (col == 0) {
    f.Color = clMaroon;
    f.Style = fsBold;
  }
  return f;
}

lomce::AnchoTexto TFlomce::MedidaCalendario(int col) const {
  // The shared pointer keeps the measuring canvas alive for as long as any copy of the returned
  // function exists, which is longer than this call.
  auto medida = std::make_shared<platform::Canvas>();
  medida->Font = FuenteCalendario(col);
  return [medida](std::string_view s) { return medida->TextWidth(std::string(s)); };
}

int TFlomce::AltoLineaCalendario() const {
  platform::Canvas medida;
  medida.Font = grid->Font;
  return medida.TextHeight("Ag");
}

void TFlomce::gridDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  platform::Canvas& c = grid->Canvas();
  c.Font = FuenteCalendario(ACol);
  // Rows 1, 4, 7 and 9 are filled in the list colour, and the others in the background colour.
  const bool lista = ARow == 1 || ARow == 4 || ARow == 7 || ARow == 9;
  c.Brush.Color = lista ? enlace::Paleta.ColorLista : enlace::Paleta.ColorFondo;
  c.FillRect(Rect);
  const int alto = c.TextHeight("Ag");
  // Wraps through FilasCelda, the same rule AltosCalendario used when it sized the row.
  const auto filas = lomce::FilasCelda(grid->Cells(ACol, ARow), Rect.Width(),
                                       [&c](std::string_view s) { return c.TextWidth(std::string(s)); });
  for (std::size_t i = 0; i < filas.size(); ++i) c.TextOut(Rect.Left, Rect.Top + static_cast<int>(i) * alto, filas[i]);
}

void TFlomce::ListExplicaDrawItem(Component* Sender, int Index, TRect Rect, TOwnerDrawState) {
  auto* lista = dynamic_cast<ListBox*>(Sender);
  if (!lista) return;
  platform::Canvas& c = lista->Canvas();
  const std::string texto = lista->Items.Get(Index);
  // Lines starting with two spaces are drawn red. This includes the indented next-step line that
  // TextoPaso adds.
  if (texto.compare(0, 2, "  ") == 0) c.Font.Color = clRed;
  c.FillRect(Rect);
  // A leading dash is replaced by the bullet icon, and the rest of the text starts 20 pixels in.
  if (!texto.empty() && texto[0] == '-') {
    ImageList1->Draw(c, Rect.Left + 2, Rect.Top, principal::kIconoVineta);
    c.TextOut(Rect.Left + 20, Rect.Top, texto.substr(1));
  } else {
    c.TextOut(Rect.Left, Rect.Top, texto);
  }
}

void TFlomce::PaintBoxPaint(Component* Sender) {
  auto* caja = dynamic_cast<platform::PaintBox*>(Sender);
  if (!caja) return;
  platform::Canvas& c = caja->Canvas();
  // Paints a gradient from white to 0x008000 over the box, then leaves the brush clear.
  enlace::PaintGradient(c, caja->ClientRect(), clWhite, 0x008000);
  c.Brush.Style = TBrushStyle::bsClear;
}
