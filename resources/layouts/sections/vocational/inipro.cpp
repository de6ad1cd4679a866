// The layout of FIniPro: the top band and the tiled background, the group
// list and the region map on the left, the result panel on the right.
#include "vocational/inipro.h"

#include "core/compartido/disposicion.h"
#include "resources/layouts/sections/vocational/fp_marco.h"

using namespace platform;

namespace {

using disposicion::Nuevo;
using fp_disposicion::Lista;

// Every button made through this helper starts hidden.
Button* Boton(Control* padre, const char* nombre, int x, int y, int w, int h) {
  auto* b = Nuevo<Button>(padre, nombre, x, y, w, h);
  b->Hide();
  return b;
}

}  // namespace

// The BusquedaLugar base is built for the Basica level.
TFIniPro::TFIniPro()
    : TVentanaSeccion(navegacion::Destino::Basica, Cierre::Propio, Fondo::Fondo),
      fp::BusquedaLugar(fp::Nivel::Basica) {
  Name = "FIniPro";
  SetBorderIcons(biSystemMenu | biMinimize);

  const marco::Marco marco = fp_disposicion::NuevoMarco(this, "degradeMapa2");
  degradeMapa2 = marco.fondo;
  TilArr = marco.arriba;
  TilIzq = marco.izquierda;
  TilDer = marco.derecha;

  LabelFPIp1 = Nuevo<Label>(this, "LabelFPIp1", 40, 54, 940, 36);
  LabelFPIp1->SetTransparent(true);
  LabelAno = Nuevo<Label>(this, "LabelAno", 40, 90, 440, 34);
  LabelAno->SetTransparent(true);

  // ------------------------------------------------------ the groups
  PanelSelTit0 = Nuevo<Panel>(this, "PanelSelTit0", 40, 128, 440, 30);
  PanelSelTit0->SetBevelOuter(TBevelCut::bvRaised);
  ListSelFp = Lista(this, "ListSelFp", 40, 162, 440, 9 * 30 + 4, 30);
  ListSelFp->SetCursor(TCursor::crHandPoint);
  ListSelFp->Hide();
  BotLug = Boton(this, "BotLug", 40, 446, 210, 40);
  BotRetrocederFP = Boton(this, "BotRetrocederFP", 270, 446, 210, 40);

  // ------------------------------------------------------------ map
  mapa = Nuevo<Image>(this, "mapa", 28, 494, 303, 223);
  mapa->Hide();
  ListSelLugFP = Lista(this, "ListSelLugFP", 28, 494, 303, 210, 17);
  ListSelLugFP->SetCursor(TCursor::crHandPoint);
  ListSelLugFP->Hide();
  PanelMapa = fp_disposicion::PanelHint(this);

  // The four buttons stack every 46 pixels, from 494 to 632. They start at x 338, right of the
  // map's edge at 28 + 303 = 331.
  BotRequisitos = Boton(this, "BotRequisitos", 338, 494, 148, 40);
  BotAsig = Boton(this, "BotAsig", 338, 540, 148, 40);
  BotTra = Boton(this, "BotTra", 338, 586, 148, 40);
  BotImprimir = Boton(this, "BotImprimir", 338, 632, 148, 40);

  // ------------------------------------------------------ result panel
  PanelCarSel = Nuevo<Panel>(this, "PanelCarSel", 500, 92, 494, 32);
  PanelCarSel->SetBevelOuter(TBevelCut::bvNone);
  PanelCarSel->Hide();
  PanelSelTit = Nuevo<Panel>(this, "PanelSelTit", 500, 128, 494, 30);
  PanelSelTit->SetBevelOuter(TBevelCut::bvRaised);
  PanelSelTit->Hide();
  panelsel = Nuevo<Panel>(this, "panelsel", 500, 162, 494, 540);
  panelsel->SetBevelOuter(TBevelCut::bvRaised);
  panelsel->Hide();

  // Inside panelsel, ListPreFam, Labeltitulo, ListTitFP and ListFPExpli run down from 8 to 500.
  // Listsel and reja each cover the whole 8,8,478,524 area on top of them. All of them start
  // hidden.
  ListPreFam = Lista(panelsel, "ListPreFam", 8, 8, 478, 135, 33);
  ListPreFam->SetCursor(TCursor::crHandPoint);
  ListPreFam->Hide();
  Labeltitulo = Nuevo<Label>(panelsel, "Labeltitulo", 8, 155, 478, 20);
  Labeltitulo->Hide();
  ListTitFP = Lista(panelsel, "ListTitFP", 8, 180, 478, 200, 22);
  ListTitFP->SetCursor(TCursor::crHandPoint);
  ListTitFP->Hide();
  // This is the only list in the panel that is not owner-drawn, and it is indented to x 23.
  ListFPExpli = Nuevo<ListBox>(panelsel, "ListFPExpli", 23, 390, 463, 110);
  ListFPExpli->Hide();
  Listsel = Lista(panelsel, "Listsel", 8, 8, 478, 524, 17);
  Listsel->Hide();
  reja = fp_disposicion::Reja(panelsel, 8, 8, 478, 524, 297, 70);

  // ------------------------------------------------------ non-visual
  impri = std::make_unique<PrintDialog>();
  fp_disposicion::ListasImagenes(this, ImageListIconos, ImageListBolas);
  PrepararRollo(panelsel);
  TimerParpadeo = disposicion::NuevoTimer(this, "TimerParpadeo", 200);
  TimerAyu = disposicion::NuevoTimer(this, "TimerAyu", 200);
  // TimerAyu is the only timer enabled here.
  TimerAyu->SetEnabled(true);
  TimerEstrellas = disposicion::NuevoTimer(this, "TimerEstrellas", 200);
  // The region map needs the map picture and the hint panel, so it is built after both.
  MapaRegiones = std::make_unique<fp::MapaFP>(fp::TipoMapa::Regiones, mapa, PanelMapa, &enlace::BmpMapa);
  MapaRegiones->anchoNombreRegion = 45;

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TFIniPro::FormCreate);
  // This window's own close step is Retrocede(true).
  PasoPropio = [this] { Retrocede(true); };
  ListSelFp->OnDrawItem = Bind(this, &TFIniPro::ListSelFpDrawItem);
  ListSelFp->OnMouseMove = Bind(this, &TFIniPro::ListSelFpMouseMove);
  ListSelFp->OnMouseUp = Bind(this, &TFIniPro::ListSelFpMouseUp);
  ListPreFam->OnDrawItem = Bind(this, &TFIniPro::ListPreFamDrawItem);
  ListPreFam->OnMouseDown = Bind(this, &TFIniPro::ListPreFamMouseDown);
  ListTitFP->OnDrawItem = Bind(this, &TFIniPro::ListTitFPDrawItem);
  ListTitFP->OnMouseMove = Bind(this, &TFIniPro::ListTitFPMouseMove);
  ListTitFP->OnMouseUp = Bind(this, &TFIniPro::ListTitFPMouseUp);
  BotRequisitos->OnClick = Bind(this, &TFIniPro::BotRequisitosClick);
  BotAsig->OnClick = Bind(this, &TFIniPro::botAsigClick);
  BotTra->OnClick = Bind(this, &TFIniPro::BotTraClick);
  Listsel->OnDrawItem = Bind(this, &TFIniPro::ListselDrawItem);
  BotRetrocederFP->OnClick = Bind(this, &TFIniPro::BotRetrocederFPClick);
  TimerParpadeo->OnTimer = Bind(this, &TFIniPro::TimerParpadeoTimer);
  TimerAyu->OnTimer = Bind(this, &TFIniPro::TimerAyuTimer);
  TimerEstrellas->OnTimer = Bind(this, &TFIniPro::TimerEstrellasTimer);
  // A click on the map passes the region's index to mapaClick.
  MapaRegiones->OnClic = [this](int r) { mapaClick(r); };
  BotLug->OnClick = Bind(this, &TFIniPro::BotLugClick);
  ListSelLugFP->OnClick = Bind(this, &TFIniPro::ListSelLugFPClick);
  ListSelLugFP->OnDrawItem = Bind(this, &TFIniPro::ListSelLugFPDrawItem);
  BotImprimir->OnClick = Bind(this, &TFIniPro::BotImprimirClick);
  reja->OnDrawCell = Bind(this, &TFIniPro::rejaDrawCell);
  degradeMapa2->OnMouseMove = Bind(this, &TFIniPro::degradeMapa2MouseMove);
}
