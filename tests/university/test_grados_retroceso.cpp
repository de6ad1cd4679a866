// The degrees window's back button: one step back from every view it can be
// pressed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "university/grados_retroceso.h"

namespace {

using grados::CursorLista;
using grados::DecidirRetroceso;
using grados::PlanRetroceso;
using grados::VistaActual;
using Nombres = std::vector<std::string>;

// What every back hides first: the two submenus.
Nombres Con(const Nombres& resto) {
  Nombres n = {"PanelMenu2", "PanelMenu4"};
  n.insert(n.end(), resto.begin(), resto.end());
  return n;
}

const Nombres kPanel = {"PanelSel", "PanelSelTit", "ListSel", "GridNotas", "BotIntUni", "BotImprimir"};
const Nombres kArtes = {"BotImprimirN", "BotRetroceder", "ListComunidad", "BotArtesTit", "BotArtesEsp",
                        "BotArtesLug",  "PanelCarSel",   "PanelSel",      "PanelSelTit", "ListSel"};
const Nombres kUnis = {"BotIntUni", "BotImprimir", "BotUni",      "BotReq",   "BotSal",      "BotDoblesCar",
                       "BotPonde",  "BotCorte",    "BotImprimirN", "PanelSel", "PanelSelTit", "PanelCarSel",
                       "ListSel",   "GridNotas",   "RichSalidas", "BotRetroceder", "ListComunidad", "mapa"};

Nombres Mas(Nombres a, const Nombres& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DegreesBack, EveryViewGoesOneStepBack) {
  struct Caso {
    const char* vista;
    VistaActual antes;
    Nombres ocultar, mostrar;
    bool reponer, vaciarLista, vaciarTitulo;
    CursorLista cursor;
    VistaActual despues;  // the flags: masters, artes, unisRegion, -, dobles, otros
  };
  VistaActual masters;
  masters.masters = true;
  VistaActual unisGrado;  // the universities of a degree of the browser
  unisGrado.unisRegion = unisGrado.grados = true;
  VistaActual mapa;  // where to study: the region map
  mapa.unisRegion = mapa.mapa = true;
  VistaActual region = mapa;  // ...and a region's list over it
  region.listaComunidad = true;
  region.mapa = false;
  VistaActual artes;
  artes.artes = true;
  VistaActual artesRegion = artes;  // an arts list by region, from where to study
  artesRegion.unisRegion = artesRegion.listaComunidad = true;
  VistaActual dobles;  // the list of degrees with double degrees
  dobles.dobles = dobles.grados = true;
  VistaActual doblesRegion;  // a region's list of the double degrees
  doblesRegion.dobles = doblesRegion.listaComunidad = true;
  VistaActual otros;
  otros.otros = true;
  VistaActual resto;  // no mode left, a region's list still up
  resto.mapa = resto.listaComunidad = true;
  const VistaActual ninguna;

  const Caso casos[] = {
      {"masters page", masters,
       Con({"LabelMaster", "LabelMaster2", "PanelSel", "PanelSelTit", "RichSalidas", "BotRetroceder",
            "BotImprimir"}),
       {"PanelMenu"}, false, false, true, CursorLista::Igual, ninguna},
      {"universities of a degree", unisGrado, Con(kUnis), {"PanelMenu"}, true, true, false, CursorLista::Prohibido,
       ninguna},
      {"region map", mapa, Con(kUnis), {"PanelMenu"}, true, true, false, CursorLista::Prohibido, ninguna},
      {"region list", region, Con({"ListComunidad"}), {"mapa"}, true, false, false, CursorLista::Prohibido,
       VistaActual{false, false, true}},
      {"arts list", artes, Con(Mas(kArtes, kPanel)), {"PanelMenu"}, true, true, true, CursorLista::Prohibido,
       ninguna},
      {"arts list by region", artesRegion, Con(Mas(kArtes, kUnis)), {"PanelMenu"}, true, true, true,
       CursorLista::Normal, ninguna},
      {"double-degree list", dobles, Con(Mas(kPanel, {"mapa", "ListComunidad", "listSel2", "BotRetroceder"})),
       {"PanelMenu"}, true, true, true, CursorLista::Prohibido, ninguna},
      {"double degrees of a region", doblesRegion, Con({"ListComunidad"}), {"mapa"}, true, false, false,
       CursorLista::Prohibido, VistaActual{false, false, false, false, true}},
      {"other studies", otros, Con(Mas(kPanel, {"ListComunidad", "BotRetroceder"})), {"PanelMenu"}, true, true,
       true, CursorLista::Prohibido, ninguna},
      {"no mode, region list up", resto, Con(Mas(kPanel, {"mapa", "BotRetroceder", "ListComunidad"})),
       {"mapa", "PanelMenu"}, true, true, true, CursorLista::Prohibido, ninguna},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vista);
    const PlanRetroceso p = DecidirRetroceso(c.antes);
    EXPECT_EQ(p.ocultar, c.ocultar);
    EXPECT_EQ(p.mostrar, c.mostrar);
    EXPECT_EQ(p.reponer, c.reponer);
    EXPECT_EQ(p.vaciarLista, c.vaciarLista);
    EXPECT_EQ(p.vaciarTitulo, c.vaciarTitulo);
    EXPECT_EQ(p.cursor, c.cursor);
    EXPECT_EQ(p.masters, c.despues.masters);
    EXPECT_EQ(p.artes, c.despues.artes);
    EXPECT_EQ(p.unisRegion, c.despues.unisRegion);
    EXPECT_EQ(p.dobles, c.despues.dobles);
    EXPECT_EQ(p.otros, c.despues.otros);
  }
}

// Whatever the view, a back that shows the menu hides the right-hand panel,
// so no roll-down can go on over the menu.
TEST(DegreesBack, TheMenuNeverComesBackUnderTheResultPanel) {
  for (int bits = 0; bits < 256; ++bits) {
    VistaActual v;
    v.masters = bits & 1;
    v.artes = bits & 2;
    v.unisRegion = bits & 4;
    v.grados = bits & 8;
    v.dobles = bits & 16;
    v.otros = bits & 32;
    v.listaComunidad = bits & 64;
    v.mapa = bits & 128;
    const PlanRetroceso p = DecidirRetroceso(v);
    const bool menu = std::find(p.mostrar.begin(), p.mostrar.end(), "PanelMenu") != p.mostrar.end();
    const bool panel = std::find(p.ocultar.begin(), p.ocultar.end(), "PanelSel") != p.ocultar.end();
    EXPECT_TRUE(!menu || panel) << bits;
  }
}

}  // namespace
