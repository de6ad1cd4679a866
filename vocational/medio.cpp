/*
 * Runs a second FP window: a start screen with three buttons, one list that first shows groups and
 * then a group's families, a title list, a title's pages, and a map with a centre grid. The flag
 * ListaPrefamilias decides whether a press in ListPreFam picks a group or a family; ItemFamiliaGM
 * and FilasFamilia carry that choice to the title list. ListTitClick is the one place a title is
 * fixed, reached from the title list, from a grid double click through AbrirTituloFP and
 * AbrirIndice, and from the questionnaire through TituloDesdeCuestionario. ModoDibujoLista, set
 * per page, steers how page lines are drawn.
 */
#include "vocational/medio.h"

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/salida.h"
#include "platform/bitmap.h"
#include "platform/text.h"
#include "vocational/fp_marco.h"

TForm3* Form3 = nullptr;

using namespace platform;
using enlace::UI;

TForm3::~TForm3() = default;

// --------------------------------------------------------------- creation

void TForm3::FormCreate(Component*) {
  Colocar();
  ConectaLugar({.ventana = this, .panel = PanelSelec, .paginas = listSelFP, .BotTodo = BotTodoFP,
                .bolas = ImageListBolas, .impri = impri.get(), .TimerEstrellas = TimerEstrellas,
                .TimerParpadeo = TimerParpadeo});
  PreparaVentana();
  PonFuentes();
  listBarcelona->Items.Clear();
  // Lists the comarcas after the first kComarcasCatalanas, up to the loaded count but never past
  // kMaxComarcas.
  for (int k = enlace::kComarcasCatalanas + 1; k <= std::min(enlace::ComarcasCount, enlace::kMaxComarcas); ++k)
    listBarcelona->Items.Add(enlace::ComarcasNames[k]);
  PonTextos();
  // Records the page list's height as it stands after creation.
  AltoListSelFP = listSelFP->Height();
  ModoImprimirGM = false;
  enlace::MostrarSegundaColumna = true;
}

void TForm3::PreparaVentana() {
  marco::PintaMarco({degradeMapa2, TilArr, TilIzq, TilDer});
  fp::Dibujo(mapa, enlace::BmpMapa);
  fp::Dibujo(mapac, enlace::BmpMapaC);
  fp::Dibujo(mapam, enlace::BmpMapaM);
  fp::Dibujo(HeliPeque, enlace::BmpHeli);
  // The bitmaps are drawn first; these labels are then raised so they stay visible over them.
  for (Control* c : std::initializer_list<Control*>{LabelFP1, LabelFPGM, LabelAno}) c->BringToFront();
  impri->AllowPrintToFile = true;
  impri->WarnIfNoPrinter = true;
  fp::CargaIconos(*ImageListIconos, *ImageListBolas);
}

void TForm3::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  const platform::Font arial{"Arial", 10, clBlack, 0};
  for (Label* l : {Labeltitulo, LabelSelCom1, LabelSelCom2, LabAyuGM, LabelPeque}) l->Font = arial;
  for (Button* b : {botTit2, botLug2, botSalir, BotRequisitos, BotPuesto, botAsig, BotImprimir, BotRetrocederFP,
                    BotTodoFP, BotCerrar, BotAceptar, BitFleGMde, BitFleGMiz, BotSalirCues, BotImprimirCuesGM}) {
    b->Font = arial;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (Control* c : std::initializer_list<Control*>{ListPreFam, ListTit, listSelFP, reja, ListSelLugFP, listBarcelona,
                                                     ListImp, ListGM, ListGM2, ListPeque}) {
    c->Font = arial;
    c->SetColor(p.ColorLista);
  }
  for (Panel* c : {PanelCarSel, PanelSelTit, PanelSelec, PanelEstrellas, PanelImp}) {
    c->Font = arial;
    c->SetColor(p.ColorFondo);
  }
  for (Control* c : std::initializer_list<Control*>{Labeltitulo, LabelSelCom1, LabelSelCom2, LabAyuGM, LabelPeque,
                                                     ListPreFam, ListTit, listSelFP, reja, ListGM, ListGM2, ListPeque,
                                                     PanelCarSel, PanelSelTit, PanelSelec, PanelEstrellas, PanelImp})
    c->ParentFont = false;
  // These size and style changes come after the loops above, which would otherwise reset them to
  // plain Arial 10.
  for (Button* b : {botTit2, botLug2, botSalir}) {
    b->Font.Size = 13;
    b->Font.Style = fsBold;
  }
  Labeltitulo->Font.Size = 12;
  ListGM->Font.Size = 12;
  ListGM2->Font.Size = 12;
  LabelSelCom1->Font.Size = 9;
  LabelSelCom2->Font.Size = 9;
  LabAyuGM->Font.Size = 12;
  LabAyuGM->Font.Style = fsBold;
  ListPreFam->SetHeight(301);
  for (RxLabel* l : {LabelFP1, LabelFPGM, LabelAno}) {
    l->Font.Color = p.ColorEtiqueta;
    l->ShadowColor = p.ColorBlanco;
    l->ShadowSize = 2;
  }
  for (Label* l : {LabelPeque, LabAyuGM}) {
    l->Font.Color = p.ColorEtiqueta;
    l->SetColor(p.ColorLista);
  }
  PanelCarSel->Font.Color = p.ColorGranate;
  PanelSelTit->Font.Color = p.ColorGranate;
  PanelCarSel->Font.Size = 13;
  PanelCarSel->Font.Style = fsBold;
  PanelSelTit->Font.Style = fsBold;
  Labeltitulo->Font.Color = p.ColorEtiqueta;
}

void TForm3::PonTextos() {
  CaptionVentana = UI[338] + "  " + enlace::NombreCentro;
  SetCaption(CaptionVentana);
  LabelFP1->SetCaption(UI[512]);
  LabelFPGM->SetCaption(platform::Trim(enlace::NombreCentro));
  LabelAno->SetCaption(UI[175] + "  2022/23");
  botTit2->SetCaption(UI[190]);
  botLug2->SetCaption(UI[276]);
  botSalir->SetCaption(UI[54]);
  BotRequisitos->SetCaption(UI[29]);
  BotPuesto->SetCaption(UI[191]);
  botAsig->SetCaption(UI[30]);
  BotImprimir->SetCaption(UI[36]);
  BotRetrocederFP->SetCaption(UI[82]);
  BotTodoFP->SetCaption(UI[391]);
  Labeltitulo->SetCaption(UI[307]);
  BotCerrar->SetCaption(UI[13]);
  BotAceptar->SetCaption(UI[19]);
  LabelSelCom1->SetCaption(UI[558] + " " + UI[559]);
  LabelSelCom2->SetCaption(UI[560] + " " + UI[561]);
  BotSalirCues->SetCaption(UI[54]);
  BotImprimirCuesGM->SetCaption(UI[36]);
  LabelPeque->SetCaption(UI[395]);
  BitFleGMde->SetCaption(">>");
  BitFleGMiz->SetCaption("<<");
}

// ---------------------------------------------------------------- opening

void TForm3::AlEntrar(const navegacion::Entrada& entrada) {
  enlace::DetalleFijo = false;
  degradeMapa2->Show();
  // Coming back from the questionnaire reopens it over the intro instead of showing the start
  // screen.
  if (enlace::DesdeCuestionarioGM) {
    Intro->Abrir(entrada.heli, true);
    AbreCuestionario();
    return;
  }
  AbreInicio(entrada.heli);
}

void TForm3::AbreInicio(bool intro) {
  OcultaCuestionario();
  Intro->Abrir(intro, false);
}

void TForm3::MuestraInicio(bool visible) {
  for (Button* b : {botTit2, botLug2, botSalir}) b->SetVisible(visible);
}

void TForm3::QuitaGlobo() { Intro->GloboPiloto(0, 0, 0, false); }

// ------------------------------------------------------------ start screen

void TForm3::botTit2Click(Component*) {
  // The intro is stopped and the start buttons hidden before the group list takes their place.
  Intro->Parar();
  MuestraInicio(false);
  TerminaEleccion();
  PanelSelec->Show();
  PanelSelTit->Show();
  QuitaGlobo();
  enlace::ModoTitulo = true;
  enlace::ModoLugar = false;
  // The grid double click reads this flag when it maps a row to a title.
  enlace::CentrosListados = false;
  BotRetrocederFP->Show();
  enlace::InitProvinceCodes();
  PanelSelTit->SetCaption(UI[595]);
  reja->Hide();
  listSelFP->Clear();
  listSelFP->Hide();
  listSelFP->SetCursor(TCursor::crHandPoint);
  LlenaGrupos();
}

void TForm3::LlenaGrupos() {
  // The next press in ListPreFam picks a group rather than a family.
  ListaPrefamilias = true;
  ListPreFam->SetHeight(301);
  ListTit->Hide();
  Labeltitulo->Hide();
  ListPreFam->Show();
  ListPreFam->Items.BeginUpdate();
  ListPreFam->Items.Clear();
  for (const std::string& g : fp::ListaGrupos()) ListPreFam->Items.Add(g);
  ListPreFam->Items.EndUpdate();
}

void TForm3::botSalirClick(Component*) {
  Intro->Parar();
  TerminaEleccion();
  MuestraInicio(false);
  for (Control* c : std::initializer_list<Control*>{listBarcelona, BotCerrar, mapac, mapam, PanelEstrellas, PanelMapa,
                                                     PanelSelec, listSelFP, reja, ListTit, Labeltitulo, PanelSelTit,
                                                     PanelCarSel, BotRetrocederFP, BotImprimir, BotTodoFP, ListPeque,
                                                     LabelPeque})
    c->Hide();
  // The panel is rolled to 0 before the window is left.
  panelRollo(PanelSelec, 0);
  salida::VolverAtras(*this);
}

// ---------------------------------------------------- groups and families

void TForm3::ListPreFamMouseDown(Component*, TMouseButton, TShiftState, int X, int Y) {
  const int fila = ListPreFam->ItemAtPos({X, Y}, true);
  if (fila < 0) return;
  if (ListaPrefamilias) {
    // A group press sets ItemFamiliaGM to the 1-based group; a later family press replaces it with
    // the family's row.
    ItemFamiliaGM = fila + 1;
    FilasFamilia = fp::ListaFamilias(fp::Nivel::Medio, ItemFamiliaGM);
    ListPreFam->Items.BeginUpdate();
    ListPreFam->Items.Clear();
    for (const fp::FilaFamilia& f : FilasFamilia) ListPreFam->Items.Add(f.texto);
    ListPreFam->Items.EndUpdate();
    // Groups 1 and 6 keep the tall list; the others shrink it.
    ListPreFam->SetHeight(ItemFamiliaGM == 1 || ItemFamiliaGM == 6 ? 301 : 169);
    ListaPrefamilias = false;
    PanelSelTit->SetCaption(UI[578]);
    // The click that follows would mark the family now under the mouse.
    SinSeleccionFamilia = true;
    return;
  }
  ListPreFam->SetHeight(169);
  // Row 0 of the family list steps back to the groups.
  if (fila == 0) {
    BotRetroFamiClick(ListPreFam);
    return;
  }
  // Rows with no FilasFamilia entry are ignored.
  if (fila >= static_cast<int>(FilasFamilia.size())) return;
  // ItemFamiliaGM now holds the 0-based row, which ListTitClick uses to index FilasFamilia.
  ItemFamiliaGM = fila;
  FamiliaNombreGM = platform::Trim(ListPreFam->Items[fila]);
  ListPreFam->SetItemIndex(fila);
  const fp::TitulosFamilia t = fp::ListaTitulos(fp::Nivel::Medio, FilasFamilia[fila].familia);
  ListTit->Show();
  ListTit->Items.BeginUpdate();
  ListTit->Items.Clear();
  for (const std::string& s : t.titulos) ListTit->Items.Add(s);
  ListTit->Items.EndUpdate();
  // Places the titles 30 pixels under the families and stretches them to 8 pixels above the
  // panel's bottom. Example: families at top 40 and height 169 put the titles at 239; in a
  // 500-pixel panel they get a height of 253.
  ListTit->SetTop(ListPreFam->Top() + ListPreFam->Height() + 30);
  ListTit->SetHeight(PanelSelec->Height() - 8 - ListTit->Top());
  Labeltitulo->SetBounds(ListTit->Left(), ListTit->Top() - 25, ListTit->Width(), 20);
  Labeltitulo->SetCaption(fp::RotuloTitulos(FamiliaNombreGM, !t.titulos.empty()));
  Labeltitulo->Show();
}

void TForm3::ListPreFamClick(Component*) {
  // Acts once after a group press, clearing the selection the click would leave on the family now
  // under the mouse.
  if (!SinSeleccionFamilia) return;
  SinSeleccionFamilia = false;
  ListPreFam->SetItemIndex(-1);
}

void TForm3::BotRetroFamiClick(Component*) { LlenaGrupos(); }

void TForm3::DibujaConBola(ListBox* lista, int Index, TRect Rect, int bola) {
  fp::DibujaConBola(*lista, *ImageListBolas, Index, Rect, bola);
}

void TForm3::ListPreFamDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = ListPreFam->Canvas();
  c.FillRect(Rect);
  c.TextOut(Rect.Left + 40, Rect.Top + 4, ListPreFam->Items[Index]);
  const int icono = fp::IconoFila(ListaPrefamilias, FilasFamilia, Index);
  ImageListIconos->Draw(c, Rect.Left + 2, Rect.Top, icono);
}

void TForm3::ListTitDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  DibujaConBola(ListTit, Index, Rect, 3);
}

// ------------------------------------------------------------------ title

void TForm3::ListTitClick(Component*) {
  QuitaGlobo();
  enlace::DetalleFijo = false;
  for (Control* c : std::initializer_list<Control*>{ListPreFam, ListTit, LabAyuGM, HeliPeque, Labeltitulo}) c->Hide();
  listSelFP->Show();
  PanelSelTit->Show();
  PanelCarSel->Show();
  // A title from the questionnaire keeps TituloSelGM as it is and shows its name in LabAyuGM
  // instead of the page buttons.
  if (!enlace::TituloDesdeCuestionario) {
    if (enlace::AbrirTituloFP) {
      TituloSelGM = enlace::AbrirIndice;
    } else {
      const int fila = ItemFamiliaGM;
      // A row outside FilasFamilia looks up family 0.
      const int familia = fila >= 0 && fila < static_cast<int>(FilasFamilia.size()) ? FilasFamilia[fila].familia : 0;
      // Example: header 120 and the fifth title (index 4) give title 125.
      TituloSelGM = ListTit->ItemIndex() + 1 + fp::ListaTitulos(fp::Nivel::Medio, familia).cabecera;
    }
    // The grid request is used once, then cleared.
    enlace::AbrirTituloFP = false;
    for (Control* c : std::initializer_list<Control*>{BotPuesto, BotRequisitos, botAsig, BotImprimir, BotRetrocederFP})
      c->Show();
  } else {
    LabAyuGM->Show();
    LabAyuGM->SetCaption(enlace::TitulosFPGM[TituloSelGM].str());
  }
  enlace::TituloDesdeCuestionario = false;
  PanelSelTit->SetCaption("");
  // The clamp keeps the index inside the title table.
  PanelCarSel->SetCaption(enlace::TrimRightSpaces(enlace::TitulosFPGM[std::clamp(TituloSelGM, 0, enlace::kMaxLista)]));
  listSelFP->Clear();
  const auto marcadas = fp::RegionesConTitulo(fp::Nivel::Medio, TituloSelGM);
  for (int r = 1; r <= enlace::kRegiones; ++r) enlace::RegionMarcada[r] = marcadas[r];
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar}) c->Hide();
  mapa->Show();
  MapaLimpio();
  MapaRegiones->ReiniciaPulso();
  TimerEstrellas->SetEnabled(true);
  PanelEstrellas->Show();
  // The blink starts from step 0.
  enlace::ParpadeoPaso = 0;
  TimerParpadeo->SetEnabled(true);
}

void TForm3::TimerParpadeoTimer(Component*) {
  fp::ParpadeaTitulo(*PanelCarSel, *TimerParpadeo, enlace::TitulosFPGM, TituloSelGM);
}

// ------------------------------------------------------------------ pages

void TForm3::MuestraPagina(medio::Pagina pagina) {
  // A page ends a region choice left open: its report is not collected.
  TerminaEleccion();
  const std::vector<std::string> lineas = medio::LineasPagina(pagina, TituloSelGM);
  // Subject pages start the drawing mode at 100; the other pages use 1001, which turns off the
  // dash test and the balls.
  ModoDibujoLista = pagina == medio::Pagina::Asignaturas ? 100 : 1001;
  PanelSelTit->SetCaption(medio::RotuloPagina(pagina));
  reja->Hide();
  listSelFP->Show();
  panelRollo(PanelSelec, 0);
  listSelFP->Clear();
  listSelFP->SetCursor(TCursor::crDefault);
  listSelFP->Items.BeginUpdate();
  for (const std::string& l : lineas) listSelFP->Items.Add(l);
  listSelFP->Items.EndUpdate();
  panelRollo(PanelSelec, 1);
}

void TForm3::BotRequisitosClick(Component*) { MuestraPagina(medio::Pagina::Requisitos); }

void TForm3::BotPuestoClick(Component*) { MuestraPagina(medio::Pagina::Puestos); }

void TForm3::botAsigClick(Component*) { MuestraPagina(medio::Pagina::Asignaturas); }

void TForm3::listSelFPDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = listSelFP->Canvas();
  const std::string item = listSelFP->Items[Index];
  // On a subject page, a row starting with '-' stores its own index and switches the brush, and
  // the value carries to the rows painted after it. Example: a dash at row 4 puts a ball on rows 5
  // and up that do not start with a space; rows 0 to 3 get none, because 100 is not below their
  // index.
  if (ModoDibujoLista != 1001 && !item.empty() && item[0] == '-') {
    ModoDibujoLista = Index;
    c.Brush.Color = enlace::Paleta.ColorFondo;
  }
  c.FillRect(Rect);
  if (ModoDibujoLista < Index && !item.empty() && item[0] != ' ') ImageListBolas->Draw(c, Rect.Left + 2, Rect.Top, 3);
  c.TextOut(Rect.Left + 20, Rect.Top, item);
}

// ------------------------------------------------------------------- grid

void TForm3::rejaDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  fp::DibujaCeldaCentro(*reja, *ImageListBolas, ACol, ARow, Rect);
}

void TForm3::rejaDblClick(Component*) {
  // t is 0 when the row has no title, and then the click does nothing.
  const int t = fp::TituloDeFila(FilasReja, reja->Row(), enlace::CentrosListados);
  if (t == 0) return;
  // Asks ListTitClick to open title t rather than read the title list.
  enlace::AbrirTituloFP = true;
  enlace::AbrirIndice = t;
  PasoLocalidad = false;
  TerminaEleccion();
  for (Control* c : std::initializer_list<Control*>{ListSelLugFP, BotImprimir, BotTodoFP}) c->Hide();
  VaciaReja();
  reja->Show();
  for (Control* c : std::initializer_list<Control*>{PanelSelec, listSelFP, PanelSelTit, PanelCarSel}) c->Show();
  enlace::ModoLugar = false;
  enlace::ModoTitulo = true;
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, listBarcelona, BotCerrar, PanelEstrellas, PanelMapa,
                                                     BotRetrocederFP})
    c->Hide();
  reja->SetCursor(TCursor::crDefault);
  enlace::CentrosListados = false;
  ListTitClick(reja);
  // Cleared again after ListTitClick, whatever path it took.
  enlace::AbrirTituloFP = false;
}

// Moving over the frame image hides the map's hint panel.
void TForm3::degradeMapa2MouseMove(Component*, TShiftState, int, int) { PanelMapa->Hide(); }
