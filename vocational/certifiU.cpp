/*
 * The professional certificates window works in three steps: choose an area, then a family of that
 * area, then a certificate of that family, whose detail appears in PanelResul. While the mouse
 * moves over the families, that family's certificates follow it. A click on a family sets the
 * shared flag enlace::DetalleFijo, which freezes that view until the next click. The areas are
 * prepared once at creation. Retrocede steps back from the families to the areas, or leaves the
 * window. One timer slides the three title bars' headings in, and the other drives the help
 * sequence.
 */
#include "vocational/certifiU.h"

#include <algorithm>
#include <array>

#include "core/compartido/marco.h"
#include "core/data/arranque.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/principal.h"
#include "core/ui/salida.h"
#include "platform/imagelist.h"
#include "platform/shell.h"

TCertifica* Certifica = nullptr;

using namespace platform;
using enlace::UI;

namespace {

// The icons of areas 1..9 in the main window's icon list.
constexpr int kIconoArea[enlace::kAreasCertificados] = {1, 2, 9, 8, 19, 5, 0, 12, 18};

// The row under the mouse, from 1, counted from the list's top item.
int FilaBajo(const ListBox* lista, int Y) {
  // Example: ItemHeight 16, Y 40 and TopIndex 2 give 40 / 16 + 2 + 1 = 5. The max guards against a
  // zero item height.
  return Y / std::max(lista->ItemHeight(), 1) + lista->TopIndex() + 1;
}

bool EnLista(const ListBox* lista, int fila) { return fila >= 1 && fila <= lista->Items.Count(); }

void SoloFila(ListBox* lista, int fila) {
  // Selects row fila alone; fila 0 clears every selection.
  for (int i = 0; i < lista->Items.Count(); ++i) lista->SetSelected(i, i == fila - 1);
}

void Llena(ListBox* lista, const std::vector<certificados::Fila>& filas) {
  lista->Items.Clear();
  for (const certificados::Fila& f : filas) lista->Items.Add(f.texto);
  // The box is sized to its rows plus 4 pixels, so it never scrolls.
  lista->SetHeight(lista->ItemHeight() * static_cast<int>(filas.size()) + 4);
}

// The host of a web address, for the button's caption.
std::string Anfitrion(const std::string& direccion) {
  const std::size_t esquema = direccion.find("://");
  const std::string s = esquema == std::string::npos ? direccion : direccion.substr(esquema + 3);
  return s.substr(0, s.find('/'));
}

}  // namespace

// --------------------------------------------------------------- creation

void TCertifica::FormCreate(Component*) {
  CaptionVentana = UI[338] + "  " + enlace::NombreCentro;
  Colocar();
  PonEstilos();
  // The catalogue window, created later, reads the tables as this leaves them.
  Areas = enlace::PreparaCertificados(enlace::DataDir + enlace::LangSuffix);
  PonTextos();
  ListSelFp->Items.Clear();
  for (int a = 1; a <= enlace::kAreasCertificados; ++a)
    ListSelFp->Items.Add(enlace::TrimRightSpaces(Areas[static_cast<std::size_t>(a)].nombre));
}

void TCertifica::PonTextos() {
  LabelTit1->SetCaption(UI[577]);
  LabelTit2->SetCaption(UI[578]);
  LabelTit3->SetCaption(UI[579]);
  LabelReq->SetCaption(UI[581]);
  LabelHor->SetCaption(UI[582]);
  BotRetrocederFP->SetCaption(UI[82]);
  BotImprimir->SetCaption(UI[36]);
  LabelCentro->SetCaption(UI[580]);
  // The same address is the caption's source, the hint, and what BotInternet opens.
  const std::string web = certificados::DireccionEmpleo(enlace::Hosts.empleo);
  BotInternet->SetCaption(Anfitrion(web));
  BotInternet->Hint = web;
  BotInternet->ShowHint = true;
}

void TCertifica::PonEstilos() {
  const enlace::TPaleta& p = enlace::Paleta;
  marco::PintaMarco({degradeMapa2, TilArr, TilIzq, TilDer});

  const platform::Font arial{"Arial", 10, clBlack, 0};
  std::vector<Label*> etiquetas{LabelTit1, LabelTit2, LabelTit3, LabelTitulo, LabelReq,
                                LabelRequisitos, LabelHor, LabelHoras, LabelDes};
  // Every label gets the base font first; the colours and the bold style below change only some of
  // them.
  etiquetas.insert(etiquetas.end(), LabelAyu.begin(), LabelAyu.end());
  for (Label* l : etiquetas) {
    l->Font = arial;
    l->ParentFont = false;
  }
  for (Label* l : {LabelTit1, LabelTit2, LabelTit3, LabelTitulo}) l->Font.Color = p.ColorGranate;
  LabelTitulo->Font.Style = fsBold;
  for (Label* l : {LabelReq, LabelHor}) l->Font.Color = p.ColorEtiqueta;
  LabelCentro->Font = platform::Font{"Arial", 16, p.ColorTitulo, fsBold};
  LabelCentro->ParentFont = false;
  for (Button* b : {BotRetrocederFP, BotImprimir, BotInternet}) {
    b->Font = arial;
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (ListBox* l : {ListSelFp, ListTitFP, ListFPExpli}) {
    l->Font = arial;
    l->ParentFont = false;
    l->SetColor(p.ColorLista);
  }
  for (Panel* c : {PanelSelTit0, PanelSelTit1, PanelSelTit2, PanelAyuda, PanelResul}) {
    c->Font = arial;
    c->ParentFont = false;
    // The help and result panels take the list colour, and the title bars the background colour.
    c->SetColor(c == PanelAyuda || c == PanelResul ? p.ColorLista : p.ColorFondo);
  }
}

// ----------------------------------------------------------- activation

void TCertifica::FormActivate(Component*) {
  PanelSelTit0->Show();
  // The headings slide in afresh at each showing, beside the help girl
  // rather than after her, so none waits off its bar.
  LabelTit1->SetLeft(certificados::InicioTitular(PanelSelTit0->Width()));
  LabelTit2->SetLeft(certificados::InicioTitular(PanelSelTit1->Width()));
  LabelTit3->SetLeft(certificados::InicioTitular(PanelSelTit2->Width()));
  TimerAyu->SetEnabled(true);
  // Empties the help lines and starts the sequence where PasoAyuda is.
  ayuda_->Muestra(&certificados::kTemaAyuda);
}

void TCertifica::TimerAyudaTimer(Component*) { ayuda_->Tick(); }

void TCertifica::TimerAyuTimer(Component*) {
  const std::array<Panel*, certificados::kTitulares> barras{PanelSelTit0, PanelSelTit1, PanelSelTit2};
  const std::array<Label*, certificados::kTitulares> rotulos{LabelTit1, LabelTit2, LabelTit3};
  certificados::Titulares t;
  for (std::size_t i = 0; i < barras.size(); ++i) {
    // Each heading's bar visibility and current position go to MueveTitulares, which returns the
    // new positions and whether to stop.
    t.visible[i] = barras[i]->Visible();
    t.left[i] = rotulos[i]->Left();
  }
  const certificados::PasoTitulares p = certificados::MueveTitulares(t);
  for (std::size_t i = 0; i < rotulos.size(); ++i) rotulos[i]->SetLeft(p.left[i]);
  if (p.parar) TimerAyu->SetEnabled(false);
}

// ----------------------------------------------------------------- areas

void TCertifica::ListSelFpDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  platform::Canvas& c = ListSelFp->Canvas();
  c.FillRect(Rect);
  c.TextOut(Rect.Left + 35, Rect.Top + 2, ListSelFp->Items[Index]);
  // The icons belong to the main window's list, so form0 and its list are checked first. Rows past
  // the areas get no icon.
  if (form0 && form0->ImageListIconos && Index >= 0 && Index < enlace::kAreasCertificados)
    form0->ImageListIconos->Draw(c, Rect.Left + 2, Rect.Top, kIconoArea[Index]);
}

void TCertifica::ListSelFpMouseMove(Component*, TShiftState, int, int Y) {
  // While a click has frozen the view, hovering changes nothing.
  if (enlace::DetalleFijo) return;
  const int r = FilaBajo(ListSelFp, Y);
  // The same row as last time is skipped, so the list is not reselected on every mouse move.
  if (r == FilaAreaHover || !EnLista(ListSelFp, r)) return;
  SoloFila(ListSelFp, r);
  FilaAreaHover = r;
}

void TCertifica::ListSelFpMouseUp(Component*, TMouseButton, TShiftState, int, int Y) {
  const int r = FilaBajo(ListSelFp, Y);
  // Only rows that are areas open a family list.
  if (!EnLista(ListSelFp, r) || r > enlace::kAreasCertificados) return;
  SoloFila(ListSelFp, r);
  // Choosing a new area unfreezes the view.
  enlace::DetalleFijo = false;
  FilaArea = r;
  // Row r of ListTitFP is entry r - 1 of FilasFamilia.
  FilasFamilia = certificados::Familias(Areas[static_cast<std::size_t>(r)].letras);
  Llena(ListTitFP, FilasFamilia);
  // Reset so that the first move over the new list fills the certificates.
  FilaFamiliaHover = 0;
  ListSelFp->Hide();
  PanelSelTit0->Hide();
  PanelSelTit1->Show();
  ListTitFP->Show();
  // The previous area's certificates are cleared.
  ListFPExpli->Items.Clear();
}

// -------------------------------------------------------------- families

void TCertifica::ListTitFPMouseMove(Component*, TShiftState, int, int Y) {
  if (enlace::DetalleFijo) return;
  const int r = FilaBajo(ListTitFP, Y);
  // The row must exist both in the box and in FilasFamilia before it can be indexed.
  if (r == FilaFamiliaHover || !EnLista(ListTitFP, r) || r > static_cast<int>(FilasFamilia.size())) return;
  FilaFamiliaHover = r;
  ListFPExpli->Show();
  PanelSelTit2->Show();
  const int alto = std::max(ListTitFP->ItemHeight(), 1);
  // The certificates list is lined up with the hovered row's top: Y / alto * alto rounds down, so
  // with alto 16, Y 37 gives 32.
  ListFPExpli->SetTop(ListTitFP->Top() + (Y / alto) * alto);
  // The heading bar sits just above the certificates list and overlaps it by 1 pixel.
  PanelSelTit2->SetTop(ListFPExpli->Top() - PanelSelTit2->Height() + 1);
  SoloFila(ListTitFP, r);
  // Printing lists this family, the one last hovered.
  FamiliaMostrada = FilasFamilia[static_cast<std::size_t>(r - 1)].linea;
  FilasCertificado = certificados::CertificadosFamilia(FamiliaMostrada);
  Llena(ListFPExpli, FilasCertificado);
}

void TCertifica::ListTitFPMouseUp(Component*, TMouseButton, TShiftState, int, int Y) {
  // A click keeps the certificates shown while the mouse moves on; the
  // next click lets them follow the mouse again.
  enlace::DetalleFijo = !enlace::DetalleFijo;
  BotImprimir->Show();
  BotInternet->Show();
  const int r = FilaBajo(ListTitFP, Y);
  // Keeps the clicked row selected.
  if (EnLista(ListTitFP, r)) SoloFila(ListTitFP, r);
}

// ---------------------------------------------------------- certificates

void TCertifica::ListFPExpliMouseUp(Component*, TMouseButton, TShiftState, int, int Y) {
  // A click on a certificate lets the view follow the mouse again.
  enlace::DetalleFijo = false;
  const int r = FilaBajo(ListFPExpli, Y);
  if (!EnLista(ListFPExpli, r) || r > static_cast<int>(FilasCertificado.size())) return;
  SoloFila(ListFPExpli, r);
  const certificados::Detalle d = certificados::DetalleCertificado(FilasCertificado[static_cast<std::size_t>(r - 1)].linea);
  std::string requisitos;
  // Each requirement goes on its own line of the label.
  for (const std::string& t : d.requisitos) requisitos += t + "\n";
  BotImprimir->Show();
  BotInternet->Show();
  PanelResul->Show();
  LabelTitulo->SetCaption(d.titulo);
  LabelRequisitos->SetCaption(requisitos);
  LabelHoras->SetCaption(d.horas);
  LabelDes->SetCaption(d.descripcion);
}

void TCertifica::BotImprimirClick(Component*) {
  // Nothing has been hovered yet, so there is no family to print.
  if (FamiliaMostrada == 0) return;
  certificados::ListadoFamilia(FamiliaMostrada, FilasCertificado);
  // The listing prints up to enlace::ListaCount, and only if the user confirms the dialog.
  if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, enlace::ListaCount, false, 12);
}

void TCertifica::BotInternetMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  platform::ShellOpen(certificados::DireccionEmpleo(enlace::Hosts.empleo));
}

// ------------------------------------------------------------------ back

void TCertifica::BotRetrocederFPClick(Component*) { Retrocede(); }

bool TCertifica::Retrocede() {
  // Every control of the family and certificate steps is hidden, whichever step is shown.
  for (Control* c : std::initializer_list<Control*>{PanelSelTit1, PanelSelTit2, ListTitFP, ListFPExpli, BotImprimir,
                                                     BotInternet, PanelResul})
    c->Hide();
  // A hidden area list means the families step was showing, so this returns to the areas and
  // reports false.
  if (!ListSelFp->Visible()) {
    // Families and certificates go at once: back to the areas.
    ListSelFp->Show();
    PanelSelTit0->Show();
    enlace::DetalleFijo = false;
    FilaFamiliaHover = 0;
    return false;
  }
  salida::VolverAtras(*this);
  return true;
}

void TCertifica::Cierra() {
  // Retrocede returns true once it has left the window. Otherwise it has gone back to the areas,
  // and the window is left here, so Cierra always leaves.
  if (Retrocede()) return;
  salida::VolverAtras(*this);
}
