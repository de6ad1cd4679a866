// The maps and the place search of the FP Grado Superior window (the shared
// search, with this window's entry by place, its region web pages and its
// way back).
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/shell.h"
#include "vocational/superior.h"

using namespace platform;
using enlace::UI;

// ------------------------------------------------------------ maps

void TForm8::degradeiniMouseMove(Component*, TShiftState, int, int) { PanelMapa->Hide(); }

void TForm8::mapaClick(int r) {
  PanelMapa->Hide();
  if (EligeRegion(r)) return;
  Region = fp::LeeRegion(r);
  if (!enlace::ModoLugarGS) {
    ListCentrosTitulo();
    return;
  }
  ClicRegionLugar(r);
}


// ------------------------------------------------------------ services

void TForm8::MenuFP2Click(Component*) {
  enlace::ModoLugarGS = true;
  enlace::CentrosListados = true;
  enlace::VistaCatalogoGS = true;
  CierraEleccion();
  ListPreFam->Hide();
  listSelFP->Hide();
  PanelSelTit->SetCaption("");
  PanelCarSel->SetCaption("");
  PanelSelTit->Show();
  PanelCarSel->Show();
  PanelSel->Show();
  enlace::InitProvinceCodes();
  PanelFpTit->Hide();
  PanelFP->Hide();
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar}) c->Hide();
  mapa->Show();
  MapaLimpio();
  PanelEstrellas->Show();
  BotRetrocederFP->Show();
  reja->SetCursor(TCursor::crHandPoint);
}

void TForm8::botTodaFPMouseUp(Component*, TMouseButton, TShiftState, int, int) { CambiaTodosNiveles(); }

void TForm8::BotInternetCMouseUp(Component*, TMouseButton, TShiftState, int, int) {
  const int r = Region.comunidad;
  if (r < 1 || r > enlace::kMaxComunidadesWeb || enlace::ComunidadesWeb[r].empty()) return;
  platform::ShellOpen("http://" + enlace::ComunidadesWeb[r]);
}

void TForm8::BotImprimirClick(Component*) { ImprimeLugar(); }

// ------------------------------------------------------------ back

void TForm8::BotRetrocederFPClick(Component*) {
  enlace::ModoImprimir = false;
  // A region choice left open ends here, so no later report reads it.
  CierraEleccion();
  if (PasoAtras(enlace::ModoLugarGS).finLugar) enlace::ModoLugarGS = false;
}
