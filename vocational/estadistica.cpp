/*
 * Draws two bar charts on one paint box, or shows an information panel with two PDF links,
 * depending on what the FP Grado Superior window asked for. Each chart view fills the shared
 * arrays EstadEtiquetas, EstadValores and EstadValorTexto, indexed from 1, and then Arranca sets
 * the scroll range and draws. ScrollBar1Change is the single drawing pass and calls grafico, and
 * through it Barra, for each visible row. While the selected item is on screen, Timer1 redraws the
 * chart on each tick and regrows that item's bar.
 */
#include "vocational/estadistica.h"

#include <algorithm>

#include "core/compartido/marco.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/principal_imagenes.h"
#include "platform/shell.h"
#include "vocational/estadistica_datos.h"
#include "vocational/estadistica_grafico.h"

TEstadisticas* Estadisticas = nullptr;

using namespace platform;
using enlace::UI;
using namespace estadistica;

namespace {

constexpr int kIconos = 44;
constexpr TColor kRojo = 0x0000FF;
constexpr TColor kMarino = 0x800000;
constexpr TColor kVerde = 0x008000;
constexpr TColor kAmarillo = 0x00FFFF;

const char* const kPdfSeguimiento = "SeguimientoTitulados_FP.pdf";
const char* const kPdfInsercion = "InsercionLaboralTitulados_FP.pdf";

std::string Blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

// --------------------------------------------------------------- creation

void TEstadisticas::FormCreate(Component*) {
  Colocar();
  PanelEst1->SetBounds(96, 72, PanelEst1->Width(), PanelEst1->Height());
  PanelEst2->SetBounds(72, 72, PanelEst2->Width(), PanelEst2->Height());
  chart1->SetColor(enlace::Paleta.ColorFondo);
  ButtonRetroEsta->SetCaption(UI[82]);
  PonFuentes();
  auto& c = chart1->Canvas();
  c.Brush.Color = enlace::Paleta.ColorFondo;
  c.Brush.Style = TBrushStyle::bsSolid;
  // Painting the background at once leaves the chart area plain until a view draws on it.
  c.FillRect(chart1->ClientRect());
  EstadModoFamilias = false;
  principal::CargarLista(*ImageListIconos, "form0.ImageListIconos", kIconos);
  // A file that cannot be read raises here; the window is ready by then.
  CargarEstadisticas();
}

void TEstadisticas::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  for (Label* l : {LabelEst1, LabelEst2, LabelEstadis, LabelInfo1, LabelInfo2}) {
    l->Font = platform::Font{"Arial", 11, l->Font.Color, 0};
    l->ParentFont = false;
  }
  ButtonRetroEsta->Font.Name = "Arial";
  ButtonRetroEsta->ParentFont = false;
  for (Panel* panel : {PanelEst1, PanelEst2, Panellinea}) panel->SetColor(p.ColorFondo);
  l1->SetColor(p.ColorFondo);
  chart1->Canvas().Font = platform::Font{"MS Sans Serif", 10, clBlack, fsBold};
  LabelEst1->Font.Size = 14;
  LabelEstadis->Font.Size = 14;
  LabelInfo1->Font.Style = fsUnderline;
  LabelInfo2->Font.Style = fsUnderline;
}

// The FP Grado Superior window sets the view, the title and the family.
void TEstadisticas::AlEntrar(const navegacion::Entrada&) {
  // Any value other than 2 or 3 opens the title chart.
  switch (enlace::VistaEstadisticaFP) {
    case 2: labelEstad3Click(this); break;
    case 3: labelEstad4Click(this); break;
    default: labelEstad1Click(this); break;
  }
}

// ------------------------------------------------------------ the charts

void TEstadisticas::labelEstad1Click(Component*) {
  // The chart keeps its own selection: a title it does not count (such as
  // one after the end line) grows no bar, and the list starts at its top.
  const int titulo = enlace::TituloEstadistica;
  EstadModoFamilias = false;
  EstadAnchoEtiqueta = kAnchoEtiquetaTitulos;
  PanelEst1->Show();
  PanelEst2->Hide();
  EstadItems = std::clamp(EstadTitulosFPCount, 0, kMaxEstad);
  const bool contado = titulo >= 1 && titulo <= EstadItems;
  LabelEst1->SetCaption(UI[228]);
  LabelEst2->SetCaption(UI[325] + ": " + (contado ? EstadTitulosFP[static_cast<std::size_t>(titulo)] : ""));
  EstadSeleccion = contado ? titulo : 0;
  EstadValores = ValoresTitulos();
  // Entry 0 is copied too, so the labels share the 1-based indexes of the values.
  EstadEtiquetas.assign(EstadTitulosFP.begin(), EstadTitulosFP.begin() + EstadItems + 1);
  // These blanks only keep the three arrays the same length; Barra reads them only in the family
  // chart.
  EstadValorTexto.assign(static_cast<std::size_t>(EstadItems) + 1, std::string());
  Arranca();
}

void TEstadisticas::labelEstad3Click(Component*) {
  const int familia = enlace::FamiliaEstadistica;
  EstadModoFamilias = true;
  EstadAnchoEtiqueta = kAnchoEtiquetaFamilias;
  PanelEst1->Show();
  PanelEst2->Hide();
  const bool valida = familia >= 1 && familia <= kFamiliasEstad;
  LabelEst1->SetCaption(UI[231]);
  LabelEst2->SetCaption(UI[583] + ": " +
                        (valida ? platform::Copy(EstadFamilias[static_cast<std::size_t>(familia)], 2, 60) : ""));
  EstadSeleccion = valida ? familia : 0;
  // The family chart always has kFamiliasEstad items. A family the files left out gets an empty
  // label, and because its empty percentage is no number, it also gets a warning and a zero bar.
  EstadItems = kFamiliasEstad;
  const std::vector<FilaFamilia> filas = FilasFamilias();
  EstadEtiquetas.assign(filas.size(), std::string());
  EstadValores.assign(filas.size(), 0);
  EstadValorTexto.assign(filas.size(), std::string());
  for (std::size_t f = 1; f < filas.size(); ++f) {
    EstadEtiquetas[f] = filas[f].etiqueta;
    EstadValorTexto[f] = filas[f].texto;
    // A percentage that is not a number is said (family f is line f of the
    // file) and drawn as 0.
    if (!filas[f].numero)
      enlace::MostrarAviso("problema decimales" + enlace::EnFicheroLinea(RutaPorcentajes(), static_cast<int>(f)));
    EstadValores[f] = filas[f].valor;
  }
  Arranca();
}

void TEstadisticas::Arranca() {
  // The timer is stopped first, so no tick from an earlier view draws over the new one while it is
  // set up.
  Timer1->SetEnabled(false);
  const int maximo = MaximoScroll(EstadItems);
  // EstadFilaSel is zeroed so the pass below sets it only if the selection lands on a visible row.
  EstadFilaSel = 0;
  ScrollBar1->SetParams(PrimeraFila(EstadSeleccion, maximo), 1, maximo);
  // The first pass is drawn by calling the change handler directly.
  ScrollBar1Change(ScrollBar1);
  EstadAvance = 0;
  // The bar grows only when the selection is on screen; otherwise the chart stays still.
  if (EstadFilaSel != 0) Timer1->SetEnabled(true);
}

void TEstadisticas::ScrollBar1Change(Component*) {
  auto& c = chart1->Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = enlace::Paleta.ColorFondo;
  c.FillRect(chart1->ClientRect());
  // From here on, the mouse wheel scrolls the chart.
  GraficoDibujado = true;
  const int primera = ScrollBar1->Position();
  // Screen row r shows item primera+r-1. The loop ends at the last item, so a short list leaves
  // the lower rows blank.
  for (int r = 1; r <= kFilasVistas; ++r) {
    const int k = primera + r - 1;
    if (k < 1 || k > EstadItems) break;
    // This must come before grafico, which stores a row's geometry for the timer only when that
    // row equals EstadFilaSel.
    if (k == EstadSeleccion) EstadFilaSel = r;
    const std::size_t u = static_cast<std::size_t>(k);
    // In the family chart the last argument is the item itself. In the title chart it is the count
    // of headers up to the title's line, as LoadFpEstad stored it, and it picks the icon.
    grafico(r, EstadEtiquetas[u], EstadValores[u], EstadModoFamilias ? k : EstadFamiliaLinea[u]);
  }
}

void TEstadisticas::Icono(platform::Canvas& c, int familia, int x, int y) {
  if (familia < 1 || familia > kFamiliasEstad) return;
  ImageListIconos->Draw(c, x - 33, y - 10, enlace::FamiliaIcon(familia));
}

void TEstadisticas::Barra(platform::Canvas& c, int fila, int x, int dato, int i, bool animada) {
  // GeometriaHasta lays the row out with its bar ending at x, so the full bar and the growing bar
  // share one drawing.
  const GeometriaFila g = GeometriaHasta(EstadModoFamilias, fila, EstadAnchoEtiqueta, x);
  c.Pen.Color = clBlack;
  c.Pen.Style = TPenStyle::psSolid;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = kVerde;
  c.Rectangle(g.barra);
  c.MoveTo(g.conectorDesde.X, g.conectorDesde.Y);
  c.LineTo(g.conectorHasta.X, g.conectorHasta.Y);
  c.Brush.Color = kAmarillo;
  c.Rectangle(g.caja);
  // The value text goes over the yellow box with no background, in whatever font colour the caller
  // set.
  c.Brush.Style = TBrushStyle::bsClear;
  const std::string porcentaje =
      EstadModoFamilias && i >= 1 && i < static_cast<int>(EstadValorTexto.size()) ? EstadValorTexto[static_cast<std::size_t>(i)] : "";
  c.TextOut(g.valor.X, g.valor.Y, TextoValor(EstadModoFamilias, dato, porcentaje, animada));
}

void TEstadisticas::grafico(int fila, const std::string& texto, int dato, int i) {
  auto& c = chart1->Canvas();
  const int a = EstadAnchoEtiqueta;
  const GeometriaFila g = Geometria(EstadModoFamilias, fila, a, LongitudBarra(EstadModoFamilias, dato));
  // Labels end at the label width: a 150-pixel label in a width of 450 starts at x = 300.
  const int x = a - c.TextWidth(texto);
  if (fila == EstadFilaSel) EstadFilaAnimada = {g.y, g.xEnd, g.bottom, dato, i};
  const bool cabecera = !texto.empty() && texto[0] == '-';
  // In the title chart only headers, whose labels begin with "-", get an icon; in the family chart
  // every row does.
  if (EstadModoFamilias || cabecera) Icono(c, i, x, g.y);
  c.Font.Color = cabecera ? kRojo : kMarino;
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(x, g.y + 2, texto);
  // Every pass draws each bar at full length, and the timer then overdraws the selected one.
  Barra(c, fila, g.xEnd, dato, i, false);
}

void TEstadisticas::Timer1Timer(Component*) {
  if (EstadFilaSel == 0) {
    Timer1->SetEnabled(false);
    return;
  }
  // Redrawing the whole chart first also refreshes EstadFilaAnimada for the current scroll
  // position.
  ScrollBar1Change(Timer1);
  const FilaAnimada f = EstadFilaAnimada;
  const int x0 = EstadAnchoEtiqueta + kHueco;
  auto& c = chart1->Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = enlace::Paleta.ColorFondo;
  c.Pen.Color = enlace::Paleta.ColorFondo;
  // The selected row's full bar, connector and box are wiped to the background so the shorter bar
  // can be drawn in their place.
  c.Rectangle(x0, f.y, f.xEnd + kConector + kAnchoCaja, f.bottom);
  const PasoAnimacion paso = Anima(x0, f.xEnd, EstadAvance);
  EstadAvance = paso.avance;
  if (paso.fin) Timer1->SetEnabled(false);
  // The value takes the colour of the selected item's label.
  const std::size_t k = static_cast<std::size_t>(EstadSeleccion);
  const bool cabecera = k < EstadEtiquetas.size() && !EstadEtiquetas[k].empty() && EstadEtiquetas[k][0] == '-';
  c.Font.Color = cabecera ? kRojo : kMarino;
  // The font colour set just above is the one Barra writes the value in.
  Barra(c, EstadFilaSel, paso.x, f.dato, f.i, true);
}

void TEstadisticas::FormMouseWheel(Component*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
  if (!GraficoDibujado) return;
  Handled = true;
  ScrollBar1->SetPosition(FilaTrasRueda(ScrollBar1->Position(), WheelDelta, ScrollBar1->Max()));
}

// ------------------------------------------------------ information panel

void TEstadisticas::labelEstad4Click(Component*) {
  PanelEst2->Show();
  PanelEst1->Hide();
  Panellinea->SetWidth(PanelEst2->Width());
  LabelEst1->SetCaption("");
  LabelEstadis->SetCaption(UI[232] + " - 2020");
  degradeini->SetBounds(0, 0, PanelEst2->Width(), PanelEst2->Height());
  marco::PintaMarco({degradeini});
  for (Label* l : {LabelInfo1, LabelInfo2}) {
    l->SetCaption(UI[43] + " - PDF");
    l->Show();
  }
  Image1->SetBounds(LabelInfo1->Left() - 25, LabelInfo1->Top(), Image1->Width(), Image1->Height());
  Image2->SetBounds(LabelInfo2->Left() - 25, LabelInfo2->Top(), Image2->Width(), Image2->Height());
  Image1->Show();
  Image2->Show();
  for (ListBox* l : {l1, l2}) {
    l->Font = platform::Font{"Arial", 12, l->Font.Color, 0};
    l->ParentFont = false;
    // Both lists are cleared first, so reopening the panel does not repeat their lines.
    l->Clear();
  }
  l1->Items.Add("");
  l1->Items.Add(Blancos(13) + UI[233].str());
  l1->Items.Add("");
  // The first list takes the five UI texts 613..617, and the second takes the four texts 618..621
  // plus a blank line after its footer.
  for (int n = 613; n <= 617; ++n) l1->Items.Add(Blancos(8) + UI[n].str());
  l1->Items.Add(Blancos(12) + UI[235].str());
  l2->Items.Add("");
  l2->Items.Add(Blancos(13) + UI[234].str());
  l2->Items.Add("");
  for (int n = 618; n <= 621; ++n) l2->Items.Add(Blancos(8) + UI[n].str());
  l2->Items.Add(Blancos(12) + UI[235].str());
  l2->Items.Add("");
}

void TEstadisticas::LabelInfo1Click(Component*) { ShellOpen(enlace::DataDir + "pdf/est/" + kPdfSeguimiento); }

void TEstadisticas::LabelInfo2Click(Component*) { ShellOpen(enlace::DataDir + "pdf/est/" + kPdfInsercion); }

void TEstadisticas::LabelInfo2MouseMove(Component*, TShiftState, int, int) {
  // Hovering the second link underlines it, and moving over the panel removes the underline. The
  // first link keeps the underline PonFuentes gave it.
  LabelInfo2->Font.Style = fsUnderline;
  LabelInfo2->Invalidate();
}

void TEstadisticas::PanelEst2MouseMove(Component*, TShiftState, int, int) {
  LabelInfo2->Font.Style = 0;
  LabelInfo2->Invalidate();
}

// ------------------------------------------------------------------ back

void TEstadisticas::ButtonRetroEstaClick(Component*) {
  // The growth timer is stopped before leaving, so no tick draws on the hidden chart.
  Timer1->SetEnabled(false);
  VolverAlOrigen();
}
