// The FP Basica window's step back: from every view one step to the view the
// pupil came from, with exactly the controls that view showed, and out of the
// window from the groups, the region map or a close.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vocational/basica_atras.h"

namespace {

using basica::DecideAtras;
using basica::EstadoAtras;
using basica::PlanAtras;
using basica::RotuloLista;
using basica::Vuelta;
using Vista = std::set<std::string>;

Vista Mas(Vista a, const Vista& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The controls on screen in each view, as the forward steps leave them.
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

Vista Aplica(const PlanAtras& p, Vista v) {
  for (const std::string& n : p.ocultar) v.erase(n);
  for (const std::string& n : p.mostrar) v.insert(n);
  return v;
}

TEST(BasicaBack, EachStepShowsThePreviousViewAsItFirstLooked) {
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
    const PlanAtras p = DecideAtras(c.estado);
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

}  // namespace
