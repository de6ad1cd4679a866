#pragma once
// The rules behind the assistant that need no screen: its texts, captions and
// hints, the option groups behind the arrows, the steps of its timers (the
// introduction, the path start, the scrolling texts, the flight), what each
// option button opens, and the small lists it shows itself.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/navegacion.h"

namespace asistente {

inline constexpr char kSalto = '\r';  // a line break inside a composed text
inline constexpr int kPasoTexto = 2;  // pixels a text rises per tick

// ---------------------------------------------------------------- texts

// TextosAsistente, entries 1..20 (entry 0 unused); those the assistant does
// not use stay empty. Built from the current UI texts.
using Textos = std::array<std::string, 21>;
Textos TextosAsistente();

// The caption of a component; empty for one without.
std::string CaptionDe(std::string_view componente);
// The hint of a component, given the texts of the activation.
std::string HintDe(std::string_view componente, const Textos& textos);
// The components whose captions and hints the window sets.
const std::vector<std::string_view>& ComponentesConTexto();

// ----------------------------------------------------- groups and arrows

enum class Camino { ESO, Bachillerato };

// The buttons an arrow brings in after the flight.
struct Grupo {
  int numero;              // GrupoOpciones
  std::string_view flecha;  // the arrow that flies to it
  Camino camino;
  std::vector<std::string_view> botones;
};
const std::vector<Grupo>& Grupos();
const Grupo* GrupoDeNumero(int numero);
const Grupo* GrupoDeFlecha(std::string_view flecha);

// The three scrolling texts of a path: the label that scrolls, and for
// IndiceTexto 1..3 the arrow that blinks beside it and the static label it
// leaves behind (from the bottom slot up). The text of index i is entry
// `base` + i of TextosAsistente.
struct Secuencia {
  std::string_view texto;
  std::array<std::string_view, 3> flechas;
  std::array<std::string_view, 3> etiquetas;
  int base;
};
const Secuencia& SecuenciaDe(Camino camino);

// Where the flight of an arrow starts and its step per tick, from the text
// panel of the path (p4 or Pb, in the path panel's coordinates) and the
// arrow's own Top.
struct Vuelo {
  int left = 0;
  int top = 0;
  int dx = 0;
  int dy = 0;
};
Vuelo InicioVuelo(int grupo, int anchoPanel, int topPanel, int altoPanel, int topFlecha);

// ------------------------------------------------------------ timer steps

// One tick of the introduction (every 70 ms): it scrolls only while
// IndiceTexto is 6; once it has risen entirely above its panel it starts
// again at the bottom (AltoPanelTexto).
struct PasoIntro {
  bool parar = false;  // the timer stops and IndiceTexto becomes 0
  int top = 0;
};
PasoIntro AvanzarIntro(int indiceTexto, int top, int alto, int altoPanelTexto);

// One tick of the path start (every 50 ms): the text box slides left until
// it is left of IzquierdaPanelTexto; then the texts begin.
struct PasoComienzo {
  int left = 0;
  bool fin = false;
};
PasoComienzo AvanzarComienzo(int left, int izquierdaPanelTexto);

// One tick of the text sequence (every 100 ms) at IndiceTexto: the slot
// 0..2 the box stands at (the label made visible), or the end of the
// sequence.
struct PasoSecuencia {
  bool fin = false;
  int ranura = 0;
};
PasoSecuencia AvanzarSecuencia(int indiceTexto);

// One tick of a scrolling text (DesplazarTexto): after a pause of five
// ticks it rises by PasoTexto; the arrow blinks every third tick; once the
// label's Top is below 0 the text is done: the arrow stays visible, the
// label goes back to the bottom and the next text follows.
struct PasoDesplazar {
  int ticks = 0;
  int top = 0;
  bool alternarFlecha = false;
  bool fin = false;
};
PasoDesplazar DesplazarTexto(int ticks, int top, int altoPanelTexto);

// One tick of a flight (every 100 ms): 26 moves, then the buttons show.
struct PasoVuelo {
  int ticks = 0;
  int left = 0;
  int top = 0;
  bool fin = false;
};
PasoVuelo AvanzarVuelo(int ticks, const Vuelo& posicion);

// ------------------------------------------------------------- openings

// What an option button does: the section it opens (with the flags the
// section starts from and its entry record), or nothing.
struct Apertura {
  bool abre = false;
  navegacion::Destino destino = navegacion::Destino::Menu;
  navegacion::Entrada entrada;
  bool modoTitulo = false;     // ModoTitulo set and ModoLugar cleared
  bool heliIntro = false;      // HeliIntro set and DesdeCuestionarioGM cleared
};
Apertura AperturaDe(std::string_view boton);
// The option buttons that open a section, in the order of the window.
const std::vector<std::string_view>& BotonesQueAbren();

// Sets the shared flags of an opening and opens its section from the
// assistant (which hides). False when the section is not there.
bool Abrir(const Apertura& apertura, platform::Form& asistente);

// ----------------------------------------------------------------- lists

// The lines of section `codigo` of the information file, in file order,
// each from its third character.
std::vector<std::string> LineasInforma(int codigo);
// The diversification list: the lines of section 5.
std::vector<std::string> ListaDiversificacion();
// A text broken into lines for a wider list, as its paragraphs: a line that
// begins with "-" opens an item, an empty line stands alone, and any other
// line goes on with the paragraph before it. The rows an item wraps onto
// start with a blank, below the text after its dash.
struct Parrafo {
  std::string texto;
  std::string sangria;
  bool operator==(const Parrafo&) const = default;
};
std::vector<Parrafo> Parrafos(const std::vector<std::string>& lineas);
// From FP Grado Superior to the degrees: UI texts 711..715.
std::vector<std::string> ListaFPaGrados();
// From FP Grado Medio to FP Grado Superior: UI texts 480..482, an empty
// line, UI text 483, then the lines of section 17.
std::vector<std::string> ListaGMaGS();
// Puts a list into ListaTemp from entry 1 and returns what it holds.
std::vector<std::string> EnListaTemp(const std::vector<std::string>& lineas);

}  // namespace asistente
