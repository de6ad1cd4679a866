/*
 * The family catalogue window. On creation it fills the family list, reloads the FP Basica titles
 * and keeps their family header lines in CabecerasBas, which every later family click needs to cut
 * out that family's Basica titles. A family click builds FamiliaSel with its five lists and fills
 * the five list boxes. A click on an entry finds its table line through LineaPulsada and shows its
 * page in panelsel, which is closed before it is refilled and opened again after. Printing writes
 * the chosen family's catalogue into the print buffer and sends it through the print dialog, and a
 * timer slides the help line in.
 */
#include "vocational/catU.h"

#include <algorithm>

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "core/ui/principal_imagenes.h"
#include "core/ui/salida.h"
#include "platform/dialogs.h"
#include "vocational/basica_listas.h"

TFormCat* FormCat = nullptr;

using namespace platform;
using enlace::UI;

namespace {

// The number of icons CargarLista loads into ImageListIconos; ListFamDrawItem picks from them by
// family.
constexpr int kIconos = 44;

// The table lines stay in FamiliaSel, so row i of the box must match entry i of the list;
// LineaPulsada relies on that. BeginUpdate and EndUpdate batch the repaint.
void Llena(ListBox* lista, const catalogo::Entradas& entradas) {
  lista->Items.BeginUpdate();
  lista->Items.Clear();
  for (const catalogo::Entrada& e : entradas) lista->Items.Add(e.texto);
  lista->Items.EndUpdate();
}

}  // namespace

// --------------------------------------------------------------- creation

void TFormCat::FormCreate(Component*) {
  // Kept in a field so that PonTextos can set it as the window caption.
  CaptionVentana = UI[338] + "  " + enlace::NombreCentro;
  Colocar();
  PreparaVentana();
  PonFuentes();
  // The page panel starts 10 pixels to the right of the family list.
  panelsel->SetLeft(ListFam->Left() + ListFam->Width() + 10);
  ListFam->Items.Clear();
  for (const std::string& f : catalogo::NombresFamilias()) ListFam->Items.Add(f);
  // The FP Basica list is read again here: this window lists every family's
  // titles from it. A missing file is reported by its reader.
  enlace::LoadLines60(enlace::DataDir + enlace::LangSuffix + "fpba", enlace::TitulosFPBas, enlace::TitulosFPBasCount,
                      enlace::AnchoTitulo);
  // This must come after the load above, because LineasFamilias reads TitulosFPBas as that load
  // leaves it.
  CabecerasBas = basica::LineasFamilias();
  PonTextos();
  TimerAyu->SetEnabled(true);
}

void TFormCat::PreparaVentana() {
  marco::PintaMarco({degradeMapa2, TilArr, TilIzq, TilDer});
  principal::CargarLista(*ImageListIconos, "form0.ImageListIconos", kIconos);
}

void TFormCat::PonTextos() {
  SetCaption(CaptionVentana);
  LabelFami->SetCaption(UI[575]);
  // One UI text per list, in Lista order; there must be exactly kListas entries.
  static constexpr int kRotulos[catalogo::kListas] = {299, 47, 113, 263, 580};
  for (int l = 0; l < catalogo::kListas; ++l) Labels[l]->SetCaption(UI[kRotulos[l]]);
  botcerrar->SetCaption(UI[13]);
  LabelAyu0->SetCaption(UI[578] + " " + UI[442]);
  BotRetroceder->SetCaption(UI[82]);
  BotImprimir->SetCaption(UI[36]);
}

void TFormCat::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  for (ListBox* l : Listas) {
    l->Font = platform::Font{"Arial", 9, clBlack, 0};
    l->ParentFont = false;
    l->SetColor(p.ColorLista);
  }
  ListFam->Font = platform::Font{"Arial", 11, clBlack, 0};
  ListFam->ParentFont = false;
  ListFam->SetColor(p.ColorLista);
  ListSel->Font = platform::Font{"Arial", 10, clBlack, 0};
  ListSel->ParentFont = false;
  ListSel->SetColor(p.ColorLista);
  for (Label* l : Labels) {
    l->Font = platform::Font{"Arial", 11, p.ColorGranate, fsBold};
    l->ParentFont = false;
    l->SetColor(p.ColorAzulCielo);
  }
  LabelFami->Font = platform::Font{"Arial", 11, p.ColorGranate, fsBold};
  LabelFami->ParentFont = false;
  LabelFami->SetColor(p.ColorAzulCielo);
  LabelAyu0->Font = platform::Font{"Arial", 11, p.ColorEtiqueta, fsBold};
  LabelAyu0->ParentFont = false;
  for (Button* b : {BotRetroceder, BotImprimir, botcerrar}) {
    b->Font = platform::Font{"Arial", 11, clBlack, 0};
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  panelsel->SetColor(p.ColorFondo);
}

// ------------------------------------------------------------ help line

void TFormCat::FormActivate(Component*) {
  // Each activation starts the help line again at 300 pixels, so it slides in afresh.
  LabelAyu0->SetLeft(300);
  TimerAyu->SetEnabled(true);
}

void TFormCat::TimerAyuTimer(Component*) {
  // The line moves 4 pixels per tick while Left is 101 or more. From 300 it takes 50 moves to
  // reach 100; the next tick stops the timer.
  if (LabelAyu0->Left() >= 101) {
    LabelAyu0->SetLeft(LabelAyu0->Left() - 4);
    return;
  }
  TimerAyu->SetEnabled(false);
}

// ------------------------------------------------------------- families

void TFormCat::ListFamDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = ListFam->Canvas();
  c.FillRect(Rect);
  // The text is indented 32 pixels to leave room for the icon drawn at the row's left edge.
  c.TextOut(Rect.Left + 32, Rect.Top + 5, ListFam->Items[Index]);
  // Row Index shows line Index + 1 of FamiliasNames, whose first character is the family code. The
  // bound keeps the table read in range, and a code that is not a family gives 0, so no icon is
  // drawn.
  const int familia = Index >= 0 && Index < enlace::kMaxLista ? catalogo::NumeroFamilia(enlace::FamiliasNames[Index + 1].At(1)) : 0;
  if (familia >= 1) ImageListIconos->Draw(c, Rect.Left, Rect.Top, enlace::FamiliaIcon(familia));
}

void TFormCat::ListFamClick(Component*) {
  // ItemIndex is -1 with no selection, which gives 0 here and returns. Rows map to FamiliasNames
  // lines from 1.
  const int fila = ListFam->ItemIndex() + 1;
  if (fila < 1) return;
  // The page of the previous family's entry is closed before the lists change under it.
  panelRollo(panelsel, 0);
  FamiliaSel = catalogo::LeeFamilia(fila, CabecerasBas);
  for (int l = 0; l < catalogo::kListas; ++l) Llena(Listas[l], FamiliaSel.listas[l]);
  // Printing needs a chosen family, so the button appears only now.
  BotImprimir->Show();
}

// ---------------------------------------------------------------- pages

int TFormCat::LineaPulsada(catalogo::Lista l) const {
  const int fila = Listas[l]->ItemIndex();
  const catalogo::Entradas& v = FamiliaSel.listas[l];
  // A row outside the list gives 0, and so does an explanatory entry, whose line is 0. Every click
  // handler returns on a result below 1.
  return fila >= 0 && fila < static_cast<int>(v.size()) ? v[fila].linea : 0;
}

void TFormCat::PanelDebajo(ListBox* lista) { panelsel->SetTop(lista->Top() + lista->Height()); }

// The panel opens 2 pixels above the list. The last two lists use this, and the first three open
// it below.
void TFormCat::PanelEncima(ListBox* lista) { panelsel->SetTop(lista->Top() - panelsel->Height() - 2); }

void TFormCat::MuestraPagina(const catalogo::Pagina& pagina) {
  panelRollo(panelsel, 0);
  ListSel->Clear();
  const TColor titulo = enlace::Paleta.ColorTitulo;
  for (const catalogo::LineaPagina& l : pagina) {
    // The colour is set before each line is added, so headings are written in the title colour and
    // other lines in black.
    ListSel->SelAttributes().SetColor(l.rotulo ? titulo : clBlack);
    ListSel->AddLine(l.texto);
  }
  // Reset so that text added later does not take the colour of the last line.
  ListSel->SelAttributes().SetColor(clBlack);
  ListSel->ScrollToTop();
  panelRollo(panelsel, 1);
}

void TFormCat::ListCat1Click(Component*) {
  const int grado = LineaPulsada(catalogo::Grados);
  if (grado < 1) return;
  PanelDebajo(ListCat1);
  MuestraPagina(catalogo::PaginaGrado(grado));
}

void TFormCat::ListCat2Click(Component*) {
  const int t = LineaPulsada(catalogo::Superior);
  if (t < 1) return;
  PanelDebajo(ListCat2);
  MuestraPagina(catalogo::PaginaSuperior(t));
}

void TFormCat::ListCat3Click(Component*) {
  const int t = LineaPulsada(catalogo::Medio);
  if (t < 1) return;
  PanelDebajo(ListCat3);
  // The family code is passed on because family '5' pages leave out the jobs.
  MuestraPagina(catalogo::PaginaMedio(t, FamiliaSel.codigo));
}

void TFormCat::ListCat4Click(Component*) {
  const int t = LineaPulsada(catalogo::Basica);
  if (t < 1) return;
  PanelEncima(ListCat4);
  MuestraPagina(catalogo::PaginaBasica(t));
}

void TFormCat::ListCat5Click(Component*) {
  const int k = LineaPulsada(catalogo::Certificados);
  if (k < 1) return;
  PanelEncima(ListCat5);
  MuestraPagina(catalogo::PaginaCertificado(k));
}

void TFormCat::botcerrarClick(Component*) { panelRollo(panelsel, 0); }

void TFormCat::degradeMapa2Click(Component*) { panelRollo(panelsel, 0); }

// ------------------------------------------------------------- printing

void TFormCat::BotImprimirMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  // numero is 0 when no family has been chosen, or when its code is not a family number.
  if (FamiliaSel.numero < 1) return;
  std::array<std::string, catalogo::kListas> rotulos;
  // The printed headings are the captions the labels show now.
  for (int l = 0; l < catalogo::kListas; ++l) rotulos[l] = Labels[l]->Caption();
  const int n = catalogo::ListadoFamilia(FamiliaSel, rotulos);
  // n is the last line ListadoFamilia wrote, and printing happens only if the user confirms the
  // dialog.
  if (impri->Execute()) enlace::PrintListing(enlace::ImpBuffer, n, false, 12);
}

// ---------------------------------------------------------------- back

void TFormCat::BotRetrocederMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  // The page panel is closed before the window is left.
  panelRollo(panelsel, 0);
  salida::VolverAtras(*this);
}
