// The right-hand panel of Form1 for the selected degree: its universities
// with their cut-off marks, its double degrees, the degree page, the
// access-requirements page and the printed listing, with the drawing and
// double clicks of the panel's list and grid.
#include "core/compartido/fp_mapa.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/grado_paginas.h"
#include "core/services/impresion.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "university/grados_filas.h"
#include "university/grados_artes.h"
#include "university/grados_unis.h"
#include "university/pasarelaFP.h"

using namespace platform;
using enlace::UI;

namespace {

constexpr TColor kGranate = 0x000080;
constexpr TColor kVerde = 0x008000;
constexpr TColor kRojo = 0x0000FF;

bool GradoEnRango(int grado) { return grado >= 1 && grado <= std::min(enlace::GradosCount, enlace::kMaxGrados); }

std::string NombreRecortado(int grado) {
  return Trim(grados::NombreGrado(grado));
}

void LlenaGrid(StringGrid* grid, const std::vector<grados::FilaNotas>& filas) {
  grid->SetTopRow(0);
  grid->SetRowCount(std::max<int>(1, static_cast<int>(filas.size())));
  grid->ClearCells();
  for (std::size_t i = 0; i < filas.size(); ++i) {
    grid->SetCell(0, static_cast<int>(i), filas[i].col0);
    grid->SetCell(1, static_cast<int>(i), filas[i].col1);
  }
  grid->SetNoSelection(true);
}

}  // namespace

// --------------------------------------------------------- the star map

void TForm1::MuestraMapaEstrellas() {
  if (!Form7) return;
  navegacion::AbrirEncima(navegacion::Destino::MapaEstrellas, {}, *this);
  // A fresh picture wipes the dots of the previous degree.
  Form7->Mapa->Limpia();
  Form7->Mapa->ReiniciaPulso();
  Form7->TimerEstrellas->SetEnabled(true);
}

void TForm1::OcultaMapaEstrellas() {
  if (!Form7) return;
  Form7->Hide();
  Form7->TimerEstrellas->SetEnabled(false);
}

// ----------------------------------------------- universities of a degree

void TForm1::BotUniClick(Component*) {
  ModoDobles = false;
  if (enlace::AbrirGradoFlag) GradoSel = enlace::AbrirIndice;
  PanelSelTit->SetCaption(NombreRecortado(GradoSel));
  RichSalidas->Hide();
  if (!GradoEnRango(GradoSel)) {
    ListSel->Clear();
    GridNotas->Hide();
    OcultaMapaEstrellas();
    return;
  }
  GridNotas->Show();
  const int j = grados::ConstruyeListaUnis(GradoSel);
  MuestraMapaEstrellas();
  if (!enlace::DesdeAsistente) GridNotas->SetFocus();
  LlenaGrid(GridNotas, grados::FilasGridUnis(j));
  panelRollo(PanelSel, 0);
  panelRollo(PanelSel, 1);
}

void TForm1::BotDoblesCarMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  if (enlace::AbrirGradoFlag) GradoSel = enlace::AbrirIndice;
  if (!GradoEnRango(GradoSel)) return;
  ModoDobles = true;
  PanelSelTit->SetCaption(UI[242]);
  RichSalidas->Hide();
  const grados::ListaDobles lista = grados::ConstruyeListaDobles(GradoSel);
  GridNotas->Show();
  ListSel->Hide();
  LlenaGrid(GridNotas, lista.filas);
  MuestraMapaEstrellas();
}

// ------------------------------------------------------------ degree page

void TForm1::ResaltaPalabra(RichEdit& rich, const std::string& palabra) {
  for (const auto& [inicio, largo] : grados::BuscaPalabra(rich.Text(), palabra)) {
    rich.SetSelStart(static_cast<int>(inicio));
    rich.SetSelLength(static_cast<int>(largo));
    rich.SelAttributes().SetColor(kRojo);
  }
  rich.SetSelLength(0);
}

void TForm1::BotSalClick(Component*) {
  GridNotas->Hide();
  OcultaMapaEstrellas();
  ModoDobles = false;
  if (!GradoEnRango(GradoSel)) return;
  // Whatever page came before (the masters page moves the box, the
  // requirements list stands under it), the page takes its own place.
  RichSalidas->SetBounds(RectSalidas.Left, RectSalidas.Top, RectSalidas.Width(), RectSalidas.Height());
  ListSel->Hide();
  RichSalidas->Show();
  PanelSelTit->SetCaption(NombreRecortado(GradoSel));
  // A missing file raises here; its message is shown and the page stays as it was.
  const std::vector<grados::ParrafoPagina> parrafos = grados::ParrafosGrado(GradoSel);
  panelRollo(PanelSel, 0);
  RichSalidas->Clear();
  RichSalidas->Font.Size = 10;
  RichSalidas->Font.Name = "Arial";
  // The bullets take the control's own colour, which would be the panel's maroon.
  RichSalidas->Font.Color = clBlack;
  TextAttributes& a = RichSalidas->SelAttributes();
  a.SetName("Arial");
  a.SetSize(10);
  for (const grados::ParrafoPagina& p : parrafos) {
    const bool titulo = p.primero || p.tipo == grados::TipoLinea::Titulo;
    a.SetColor(p.primero ? kGranate : titulo ? kVerde : clBlack);
    a.SetStyle(titulo ? fsBold : 0);
    RichSalidas->ParagraphNumbering =
        p.tipo == grados::TipoLinea::Vineta ? TNumberingStyle::nsBullet : TNumberingStyle::nsNone;
    RichSalidas->AddLine(p.texto);
  }
  RichSalidas->ParagraphNumbering = TNumberingStyle::nsNone;
  for (const std::string& palabra : grados::PalabrasResaltadas()) ResaltaPalabra(*RichSalidas, palabra);
  panelRollo(PanelSel, 1);
  RichSalidas->ScrollToTop();
}

// --------------------------------------------- access-requirements page

void TForm1::BotReqClick(Component*) {
  GridNotas->Hide();
  ModoDobles = false;
  if (enlace::AbrirGradoFlag) GradoSel = enlace::AbrirIndice;
  OcultaMapaEstrellas();
  RichSalidas->Hide();
  PanelSelTit->SetCaption(NombreRecortado(GradoSel));
  if (GradoSel == 0) return;
  const std::vector<std::string> lineas = grados::LineasRequisitos(GradoSel, false);
  panelRollo(PanelSel, 0);
  ListSel->Items.BeginUpdate();
  ListSel->Clear();
  for (const std::string& l : lineas) ListSel->Items.Add(l);
  ListSel->Items.EndUpdate();
  ListSel->Show();
  panelRollo(PanelSel, 1);
}

// ---------------------------------------------------------------- listing

void TForm1::BotImprimirNClick(Component*) {
  if (ModoArtes) {
    ImprimeArte();
    return;
  }
  GridNotas->Hide();
  if (GradoSel < 1) return;
  if (enlace::AbrirGradoFlag) GradoSel = enlace::AbrirIndice;
  // The window is left showing the degree page, which the listing ends with;
  // when it cannot be read its error is shown and nothing is printed.
  BotSalClick(BotImprimirN);
  grados::ListadoGrado(GradoSel);
  if (impri->Execute()) enlace::PrintListing3Col(enlace::ImpBuffer, enlace::ListaCount, false);
}

// ------------------------------------- the cut-off marks and weighting window

void TForm1::AbreForm6(bool ponderacion) {
  GridNotas->Hide();
  ModoDobles = false;
  OcultaMapaEstrellas();
  if (!navegacion::Abrir(navegacion::Destino::NotasCorte, {}, this)) return;
  auto* f = dynamic_cast<TForm6*>(navegacion::Ventana(navegacion::Destino::NotasCorte));
  if (!f) return;
  if (ponderacion)
    f->Ponderacion();
  else
    f->NotasCorte();
}

void TForm1::BotCorteMouseUp(Component*, TMouseButton, TShiftState, int, int) { AbreForm6(false); }

void TForm1::BotPondeMouseUp(Component*, TMouseButton, TShiftState, int, int) { AbreForm6(true); }

// ------------------------------------------------- drawing and clicks

void TForm1::ListSelDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  platform::Canvas& c = ListSel->Canvas();
  const std::string texto = ListSel->Items.Get(Index);
  if (!texto.empty() && texto[0] == '-') c.Font.Color = kGranate;
  c.FillRect(Rect);
  c.TextOut(Rect.Left, Rect.Top, texto);
}

void TForm1::ListSelDblClick(Component*) {
  if (!ModoArtes) return;
  const std::string url = grados::DireccionWeb(ListSel->Items.Get(ListSel->ItemIndex()));
  if (!url.empty()) ShellOpen(url);
}

void TForm1::ListSelMouseMove(Component*, TShiftState, int, int) {
  if (!ModoArtes) return;
  ListSel->ShowHint = ListSel->Cursor() == TCursor::crHandPoint;
}

void TForm1::GridNotasDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  platform::Canvas& c = GridNotas->Canvas();
  const std::string texto = GridNotas->Cells(ACol, ARow);
  if (!texto.empty() && texto[0] == '-') {
    c.Font.Color = kGranate;
    c.Font.Style = fsBold;
  }
  c.FillRect(Rect);
  if (!texto.empty() && texto[0] == '<') {
    ImageList1->Draw(c, Rect.Left + 2, Rect.Top, grados::kIconoVineta);
    c.TextOut(Rect.Left + 20, Rect.Top, texto.substr(1));
  } else {
    c.TextOut(Rect.Left + 2, Rect.Top, texto);
  }
}

void TForm1::GridNotasDblClick(Component*) {
  if (!ModoUnisRegion || ModoGrados) return;
  const int r = GridNotas->Row();
  const int d = (r >= 0 && r < enlace::kMaxFilaTitulo) ? enlace::FilaTitulo[r + 1] : 0;
  if (d == 0) return;
  enlace::AbrirIndice = d;
  enlace::AbrirGradoFlag = true;
  ModoGrados = true;
  BotRetrocederClick(GridNotas);
  BotMenuGradosClick(GridNotas);
  MuestraBotonesGrado();
  PanelSelTit->SetCaption(NombreRecortado(d));
  BotUniClick(GridNotas);
}
