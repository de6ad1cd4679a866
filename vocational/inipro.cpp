/*
 * Takes a visitor of the FP Basica window from a group to its families, from a family to its
 * titles with a job preview under the mouse, and from a title to its pages and the map regions
 * that teach it. FormCreate loads the title, subject, group and centre tables and fills the group
 * list, so the list handlers depend on it having run. The handlers share the chosen group, family
 * row, title number and hover rows kept in the window's fields. The shared enlace flags
 * ModoTitulo, ModoLugar and DetalleFijo decide what the map, print and step-back code act on. A
 * page goes to the screen, or into the print buffer while ModoImprimirBas is set.
 */
#include "vocational/inipro.h"

#include <algorithm>

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/lectores_tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"
#include "vocational/fp_centros.h"
#include "vocational/fp_marco.h"

TFIniPro* FIniPro = nullptr;

using namespace platform;
using enlace::UI;

namespace {

constexpr TColor kGranate = 0x000080;
constexpr TColor kMarino = 0x800000;

// The row under the mouse, 1-based, from the list's top item.
int FilaBajo(const ListBox* lista, int Y) {
  // The max with 1 keeps a zero item height from dividing by zero. Example: item height 16, top
  // item 3, Y 40 gives 40 / 16 + 3 + 1 = 6, the sixth item (index 5).
  const int alto = std::max(lista->ItemHeight(), 1);
  return Y / alto + lista->TopIndex() + 1;
}

// Replaces every item in one update batch, so the list repaints once rather than after each Add.
void Llena(ListBox* lista, const std::vector<std::string>& lineas) {
  lista->Items.BeginUpdate();
  lista->Items.Clear();
  for (const std::string& s : lineas) lista->Items.Add(s);
  lista->Items.EndUpdate();
}

}  // namespace

TFIniPro::~TFIniPro() = default;

// --------------------------------------------------------------- creation

void TFIniPro::FormCreate(Component*) {
  // Must exist before CargaCentros2 dereferences it and before the place search calls the tablas
  // lambda, which reads it through this.
  CentrosFP2Bas = std::make_unique<enlace::Lista60>();
  Colocar();
  // Hands the shared place search this window's panel, lists, image list, printer dialog and
  // timers; the tables come from a callback so they are read when needed, after CargaCentros2 has
  // filled this window's copy.
  ConectaLugar({.ventana = this, .panel = panelsel, .paginas = Listsel, .bolas = ImageListBolas,
                .impri = impri.get(), .TimerEstrellas = TimerEstrellas, .TimerParpadeo = TimerParpadeo,
                .tablas = [this] { return Tablas(); }});
  PreparaVentana();
  PonTextos();
  // A missing list file is reported by its reader and ends the start-up; the
  // offer table or a group line that does not read raises and stops here.
  enlace::LoadBasTitlesAtCentres(enlace::DataDir + "datlugbasphp", enlace::ListasDeCentros(enlace::DataDir));
  enlace::LoadLines60(enlace::DataDir + enlace::LangSuffix + "fpba", enlace::TitulosFPBas, enlace::TitulosFPBasCount,
                      enlace::AnchoTitulo);
  // Reads one subject block per title, using the title count that the previous load set, so these
  // two loads must keep this order.
  enlace::LoadBlocks25(enlace::DataDir + enlace::LangSuffix + "asignaba", enlace::AsignaturasBas,
                       enlace::TitulosFPBasCount);
  GruposFPB = basica::LeeGrupos();
  FamiliasBasLinea = basica::LineasFamilias();
  ListSelFp->Items.Clear();
  // GruposFPB is 1-based with slot 0 unused, so group g lands at list index g - 1, the index that
  // MouseUp turns back into g.
  for (int g = 1; g <= basica::kGrupos; ++g) ListSelFp->Items.Add(GruposFPB[g].nombre);
  PanelSelTit0->Show();
  // No group is under the mouse yet, so the first mouse move always selects one.
  FilaGrupoHoverBas = 0;
  CargaCentros2();
  // Lets hovering move the group selection until a group is pressed.
  enlace::DetalleFijo = false;
  PonFuentes();
  enlace::InitProvinceCodes();
  ModoImprimirBas = false;
  // A report can go to a file where no printer is installed.
  impri->AllowPrintToFile = true;
}

void TFIniPro::CargaCentros2() {
  enlace::LoadLines60(enlace::DataDir + "lu2", *CentrosFP2Bas, CentrosFP2BasCount, enlace::AnchoLinea);
  auto& t = *CentrosFP2Bas;
  // The scan is capped at kMaxLista so it stays inside the table.
  const int n = std::min(CentrosFP2BasCount, enlace::kMaxLista);
  int a = 0;
  int b = n + 1;
  for (int i = 1; i <= n; ++i) {
    const std::string s = t[i].str();
    if (a == 0 && !s.empty() && s[0] == '8') a = i;
    if (!s.empty() && s[0] == 'D') {
      b = i;
      break;
    }
  }
  if (a == 0) return;
  for (int i = a; i < b; ++i) {
    std::string s = t[i].str();
    if (s.size() >= 45) {
      s[44] = ' ';
      t[i] = s;
    }
  }
}

void TFIniPro::PreparaVentana() {
  marco::PintaMarco({degradeMapa2, TilArr, TilIzq, TilDer});
  fp::Dibujo(mapa, enlace::BmpMapa);
  fp::CargaIconos(*ImageListIconos, *ImageListBolas);
}

void TFIniPro::PonTextos() {
  CaptionVentana = UI[338] + "  " + enlace::NombreCentro;
  SetCaption(CaptionVentana);
  LabelAno->SetCaption(UI[175] + "  2022/23");
  LabelFPIp1->SetCaption(basica::TituloNivel());
  BotRequisitos->SetCaption(UI[277]);
  BotAsig->SetCaption(UI[30]);
  BotTra->SetCaption(UI[278]);
  BotImprimir->SetCaption(UI[36]);
  BotLug->SetCaption(UI[584]);
  BotRetrocederFP->SetCaption(UI[82]);
  PanelSelTit0->SetCaption(UI[577]);
}

void TFIniPro::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  const platform::Font arial{"Arial", 10, clBlack, 0};
  for (Label* l : {LabelFPIp1, LabelAno, Labeltitulo}) {
    l->Font = arial;
    l->ParentFont = false;
  }
  for (Panel* c : {PanelSelTit0, PanelCarSel, PanelSelTit, panelsel}) {
    // Each panel keeps its own font colour while it switches to bold Arial 10.
    c->Font = platform::Font{"Arial", 10, c->Font.Color, fsBold};
    c->ParentFont = false;
    c->SetColor(p.ColorFondo);
  }
  for (Button* b : {BotLug, BotRetrocederFP, BotRequisitos, BotAsig, BotTra, BotImprimir}) {
    b->Font = arial;
    b->ParentFont = false;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (ListBox* l : {ListSelFp, ListPreFam, ListTitFP, ListFPExpli, Listsel, ListSelLugFP}) {
    l->Font = arial;
    l->ParentFont = false;
    l->SetColor(p.ColorLista);
  }
  reja->Font = platform::Font{"Arial", 9, clBlack, 0};
  reja->ParentFont = false;
  reja->SetColor(p.ColorLista);
  // These three overrides must come after the loop that gives the labels plain Arial, or that loop
  // would undo them.
  Labeltitulo->Font = platform::Font{"Arial", 12, kGranate, fsBold};
  LabelFPIp1->Font = platform::Font{"Arial", 22, kMarino, fsBold};
  LabelAno->Font = platform::Font{"Arial", 22, p.ColorEtiqueta, 0};
  SetColor(p.ColorFondo);
  // Only three of the four panels take this colour; panelsel keeps the colour it had.
  for (Panel* c : {PanelSelTit0, PanelSelTit, PanelCarSel}) c->Font.Color = p.ColorGranate;
}

void TFIniPro::AlEntrar(const navegacion::Entrada& entrada) {
  // Entries without selFP leave the window showing what it showed before.
  if (!entrada.selFP) return;
  enlace::ModoTitulo = true;
  enlace::ModoLugar = false;
  ListSelFp->Show();
  BotLug->Show();
  BotRetrocederFP->Show();
}

// ----------------------------------------------------------------- groups

void TFIniPro::ListSelFpDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  static constexpr int kIcono[basica::kGrupos] = {1, 2, 37, 33, 8, 19, 0, 42, 10};
  auto& c = ListSelFp->Canvas();
  c.FillRect(Rect);
  // The bounds test guards the icon table; the text below is drawn for every row.
  if (Index >= 0 && Index < basica::kGrupos) ImageListIconos->Draw(c, Rect.Left + 2, Rect.Top, kIcono[Index]);
  c.TextOut(Rect.Left + 50, Rect.Top + 6, ListSelFp->Items[Index]);
}

// The selection follows the mouse until a group is pressed, which sets DetalleFijo.
void TFIniPro::ListSelFpMouseMove(Component*, TShiftState, int, int Y) {
  if (enlace::DetalleFijo) return;
  const int r = FilaBajo(ListSelFp, Y);
  const int n = ListSelFp->Items.Count();
  // Skips a move within the same row or outside the items, and a stored row past the list's end.
  // Example: moving from row 3 to row 5 selects index 4, clears index 2 and stores 5.
  if (r == FilaGrupoHoverBas || r < 1 || r > n || FilaGrupoHoverBas > n) return;
  // The new row is selected before the old one is cleared, so exactly one group stays selected.
  ListSelFp->SetSelected(r - 1, true);
  if (FilaGrupoHoverBas >= 1) ListSelFp->SetSelected(FilaGrupoHoverBas - 1, false);
  FilaGrupoHoverBas = r;
}

void TFIniPro::ListSelFpMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  const int g = ListSelFp->ItemIndex() + 1;
  // A press below the last group with none chosen yet picks nothing.
  if (g < 1 || g > basica::kGrupos) return;
  panelsel->Show();
  ListPreFam->Show();
  PanelSelTit->Show();
  PanelSelTit->SetCaption(UI[578]);
  ListTitFP->Hide();
  ListFPExpli->Hide();
  Labeltitulo->Hide();
  // Freezes the hover handler so the chosen group stays marked while the mouse moves away.
  enlace::DetalleFijo = true;
  // Holds the group number only until a family is pressed; ListPreFamMouseDown then reuses it for
  // the family row.
  ItemFamiliaBas = g;
  // Hovering may have left another row selected; this leaves only the pressed group.
  for (int i = 0; i < ListSelFp->Items.Count(); ++i) ListSelFp->SetSelected(i, i == g - 1);
  // A group whose first family is 0 has no family list and goes straight to the place search.
  if (GruposFPB[g].familias[0] == 0) {
    BotLugClick(ListSelFp);
    return;
  }
  FilaTituloHoverBas = 0;
  ListPreFam->SetHeight(135);
  Llena(ListPreFam, basica::FamiliasDeGrupo(GruposFPB[g], FamiliasBasLinea));
  // Rows 0 to 2 of the family list map to FamiliasGrupoBas[1] to [3], which the drawing and press
  // handlers read.
  FamiliasGrupoBas = basica::FamiliasDeItems(GruposFPB[g], FamiliasBasLinea);
}

// --------------------------------------------------------------- families

void TFIniPro::ListPreFamDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = ListPreFam->Canvas();
  c.FillRect(Rect);
  c.TextOut(Rect.Left + 40, Rect.Top + 4, ListPreFam->Items[Index]);
  // Rows past the third have no family slot and fall back to a fixed icon.
  const int icono = Index >= 0 && Index <= 2 ? enlace::FamiliaIcon(FamiliasGrupoBas[Index + 1]) : 1;
  ImageListIconos->Draw(c, Rect.Left + 2, Rect.Top, icono);
}

void TFIniPro::ListPreFamMouseDown(Component*, TMouseButton, TShiftState, int X, int Y) {
  // The family under the press: the press comes before the list moves its
  // selection there.
  const int k = ListPreFam->ItemAtPos({X, Y}, true) + 1;
  // k is 1-based; only the first three rows have a family slot, and a press outside the items is
  // dropped here.
  if (k < 1 || k > 3 || k > ListPreFam->Items.Count()) return;
  const std::string familia = platform::Trim(ListPreFam->Items[k - 1]);
  const basica::TitulosFamilia t = basica::Titulos(FamiliasGrupoBas[k], FamiliasBasLinea);
  const int n = std::min(static_cast<int>(t.titulos.size()), enlace::kMaxLista);
  // Also copies the titles into the shared ListaLineas from index 1, capped at kMaxLista.
  for (int i = 1; i <= n; ++i) enlace::ListaLineas[i] = t.titulos[i - 1];
  // From here on ItemFamiliaBas is the family row 1 to 3, which CabeceraFamilia reads.
  ItemFamiliaBas = k;
  ListFPExpli->Show();
  ListFPExpli->Clear();
  ListTitFP->Show();
  Llena(ListTitFP, t.titulos);
  Labeltitulo->Show();
  Labeltitulo->SetBounds(ListTitFP->Left(), ListTitFP->Top() - 25, ListTitFP->Width(), 20);
  // The caption depends on whether the family has any titles.
  Labeltitulo->SetCaption(basica::RotuloTitulos(familia, n > 0));
  FilaTituloHoverBas = 0;
}

// ----------------------------------------------------------------- titles

void TFIniPro::ListTitFPDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = ListTitFP->Canvas();
  c.FillRect(Rect);
  ImageListBolas->Draw(c, Rect.Left + 2, Rect.Top, 3);
  c.TextOut(Rect.Left + 20, Rect.Top, ListTitFP->Items[Index]);
}

namespace {

// Finds the header line of family row item; a row outside 1 to 3 looks up family 0. A family's
// titles are numbered from header + 1. Example: header 40 and the third title give 43, both from
// the 1-based hover row (40 + 3) and from the 0-based click index (40 + 2 + 1).
int CabeceraFamilia(const std::array<int, 4>& familias, int item, const std::vector<int>& cabeceras) {
  const int f = item >= 1 && item <= 3 ? familias[item] : 0;
  return basica::Titulos(f, cabeceras).cabecera;
}

}  // namespace

void TFIniPro::ListTitFPMouseMove(Component*, TShiftState, int, int Y) {
  const int r = FilaBajo(ListTitFP, Y);
  // Acts only on a new row inside the items, so the preview is rebuilt once per row entered.
  if (r < 1 || r > ListTitFP->Items.Count() || r == FilaTituloHoverBas) return;
  for (int i = 0; i < ListTitFP->Items.Count(); ++i) ListTitFP->SetSelected(i, i == r - 1);
  FilaTituloHoverBas = r;
  ListFPExpli->Show();
  // Keeps the preview list just under the title list, wherever that list has been placed.
  ListFPExpli->SetBounds(ListTitFP->Left() + 15, ListTitFP->Top() + ListTitFP->Height() + 10, ListFPExpli->Width(),
                         ListFPExpli->Height());
  ListFPExpli->Clear();
  const int cabecera = CabeceraFamilia(FamiliasGrupoBas, ItemFamiliaBas, FamiliasBasLinea);
  // With no header line the preview stays empty.
  if (cabecera == 0) return;
  for (const std::string& s : basica::Vista(cabecera + r)) ListFPExpli->Items.Add(s);
}

void TFIniPro::ListTitFPMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  const int cabecera = CabeceraFamilia(FamiliasGrupoBas, ItemFamiliaBas, FamiliasBasLinea);
  const int item = ListTitFP->ItemIndex();
  if (cabecera == 0 || item < 0 || item >= ListTitFP->Items.Count()) return;
  // Example: header 40 and a click on the third title (index 2) select title 43.
  TituloSelBas = cabecera + item + 1;
  enlace::DetalleFijo = false;
  // A new title needs a new region before printing, so BotImprimirClick asks for one again.
  RegionElegidaBas = false;
  for (Control* c : std::initializer_list<Control*>{PanelSelTit0, ListSelFp, ListPreFam, ListTitFP, ListFPExpli,
                                                     Labeltitulo, BotLug})
    c->Hide();
  for (Control* c : std::initializer_list<Control*>{mapa, PanelSelTit, PanelCarSel, panelsel, Listsel, BotRequisitos,
                                                     BotAsig, BotTra, BotImprimir, BotRetrocederFP})
    c->Show();
  Listsel->Clear();
  PanelSelTit->SetCaption("");
  PanelCarSel->SetCaption(enlace::TrimRightSpaces(enlace::TitulosFPBas[TituloSelBas]));
  enlace::ModoTitulo = true;
  enlace::ModoLugar = false;
  const auto marcadas = fp::RegionesConTitulo(fp::Nivel::Basica, TituloSelBas);
  // Copies regions 1 to kRegiones into the shared flags the map pulses.
  for (int r = 1; r <= enlace::kRegiones; ++r) enlace::RegionMarcada[r] = marcadas[r];
  MapaRegiones->Limpia();
  MapaRegiones->ReiniciaPulso();
  TimerEstrellas->SetEnabled(true);
  TimerParpadeo->SetEnabled(true);
}

// ------------------------------------------------------------------ pages

void TFIniPro::MuestraPagina(basica::Pagina pagina) {
  // While printing, the section is appended after the last buffered line (the buffer is 1-based),
  // and stops at kMaxImp lines.
  if (ModoImprimirBas) {
    // The report collects the section instead of showing it.
    for (const std::string& s : basica::SeccionInforme(pagina, TituloSelBas)) {
      if (enlace::ListaCount >= enlace::kMaxImp) break;
      enlace::ImpBuffer[++enlace::ListaCount] = s;
    }
    return;
  }
  PanelSelTit->SetCaption(basica::RotuloPagina(pagina));
  reja->Hide();
  Listsel->Show();
  Listsel->Clear();
  // The panel is rolled with 0 before the lines go in and with 1 after they are in.
  panelRollo(panelsel, 0);
  Llena(Listsel, basica::LineasPagina(pagina, TituloSelBas));
  panelRollo(panelsel, 1);
}

void TFIniPro::BotRequisitosClick(Component*) { MuestraPagina(basica::Pagina::Requisitos); }
void TFIniPro::botAsigClick(Component*) { MuestraPagina(basica::Pagina::Estudios); }
void TFIniPro::BotTraClick(Component*) { MuestraPagina(basica::Pagina::Trabajo); }

void TFIniPro::ListselDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = Listsel->Canvas();
  const std::string t = Listsel->Items[Index];
  // The font colour is set before the fill, so the text drawn below takes it.
  if (!t.empty() && t[0] == ' ') c.Font.Color = enlace::Paleta.ColorAzul;
  c.FillRect(Rect);
  // A line starting with '-' is drawn with a ball icon and its text trimmed; other lines keep
  // their full text at the same indent.
  if (!t.empty() && t[0] == '-') {
    ImageListBolas->Draw(c, Rect.Left, Rect.Top, 3);
    c.TextOut(Rect.Left + 18, Rect.Top, platform::Trim(platform::Copy(t, 2, 60)));
  } else {
    c.TextOut(Rect.Left + 18, Rect.Top, t);
  }
}

// ----------------------------------------------------------------- timers

void TFIniPro::TimerParpadeoTimer(Component*) {
  fp::ParpadeaTitulo(*PanelCarSel, *TimerParpadeo, enlace::TitulosFPBas, TituloSelBas);
}

// Odd steps show the trimmed text and even steps blank it; the counter is shared through enlace.
// Example: ticks 1 to 13 show it on the seven odd ticks, and after the 13th the timer stops and
// the counter returns to 0.
void TFIniPro::TimerAyuTimer(Component*) {
  ++enlace::ParpadeoPaso;
  PanelSelTit0->SetCaption(enlace::ParpadeoPaso % 2 == 1 ? platform::Trim(UI[577].str()) : std::string());
  if (enlace::ParpadeoPaso > 12) {
    TimerAyu->SetEnabled(false);
    enlace::ParpadeoPaso = 0;
  }
}

// Moving over the frame image hides the map's hint panel.
void TFIniPro::degradeMapa2MouseMove(Component*, TShiftState, int, int) { PanelMapa->Hide(); }

// -------------------------------------------------------------- step back

void TFIniPro::BotRetrocederFPClick(Component*) { Retrocede(false); }

bool TFIniPro::Retrocede(bool cierre) {
  // Leaving a view ends any report collection, so MuestraPagina shows pages again.
  ModoImprimirBas = false;
  // PasoAtras decides from the place mode, from whether the group list is visible and from the
  // close flag; its salir field says whether the window was left.
  return PasoAtras(enlace::ModoLugar, ListSelFp->Visible(), cierre).salir;
}
