// The step back of the three FP windows: from every view one step to the view
// the pupil came from. For FP Basica the plan is checked against the
// controls each view shows: the view it goes back to looks as it first did.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "vocational/fp_atras.h"

namespace {

using fp::DecideAtras;
using fp::EstadoAtras;
using fp::Nivel;
using fp::PlanAtras;
using fp::RotuloLista;
using fp::Vuelta;
using Vista = std::set<std::string>;

Vista Mas(Vista a, const Vista& b) {
  a.insert(b.begin(), b.end());
  return a;
}

Vista Aplica(const PlanAtras& p, Vista v) {
  for (const std::string& n : p.ocultar) v.erase(n);
  for (const std::string& n : p.mostrar) v.insert(n);
  return v;
}

bool Nombra(const std::vector<std::string>& nombres, const std::string& n) {
  return std::find(nombres.begin(), nombres.end(), n) != nombres.end();
}

// The controls on screen in each view of FP Basica, as the forward steps
// leave them.
const Vista kGrupos = {"PanelSelTit0", "ListSelFp", "BotLug", "BotRetrocederFP"};
const Vista kFamilia =
    Mas(kGrupos, {"PanelSelTit", "panelsel", "ListPreFam", "Labeltitulo", "ListTitFP", "ListFPExpli"});
const Vista kTitulo = {"mapa",    "PanelMapa", "PanelSelTit", "PanelCarSel", "panelsel",       "Listsel",
                       "BotRequisitos", "BotAsig", "BotTra",   "BotImprimir", "BotRetrocederFP"};
const Vista kTituloCentros = {"mapa",   "PanelSelTit", "PanelCarSel", "panelsel",    "reja",
                              "BotRequisitos", "BotAsig", "BotTra", "BotImprimir", "BotRetrocederFP"};
const Vista kMapaLugar = {"mapa", "PanelSelTit", "PanelCarSel", "panelsel", "reja", "BotRetrocederFP"};
const Vista kProvincias = {"ListSelLugFP", "PanelSelTit", "PanelCarSel", "panelsel", "reja", "BotRetrocederFP"};
const Vista kLocalidades = Mas(kProvincias, {"BotImprimir"});
// Left hidden, at its start view: the openers show the groups, the place
// button and the step back over the groups' heading.
const Vista kFuera = {"PanelSelTit0"};

TEST(FPBack, BasicaShowsThePreviousViewAsItFirstLooked) {
  struct Caso {
    const char* vista;
    EstadoAtras estado;  // modoLugar, pasoLocalidad, provincias, mapaVisible, gruposVisibles, cierre
    Vista antes, despues;
    Vuelta vuelta;
    RotuloLista rotulo;
    bool detalleFijo;
  };
  const Caso casos[] = {
      {"a title's page", {false, false, 0, true, false, false}, kTitulo, kFamilia, Vuelta::Familia,
       RotuloLista::Familias, true},
      {"a title's centres in a region", {false, false, 3, true, false, false}, kTituloCentros, kFamilia,
       Vuelta::Familia, RotuloLista::Familias, true},
      {"the families of a group", {false, false, 0, false, true, false}, kFamilia, kFuera, Vuelta::Fuera,
       RotuloLista::Igual, false},
      {"the groups", {false, false, 0, false, true, false}, kGrupos, kFuera, Vuelta::Fuera, RotuloLista::Igual,
       false},
      {"a province's centres", {true, true, 8, false, false, false}, kLocalidades, kProvincias, Vuelta::Provincias,
       RotuloLista::Igual, false},
      {"the centres of a one-province region", {true, true, 1, false, false, false}, kLocalidades, kMapaLugar,
       Vuelta::Mapa, RotuloLista::Lugar, false},
      {"a region's provinces", {true, false, 8, false, false, false}, kProvincias, kMapaLugar, Vuelta::Mapa,
       RotuloLista::Lugar, false},
      {"the region map", {true, false, 8, true, false, false}, kMapaLugar, kFuera, Vuelta::Fuera,
       RotuloLista::Igual, false},
      {"close on a title", {false, false, 0, true, false, true}, kTitulo, kFuera, Vuelta::Fuera, RotuloLista::Igual,
       false},
      {"close on a place listing", {true, true, 8, false, false, true}, kLocalidades, kFuera, Vuelta::Fuera,
       RotuloLista::Igual, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vista);
    const PlanAtras p = DecideAtras(Nivel::Basica, c.estado);
    EXPECT_EQ(p.vuelta, c.vuelta);
    EXPECT_EQ(Aplica(p, c.antes), c.despues);
    EXPECT_EQ(p.salir, c.vuelta == Vuelta::Fuera);
    // A step back never leaves the name of the title or place it left.
    EXPECT_TRUE(p.vaciarCarSel);
    EXPECT_EQ(p.rotulo, c.rotulo);
    EXPECT_EQ(p.detalleFijo, c.detalleFijo);
    // Whatever was listed goes; the title's dots stop with its map.
    EXPECT_TRUE(p.vaciarReja);
    EXPECT_EQ(p.limpiarMapa, c.vuelta != Vuelta::Provincias);
    EXPECT_EQ(p.pararParpadeo, c.vuelta == Vuelta::Familia || c.vuelta == Vuelta::Fuera);
    EXPECT_EQ(p.listarProvincias, c.vuelta == Vuelta::Provincias);
  }
}

// FP Grado Superior and Grado Medio go back one screen at a time and never
// leave the window: the start screen is the last step.
TEST(FPBack, GradoSuperiorAndGradoMedioStepOneScreenAtATime) {
  struct Caso {
    const char* vista;
    Nivel nivel;
    EstadoAtras estado;  // modoLugar, pasoLocalidad, provincias, mapaVisible
    Vuelta vuelta;
  };
  const Caso casos[] = {
      {"GS: a province's centres", Nivel::Superior, {true, true, 8, false}, Vuelta::Provincias},
      // The one province of a region is listed, waiting for a click.
      {"GS: a one-province region's centres", Nivel::Superior, {true, true, 1, false}, Vuelta::Provincias},
      {"GS: a region's provinces", Nivel::Superior, {true, false, 8, false}, Vuelta::Mapa},
      {"GS: the region map", Nivel::Superior, {true, false, 0, true}, Vuelta::InicioLugar},
      {"GS: a title's places map", Nivel::Superior, {false, false, 0, true}, Vuelta::MenuTitulo},
      {"GS: a title's pages", Nivel::Superior, {false, false, 0, false}, Vuelta::Inicio},
      // Localities left listed by an earlier search do not count by title.
      {"GS: a title after a search by place", Nivel::Superior, {false, true, 8, false}, Vuelta::Inicio},
      {"GM: a province's centres", Nivel::Medio, {true, true, 2, false}, Vuelta::Provincias},
      // A region of one province has no province list to go back to.
      {"GM: a one-province region's centres", Nivel::Medio, {true, true, 1, false}, Vuelta::Mapa},
      {"GM: a region's provinces", Nivel::Medio, {true, false, 8, false}, Vuelta::Mapa},
      {"GM: the region map", Nivel::Medio, {true, false, 0, true}, Vuelta::InicioLugar},
      {"GM: a title", Nivel::Medio, {false, false, 0, true}, Vuelta::Familia},
      {"GM: the groups or families", Nivel::Medio, {false, false, 0, false}, Vuelta::Inicio},
      {"GM: a title after a search by place", Nivel::Medio, {false, true, 8, true}, Vuelta::Familia},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vista);
    const PlanAtras p = DecideAtras(c.nivel, c.estado);
    EXPECT_EQ(p.vuelta, c.vuelta);
    EXPECT_FALSE(p.salir);
    // Back at the provinces nothing is chosen; the map shows its own level.
    EXPECT_EQ(p.listarProvincias, c.vuelta == Vuelta::Provincias);
    EXPECT_EQ(p.dejarTodosNiveles, c.vuelta == Vuelta::Mapa || (c.vuelta == Vuelta::InicioLugar && c.nivel == Nivel::Superior));
    // The region map shows again when the step comes back to it.
    EXPECT_EQ(Nombra(p.mostrar, "mapa"), c.vuelta == Vuelta::Mapa);
    // A step that leaves a place listing ends it; only the start of FP GS
    // ends the search by place.
    EXPECT_EQ(p.finCentros, c.vuelta == Vuelta::InicioLugar);
    EXPECT_EQ(p.finLugar, c.vuelta == Vuelta::InicioLugar && c.nivel == Nivel::Superior);
    // Whatever the step leaves for the start screen or the family, the map's
    // dots stop.
    EXPECT_EQ(p.limpiarMapa, c.vuelta == Vuelta::InicioLugar || c.vuelta == Vuelta::MenuTitulo ||
                                 c.vuelta == Vuelta::Familia);
    // FP GS empties the caption and takes the print button and the emptied
    // grid away at every step; the place's name goes with them, the title's
    // stays over its menu.
    if (c.nivel == Nivel::Superior) {
      EXPECT_EQ(p.rotulo, RotuloLista::Vacio);
      EXPECT_TRUE(Nombra(p.ocultar, "BotImprimir"));
      EXPECT_TRUE(Nombra(p.ocultar, "reja"));
      EXPECT_EQ(p.vaciarCarSel, c.vuelta != Vuelta::MenuTitulo);
    }
    // Back at the provinces no place is chosen: its name and its print
    // button go at both levels.
    if (c.vuelta == Vuelta::Provincias) {
      EXPECT_TRUE(p.vaciarCarSel);
      EXPECT_TRUE(Nombra(p.ocultar, "BotImprimir"));
    }
    // No control is both hidden and shown.
    for (const std::string& n : p.mostrar) EXPECT_FALSE(Nombra(p.ocultar, n)) << n;
  }
}

}  // namespace
