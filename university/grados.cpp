/*
 * Sets up and drives the degrees window's frame, menu and submenus. FormCreate lays out the
 * window, sets fonts and language texts and clears the mode flags, then loads the data tables only
 * when enlace::FaltanFicheros is unset. The menu handlers switch views by showing and hiding
 * panels, and move the right-hand panel relative to the tops PreparaVentana saved. Going back is
 * decided elsewhere: BotRetrocederClick hands the mode flags and two visibilities to
 * grados::DecidirRetroceso, then applies the returned plan by control name and writes the plan's
 * flags back.
 */
#include "university/grados.h"

#include <map>

#include "core/compartido/disposicion.h"
#include "core/compartido/fp_mapa.h"
#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/principal_imagenes.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "university/grados_carga.h"
#include "university/grados_estructura_vista.h"
#include "university/grados_regiones.h"
#include "university/grados_retroceso.h"

TForm1* Form1 = nullptr;

using namespace platform;
using enlace::UI;

namespace {

// Counts passed to principal::CargarLista in PreparaVentana, one for each image list.
constexpr int kIconosLista1 = 6;  // headings, degrees, the bullet, universities
constexpr int kIconosRamas = 7;   // the branches, all degrees, other

}  // namespace

TForm1::~TForm1() = default;

// --------------------------------------------------------------- creation

void TForm1::FormCreate(Component*) {
  Colocar();
  // Centred on the main window rather than on the screen.
  if (enlace::CentrarVentanas) Position = TPosition::poMainFormCenter;
  // PreparaVentana reads the design tops of the right-hand panels, so it must run before any view
  // moves them; BotMenuGradosClick offsets from those saved values and BotRetrocederClick restores
  // them.
  PreparaVentana();

  // Every mode starts cleared, with the branch view and no selected degree, so the first view
  // opened never inherits a mode.
  enlace::ModoImprimir = false;
  VistaRamas = true;
  GradoSel = 0;
  ModoOtrosEstudios = ModoMasters = ModoDobles = ModoImprimirLista = false;
  ModoArtes = ModoMusica = ModoDanza = ModoDramatico = ModoArtesPlasticas = false;
  enlace::MostrarSegundaColumna = true;
  enlace::VistaCatalogoGS = false;
  LoadIdiomaYTextos();
  PonFuentes();
  // LoadIdiomaYTextos returns early on missing files but does not stop FormCreate, so the flag is
  // checked again here to keep the tables from loading after termination was requested.
  if (enlace::FaltanFicheros) {
    Application::Terminate();
    return;
  }
  // A file that cannot be read raises here: the rest of the set-up is skipped.
  grados::CargarTablasDatos();

  ModoDobles = false;
  enlace::ModoImprimir = false;
  // Trailing spaces are trimmed from the centre name before the course suffix is appended.
  labelCentro->SetCaption(enlace::TrimRightSpaces(enlace::NombreCentro) + " - 2022/23");
  Application::OnHint = [this](const std::string& hint) { DisplayHint(hint); };
  // Hints stay up for 5000 ms, five seconds.
  Application::HintHidePause = 5000;
  PasoLocalidad = false;
  // With no bitmap, or an empty one, the map keeps the picture it was designed with.
  if (enlace::BmpMapa && !enlace::BmpMapa->Empty()) mapa->SetPicture(*enlace::BmpMapa);
}

void TForm1::LoadIdiomaYTextos() {
  PonTextos();
  grados::CargarListasIdioma();
  // Cleared before refilling, so a later call, for another language, leaves one copy of each
  // grouping.
  ComboAgru->Items.Clear();
  for (const std::string& item : grados::ItemsAgrupacion()) ComboAgru->Items.Add(item);
  ComboAgru->SetText(grados::TextoAgrupacion());
  if (enlace::FaltanFicheros) {
    Application::Terminate();
    return;
  }
  // The lists are only completed once the files are known to be present.
  grados::CompletarListasIdioma();
  ModoArtes = ModoMusica = ModoDanza = ModoDramatico = ModoArtesPlasticas = false;
  ModoUnisRegion = false;
}

void TForm1::PreparaVentana() {
  TilArr->SetBounds(0, 0, 1024, 50);
  // Alignment is turned off first so the explicit heights and lefts below take effect instead of
  // the bands following their parent.
  TilIzq->SetAlign(TAlign::alNone);
  TilDer->SetAlign(TAlign::alNone);
  TilIzq->SetHeight(720);
  TilDer->SetHeight(720);
  TilIzq->SetLeft(0);
  marco::PintaMarco({degradeini, TilArr, TilIzq, TilDer});
  labelCentro->BringToFront();

  TopPanelSel = PanelSel->Top();
  TopPanelSelTit = PanelSelTit->Top();
  TopPanelCarSel = PanelCarSel->Top();
  RectSalidas = RichSalidas->BoundsRect();
  impri->AllowPrintToFile = true;
  impri->WarnIfNoPrinter = true;

  principal::CargarLista(*ImageList1, "Form1.ImageList1", kIconosLista1);
  principal::CargarLista(*ImageListRamas, "Form1.ImageListRamas", kIconosRamas);

  // Each submenu sits flush against the menu's right edge, level with its own button and 30 pixels
  // higher; a menu at left 100 and width 200 puts both submenus at left 300.
  PanelMenu2->SetLeft(PanelMenu->Left() + PanelMenu->Width());
  PanelMenu2->SetTop(PanelMenu->Top() + BotMenuInfo->Top() - 30);
  PanelMenu4->SetLeft(PanelMenu->Left() + PanelMenu->Width());
  PanelMenu4->SetTop(PanelMenu->Top() + BotMenuArtes->Top() - 30);
}

void TForm1::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  labelCentro->Font.Size = 15;
  labelCentro->Font.Color = p.ColorEtiqueta;
  // The font is replaced by kind of control; for labels, bitmap buttons, lists, grids and trees
  // the existing colour is kept.
  disposicion::CadaControl(this, [&](Control* c) {
    // RxLabel controls, labelCentro among them, keep the font set just above.
    if (dynamic_cast<RxLabel*>(c)) return;
    if (dynamic_cast<Label*>(c)) {
      c->Font = platform::Font{"Arial", 10, c->Font.Color, 0};
    } else if (dynamic_cast<BitBtn*>(c)) {
      c->Font = platform::Font{"Arial", 10, c->Font.Color, 0};
      c->SetCursor(TCursor::crHandPoint);
    } else if (dynamic_cast<Button*>(c)) {
      // Plain buttons are the only kind forced to black text.
      c->Font = platform::Font{"Arial", 10, clBlack, 0};
      c->SetCursor(TCursor::crHandPoint);
    } else if (dynamic_cast<ListBox*>(c) || dynamic_cast<StringGrid*>(c)) {
      c->Font = platform::Font{"Arial", 10, c->Font.Color, 0};
      c->SetColor(p.ColorLista);
    } else if (dynamic_cast<TreeView*>(c)) {
      c->Font = platform::Font{"Arial", 9, c->Font.Color, 0};
      c->SetColor(p.ColorLista);
    } else {
      // Any other kind of control is left untouched, ParentFont included.
      return;
    }
    // Without this, the parent's font would replace the one just assigned.
    c->ParentFont = false;
  });
  // These overrides come after the loop, which sets every label to size 10.
  LabelMaster->Font.Size = 12;
  LabelMaster2->Font.Size = 12;
  LabelBusTit2->Font.Size = 9;
  LabelBusTit->Font.Style = fsBold;
  listgrados->SetColWidth(0, 375);
  listgrados->SetColWidth(1, 12);
  GridNotas->SetColWidth(0, 360);
  GridNotas->SetColWidth(1, 60);
  for (Panel* panel : {PanelMenu, PanelMenu2, PanelMenu4, PanelTree, PanelSelTit, PanelCarSel, PanelSel})
    panel->SetColor(p.ColorFondo);
  for (Panel* panel : {PanelSelTit, PanelCarSel, PanelSel}) {
    panel->Font.Color = p.ColorGranate;
    panel->ParentFont = false;
  }
}

void TForm1::PonTextos() {
  BotMenuGrados->SetCaption(UI[523]);
  BotMenuUni->SetCaption(UI[503]);
  BotMenuDobles->SetCaption(UI[242]);
  BotMenuInfo->SetCaption(UI[79]);
  BotMenuArtes->SetCaption(UI[524]);
  BotMenuDepor->SetCaption(UI[300]);
  // ButtonRetroN is a BitBtn, so it is cast to give the initializer list a single element type;
  // all three back buttons share one caption.
  for (Button* b : {BotMenuRetro, BotRetroceder, static_cast<Button*>(ButtonRetroN)}) b->SetCaption(UI[82]);
  BotMaster->SetCaption(UI[551]);
  botinfo1->SetCaption(UI[553]);
  ButEstadisticas->SetCaption(UI[227]);
  // These two captions each join two UI texts, separated by two spaces.
  botinfo2->SetCaption(UI[111] + "  " + UI[178]);
  botinfo3->SetCaption(UI[346] + "  " + UI[347]);
  BotArtesPlas->SetCaption(UI[525]);
  BotMusica->SetCaption(UI[526]);
  BotDanza->SetCaption(UI[527]);
  BotDramatico->SetCaption(UI[528]);
  BotArtesTit->SetCaption(UI[533]);
  BotArtesEsp->SetCaption(UI[534]);
  BotArtesLug->SetCaption(UI[535]);
  BotUni->SetCaption(UI[276]);
  BotReq->SetCaption(UI[277]);
  BotSal->SetCaption(UI[311]);
  BotDoblesCar->SetCaption(UI[242]);
  BotCorte->SetCaption(UI[296]);
  BotPonde->SetCaption(UI[719]);
  BotImprimir->SetCaption(UI[36]);
  BotImprimirN->SetCaption(UI[36]);
  BotIntUni->SetCaption(UI[173]);
  BotIntUni->Hint = UI[174];
  ListSel->Hint = grados::HintDobleClic(UI[173]);
  LabelMaster->SetCaption(UI[535] + " ?");
  LabelMaster2->SetCaption(grados::UrlRegistroTitulos());
  LabelMaster2->Hint = UI[174];
  LabelBusTit->SetCaption(UI[569] + " ...");
  LabelBusTit2->SetCaption(UI[570]);
  EditBusTit->SetText("");
}

void TForm1::DisplayHint(const std::string& hint) { PanelMapa->SetCaption(hint); }

void TForm1::FormActivate(Component*) { enlace::DetalleFijo = false; }

// ------------------------------------------------------------------ menu

void TForm1::AlEntrar(const navegacion::Entrada& entrada) {
  // Whatever view the window was left in, it opens on its menu.
  if (entrada.botInformacion) botinformacionClick(this);
}

void TForm1::botinformacionClick(Component*) { PanelMenu->Show(); }

void TForm1::BotMenuGradosClick(Component*) {
  // The degree views put the right-hand panels 60 pixels below their design tops: a TopPanelSel of
  // 120 gives 180.
  PanelSel->SetTop(TopPanelSel + 60);
  PanelSelTit->SetTop(TopPanelSelTit + 60);
  PanelCarSel->SetTop(TopPanelCarSel + 60);
  RichSalidas->SetTop(LabelMaster->Top());
  ModoUnisRegion = true;
  ModoGrados = true;
  PanelMenu->Hide();
  for (Control* c : std::initializer_list<Control*>{PanelSel, PanelSelTit, PanelTree, Listramas}) c->Show();
  listgrados->Hide();
  Tree->Hide();
  // Six rows come out: branches 1 to 5 by name, then the all-degrees entry last. BeginUpdate and
  // EndUpdate surround the refill.
  Listramas->Items.BeginUpdate();
  Listramas->Items.Clear();
  for (int r = 1; r <= 5; ++r) Listramas->Items.Add(enlace::RamasNames[r].str());
  Listramas->Items.Add(UI[523]);
  Listramas->Items.EndUpdate();
  VistaRamas = true;
}

void TForm1::BotMenuRetroClick(Component*) {
  // The menu is hidden before salida::VolverAtras runs.
  PanelMenu->Hide();
  salida::VolverAtras(*this);
}

void TForm1::botinfo1Click(Component*) {
  // The submenu closes before the structure view takes over.
  PanelMenu2->Hide();
  Estructura->botinfo1Click();
}

void TForm1::ButEstadisticasClick(Component*) {
  navegacion::Abrir(navegacion::Destino::EstadisticasGrados, {}, this);
}

// The hover handlers keep at most one submenu open: hovering the info or the arts button opens its
// own submenu and closes the other, and the other buttons and the background close both.
void TForm1::MenuInfoMouseMove(Component*, TShiftState, int, int) {
  PanelMenu2->Show();
  PanelMenu4->Hide();
}

void TForm1::MenuArtesMouseMove(Component*, TShiftState, int, int) {
  PanelMenu2->Hide();
  PanelMenu4->Show();
}

void TForm1::MenuSinSubmenuMouseMove(Component*, TShiftState, int, int) {
  PanelMenu2->Hide();
  PanelMenu4->Hide();
}

void TForm1::degradeiniMouseMove(Component*, TShiftState, int, int) {
  PanelMapa->Hide();
  PanelMenu2->Hide();
  PanelMenu4->Hide();
}

void TForm1::PanelinicioMouseMove(Component*, TShiftState, int, int) { PanelMapa->Hide(); }

void TForm1::OcultaPanelSel() {
  // The list is left with the no-entry cursor until a later fill sets another.
  ListSel->SetCursor(TCursor::crNo);
  PanelCarSel->Hide();
  PanelSelTit->SetCaption("");
  ListSel->Clear();
  PanelSel->Hide();
  PanelSelTit->Hide();
  ListSel->Hide();
}

// Back from the views of the result panel and of where to study, one step at
// a time.
void TForm1::BotRetrocederClick(Component*) {
  // The decision takes the six mode flags, then whether the region list and the star map are
  // visible, in the order of grados::DecidirRetroceso's input.
  const grados::PlanRetroceso plan = grados::DecidirRetroceso(
      {ModoMasters, ModoArtes, ModoUnisRegion, ModoGrados, ModoDobles, ModoOtrosEstudios, ListComunidad->Visible(),
       PanelEstrellas->Visible()});
  // The plan names controls as strings, and at() throws for a name missing here, so every name a
  // plan can return must appear in this table. The name "mapa" stands for PanelEstrellas, not the
  // map image.
  const std::map<std::string, Control*> controles = {
      {"PanelMenu", PanelMenu},       {"PanelMenu2", PanelMenu2},     {"PanelMenu4", PanelMenu4},
      {"LabelMaster", LabelMaster},   {"LabelMaster2", LabelMaster2}, {"PanelSel", PanelSel},
      {"PanelSelTit", PanelSelTit},   {"PanelCarSel", PanelCarSel},   {"RichSalidas", RichSalidas},
      {"BotRetroceder", BotRetroceder}, {"BotImprimir", BotImprimir}, {"BotImprimirN", BotImprimirN},
      {"ListComunidad", ListComunidad}, {"BotArtesTit", BotArtesTit}, {"BotArtesEsp", BotArtesEsp},
      {"BotArtesLug", BotArtesLug},   {"ListSel", ListSel},           {"listSel2", listSel2},
      {"GridNotas", GridNotas},       {"BotIntUni", BotIntUni},       {"BotUni", BotUni},
      {"BotReq", BotReq},             {"BotSal", BotSal},             {"BotDoblesCar", BotDoblesCar},
      {"BotPonde", BotPonde},         {"BotCorte", BotCorte},         {"mapa", PanelEstrellas}};
  // Back at the menu level the print mode clears and the panels return to their design tops.
  if (plan.reponer) {
    enlace::ModoImprimir = false;
    PanelSel->SetTop(TopPanelSel);
    PanelSelTit->SetTop(TopPanelSelTit);
    PanelCarSel->SetTop(TopPanelCarSel);
  }
  // Hiding runs before showing, so a control named in both lists ends up visible.
  for (const std::string& nombre : plan.ocultar) {
    // The roll-down stops with its panel, or it would show it again.
    if (nombre == "PanelSel") panelRollo(PanelSel, 0);
    else controles.at(nombre)->Hide();
  }
  if (plan.vaciarTitulo) PanelSelTit->SetCaption("");
  if (plan.vaciarLista) ListSel->Clear();
  // Igual leaves the cursor as it is; Normal gives the default cursor and any other value the
  // no-entry one.
  if (plan.cursor != grados::CursorLista::Igual)
    ListSel->SetCursor(plan.cursor == grados::CursorLista::Normal ? TCursor::crDefault : TCursor::crNo);
  for (const std::string& nombre : plan.mostrar) controles.at(nombre)->Show();
  // The plan can clear the arts flags but never sets them; the other four flags take the plan's
  // values as they are.
  ModoMasters = plan.masters;
  if (!plan.artes) ModoArtes = ModoMusica = ModoDanza = ModoDramatico = ModoArtesPlasticas = false;
  ModoUnisRegion = plan.unisRegion;
  ModoDobles = plan.dobles;
  ModoOtrosEstudios = plan.otros;
}
