// The layout of Form1: the top band and the tiled background, the menu with
// its two submenus, the degree browser on the left, the result panel on the
// right, the where-to-study controls and the hint panel.
#include "core/compartido/disposicion.h"
#include "core/compartido/fp_mapa.h"
#include "core/data/tablas.h"
#include "platform/bitmap.h"
#include "university/grados.h"
#include "university/grados_estructura_vista.h"

using namespace platform;

using disposicion::Nuevo;

// Builds every control of the window in parent-before-child order. Most panels and lists start
// hidden, so the handlers bound at the end decide what appears. Those bindings come last because
// each assignment goes through a control pointer that must already be set.
TForm1::TForm1() : TVentanaSeccion(navegacion::Destino::Grados, Cierre::Salida, Fondo::Lista) {
  Name = "Form1";
  SetBorderIcons(biSystemMenu | biMinimize);

  // The 50-pixel band is aligned to the top. Panelinicio, created below at y 50 with alClient,
  // takes the remaining 670 of the 720-pixel height.
  TilArr = new Image(this);
  TilArr->Name = "TilArr";
  TilArr->SetBounds(0, 0, 1024, 50);
  TilArr->SetAlign(TAlign::alTop);

  // Parented on the form itself rather than the band. It spans x 212 to 812, centred in the
  // 1024-pixel width. ParentFont is cleared after the font is assigned so that the bold navy Arial
  // is kept.
  labelCentro = new RxLabel(this);
  labelCentro->Name = "labelCentro";
  labelCentro->SetAutoSize(false);
  labelCentro->SetBounds(212, 12, 600, 26);
  labelCentro->SetAlignment(TAlignment::taCenter);
  labelCentro->Font = platform::Font{"Arial", 15, clNavy, fsBold};
  labelCentro->ParentFont = false;
  labelCentro->SetTransparent(true);

  Panelinicio = Nuevo<Panel>(this, "Panelinicio", 0, 50, 1024, 670);
  Panelinicio->SetAlign(TAlign::alClient);
  Panelinicio->SetBevelOuter(TBevelCut::bvNone);

  // Fills Panelinicio completely, so mouse moves over the empty background land on this image.
  // That is why both it and Panelinicio get a mouse-move handler further down.
  degradeini = new Image(Panelinicio);
  degradeini->Name = "degradeini";
  degradeini->SetBounds(0, 0, 1024, 670);
  degradeini->SetAlign(TAlign::alClient);

  // Two 16-pixel strips at the panel's edges; the right one starts at 1024 - 16 = 1008. They are
  // 720 high although the panel is 670.
  TilIzq = new Image(Panelinicio);
  TilIzq->Name = "TilIzq";
  TilIzq->SetBounds(0, 0, 16, 720);
  TilDer = new Image(Panelinicio);
  TilDer->Name = "TilDer";
  TilDer->SetBounds(1024 - 16, 0, 16, 720);

  // ------------------------------------------------------------ menu
  PanelMenu = Nuevo<Panel>(Panelinicio, "PanelMenu", 330, 70, 300, 420);
  PanelMenu->SetBevelOuter(TBevelCut::bvRaised);
  PanelMenu->SetBevelWidth(2);
  // Seven buttons stacked at a 55-pixel pitch (y = 22 + 55k). The last one, at 352, ends at 396,
  // inside the 420-pixel panel.
  BotMenuGrados = Nuevo<Button>(PanelMenu, "BotMenuGrados", 25, 22, 250, 44);
  BotMenuUni = Nuevo<Button>(PanelMenu, "BotMenuUni", 25, 77, 250, 44);
  BotMenuDobles = Nuevo<Button>(PanelMenu, "BotMenuDobles", 25, 132, 250, 44);
  BotMenuInfo = Nuevo<Button>(PanelMenu, "BotMenuInfo", 25, 187, 250, 44);
  BotMenuArtes = Nuevo<Button>(PanelMenu, "BotMenuArtes", 25, 242, 250, 44);
  BotMenuDepor = Nuevo<Button>(PanelMenu, "BotMenuDepor", 25, 297, 250, 44);
  BotMenuRetro = Nuevo<Button>(PanelMenu, "BotMenuRetro", 25, 352, 250, 44);

  // Starts at x 630, where PanelMenu ends (330 + 300). Its top is 30 pixels above BotMenuInfo's
  // row: 70 + 187 = 257, and 257 - 30 = 227. Its five buttons use a 47-pixel pitch, the last
  // ending at 243 of 260.
  PanelMenu2 = Nuevo<Panel>(Panelinicio, "PanelMenu2", 630, 227, 270, 260);
  PanelMenu2->SetBevelOuter(TBevelCut::bvRaised);
  PanelMenu2->Hide();
  BotMaster = Nuevo<Button>(PanelMenu2, "BotMaster", 15, 15, 240, 40);
  botinfo1 = Nuevo<Button>(PanelMenu2, "botinfo1", 15, 62, 240, 40);
  ButEstadisticas = Nuevo<Button>(PanelMenu2, "ButEstadisticas", 15, 109, 240, 40);
  botinfo2 = Nuevo<Button>(PanelMenu2, "botinfo2", 15, 156, 240, 40);
  botinfo3 = Nuevo<Button>(PanelMenu2, "botinfo3", 15, 203, 240, 40);

  // Placed the same way for BotMenuArtes: 70 + 242 = 312, and 312 - 30 = 282. Four buttons, the
  // last ending at 196 of 213.
  PanelMenu4 = Nuevo<Panel>(Panelinicio, "PanelMenu4", 630, 282, 270, 213);
  PanelMenu4->SetBevelOuter(TBevelCut::bvRaised);
  PanelMenu4->Hide();
  BotArtesPlas = Nuevo<Button>(PanelMenu4, "BotArtesPlas", 15, 15, 240, 40);
  BotMusica = Nuevo<Button>(PanelMenu4, "BotMusica", 15, 62, 240, 40);
  BotDanza = Nuevo<Button>(PanelMenu4, "BotDanza", 15, 109, 240, 40);
  BotDramatico = Nuevo<Button>(PanelMenu4, "BotDramatico", 15, 156, 240, 40);

  // -------------------------------------------------- degree browser
  PanelTree = Nuevo<Panel>(Panelinicio, "PanelTree", 30, 12, 425, 646);
  PanelTree->SetBevelOuter(TBevelCut::bvRaised);
  PanelTree->Hide();
  // Top row of the browser: a back button and the grouping combo, which shows up to five entries
  // when dropped down.
  ButtonRetroN = new BitBtn(PanelTree);
  ButtonRetroN->Name = "ButtonRetroN";
  ButtonRetroN->SetBounds(10, 10, 100, 30);
  ComboAgru = new ComboBox(PanelTree);
  ComboAgru->Name = "ComboAgru";
  ComboAgru->SetBounds(120, 13, 295, 24);
  ComboAgru->SetStyle(TComboBoxStyle::csDropDown);
  ComboAgru->DropDownCount = 5;
  ComboAgru->Font = platform::Font{"Arial", 10, clBlack, 0};
  ComboAgru->ParentFont = false;

  // Height 6 * 40 + 4 = 244 fits six 40-pixel owner-drawn rows plus 4 pixels of frame. The row
  // height matches the 40x40 ImageListRamas created below.
  Listramas = new ListBox(PanelTree);
  Listramas->Name = "Listramas";
  Listramas->SetBounds(10, 50, 405, 6 * 40 + 4);
  Listramas->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  Listramas->SetItemHeight(40);
  Listramas->SetCursor(TCursor::crHandPoint);

  // Occupies the same rectangle as Listramas and Tree, from (10, 50) with size 405x490. All three
  // overlap, so whichever one is visible is set by the handlers. Two columns, no fixed cells and
  // zero-width grid lines. Hints are on and a mouse-move handler is bound.
  listgrados = new StringGrid(PanelTree);
  listgrados->Name = "listgrados";
  listgrados->SetBounds(10, 50, 405, 490);
  listgrados->SetColCount(2);
  listgrados->SetRowCount(1);
  listgrados->SetFixedCols(0);
  listgrados->SetFixedRows(0);
  listgrados->SetDefaultRowHeight(18);
  listgrados->GridLineWidth = 0;
  listgrados->SetCursor(TCursor::crHandPoint);
  listgrados->ShowHint = true;
  listgrados->Hide();

  // Read-only, so node captions cannot be edited in place. Its icons come from ImageList1, which
  // is assigned once that list exists.
  Tree = new TreeView(PanelTree);
  Tree->Name = "Tree";
  Tree->SetBounds(10, 50, 405, 490);
  Tree->ReadOnly = true;
  Tree->HotTrack = true;
  Tree->Hide();

  // The title search sits below the lists (50 + 490 = 540): labels at 556 and 576, then the edit
  // box at 600 with its OK button level with it.
  LabelBusTit = new Label(PanelTree);
  LabelBusTit->Name = "LabelBusTit";
  LabelBusTit->SetBounds(10, 556, 300, 17);
  LabelBusTit2 = new Label(PanelTree);
  LabelBusTit2->Name = "LabelBusTit2";
  LabelBusTit2->SetBounds(10, 576, 300, 15);
  EditBusTit = new Edit(PanelTree);
  EditBusTit->Name = "EditBusTit";
  EditBusTit->SetBounds(10, 600, 300, 26);
  EditBusTit->Font = platform::Font{"Arial", 10, clBlack, 0};
  EditBusTit->ParentFont = false;
  BitBusTit = new BitBtn(PanelTree);
  BitBusTit->Name = "BitBusTit";
  BitBusTit->SetBounds(320, 598, 95, 30);
  BitBusTit->SetCaption("OK");

  // ------------------------------------------------ right-hand panel
  PanelCarSel = Nuevo<Panel>(Panelinicio, "PanelCarSel", 467, 0, 527, 24);
  // The right-hand column starts at 467 = 30 + 425 + 12, just past the browser. Being 527 wide, it
  // ends at 994, leaving the same 30-pixel margin as on the left.
  PanelCarSel->SetBevelOuter(TBevelCut::bvNone);
  PanelCarSel->Hide();
  PanelSelTit = Nuevo<Panel>(Panelinicio, "PanelSelTit", 467, 26, 527, 30);
  PanelSelTit->SetBevelOuter(TBevelCut::bvRaised);
  PanelSelTit->Font = platform::Font{"Arial", 11, clBlack, fsBold};
  PanelSelTit->ParentFont = false;
  PanelSelTit->Hide();
  // Starts at 58, 2 pixels below PanelSelTit, which spans 26 to 56.
  PanelSel = Nuevo<Panel>(Panelinicio, "PanelSel", 467, 58, 527, 540);
  PanelSel->SetBevelOuter(TBevelCut::bvRaised);
  PanelSel->Hide();

  // Two button rows, at y 8 and y 42. BotIntUni has exactly BotSal's rectangle, and the three arts
  // buttons overlap the first row. Every one is hidden right after, so each view must show only
  // the set it needs.
  BotUni = Nuevo<Button>(PanelSel, "BotUni", 8, 8, 124, 30);
  BotReq = Nuevo<Button>(PanelSel, "BotReq", 136, 8, 160, 30);
  BotSal = Nuevo<Button>(PanelSel, "BotSal", 300, 8, 220, 30);
  BotDoblesCar = Nuevo<Button>(PanelSel, "BotDoblesCar", 8, 42, 124, 30);
  BotCorte = Nuevo<Button>(PanelSel, "BotCorte", 136, 42, 124, 30);
  BotPonde = Nuevo<Button>(PanelSel, "BotPonde", 264, 42, 124, 30);
  BotImprimirN = Nuevo<Button>(PanelSel, "BotImprimirN", 392, 42, 128, 30);
  BotIntUni = Nuevo<Button>(PanelSel, "BotIntUni", 300, 8, 220, 30);
  BotArtesTit = Nuevo<Button>(PanelSel, "BotArtesTit", 8, 8, 160, 30);
  BotArtesEsp = Nuevo<Button>(PanelSel, "BotArtesEsp", 172, 8, 160, 30);
  BotArtesLug = Nuevo<Button>(PanelSel, "BotArtesLug", 336, 8, 160, 30);
  for (Button* b : {BotUni, BotReq, BotSal, BotDoblesCar, BotCorte, BotPonde, BotImprimirN, BotIntUni, BotArtesTit,
                    BotArtesEsp, BotArtesLug})
    b->Hide();

  // LabelMaster and LabelMaster2 lie at y 80 and 104, inside the area the result views below also
  // cover.
  LabelMaster = new Label(PanelSel);
  LabelMaster->Name = "LabelMaster";
  LabelMaster->SetBounds(10, 80, 500, 20);
  LabelMaster->Hide();
  LabelMaster2 = new Label(PanelSel);
  LabelMaster2->Name = "LabelMaster2";
  LabelMaster2->SetBounds(10, 104, 500, 20);
  LabelMaster2->SetCursor(TCursor::crHandPoint);
  LabelMaster2->ShowHint = true;
  LabelMaster2->Hide();

  // ListSel, listSel2, RichSalidas and GridNotas share the rectangle (8, 80) sized 511x452, ending
  // at 532 inside the 540-pixel PanelSel. All start hidden.
  ListSel = new ListBox(PanelSel);
  ListSel->Name = "ListSel";
  ListSel->SetBounds(8, 80, 511, 452);
  ListSel->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListSel->SetItemHeight(17);
  ListSel->Hide();
  listSel2 = new RichEdit(PanelSel);
  listSel2->Name = "listSel2";
  listSel2->SetBounds(8, 80, 511, 452);
  listSel2->SetReadOnly(true);
  listSel2->Hide();
  RichSalidas = new RichEdit(PanelSel);
  RichSalidas->Name = "RichSalidas";
  RichSalidas->SetBounds(8, 80, 511, 452);
  RichSalidas->SetReadOnly(true);
  RichSalidas->Hide();
  GridNotas = new StringGrid(PanelSel);
  GridNotas->Name = "GridNotas";
  // As wide as ListSel, which it covers when the universities follow a text page.
  GridNotas->SetBounds(8, 80, 511, 452);
  GridNotas->SetColCount(2);
  GridNotas->SetRowCount(2);
  GridNotas->SetFixedCols(0);
  GridNotas->SetFixedRows(0);
  GridNotas->SetDefaultRowHeight(18);
  GridNotas->GridLineWidth = 0;
  // Whole-row selection over a 2x2 grid without fixed cells. The mouse-down handler at the end
  // clears its no-selection flag.
  GridNotas->RowSelect = true;
  GridNotas->Hide();

  // ------------------------------------------------ where to study
  PanelEstrellas = Nuevo<Panel>(Panelinicio, "PanelEstrellas", 102, 120, 281, 196);
  // The map image fills this panel exactly, both being 281x196.
  PanelEstrellas->SetBevelOuter(TBevelCut::bvNone);
  PanelEstrellas->Hide();
  mapa = new Image(PanelEstrellas);
  mapa->Name = "mapa";
  mapa->SetBounds(0, 0, 281, 196);
  mapa->SetCursor(TCursor::crHandPoint);
  // Same x and width as PanelTree (30, 425), so it fills the left column when shown. It is
  // parented on Panelinicio rather than PanelTree.
  ListComunidad = new ListBox(Panelinicio);
  ListComunidad->Name = "ListComunidad";
  ListComunidad->SetBounds(30, 60, 425, 500);
  ListComunidad->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListComunidad->SetItemHeight(17);
  ListComunidad->Font = platform::Font{"Times New Roman", 10, clBlack, fsBold};
  ListComunidad->ParentFont = false;
  ListComunidad->Hide();
  // Back and print sit side by side at y 620, below the community list, which ends at 560.
  BotRetroceder = Nuevo<Button>(Panelinicio, "BotRetroceder", 30, 620, 120, 32);
  BotRetroceder->Hide();
  BotImprimir = Nuevo<Button>(Panelinicio, "BotImprimir", 160, 620, 120, 32);
  BotImprimir->Hide();

  // Covers both columns, x 30 to 994 and y 12 to 658. The structure diagram is built into it
  // below.
  PanelGradosT = Nuevo<Panel>(Panelinicio, "PanelGradosT", 30, 12, 964, 646);
  PanelGradosT->Hide();

  // A yellow 22-pixel strip at y 628 under the left column. It is handed to the region map
  // together with the map image.
  PanelMapa = Nuevo<Panel>(Panelinicio, "PanelMapa", 30, 628, 425, 22);
  PanelMapa->SetColor(clYellow);
  PanelMapa->Font = platform::Font{"Times New Roman", 8, clBlack, fsBold};
  PanelMapa->ParentFont = false;
  PanelMapa->Hide();
  // Created only after mapa and PanelMapa exist, since both are passed in. A click on a region
  // comes back as its index and is forwarded to mapaClick.
  MapaRegiones = std::make_unique<fp::MapaFP>(fp::TipoMapa::Regiones, mapa, PanelMapa, &enlace::BmpMapa);
  MapaRegiones->OnClic = [this](int region) { mapaClick(region); };

  // ------------------------------------------------------ non-visual
  impri = std::make_unique<PrintDialog>();
  ImageList1 = new ImageList(this, 16, 16);
  ImageList1->Name = "ImageList1";
  ImageListRamas = new ImageList(this, 40, 40);
  ImageListRamas->Name = "ImageListRamas";
  Tree->Images = ImageList1;

  // Both timers start disabled at a 10 ms interval. They must exist before the structure view
  // below, which receives them along with PanelGradosT.
  Timergrado = new Timer(this);
  Timergrado->Name = "Timergrado";
  Timergrado->SetInterval(10);
  Timergrado->SetEnabled(false);
  Timerfrase = new Timer(this);
  Timerfrase->Name = "Timerfrase";
  Timerfrase->SetInterval(10);
  Timerfrase->SetEnabled(false);
  Estructura = std::make_unique<grados::VistaEstructura>(PanelGradosT, Timergrado, Timerfrase);
  PrepararRollo(PanelSel);

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TForm1::FormCreate);
  OnActivate = Bind(this, &TForm1::FormActivate);

  BotMenuGrados->OnClick = Bind(this, &TForm1::BotMenuGradosClick);
  BotMenuRetro->OnClick = Bind(this, &TForm1::BotMenuRetroClick);
  ButEstadisticas->OnClick = Bind(this, &TForm1::ButEstadisticasClick);
  botinfo1->OnClick = Bind(this, &TForm1::botinfo1Click);
  // BotMenuInfo and PanelMenu2 share one handler, so moving from the button into its open submenu
  // stays in the same handler. BotMenuArtes has its own, and the three buttons without a submenu
  // share a third.
  BotMenuInfo->OnMouseMove = Bind(this, &TForm1::MenuInfoMouseMove);
  PanelMenu2->OnMouseMove = Bind(this, &TForm1::MenuInfoMouseMove);
  BotMenuArtes->OnMouseMove = Bind(this, &TForm1::MenuArtesMouseMove);
  for (Button* b : {BotMenuUni, BotMenuDobles, BotMenuDepor}) b->OnMouseMove = Bind(this, &TForm1::MenuSinSubmenuMouseMove);
  degradeini->OnMouseMove = Bind(this, &TForm1::degradeiniMouseMove);
  Panelinicio->OnMouseMove = Bind(this, &TForm1::PanelinicioMouseMove);
  BotRetroceder->OnClick = Bind(this, &TForm1::BotRetrocederClick);
  BotMenuUni->OnClick = Bind(this, &TForm1::BotMenuUniClick);
  BotMenuDobles->OnClick = Bind(this, &TForm1::BotMenuDoblesClick);
  BotMenuDepor->OnClick = Bind(this, &TForm1::BotMenuDeporClick);
  BotMaster->OnClick = Bind(this, &TForm1::BotMasterClick);
  botinfo2->OnClick = Bind(this, &TForm1::botinfo2Click);
  botinfo3->OnClick = Bind(this, &TForm1::botinfo3Click);
  LabelMaster2->OnMouseUp = Bind(this, &TForm1::LabelMaster2MouseUp);
  ListComunidad->OnClick = Bind(this, &TForm1::ListComunidadClick);
  ListComunidad->OnDrawItem = Bind(this, &TForm1::ListComunidadDrawItem);
  // These buttons react on mouse-up rather than click, so their handlers also receive the mouse
  // button, shift state and position.
  BotIntUni->OnMouseUp = Bind(this, &TForm1::BotIntUniMouseUp);
  BotImprimir->OnClick = Bind(this, &TForm1::BotImprimirClick);
  BitBusTit->OnClick = Bind(this, &TForm1::BitBusTitClick);
  EditBusTit->OnKeyDown = Bind(this, &TForm1::EditBusTitKeyDown);
  BotArtesPlas->OnClick = Bind(this, &TForm1::BotArtesPlasClick);
  BotMusica->OnClick = Bind(this, &TForm1::BotMusicaClick);
  BotDanza->OnClick = Bind(this, &TForm1::BotDanzaClick);
  BotDramatico->OnClick = Bind(this, &TForm1::BotDramaticoClick);
  BotArtesTit->OnClick = Bind(this, &TForm1::BotArtesTitClick);
  BotArtesEsp->OnClick = Bind(this, &TForm1::BotArtesEspClick);
  BotArtesLug->OnClick = Bind(this, &TForm1::BotArtesLugClick);

  Listramas->OnClick = Bind(this, &TForm1::ListramasClick);
  Listramas->OnDrawItem = Bind(this, &TForm1::ListramasDrawItem);
  listgrados->OnDrawCell = Bind(this, &TForm1::listgradosDrawCell);
  listgrados->OnMouseMove = Bind(this, &TForm1::listgradosMouseMove);
  listgrados->OnMouseUp = Bind(this, &TForm1::listgradosMouseUp);
  ComboAgru->OnChange = Bind(this, &TForm1::ComboAgruChange);
  Tree->OnClick = Bind(this, &TForm1::TreeClick);
  Tree->OnDblClick = Bind(this, &TForm1::TreeDblClick);
  Tree->OnCustomDrawItem = Bind(this, &TForm1::TreeCustomDrawItem);
  ButtonRetroN->OnClick = Bind(this, &TForm1::ButtonRetroNClick);

  BotUni->OnClick = Bind(this, &TForm1::BotUniClick);
  BotDoblesCar->OnMouseUp = Bind(this, &TForm1::BotDoblesCarMouseUp);
  BotSal->OnClick = Bind(this, &TForm1::BotSalClick);
  BotReq->OnClick = Bind(this, &TForm1::BotReqClick);
  BotImprimirN->OnClick = Bind(this, &TForm1::BotImprimirNClick);
  BotCorte->OnMouseUp = Bind(this, &TForm1::BotCorteMouseUp);
  BotPonde->OnMouseUp = Bind(this, &TForm1::BotPondeMouseUp);
  ListSel->OnDrawItem = Bind(this, &TForm1::ListSelDrawItem);
  ListSel->OnDblClick = Bind(this, &TForm1::ListSelDblClick);
  ListSel->OnMouseMove = Bind(this, &TForm1::ListSelMouseMove);
  GridNotas->OnDrawCell = Bind(this, &TForm1::GridNotasDrawCell);
  GridNotas->OnDblClick = Bind(this, &TForm1::GridNotasDblClick);
  // Pressing the mouse on GridNotas turns off its no-selection flag; nothing in this constructor
  // turns it on.
  GridNotas->OnMouseDown = [this](Component*, TMouseButton, TShiftState, int, int) { GridNotas->SetNoSelection(false); };
}
