#pragma once
// The step back of the three FP windows: one step from the view on show to
// the view the pupil came from, as that view first looked, decided without a
// screen for each level. The window carries the plan out (BusquedaLugar).
#include <optional>
#include <string>
#include <vector>

#include "vocational/fp_centros.h"

namespace fp {

// What the step back looks at.
struct EstadoAtras {
  bool modoLugar = false;      // the place search, else browsing by title
  bool pasoLocalidad = false;  // a province's localities or centres are listed
  int provincias = 0;          // provinces of the region last clicked
  bool mapaVisible = false;    // the region map is on screen
  bool gruposVisibles = false; // FP Basica: the group list is on screen (no title chosen)
  bool cierre = false;         // FP Basica: the close box, the window leaves from any view
};

// The view the step goes back to.
enum class Vuelta {
  Provincias,   // the provinces of the region
  Mapa,         // the region map of the place search
  InicioLugar,  // from the region map of the place search to the start screen
  MenuTitulo,   // FP GS: from a title's places map to the title menu
  Familia,      // a family's titles
  Inicio,       // from the title views to the start screen
  Fuera,        // out of the window, by the back rule
};

// The caption PanelSelTit is left with.
enum class RotuloLista { Igual, Vacio, Familias, Lugar };

struct PlanAtras {
  Vuelta vuelta = Vuelta::Fuera;
  // Controls hidden, then shown, by name, in this order. The result panel
  // hidden stops its roll-down.
  std::vector<std::string> ocultar = {};
  std::vector<std::string> mostrar = {};
  bool vaciarReja = false;        // the centre grid emptied
  bool listarProvincias = false;  // the place list refilled with the region's provinces
  bool limpiarMapa = false;       // the map redrawn clean, its dots stopped
  bool pararParpadeo = false;     // the title's blink stopped
  bool vaciarCarSel = false;      // the chosen title's or place's name emptied
  RotuloLista rotulo = RotuloLista::Igual;
  bool dejarTodosNiveles = false; // the listings go back to the window's own level
  bool finCentros = false;        // no place listing is on screen (CentrosListados, the grid's cursor)
  bool finLugar = false;          // the window leaves the place search (FP GS's ModoLugarGS)
  bool alturaGrupos = false;      // ListPreFam back at the groups' height
  bool enrollar = false;          // the result panel rolls down again
  // DetalleFijo afterwards (the group list keeps its chosen group); none: left as it is.
  std::optional<bool> detalleFijo = std::nullopt;
  bool salir = false;             // the window hides and the entry screen of the back rule shows
};

PlanAtras DecideAtras(Nivel nivel, const EstadoAtras& e);

}  // namespace fp
