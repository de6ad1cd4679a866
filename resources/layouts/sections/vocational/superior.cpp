// The layout of Form8: the top band and the tiled background, the start
// panel, the title menu and the maps on the left, the result panel on the
// right, and the hint panel.
#include "vocational/superior.h"

#include "core/compartido/disposicion.h"
#include "resources/layouts/sections/vocational/fp_marco.h"

using namespace platform;

namespace {

using disposicion::Nuevo;
using fp_disposicion::Lista;

// Unlike the Boton used for Form3, this one leaves the button visible; buttons are hidden through
// their hidden panel or explicitly below.
Button* Boton(Control* padre, const char* nombre, int x, int y, int w, int h) {
  return Nuevo<Button>(padre, nombre, x, y, w, h);
}

}  // namespace

TForm8::TForm8()
    : TVentanaSeccion(navegacion::Destino::Superior, Cierre::Salida, Fondo::Lista),
      fp::BusquedaLugar(fp::Nivel::Superior) {
  Name = "Form8";
  SetBorderIcons(biSystemMenu | biMinimize);

  // The frame's gradient becomes degradeini, which gets a mouse-move handler further down.
  const marco::Marco marco = fp_disposicion::NuevoMarco(this, "degradeini");
  degradeini = marco.fondo;
  TilArr = marco.arriba;
  TilIzq = marco.izquierda;
  TilDer = marco.derecha;

  // labelCentro is built by hand with new and SetBounds; centred, 600 wide from x 212, it spans
  // 212 to 812.
  labelCentro = new RxLabel(this);
  labelCentro->Name = "labelCentro";
  labelCentro->SetAutoSize(false);
  labelCentro->SetBounds(212, 12, 600, 26);
  labelCentro->SetAlignment(TAlignment::taCenter);
  labelCentro->Font = platform::Font{"Arial", 15, clNavy, fsBold};
  labelCentro->ParentFont = false;
  labelCentro->SetTransparent(true);

  // Built the same way as labelCentro but left-aligned, 20-point and hidden at start.
  LabelFP1 = new RxLabel(this);
  LabelFP1->Name = "LabelFP1";
  LabelFP1->SetAutoSize(false);
  LabelFP1->SetBounds(40, 62, 420, 34);
  LabelFP1->Font = platform::Font{"Arial", 20, clNavy, fsBold};
  LabelFP1->ParentFont = false;
  LabelFP1->SetTransparent(true);
  LabelFP1->Hide();

  // ------------------------------------------------------ start panel
  PanelFP = Nuevo<Panel>(this, "PanelFP", 100, 200, 300, 186);
  // The three menu buttons sit 50 px apart at y 22, 72 and 122; the last ends at 166, inside the
  // panel's 186. They stay visible, yet hidden along with PanelFP.
  PanelFP->SetBevelOuter(TBevelCut::bvRaised);
  PanelFP->SetBevelWidth(2);
  MenuFP1 = Boton(PanelFP, "MenuFP1", 25, 22, 250, 44);
  MenuFP2 = Boton(PanelFP, "MenuFP2", 25, 72, 250, 44);
  menuFP3 = Boton(PanelFP, "menuFP3", 25, 122, 250, 44);
  PanelFP->Hide();

  // ------------------------------------------------------ title menu
  PanelFpTit = Nuevo<Panel>(this, "PanelFpTit", 40, 110, 420, 382);
  // The panel is 382 high, enough for the seven buttons the loop places below.
  PanelFpTit->SetBevelOuter(TBevelCut::bvRaised);
  PanelFpTit->Hide();
  // Each pair holds a field's address and its name; the loop writes the new button through that
  // pointer. Starting at 12 and stepping 52, the seven buttons land at y 12 to 324, so the last
  // ends at 368, and the list's order sets the vertical order, which puts MenuFPTitEst between the
  // fourth and fifth.
  int y = 12;
  for (auto [campo, nombre] : {std::pair{&MenuFpTit1, "MenuFpTit1"}, std::pair{&MenuFpTit2, "MenuFpTit2"},
                               std::pair{&MenuFpTit3, "MenuFpTit3"}, std::pair{&MenuFpTit4, "MenuFpTit4"},
                               std::pair{&MenuFPTitEst, "MenuFPTitEst"}, std::pair{&MenuFpTit5, "MenuFpTit5"},
                               std::pair{&MenuFpTit6, "MenuFpTit6"}}) {
    *campo = Boton(PanelFpTit, nombre, 10, y, 400, 44);
    y += 52;
  }
  // PanelFpTit ends at 110 + 382 = 492, so this panel, starting at 500, sits just below it with an
  // 8 px gap.
  PanelEstadistica = Nuevo<Panel>(this, "PanelEstadistica", 40, 500, 420, 150);
  PanelEstadistica->SetBevelOuter(TBevelCut::bvRaised);
  PanelEstadistica->Hide();
  ButtonEstad1 = Boton(PanelEstadistica, "ButtonEstad1", 10, 10, 400, 40);
  ButtonEstad2 = Boton(PanelEstadistica, "ButtonEstad2", 10, 55, 400, 40);
  ButtonEstad3 = Boton(PanelEstadistica, "ButtonEstad3", 10, 100, 400, 40);

  // ------------------------------------------------------------ maps
  const fp_disposicion::Mapas mapas = fp_disposicion::PanelMapas(this, 40, 110, 540);
  PanelEstrellas = mapas.panel;
  mapa = mapas.regiones;
  mapac = mapas.comarcas;
  mapam = mapas.zonas;
  ListSelLugFP = mapas.provincias;
  listBarcelona = mapas.barcelona;
  BotCerrar = mapas.cerrar;

  // As in Form3, the choice panel is a child of PanelEstrellas, here 308 high.
  const fp_disposicion::Eleccion eleccion = fp_disposicion::PanelEleccion(PanelEstrellas, 10, 220, 400, 308);
  PanelImp = eleccion.panel;
  LabelSelCom1 = eleccion.rotulo1;
  ListImp = eleccion.lista;
  LabelSelCom2 = eleccion.rotulo2;
  BotAceptar = eleccion.aceptar;

  // ------------------------------------------------------ result panel
  const fp_disposicion::Resultados resultados = fp_disposicion::PanelesResultado(this, "PanelSel", 480, 58, 514, 540);
  PanelCarSel = resultados.carSel;
  PanelSelTit = resultados.selTit;
  PanelSel = resultados.sel;

  // ListTitFP starts at 246, and Labeltitulo (221 to 239) sits just above it; both start hidden.
  ListPreFam = Lista(PanelSel, "ListPreFam", 8, 8, 498, 301, 33);
  ListPreFam->SetCursor(TCursor::crHandPoint);
  ListTitFP = Lista(PanelSel, "ListTitFP", 8, 246, 498, 240, 17);
  ListTitFP->SetCursor(TCursor::crHandPoint);
  ListTitFP->Hide();
  Labeltitulo = new Label(PanelSel);
  Labeltitulo->Name = "Labeltitulo";
  Labeltitulo->SetBounds(8, 221, 498, 18);
  Labeltitulo->Hide();
  // listSelFP and the grid share the rectangle 8, 8, 498 by 480; it ends at 488, which keeps the
  // button row at 496 clear.
  listSelFP = Lista(PanelSel, "listSelFP", 8, 8, 498, 480, 17);
  listSelFP->Hide();
  reja = fp_disposicion::Reja(PanelSel, 8, 8, 498, 480, 367, 76);

  // The four buttons are 6 px apart: 8 to 118, 124 to 274, 280 to 390 and 396 to 506, which
  // matches the 8 px margin either side of the 498-wide lists.
  BotRetrocederFP = Boton(PanelSel, "BotRetrocederFP", 8, 496, 110, 34);
  botTodaFP = Boton(PanelSel, "botTodaFP", 124, 496, 150, 34);
  BotInternetC = Boton(PanelSel, "BotInternetC", 280, 496, 110, 34);
  BotImprimir = Boton(PanelSel, "BotImprimir", 396, 496, 110, 34);
  // This file's Boton leaves buttons visible, so these four are hidden here.
  for (Button* b : {BotRetrocederFP, botTodaFP, BotInternetC, BotImprimir}) b->Hide();

  PanelMapa = fp_disposicion::PanelHint(this);

  // ------------------------------------------------------ non-visual
  impri = std::make_unique<PrintDialog>();
  fp_disposicion::ListasImagenes(this, ImageListIconos, ImageListBolas);
  // PrepararRollo receives PanelSel, so it has to run after that panel has been created.
  PrepararRollo(PanelSel);
  TimerParpadeo = disposicion::NuevoTimer(this, "TimerParpadeo", 200);
  TimerEstrellas = disposicion::NuevoTimer(this, "TimerEstrellas", 200);

  MapaRegiones = std::make_unique<fp::MapaFP>(fp::TipoMapa::Regiones, mapa, PanelMapa, &enlace::BmpMapa);
  MapaComarcas = std::make_unique<fp::MapaFP>(fp::TipoMapa::Comarcas, mapac, PanelMapa, &enlace::BmpMapaC);
  MapaZonas = std::make_unique<fp::MapaFP>(fp::TipoMapa::Zonas, mapam, PanelMapa, &enlace::BmpMapaM);

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TForm8::FormCreate);

  // Handlers are bound only after every control exists, because each binding dereferences a field
  // assigned above.
  menuFP3->OnClick = Bind(this, &TForm8::menuFP3Click);
  MenuFP1->OnClick = Bind(this, &TForm8::MenuFP1Click);
  MenuFP2->OnClick = Bind(this, &TForm8::MenuFP2Click);
  ListPreFam->OnDrawItem = Bind(this, &TForm8::ListPreFamDrawItem);
  ListPreFam->OnMouseDown = Bind(this, &TForm8::ListPreFamMouseDown);
  ListPreFam->OnClick = Bind(this, &TForm8::ListPreFamClick);
  ListTitFP->OnDrawItem = Bind(this, &TForm8::ListTitFPDrawItem);
  ListTitFP->OnClick = Bind(this, &TForm8::ListTitFPClick);
  listSelFP->OnDrawItem = Bind(this, &TForm8::listSelFPDrawItem);
  reja->OnDrawCell = Bind(this, &TForm8::rejaDrawCell);
  reja->OnDblClick = Bind(this, &TForm8::rejaDblClick);

  MenuFpTit1->OnClick = Bind(this, &TForm8::MenuFpTit1Click);
  MenuFpTit2->OnClick = Bind(this, &TForm8::MenuFpTit2Click);
  MenuFpTit3->OnClick = Bind(this, &TForm8::MenuFpTit3Click);
  MenuFpTit4->OnClick = Bind(this, &TForm8::MenuFpTit4Click);
  MenuFPTitEst->OnClick = Bind(this, &TForm8::MenuFPTitEstClick);
  MenuFpTit5->OnClick = Bind(this, &TForm8::MenuFpTit5Click);
  MenuFpTit6->OnClick = Bind(this, &TForm8::MenuFpTit6Click);
  TimerParpadeo->OnTimer = Bind(this, &TForm8::TimerParpadeoTimer);

  MapaRegiones->OnClic = [this](int r) { mapaClick(r); };
  MapaComarcas->OnClic = [this](int c) { mapacClick(c); };
  MapaZonas->OnClic = [this](int z) { mapamClick(z); };
  listBarcelona->OnClick = Bind(this, &TForm8::listBarcelonaClick);
  BotCerrar->OnClick = Bind(this, &TForm8::BotCerrarClick);
  ListSelLugFP->OnClick = Bind(this, &TForm8::ListSelLugFPClick);
  ListSelLugFP->OnDrawItem = Bind(this, &TForm8::ListSelLugFPDrawItem);
  ListImp->OnClick = Bind(this, &TForm8::ListImpClick);
  BotAceptar->OnClick = Bind(this, &TForm8::BotAceptarClick);
  TimerEstrellas->OnTimer = Bind(this, &TForm8::TimerEstrellasTimer);
  degradeini->OnMouseMove = Bind(this, &TForm8::degradeiniMouseMove);

  // These two buttons answer OnMouseUp rather than OnClick.
  botTodaFP->OnMouseUp = Bind(this, &TForm8::botTodaFPMouseUp);
  BotInternetC->OnMouseUp = Bind(this, &TForm8::BotInternetCMouseUp);
  BotImprimir->OnClick = Bind(this, &TForm8::BotImprimirClick);
  ButtonEstad1->OnClick = Bind(this, &TForm8::ButtonEstad1Click);
  ButtonEstad2->OnClick = Bind(this, &TForm8::ButtonEstad2Click);
  ButtonEstad3->OnClick = Bind(this, &TForm8::ButtonEstad3Click);
  BotRetrocederFP->OnClick = Bind(this, &TForm8::BotRetrocederFPClick);
}
