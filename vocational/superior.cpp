/*
 * Runs the FP Grado Superior window: its creation, and browsing from family groups to families to
 * titles. FormCreate gives the shared controls to the place search, prepares the frame, fonts and
 * captions, and loads the comarca and Madrid-zone files. ListPreFam serves two lists in turn,
 * switched by ListaPrefamilias: first the groups, then a group's families held in FilasFamilia. A
 * family click fills ListTitFP, and a title click sets TituloSelGS and opens the title menu.
 * rejaDblClick reaches that same menu from a centre row by setting AbrirTituloFP and AbrirIndice
 * before calling ListTitFPClick.
 */
#include "vocational/superior.h"

#include "core/compartido/marco.h"
#include "core/data/cadenas.h"
#include "core/data/lectores.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/ui/salida.h"
#include "vocational/fp_marco.h"

TForm8* Form8 = nullptr;

using namespace platform;
using enlace::UI;

TForm8::~TForm8() = default;

// --------------------------------------------------------------- creation

void TForm8::FormCreate(Component*) {
  enlace::VistaCatalogoGS = false;
  Colocar();
  // The place search gets this window's panel, lists, buttons, bullets, print dialog and timers
  // before PreparaVentana and the font and caption steps run.
  ConectaLugar({.ventana = this, .panel = PanelSel, .paginas = listSelFP, .BotTodo = botTodaFP,
                .BotInternet = BotInternetC, .bolas = ImageListBolas, .impri = impri.get(),
                .TimerEstrellas = TimerEstrellas, .TimerParpadeo = TimerParpadeo});
  PreparaVentana();
  PonFuentes();
  PonTextos();
  enlace::ModoImprimir = false;
  // listSelFP's height is recorded before any page or report changes it.
  AltoListSelFPGS = listSelFP->Height();

  // The place listings of both FP windows read what follows; a file that
  // cannot be read raises here, after the window is ready.
  enlace::LoadComarcasFile(enlace::DataDir + "comarcas", enlace::ComarcasCount, 20);
  listBarcelona->Items.Clear();
  // The list holds the comarcas after the first kComarcasCatalanas, up to ComarcasCount but never
  // past kMaxComarcas. For example, with kComarcasCatalanas at 41 and 50 loaded, it holds entries
  // 42..50.
  for (int k = enlace::kComarcasCatalanas + 1; k <= std::min(enlace::ComarcasCount, enlace::kMaxComarcas); ++k)
    listBarcelona->Items.Add(enlace::ComarcasNames[k]);
  // The Grupo4 codes are derived right after the comarcas file loads, and the Grupo2 codes right
  // after the Madrid file.
  fp::DerivaCodigosGrupo4();
  enlace::LoadComarcasMFile(enlace::DataDir + "comarcasm", enlace::ZonasMadridCount, 25);
  fp::DerivaCodigosGrupo2();
}

void TForm8::PreparaVentana() {
  marco::PintaMarco({degradeini, TilArr, TilIzq, TilDer});
  fp::Dibujo(mapa, enlace::BmpMapa);
  fp::Dibujo(mapac, enlace::BmpMapaC);
  fp::Dibujo(mapam, enlace::BmpMapaM);
  labelCentro->BringToFront();
  LabelFP1->BringToFront();
  impri->AllowPrintToFile = true;
  impri->WarnIfNoPrinter = true;
  fp::CargaIconos(*ImageListIconos, *ImageListBolas);
}

void TForm8::PonFuentes() {
  const enlace::TPaleta& p = enlace::Paleta;
  // Every listed control starts from one Arial 10 black font. The sizes, colours and styles set
  // after the loops override it, so they must stay after them.
  const platform::Font arial{"Arial", 10, clBlack, 0};
  for (Label* l : {Labeltitulo, LabelSelCom1, LabelSelCom2}) l->Font = arial;
  for (Button* b : {MenuFP1, MenuFP2, menuFP3, BotRetrocederFP, botTodaFP, BotInternetC, BotImprimir, MenuFpTit1,
                    MenuFpTit2, MenuFpTit3, MenuFpTit4, MenuFPTitEst, MenuFpTit5, MenuFpTit6, ButtonEstad1,
                    ButtonEstad2, ButtonEstad3, BotCerrar, BotAceptar}) {
    b->Font = arial;
    b->SetCursor(TCursor::crHandPoint);
  }
  for (Control* c : std::initializer_list<Control*>{ListPreFam, ListTitFP, listSelFP, reja, ListSelLugFP,
                                                     listBarcelona, ListImp}) {
    c->Font = arial;
    c->SetColor(p.ColorLista);
  }
  for (Panel* c : {PanelFP, PanelCarSel, PanelSelTit, PanelSel, PanelFpTit, PanelEstadistica, PanelEstrellas, PanelImp}) {
    c->Font = arial;
    c->SetColor(p.ColorFondo);
  }
  // ParentFont is cleared so these controls keep their own font instead of following their
  // parent's.
  for (Control* c : std::initializer_list<Control*>{Labeltitulo, LabelSelCom1, LabelSelCom2, MenuFP1, MenuFP2, menuFP3,
                                                     ListPreFam, ListTitFP, listSelFP, reja, PanelFP, PanelCarSel,
                                                     PanelSelTit, PanelSel, PanelFpTit, PanelEstadistica,
                                                     PanelEstrellas, PanelImp})
    c->ParentFont = false;
  Labeltitulo->Font.Size = 10;
  LabelSelCom1->Font.Size = 9;
  LabelSelCom2->Font.Size = 9;
  // PanelMapa only gets a size; it is not among the Arial controls above.
  PanelMapa->Font.Size = 8;
  for (Button* b : {ButtonEstad1, ButtonEstad2, ButtonEstad3}) b->Font.Size = 9;
  labelCentro->Font.Size = 15;
  for (RxLabel* l : {LabelFP1, labelCentro}) {
    l->Font.Color = p.ColorEtiqueta;
    l->ShadowColor = p.ColorBlanco;
  }
  for (Control* c : std::initializer_list<Control*>{PanelSelTit, PanelCarSel, Labeltitulo}) c->Font.Color = p.ColorGranate;
  PanelCarSel->Font.Size = 13;
  PanelCarSel->Font.Style = fsBold;
  PanelSelTit->Font.Style = fsBold;
}

void TForm8::PonTextos() {
  LabelFP1->SetCaption(UI[513]);
  MenuFP1->SetCaption(UI[316]);
  MenuFP2->SetCaption(UI[317]);
  menuFP3->SetCaption(UI[82]);
  BotRetrocederFP->SetCaption(UI[82]);
  BotImprimir->SetCaption(UI[36]);
  BotCerrar->SetCaption(UI[13]);
  botTodaFP->SetCaption(UI[391]);
  BotAceptar->SetCaption(UI[19]);
  BotInternetC->SetCaption("Internet");
  Labeltitulo->SetCaption(UI[307]);
  LabelSelCom1->SetCaption(UI[558] + " " + UI[559]);
  LabelSelCom2->SetCaption(UI[560] + " " + UI[561]);
  ButtonEstad1->SetCaption(UI[228]);
  ButtonEstad2->SetCaption(UI[231]);
  ButtonEstad3->SetCaption(UI[233] + " - " + UI[234]);
  labelCentro->SetCaption(enlace::TrimRightSpaces(enlace::NombreCentro) + " - 2022/23");
  PanelSelTit->SetCaption("");
}

void TForm8::AlEntrar(const navegacion::Entrada& entrada) {
  if (entrada.panelFP) LabelFP1->Show();
  if (entrada.panelFP || entrada.soloPanelFP) PanelFP->Show();
}

// --------------------------------------------------- groups and families

void TForm8::menuFP3Click(Component*) {
  enlace::VistaCatalogoGS = false;
  LabelFP1->Hide();
  PanelFP->Hide();
  // Leaving clears the catalogue-view flag and hides the start panel before going back.
  salida::VolverAtras(*this);
}

void TForm8::MenuFP1Click(Component*) {
  // Entering by family resets the place-search flags and closes any region choice, so the group
  // list starts clean.
  ListaPrefamilias = true;
  enlace::VistaCatalogoGS = true;
  enlace::CentrosListados = false;
  enlace::ModoLugarGS = false;
  CierraEleccion();
  PanelFP->Hide();
  PanelSel->Show();
  PanelSelTit->Show();
  PanelSelTit->SetCaption(UI[595]);
  enlace::InitProvinceCodes();
  listSelFP->Hide();
  listSelFP->Clear();
  listSelFP->SetCursor(TCursor::crHandPoint);
  LlenaGrupos();
}

void TForm8::LlenaGrupos() {
  ListaPrefamilias = true;
  // The group list is 301 high; the family lists get their height in ListPreFamMouseDown.
  ListPreFam->SetHeight(301);
  ListTitFP->Hide();
  Labeltitulo->Hide();
  ListPreFam->Show();
  ListPreFam->Items.BeginUpdate();
  ListPreFam->Items.Clear();
  for (const std::string& g : superior::ListaGrupos()) ListPreFam->Items.Add(g);
  ListPreFam->Items.EndUpdate();
}

void TForm8::VolverAGruposGS() {
  LlenaGrupos();
  PanelFP->Show();
}

void TForm8::ListPreFamDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = ListPreFam->Canvas();
  c.FillRect(Rect);
  c.TextOut(Rect.Left + 40, Rect.Top + 4, ListPreFam->Items[Index]);
  // IconoFila picks the row's icon from the current mode and FilasFamilia, so the same drawing
  // serves both groups and families.
  const int icono = fp::IconoFila(ListaPrefamilias, FilasFamilia, Index);
  ImageListIconos->Draw(c, Rect.Left + 2, Rect.Top, icono);
}

void TForm8::ListPreFamMouseDown(Component*, TMouseButton, TShiftState, int X, int Y) {
  PanelFP->Hide();
  const int fila = ListPreFam->ItemAtPos({X, Y}, true);
  // A negative row means no item under the mouse, and the press then only hides the start panel.
  if (fila < 0) return;
  if (ListaPrefamilias) {
    // In group mode the row becomes the 1-based group number, so row 0 is group 1.
    ItemFamiliaGS = fila + 1;
    FilasFamilia = superior::ListaFamilias(ItemFamiliaGS);
    ListPreFam->Items.BeginUpdate();
    ListPreFam->Items.Clear();
    for (const superior::FilaFamilia& f : FilasFamilia) ListPreFam->Items.Add(f.texto);
    ListPreFam->Items.EndUpdate();
    // Groups 1 and 6 keep the tall 301 list; the others get 202.
    ListPreFam->SetHeight(ItemFamiliaGS == 1 || ItemFamiliaGS == 6 ? 301 : 202);
    ListaPrefamilias = false;
    PanelSelTit->SetCaption(UI[578]);
    // The click that follows would mark the family now under the mouse.
    SinSeleccionFamilia = true;
    return;
  }
  ListPreFam->SetHeight(202);
  // In family mode, row 0 takes the list back to the groups.
  if (fila == 0) {
    VolverAGruposGS();
    return;
  }
  // Rows past FilasFamilia are ignored. From here on, ItemFamiliaGS is the 0-based family row, not
  // the group number.
  if (fila >= static_cast<int>(FilasFamilia.size())) return;
  ItemFamiliaGS = fila;
  FamiliaNombreGS = platform::Trim(ListPreFam->Items[fila]);
  ListPreFam->SetItemIndex(fila);
  const superior::TitulosFamilia t = superior::ListaTitulos(FilasFamilia[fila].familia);
  ListTitFP->Show();
  ListTitFP->Items.BeginUpdate();
  ListTitFP->Items.Clear();
  for (const std::string& s : t.titulos) ListTitFP->Items.Add(s);
  ListTitFP->Items.EndUpdate();
  // ListTitFP goes 30 pixels under the family list and ends 8 pixels above the back button.
  // Labeltitulo sits 25 pixels above it, 20 high, and its text depends on whether the family has
  // titles.
  ListTitFP->SetTop(ListPreFam->Top() + ListPreFam->Height() + 30);
  ListTitFP->SetHeight(BotRetrocederFP->Top() - 8 - ListTitFP->Top());
  Labeltitulo->SetBounds(ListTitFP->Left(), ListTitFP->Top() - 25, ListTitFP->Width(), 20);
  Labeltitulo->SetCaption(superior::RotuloTitulos(FamiliaNombreGS, !t.titulos.empty()));
  Labeltitulo->Show();
}

void TForm8::DibujaConBola(ListBox* lista, int Index, TRect Rect, int bola) {
  fp::DibujaConBola(*lista, *ImageListBolas, Index, Rect, bola);
}

void TForm8::ListPreFamClick(Component*) {
  // Only the first click after a group opens clears the selection; the flag is then used up.
  if (!SinSeleccionFamilia) return;
  SinSeleccionFamilia = false;
  ListPreFam->SetItemIndex(-1);
}

void TForm8::ListTitFPDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  DibujaConBola(ListTitFP, Index, Rect, 3);
}

void TForm8::ListTitFPClick(Component*) {
  ListPreFam->Hide();
  ListTitFP->Hide();
  Labeltitulo->Hide();
  listSelFP->Show();
  BotRetrocederFP->Show();
  // Coming from rejaDblClick, the title is AbrirIndice, and the flag is cleared so a later list
  // click reads the list.
  if (enlace::AbrirTituloFP) {
    TituloSelGS = enlace::AbrirIndice;
    enlace::AbrirTituloFP = false;
  } else {
    const int fila = ItemFamiliaGS;
    // A family row out of range gives family 0. The title is the clicked index plus one plus the
    // family's cabecera; for example, cabecera 40 and the third title (index 2) give 43.
    const int familia = fila >= 0 && fila < static_cast<int>(FilasFamilia.size()) ? FilasFamilia[fila].familia : 0;
    const superior::TitulosFamilia t = superior::ListaTitulos(familia);
    TituloSelGS = ListTitFP->ItemIndex() + 1 + t.cabecera;
  }
  // A TituloSelGS outside 1..kMaxLista leaves the caption empty.
  const std::string titulo =
      TituloSelGS >= 1 && TituloSelGS <= enlace::kMaxLista ? enlace::TitulosFPGS[TituloSelGS].str() : std::string();
  PanelCarSel->Show();
  PanelCarSel->SetCaption(enlace::TrimRightSpaces(titulo));
  PanelSelTit->SetCaption("");
  // The blinking restarts from step 0 for each title opened.
  enlace::ParpadeoPaso = 0;
  TimerParpadeo->SetEnabled(true);
  listSelFP->Clear();
  PanelFpTit->Show();
  MenuFpTit1->SetCaption(UI[317]);
  MenuFpTit2->SetCaption(UI[277]);
  MenuFpTit3->SetCaption(UI[319]);
  MenuFpTit4->SetCaption(UI[298] + " " + UI[46]);
  MenuFpTit5->SetCaption(UI[321]);
  MenuFpTit6->SetCaption(UI[322]);
  MenuFPTitEst->SetCaption(UI[227]);
}

void TForm8::listSelFPDrawItem(Component*, int Index, TRect Rect, TOwnerDrawState) {
  auto& c = listSelFP->Canvas();
  const std::string item = listSelFP->Items[Index];
  // While ModoDibujoLista is 1001, row 0 and the '-' rows get no background band.
  if (ModoDibujoLista != 1001) {
    if (Index == 0) c.Brush.Color = enlace::Paleta.ColorFondo;
    if (Index > 6 && !item.empty() && item[0] == '-') {
      // A row past 6 that starts with '-' moves the mark to its own index. Later rows that do not
      // start with a space then get a bullet; for example, a '-' at row 9 puts bullets on rows 10
      // onward.
      ModoDibujoLista = Index;
      c.Brush.Color = enlace::Paleta.ColorFondo;
    }
  }
  c.FillRect(Rect);
  // At the default 1001, no row index below it passes this test, so no bullet is drawn here.
  if (ModoDibujoLista < Index && !item.empty() && item[0] != ' ') ImageListBolas->Draw(c, Rect.Left + 2, Rect.Top, 3);
  // An item whose second character is '-' gets a bullet, and its text is drawn from position 3
  // onward.
  if (item.size() >= 2 && item[1] == '-') {
    ImageListBolas->Draw(c, Rect.Left + 2, Rect.Top, 3);
    c.TextOut(Rect.Left + 20, Rect.Top, platform::Copy(item, 3, 60));
  } else {
    c.TextOut(Rect.Left + 20, Rect.Top, item);
  }
}

void TForm8::rejaDrawCell(Component*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  fp::DibujaCeldaCentro(*reja, *ImageListBolas, ACol, ARow, Rect);
}

void TForm8::rejaDblClick(Component*) {
  // TituloDeFila gives 0 for a row without a title, and the double click then does nothing.
  const int t = fp::TituloDeFila(FilasReja, reja->Row(), enlace::CentrosListados);
  if (t == 0) return;
  // AbrirTituloFP and AbrirIndice make ListTitFPClick open this title instead of reading the title
  // list.
  enlace::AbrirTituloFP = true;
  enlace::VistaCatalogoGS = true;
  enlace::AbrirIndice = t;
  PanelSelTit->SetCaption("");
  for (Control* c : std::initializer_list<Control*>{BotImprimir, ListSelLugFP, BotInternetC, botTodaFP, mapac, mapam,
                                                     listBarcelona, BotCerrar, PanelEstrellas, reja, BotRetrocederFP,
                                                     PanelFP})
    c->Hide();
  // Leaving the place search resets its flags and region choice, stops the star timer and clears
  // the map before the title opens.
  PasoLocalidad = false;
  enlace::ModoLugarGS = false;
  enlace::CentrosListados = false;
  CierraEleccion();
  TimerEstrellas->SetEnabled(false);
  MapaRegiones->Limpia();
  reja->SetCursor(TCursor::crDefault);
  PanelSel->Show();
  PanelSelTit->Show();
  listSelFP->Show();
  // The grid is passed as Sender; ListTitFPClick does not read Sender.
  ListTitFPClick(reja);
  enlace::AbrirTituloFP = false;
}
