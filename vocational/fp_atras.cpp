#include "vocational/fp_atras.h"

#include <stdexcept>
#include <utility>

#include "vocational/fp_lugar_datos.h"

namespace fp {

namespace {

// Everything a title or the place search of FP Basica puts on screen; the
// window's start view is the group list under its heading.
const std::vector<std::string> kTodoBasica = {
    "ListSelLugFP", "mapa",       "PanelMapa",   "PanelCarSel", "PanelSelTit",   "reja",      "panelsel",
    "Listsel",      "ListPreFam", "ListFPExpli", "ListTitFP",   "Labeltitulo",   "ListSelFp", "BotImprimir",
    "BotTra",       "BotAsig",    "BotLug",      "BotRequisitos", "BotRetrocederFP"};

const std::vector<std::string> kInicioMedio = {"botTit2", "botLug2", "botSalir"};

// One plan per level and view gone back to.
const std::vector<std::pair<Nivel, PlanAtras>>& Planes() {
  using enum Vuelta;
  using enum RotuloLista;
  static const std::vector<std::pair<Nivel, PlanAtras>> planes = {
      // FP GS empties the caption and hides the print button at every step.
      // Back at the provinces no place is chosen: its name and its emptied
      // grid go, and the level of the listings stays.
      {Nivel::Superior,
       {.vuelta = Provincias, .ocultar = {"BotImprimir", "reja"}, .mostrar = {"ListSelLugFP"}, .vaciarReja = true,
        .listarProvincias = true, .vaciarCarSel = true, .rotulo = Vacio}},
      {Nivel::Superior,
       {.vuelta = Mapa,
        .ocultar = {"BotImprimir", "reja", "mapac", "mapam", "ListSelLugFP", "listBarcelona", "BotCerrar",
                    "BotInternetC", "botTodaFP"},
        .mostrar = {"mapa"}, .vaciarReja = true, .vaciarCarSel = true, .rotulo = Vacio, .dejarTodosNiveles = true}},
      {Nivel::Superior,
       {.vuelta = InicioLugar,
        .ocultar = {"BotImprimir", "mapac", "mapam", "listBarcelona", "BotCerrar", "ListSelLugFP", "BotInternetC",
                    "botTodaFP", "PanelEstrellas", "reja", "PanelSel", "PanelSelTit", "PanelCarSel",
                    "BotRetrocederFP"},
        .mostrar = {"PanelFP"}, .vaciarReja = true, .limpiarMapa = true, .vaciarCarSel = true, .rotulo = Vacio,
        .dejarTodosNiveles = true, .finCentros = true, .finLugar = true}},
      {Nivel::Superior,
       {.vuelta = MenuTitulo,
        .ocultar = {"BotImprimir", "reja", "PanelEstadistica", "PanelEstrellas", "mapam", "mapac", "listBarcelona",
                    "BotCerrar"},
        .mostrar = {"PanelFpTit", "listSelFP"}, .vaciarReja = true, .limpiarMapa = true, .rotulo = Vacio}},
      {Nivel::Superior,
       {.vuelta = Inicio,
        .ocultar = {"BotImprimir", "reja", "PanelEstadistica", "listSelFP", "ListTitFP", "Labeltitulo", "PanelFpTit",
                    "BotRetrocederFP", "PanelSel", "PanelCarSel", "PanelSelTit"},
        .mostrar = {"PanelFP"}, .vaciarReja = true, .pararParpadeo = true, .vaciarCarSel = true, .rotulo = Vacio,
        .alturaGrupos = true}},

      // Back at the provinces no place is chosen: its name and its print
      // button go; the grid stays, emptied, as the by-place start shows it.
      {Nivel::Medio,
       {.vuelta = Provincias, .ocultar = {"BotImprimir"}, .mostrar = {"ListSelLugFP"}, .vaciarReja = true,
        .listarProvincias = true, .vaciarCarSel = true}},
      {Nivel::Medio,
       {.vuelta = Mapa,
        .ocultar = {"ListSelLugFP", "BotImprimir", "BotTodoFP", "mapac", "mapam", "listBarcelona", "BotCerrar",
                    "PanelSelec", "reja", "listSelFP", "PanelSelTit", "PanelCarSel"},
        .mostrar = {"mapa", "PanelEstrellas"}, .vaciarReja = true, .vaciarCarSel = true, .rotulo = Vacio,
        .dejarTodosNiveles = true}},
      {Nivel::Medio,
       {.vuelta = InicioLugar,
        .ocultar = {"BotImprimir", "BotTodoFP", "PanelEstrellas", "mapac", "mapam", "listBarcelona", "BotCerrar",
                    "PanelMapa", "ListSelLugFP", "reja", "PanelSelTit", "PanelCarSel", "BotRetrocederFP",
                    "PanelSelec", "listSelFP"},
        .mostrar = kInicioMedio, .vaciarReja = true, .limpiarMapa = true, .finCentros = true}},
      {Nivel::Medio,
       {.vuelta = Familia,
        .ocultar = {"reja", "LabAyuGM", "HeliPeque", "BotPuesto", "BotRequisitos", "botAsig", "BotImprimir",
                    "BotTodoFP", "mapac", "mapam", "listBarcelona", "BotCerrar", "PanelEstrellas", "PanelMapa",
                    "listSelFP", "PanelCarSel"},
        .mostrar = {"ListPreFam", "ListTit", "Labeltitulo"}, .vaciarReja = true, .limpiarMapa = true,
        .pararParpadeo = true, .rotulo = Familias, .enrollar = true}},
      {Nivel::Medio,
       {.vuelta = Inicio,
        .ocultar = {"ListPreFam", "ListTit", "BotPuesto", "BotRequisitos", "botAsig", "BotImprimir", "BotTodoFP",
                    "mapac", "mapam", "listBarcelona", "BotCerrar", "PanelEstrellas", "PanelMapa", "PanelSelec",
                    "listSelFP", "reja", "Labeltitulo", "BotRetrocederFP", "PanelSelTit", "PanelCarSel"},
        .mostrar = kInicioMedio, .alturaGrupos = true}},

      // FP Basica empties the grid and the name of the title or place at
      // every step, and goes back to the view it came from as it first
      // looked.
      {Nivel::Basica,
       {.vuelta = Provincias, .ocultar = {"BotImprimir", "Listsel"}, .mostrar = {"ListSelLugFP", "reja"},
        .vaciarReja = true, .listarProvincias = true, .vaciarCarSel = true, .detalleFijo = false}},
      {Nivel::Basica,
       {.vuelta = Mapa, .ocultar = {"ListSelLugFP", "BotImprimir", "Listsel"},
        .mostrar = {"mapa", "PanelSelTit", "PanelCarSel", "panelsel", "reja"}, .vaciarReja = true,
        .limpiarMapa = true, .vaciarCarSel = true, .rotulo = Lugar, .detalleFijo = false}},
      // The title's map, buttons and headings go with it; the group list
      // keeps its chosen group.
      {Nivel::Basica,
       {.vuelta = Familia,
        .ocultar = {"mapa", "PanelMapa", "BotRequisitos", "BotAsig", "BotTra", "BotImprimir", "Listsel", "reja",
                    "PanelCarSel"},
        .mostrar = {"PanelSelTit0", "ListSelFp", "BotLug", "BotRetrocederFP", "PanelSelTit", "panelsel",
                    "ListPreFam", "Labeltitulo", "ListTitFP", "ListFPExpli"},
        .vaciarReja = true, .limpiarMapa = true, .pararParpadeo = true, .vaciarCarSel = true, .rotulo = Familias,
        .detalleFijo = true}},
      // Out of the window, left at its start view for the next opening.
      {Nivel::Basica,
       {.vuelta = Fuera, .ocultar = kTodoBasica, .mostrar = {"PanelSelTit0"}, .vaciarReja = true,
        .limpiarMapa = true, .pararParpadeo = true, .vaciarCarSel = true, .detalleFijo = false, .salir = true}},
  };
  return planes;
}

// The view the step goes back to.
Vuelta Destino(Nivel nivel, const EstadoAtras& e) {
  const bool basica = nivel == Nivel::Basica;
  // FP Basica's close box leaves the window from any view.
  if (basica && e.cierre) return Vuelta::Fuera;
  // A region of one province has a province list to go back to only where
  // the pupil picks the province from it.
  const int provincias = DatosDeLugar(nivel).provinciaUnicaSeguida ? 2 : 1;
  if (e.modoLugar && e.pasoLocalidad && e.provincias >= provincias) return Vuelta::Provincias;
  if (e.modoLugar && !e.mapaVisible) return Vuelta::Mapa;
  if (e.modoLugar) return basica ? Vuelta::Fuera : Vuelta::InicioLugar;
  if (basica) return e.gruposVisibles ? Vuelta::Fuera : Vuelta::Familia;
  if (e.mapaVisible) return nivel == Nivel::Superior ? Vuelta::MenuTitulo : Vuelta::Familia;
  return Vuelta::Inicio;
}

}  // namespace

PlanAtras DecideAtras(Nivel nivel, const EstadoAtras& e) {
  const Vuelta vuelta = Destino(nivel, e);
  for (const auto& [n, plan] : Planes())
    if (n == nivel && plan.vuelta == vuelta) return plan;
  throw std::logic_error("El paso atras no tiene plan para su nivel");
}

}  // namespace fp
