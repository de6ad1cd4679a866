#include "vocational/basica_atras.h"

namespace basica {

namespace {

// Everything a title or the place search puts on screen; the window's start
// view is the group list under its heading.
const std::vector<std::string> kTodo = {
    "ListSelLugFP", "mapa",        "PanelMapa", "PanelCarSel", "PanelSelTit",   "reja",    "panelsel",
    "Listsel",      "ListPreFam",  "ListFPExpli", "ListTitFP", "Labeltitulo",   "ListSelFp", "BotImprimir",
    "BotTra",       "BotAsig",     "BotLug",    "BotRequisitos", "BotRetrocederFP"};

}  // namespace

PlanAtras DecideAtras(const EstadoAtras& e) {
  PlanAtras p;
  if (!e.cierre && e.modoLugar && e.pasoLocalidad && e.provincias >= 2) {
    // From a province's localities or centres to the region's provinces,
    // nothing chosen yet.
    p.vuelta = Vuelta::Provincias;
    p.ocultar = {"BotImprimir", "Listsel"};
    p.mostrar = {"ListSelLugFP", "reja"};
    p.vaciarReja = true;
    p.listarProvincias = true;
    p.vaciarCarSel = true;
    return p;
  }
  if (!e.cierre && e.modoLugar && !e.mapaVisible) {
    // From the provinces, or the localities and centres of a one-province
    // region, to the map as the place button showed it.
    p.vuelta = Vuelta::Mapa;
    p.ocultar = {"ListSelLugFP", "BotImprimir", "Listsel"};
    p.mostrar = {"mapa", "PanelSelTit", "PanelCarSel", "panelsel", "reja"};
    p.vaciarReja = true;
    p.limpiarMapa = true;
    p.vaciarCarSel = true;
    p.rotulo = RotuloLista::Lugar;
    return p;
  }
  if (!e.cierre && !e.modoLugar && !e.gruposVisibles) {
    // From a title (its pages, its map, its centres or its report) to its
    // family: the title's map, buttons and headings go with it.
    p.vuelta = Vuelta::Familia;
    p.ocultar = {"mapa", "PanelMapa", "BotRequisitos", "BotAsig", "BotTra", "BotImprimir", "Listsel", "reja",
                 "PanelCarSel"};
    p.mostrar = {"PanelSelTit0", "ListSelFp", "BotLug",    "BotRetrocederFP", "PanelSelTit",
                 "panelsel",     "ListPreFam", "Labeltitulo", "ListTitFP",     "ListFPExpli"};
    p.vaciarReja = true;
    p.limpiarMapa = true;
    p.pararParpadeo = true;
    p.vaciarCarSel = true;
    p.rotulo = RotuloLista::Familias;
    p.detalleFijo = true;
    return p;
  }
  // Out of the window, left at its start view for the next opening.
  p.vuelta = Vuelta::Fuera;
  p.ocultar = kTodo;
  p.mostrar = {"PanelSelTit0"};
  p.vaciarReja = true;
  p.limpiarMapa = true;
  p.pararParpadeo = true;
  p.vaciarCarSel = true;
  p.salir = true;
  return p;
}

}  // namespace basica
