// The maps and the place search of the FP Grado Medio window (the shared
// search, with this window's entry by place), the one print button for the
// title report and the place listing, and the back button.
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "vocational/medio.h"

using namespace platform;
using enlace::UI;

void TForm3::TerminaEleccion() {
  CierraEleccion();
  ModoImprimirGM = false;
  enlace::ModoImprimir = false;
}

// ------------------------------------------------------------ maps

void TForm3::mapaClick(int r) {
  LabAyuGM->Hide();
  PanelSelec->Show();
  PanelMapa->Hide();
  if (EligeRegion(r)) return;
  Region = fp::LeeRegion(r);
  if (enlace::ModoTitulo) {
    PanelSelTit->SetCaption(UI[323]);
    ListCentrosTitulo();
  }
  if (enlace::ModoLugar) ClicRegionLugar(r);
}

void TForm3::ListCentrosTitulo() {
  const std::vector<fp::FilaCentro> filas = fp::FilasCentrosTitulo(fp::Nivel::Medio, TituloSelGM, Region);
  MuestraCentrosTitulo(fp::FilasMostradasTitulo(fp::Nivel::Medio, filas));
  if (!enlace::DesdeCuestionarioGM) return;
  BotImprimirCuesGM->Show();
  InformeGM.Centros(TituloSelGM, filas);
}

// ------------------------------------------------------------ print choice

void TForm3::BotAceptarClick(Component*) {
  PanelImp->Hide();
  ListImp->Clear();
  BotImprimirClick(BotAceptar);
}

// ------------------------------------------------------------ services

void TForm3::botLug2Click(Component*) {
  Intro->Parar();
  TerminaEleccion();
  enlace::ModoTitulo = false;
  enlace::ModoLugar = true;
  QuitaGlobo();
  PanelSelec->Show();
  MuestraInicio(false);
  for (Control* c : std::initializer_list<Control*>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar, listSelFP})
    c->Hide();
  mapa->Show();
  MapaLimpio();
  PanelEstrellas->Show();
  PanelCarSel->Show();
  PanelSelTit->SetCaption(UI[190] + " - " + UI[390]);
  PanelSelTit->Show();
  VaciaReja();
  reja->Show();
  BotRetrocederFP->Show();
  enlace::InitProvinceCodes();
  PanelCarSel->SetCaption("");
  reja->SetCursor(TCursor::crHandPoint);
  enlace::CentrosListados = true;
  TodosNiveles = false;
}

void TForm3::BotTodoFPClick(Component*) { CambiaTodosNiveles(); }

void TForm3::BotImprimirClick(Component*) {
  if (enlace::ModoLugar) {
    if (ImprimeLugar()) TerminaEleccion();
    return;
  }
  ModoImprimirGM = true;
  enlace::ModoImprimir = true;
  const std::vector<int> regiones = Eleccion.activa() ? Eleccion.regiones() : fp::TodasLasRegiones();
  const medio::Informe informe = medio::ConstruyeInforme(TituloSelGM, regiones);
  if (informe.eleccion) {
    // Too long to print whole: the pupil picks the regions on the map.
    AbreEleccion();
    return;
  }
  // The report is plain text: no bullets or bands of the page shown before.
  ModoDibujoLista = 1001;
  MuestraInforme(informe.lineas, enlace::AjusteFuente + 10, AltoListSelFP);
  PanelSelTit->SetCaption("");
  panelRollo(PanelSelec, 0);
  panelRollo(PanelSelec, 1);
  TerminaEleccion();
  if (impri->Execute()) enlace::PrintListing3Col(enlace::ImpBuffer, informe.lineas, true);
}

// ------------------------------------------------------------ back

void TForm3::BotRetrocederFPClick(Component*) {
  degradeMapa2->Show();
  // A region choice left open ends here, so no later report reads it.
  TerminaEleccion();
  const fp::PlanAtras plan = PasoAtras(enlace::ModoLugar);
  if (plan.vuelta == fp::Vuelta::Familia) ListaPrefamilias = false;
  // The pilot's balloon goes with the start screen's buttons back.
  if (plan.vuelta == fp::Vuelta::Inicio) QuitaGlobo();
}
