#pragma once
// The step back of the FP Basica window (its back button and its close box):
// one step back from the view on show to the view the pupil came from, as
// that view first looked, decided without a screen. The window carries the
// plan out.
#include <string>
#include <vector>

namespace basica {

// What the step back looks at.
struct EstadoAtras {
  bool modoLugar = false;      // the place search (ModoLugar), else browsing by title
  bool pasoLocalidad = false;  // a province's localities or centres are listed
  int provincias = 0;          // provinces of the region last clicked
  bool mapaVisible = false;    // the region map is on screen
  bool gruposVisibles = false; // the group list is on screen (no title chosen)
  bool cierre = false;         // the close box: the window leaves from any view
};

// The view the step goes back to.
enum class Vuelta {
  Provincias,  // the provinces of the region
  Mapa,        // the region map of the place search
  Familia,     // a group's families with the titles of the family
  Fuera,       // out of the window, by the back rule
};

// The caption PanelSelTit is left with.
enum class RotuloLista { Igual, Familias, Lugar };

struct PlanAtras {
  Vuelta vuelta = Vuelta::Fuera;
  // Controls hidden, then shown, by name, in this order.
  std::vector<std::string> ocultar;
  std::vector<std::string> mostrar;
  bool vaciarReja = false;        // the centre grid emptied
  bool listarProvincias = false;  // the place list refilled with the region's provinces
  bool limpiarMapa = false;       // the map redrawn clean, its dots stopped
  bool pararParpadeo = false;     // the title's blink stopped
  bool vaciarCarSel = false;      // the chosen title's or place's name emptied
  RotuloLista rotulo = RotuloLista::Igual;
  bool detalleFijo = false;       // DetalleFijo afterwards: the group list keeps its chosen group
  bool salir = false;             // the window hides and the entry screen of the back rule shows
};

PlanAtras DecideAtras(const EstadoAtras& e);

}  // namespace basica
