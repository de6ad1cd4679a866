#pragma once
// The back button of the degrees window's views (BotRetroceder, also run by
// the browser's back button and a double click in a university's list): one
// step back from the view on show, decided from the mode flags and what is
// visible, without a screen. The handler carries the plan out.
#include <string>
#include <vector>

namespace grados {

// What the back button looks at.
struct VistaActual {
  bool masters = false;      // ModoMasters
  bool artes = false;        // ModoArtes
  bool unisRegion = false;   // ModoUnisRegion
  bool grados = false;       // ModoGrados
  bool dobles = false;       // ModoDobles
  bool otros = false;        // ModoOtrosEstudios
  bool listaComunidad = false;  // ListComunidad visible
  bool mapa = false;            // mapa visible
};

// The cursor ListSel is left with.
enum class CursorLista { Igual, Prohibido, Normal };

struct PlanRetroceso {
  // Controls hidden, then shown, by name, in this order. Hiding PanelSel
  // also stops its roll-down, so no roll shows it again over the menu.
  std::vector<std::string> ocultar;
  std::vector<std::string> mostrar;
  bool reponer = false;      // print mode off, the right-hand panel back at its design tops
  bool vaciarLista = false;   // ListSel emptied
  bool vaciarTitulo = false;  // the title bar's caption emptied
  CursorLista cursor = CursorLista::Igual;
  // The mode flags afterwards.
  bool masters = false;
  bool artes = false;  // with the four arts disciplines
  bool unisRegion = false;
  bool dobles = false;
  bool otros = false;
};

PlanRetroceso DecidirRetroceso(const VistaActual& vista);

}  // namespace grados
