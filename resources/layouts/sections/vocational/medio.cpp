// The layout of Form3: the frame, the start buttons, the maps and the title's
// buttons on the left, the result panel on the right, and the questionnaire's
// lists, arrows and help line.
#include "vocational/medio.h"

#include "core/compartido/disposicion.h"
#include "core/ui/principal.h"
#include "resources/layouts/sections/vocational/fp_marco.h"

using namespace platform;

namespace {

using disposicion::Nuevo;
using fp_disposicion::Lista;

// Creates the button through Nuevo with the given parent, name and bounds and hides it at once, so
// every button made here starts invisible until a handler shows it.
Button* Boton(Control* padre, const char* nombre, int x, int y, int w, int h) {
  auto* b = Nuevo<Button>(padre, nombre, x, y, w, h);
  b->Hide();
  return b;
}

// AutoSize is off so the given width and height hold whatever the text is; the label is bold navy
// Arial at `puntos` points, ParentFont is cleared so it keeps that font instead of its parent's,
// and it is transparent so the gradient behind it shows through.
RxLabel* Rotulo(Control* padre, const char* nombre, int x, int y, int w, int h, int puntos) {
  auto* l = Nuevo<RxLabel>(padre, nombre, x, y, w, h);
  l->SetAutoSize(false);
  l->Font = platform::Font{"Arial", puntos, clNavy, fsBold};
  l->ParentFont = false;
  l->SetTransparent(true);
  return l;
}

}  // namespace

TForm3::TForm3()
    : TVentanaSeccion(navegacion::Destino::Medio, Cierre::Salida, Fondo::Lista),
      fp::BusquedaLugar(fp::Nivel::Medio) {
  Name = "Form3";
  SetBorderIcons(biSystemMenu | biMinimize);

  // NuevoMarco hands back the gradient and its three tiles together; they are copied into the
  // form's own fields, and degradeMapa2 later gets a mouse-move handler.
  const marco::Marco marco = fp_disposicion::NuevoMarco(this, "degradeMapa2");
  degradeMapa2 = marco.fondo;
  TilArr = marco.arriba;
  TilIzq = marco.izquierda;
  TilDer = marco.derecha;
  // LabelFP1 and LabelAno stack with no gap: LabelFP1 starts at y 54 and is 34 high, so it ends at
  // 88, where LabelAno begins.
  LabelFP1 = Rotulo(this, "LabelFP1", 40, 54, 440, 34, 20);
  // At x 212 and 600 wide, LabelFPGM spans 212 to 812, and the centre alignment keeps its text in
  // the middle of that band.
  LabelFPGM = Rotulo(this, "LabelFPGM", 212, 10, 600, 26, 15);
  LabelFPGM->SetAlignment(TAlignment::taCenter);
  LabelAno = Rotulo(this, "LabelAno", 40, 88, 440, 22, 12);

  // ------------------------------------------------------ start screen
  botTit2 = Boton(this, "botTit2", 240, 130, 260, 60);
  // The three start buttons sit in one column 120 px apart (y 130, 250, 370), each 60 high; like
  // every Boton they start hidden.
  botLug2 = Boton(this, "botLug2", 240, 250, 260, 60);
  botSalir = Boton(this, "botSalir", 240, 370, 260, 60);

  // ------------------------------------------------------------ maps
  const fp_disposicion::Mapas mapas = fp_disposicion::PanelMapas(this, 40, 166, 380);
  PanelEstrellas = mapas.panel;
  mapa = mapas.regiones;
  mapac = mapas.comarcas;
  mapam = mapas.zonas;
  ListSelLugFP = mapas.provincias;
  listBarcelona = mapas.barcelona;
  BotCerrar = mapas.cerrar;

  // The choice panel is created inside PanelEstrellas, so its position 10, 212 is measured from
  // the map panel, not from the form.
  const fp_disposicion::Eleccion eleccion = fp_disposicion::PanelEleccion(PanelEstrellas, 10, 212, 400, 162);
  PanelImp = eleccion.panel;
  LabelSelCom1 = eleccion.rotulo1;
  ListImp = eleccion.lista;
  LabelSelCom2 = eleccion.rotulo2;
  BotAceptar = eleccion.aceptar;

  // The title's pages, print, back and all levels, under the map.
  BotRequisitos = Boton(this, "BotRequisitos", 40, 554, 206, 40);
  // The six title buttons form two columns at x 40 and 254 (206 wide plus an 8 px gap) and three
  // rows at y 554, 600 and 646, 46 px apart.
  BotPuesto = Boton(this, "BotPuesto", 254, 554, 206, 40);
  botAsig = Boton(this, "botAsig", 40, 600, 206, 40);
  BotImprimir = Boton(this, "BotImprimir", 254, 600, 206, 40);
  BotRetrocederFP = Boton(this, "BotRetrocederFP", 40, 646, 206, 40);
  BotTodoFP = Boton(this, "BotTodoFP", 254, 646, 206, 40);

  // ------------------------------------------------------ result panel
  const fp_disposicion::Resultados resultados = fp_disposicion::PanelesResultado(this, "PanelSelec", 480, 58, 514, 540);
  PanelCarSel = resultados.carSel;
  PanelSelTit = resultados.selTit;
  PanelSelec = resultados.sel;
  // ListPreFam runs from y 8 to 309 and ListTit starts at 212, so the two overlap; ListTit,
  // Labeltitulo and listSelFP start hidden, leaving ListPreFam the only list on show.
  ListPreFam = Lista(PanelSelec, "ListPreFam", 8, 8, 498, 301, 33);
  ListPreFam->SetCursor(TCursor::crHandPoint);
  ListTit = Lista(PanelSelec, "ListTit", 8, 212, 498, 320, 22);
  ListTit->SetCursor(TCursor::crHandPoint);
  ListTit->Hide();
  Labeltitulo = Nuevo<Label>(PanelSelec, "Labeltitulo", 8, 187, 498, 20);
  Labeltitulo->Hide();
  // listSelFP and the grid take exactly the same rectangle, 8, 8, 498 by 524; listSelFP starts
  // hidden.
  listSelFP = Lista(PanelSelec, "listSelFP", 8, 8, 498, 524, 18);
  listSelFP->Hide();
  reja = fp_disposicion::Reja(PanelSelec, 8, 8, 498, 524, 386, 90);
  // The single hint panel is passed to all three MapaFP objects below, so all three maps share it.
  PanelMapa = fp_disposicion::PanelHint(this);

  // ------------------------------------------------- questionnaire
  ListGM = Lista(this, "ListGM", 60, 170, 640, 11 * 30 + 4, 30);
  // A click toggles a row: a pupil picks several without the keyboard.
  ListGM->SetMultiSelect(true);
  ListGM->ExtendedSelect = false;
  ListGM->SetCursor(TCursor::crHandPoint);
  ListGM->Hide();
  // ListGM2 is set up like ListGM, multi-select with plain clicks, but keeps the default cursor.
  ListGM2 = Nuevo<ListBox>(this, "ListGM2", 60, 170, 900, 490);
  ListGM2->SetMultiSelect(true);
  ListGM2->ExtendedSelect = false;
  ListGM2->Hide();
  // With AutoSize off and WordWrap on, the help text wraps inside a fixed 600 by 44 box; unlike
  // the Rotulo labels, this one is opaque.
  LabAyuGM = Nuevo<Label>(this, "LabAyuGM", 994, 120, 600, 44);
  LabAyuGM->SetAutoSize(false);
  LabAyuGM->SetWordWrap(true);
  LabAyuGM->SetTransparent(false);
  LabAyuGM->Hide();
  // Stretch scales whatever picture is loaded to fill the 80 by 40 box.
  HeliPeque = Nuevo<Image>(this, "HeliPeque", 909, 115, 80, 40);
  HeliPeque->SetStretch(true);
  HeliPeque->Hide();
  // Under the result panel, clear of the small title list on the left.
  BotSalirCues = Boton(this, "BotSalirCues", 480, 674, 122, 38);
  // The four bottom buttons step 131 px (480, 611, 742) and then 130 px to 872; 872 + 122 = 994,
  // the right edge of the result panel.
  BotImprimirCuesGM = Boton(this, "BotImprimirCuesGM", 611, 674, 122, 38);
  BitFleGMiz = Boton(this, "BitFleGMiz", 742, 674, 122, 38);
  BitFleGMde = Boton(this, "BitFleGMde", 872, 674, 122, 38);
  // LabelPeque (y 558, 24 high) ends at 582, just above ListPeque, which starts at 588.
  ListPeque = Lista(this, "ListPeque", 50, 588, 410, 100, 20);
  ListPeque->SetCursor(TCursor::crHandPoint);
  ListPeque->Hide();
  LabelPeque = Nuevo<Label>(this, "LabelPeque", 70, 558, 390, 24);
  LabelPeque->Hide();

  // ------------------------------------------------------ non-visual
  impri = std::make_unique<PrintDialog>();
  fp_disposicion::ListasImagenes(this, ImageListIconos, ImageListBolas);
  // PrepararRollo receives PanelSelec, so it has to run after that panel has been created above.
  PrepararRollo(PanelSelec);
  TimerParpadeo = disposicion::NuevoTimer(this, "TimerParpadeo", 200);
  TimerEstrellas = disposicion::NuevoTimer(this, "TimerEstrellas", 200);
  TimerAyu = disposicion::NuevoTimer(this, "TimerAyu", 100);
  TimerReduce = disposicion::NuevoTimer(this, "TimerReduce", 100);

  // Each map object ties one map control, the shared hint panel and one bitmap, given by address;
  // only the regions map gets a region-name width of 45.
  MapaRegiones = std::make_unique<fp::MapaFP>(fp::TipoMapa::Regiones, mapa, PanelMapa, &enlace::BmpMapa);
  MapaRegiones->anchoNombreRegion = 45;
  MapaComarcas = std::make_unique<fp::MapaFP>(fp::TipoMapa::Comarcas, mapac, PanelMapa, &enlace::BmpMapaC);
  MapaZonas = std::make_unique<fp::MapaFP>(fp::TipoMapa::Zonas, mapam, PanelMapa, &enlace::BmpMapaM);

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TForm3::FormCreate);
  botTit2->OnClick = Bind(this, &TForm3::botTit2Click);
  botLug2->OnClick = Bind(this, &TForm3::botLug2Click);
  botSalir->OnClick = Bind(this, &TForm3::botSalirClick);
  ListPreFam->OnDrawItem = Bind(this, &TForm3::ListPreFamDrawItem);
  ListPreFam->OnMouseDown = Bind(this, &TForm3::ListPreFamMouseDown);
  ListPreFam->OnClick = Bind(this, &TForm3::ListPreFamClick);
  ListTit->OnDrawItem = Bind(this, &TForm3::ListTitDrawItem);
  ListTit->OnClick = Bind(this, &TForm3::ListTitClick);
  listSelFP->OnDrawItem = Bind(this, &TForm3::listSelFPDrawItem);
  TimerParpadeo->OnTimer = Bind(this, &TForm3::TimerParpadeoTimer);
  TimerEstrellas->OnTimer = Bind(this, &TForm3::TimerEstrellasTimer);
  BotRequisitos->OnClick = Bind(this, &TForm3::BotRequisitosClick);
  BotPuesto->OnClick = Bind(this, &TForm3::BotPuestoClick);
  botAsig->OnClick = Bind(this, &TForm3::botAsigClick);
  reja->OnDrawCell = Bind(this, &TForm3::rejaDrawCell);
  reja->OnDblClick = Bind(this, &TForm3::rejaDblClick);
  degradeMapa2->OnMouseMove = Bind(this, &TForm3::degradeMapa2MouseMove);
  // The grid reuses the background's mouse-move handler, so moving over either one runs the same
  // code.
  reja->OnMouseMove = Bind(this, &TForm3::degradeMapa2MouseMove);

  // Each map reports a click with an int index, which the lambda forwards to the form's matching
  // handler.
  MapaRegiones->OnClic = [this](int r) { mapaClick(r); };
  MapaComarcas->OnClic = [this](int c) { mapacClick(c); };
  MapaZonas->OnClic = [this](int z) { mapamClick(z); };
  listBarcelona->OnClick = Bind(this, &TForm3::listBarcelonaClick);
  BotCerrar->OnClick = Bind(this, &TForm3::BotCerrarClick);
  ListSelLugFP->OnClick = Bind(this, &TForm3::ListSelLugFPClick);
  ListSelLugFP->OnDrawItem = Bind(this, &TForm3::ListSelLugFPDrawItem);
  ListImp->OnClick = Bind(this, &TForm3::ListImpClick);
  BotAceptar->OnClick = Bind(this, &TForm3::BotAceptarClick);
  BotTodoFP->OnClick = Bind(this, &TForm3::BotTodoFPClick);
  BotImprimir->OnClick = Bind(this, &TForm3::BotImprimirClick);
  BotRetrocederFP->OnClick = Bind(this, &TForm3::BotRetrocederFPClick);

  // The questionnaire's arrows, lists, timers and print and leave buttons are bound here.
  BitFleGMde->OnClick = Bind(this, &TForm3::BitFleGMdeClick);
  BitFleGMiz->OnClick = Bind(this, &TForm3::BitFleGMizClick);
  ListGM->OnClick = Bind(this, &TForm3::ListGMClick);
  ListGM->OnDrawItem = Bind(this, &TForm3::ListGMDrawItem);
  ListPeque->OnClick = Bind(this, &TForm3::ListPequeClick);
  ListPeque->OnDrawItem = Bind(this, &TForm3::ListPequeDrawItem);
  TimerAyu->OnTimer = Bind(this, &TForm3::TimerAyuTimer);
  TimerReduce->OnTimer = Bind(this, &TForm3::TimerReduceTimer);
  BotImprimirCuesGM->OnClick = Bind(this, &TForm3::BotImprimirCuesGMClick);
  BotSalirCues->OnClick = Bind(this, &TForm3::BotSalirCuesClick);

  // The lambda captures nothing and reads form0 each time it is called, so it yields nullptr while
  // form0 is unset and form0's ImageList1 once it exists.
  Intro = std::make_unique<medio::IntroHeli>(this, botTit2, botLug2, botSalir,
                                             []() -> ImageList* { return form0 ? form0->ImageList1 : nullptr; });
}
