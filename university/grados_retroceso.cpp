/*
 * Turns the degrees window's current view into a plan for one step back: which controls to hide
 * and show, plus flags for the handler to apply. The modes are checked in a fixed order: masters,
 * then arts, region universities, double degrees, other studies, and last the plain degree list.
 * Every branch except arts clears its own mode flag in the copied flags and returns. The arts
 * branch falls through, so leaving arts also runs the later checks. The two submenu panels are
 * hidden first in every case, and only the masters step leaves print mode and the list cursor
 * untouched.
 */
#include "university/grados_retroceso.h"

#include <initializer_list>

namespace grados {

namespace {

// Appends the names in order to the hide list, so names from earlier calls are hidden first. A
// name already on the list is added again.
void Ocultar(PlanRetroceso& p, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres) p.ocultar.emplace_back(n);
}

}  // namespace

PlanRetroceso DecidirRetroceso(const VistaActual& v) {
  PlanRetroceso p;
  // The plan starts with the view's own mode flags, and a step clears only the flags of the
  // branches it passes through.
  p.masters = v.masters;
  p.artes = v.artes;
  p.unisRegion = v.unisRegion;
  p.dobles = v.dobles;
  p.otros = v.otros;
  // The submenus close whatever the view.
  Ocultar(p, {"PanelMenu2", "PanelMenu4"});

  if (v.masters) {
    p.masters = false;
    Ocultar(p, {"LabelMaster", "LabelMaster2", "PanelSel", "PanelSelTit", "RichSalidas", "BotRetroceder",
                "BotImprimir"});
    // The page's title goes with it: the degree views show the title bar
    // again before they name a degree in it.
    p.vaciarTitulo = true;
    p.mostrar = {"PanelMenu"};
    return p;
  }
  p.reponer = true;
  p.cursor = CursorLista::Prohibido;
  // Kept as a local copy because leaving arts hides ListComunidad, so the checks below must treat
  // that list as gone even when the view reported it visible.
  bool listaComunidad = v.listaComunidad;
  if (v.artes) {
    p.artes = false;
    Ocultar(p, {"BotImprimirN", "BotRetroceder", "ListComunidad", "BotArtesTit", "BotArtesEsp", "BotArtesLug",
                "PanelCarSel", "PanelSel", "PanelSelTit", "ListSel"});
    listaComunidad = false;
    p.vaciarLista = true;
    p.vaciarTitulo = true;
    p.cursor = CursorLista::Normal;
  }
  if (v.unisRegion) {
    // A region's list goes back to the map of where to study.
    if (listaComunidad && !v.grados) {
      Ocultar(p, {"ListComunidad"});
      p.mostrar = {"mapa"};
      return p;
    }
    Ocultar(p, {"BotIntUni", "BotImprimir", "BotUni", "BotReq", "BotSal", "BotDoblesCar", "BotPonde", "BotCorte",
                "BotImprimirN", "PanelSel", "PanelSelTit", "PanelCarSel", "ListSel", "GridNotas", "RichSalidas",
                "BotRetroceder", "ListComunidad", "mapa"});
    p.mostrar = {"PanelMenu"};
    p.vaciarLista = true;
    p.unisRegion = false;
    return p;
  }
  if (v.dobles && listaComunidad && !v.grados) {
    Ocultar(p, {"ListComunidad"});
    p.mostrar = {"mapa"};
    return p;
  }
  // This overrides the Normal cursor set by an arts step, so Normal survives only through the
  // region branch above.
  p.cursor = CursorLista::Prohibido;
  Ocultar(p, {"PanelSel", "PanelSelTit", "ListSel", "GridNotas", "BotIntUni", "BotImprimir"});
  p.vaciarLista = true;
  p.vaciarTitulo = true;
  if (v.dobles) {
    p.dobles = false;
    Ocultar(p, {"mapa", "ListComunidad", "listSel2", "BotRetroceder"});
    p.mostrar = {"PanelMenu"};
    return p;
  }
  if (v.otros) {
    p.otros = false;
    Ocultar(p, {"ListComunidad", "BotRetroceder"});
    p.mostrar = {"PanelMenu"};
    return p;
  }
  // On the plain degree list, a visible community list is hidden and the map is shown again before
  // the menu, even when the line above has just hidden that map.
  if (v.mapa) Ocultar(p, {"mapa", "BotRetroceder"});
  if (listaComunidad) {
    Ocultar(p, {"ListComunidad"});
    p.mostrar.emplace_back("mapa");
  }
  p.mostrar.emplace_back("PanelMenu");
  return p;
}

}  // namespace grados
