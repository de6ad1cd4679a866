#pragma once
// What the education-system diagram shows at each step and behind each info
// button, without a screen: the steps' texts and blinking parts, the info
// buttons' explanations, the implementation calendar and the arrows.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lomce {

inline constexpr int kUltimoPaso = 9;
inline constexpr int kBotonesInfo = 40;

// The lines of section `codigo` of "informa_l" or "materias_l": the lines
// whose first two characters are the code right-aligned, each from its
// third character, 60 characters at most.
std::vector<std::string> SeccionInforma(int codigo);
std::vector<std::string> SeccionMaterias(int codigo);
// Line n of "informa_l" from its fourth character, 60 at most, trimmed.
std::string LineaInforma(int n);

// A step text: the lines of `seccion`, an empty line and, unless the
// current step `paso` is the last, the "next" line.
std::vector<std::string> TextoPaso(int seccion, int paso);

// The arrows after a step: each one enabled unless the step is at its end.
struct Flechas {
  bool izquierda = false;
  bool derecha = false;
  bool operator==(const Flechas&) const = default;
};
Flechas EstadoFlechas(int paso);
// The step an arrow leads to: one more or one less, never past 0 or 9.
int Mueve(int paso, int delta);

// The parts of a step that blink, and those left visible when it stops.
struct Parpadeo {
  std::vector<std::string> partes;
  std::vector<std::string> quedan;
};
const Parpadeo& ParpadeoPaso(int paso);
// The ticks of the blink timer (500 ms) a step's parts blink for.
inline constexpr int kTicsParpadeo = 6;

// What the blink timer does to a step's parts: those that toggle their
// visibility, then those shown, and whether the timer stops.
struct TicParpadeo {
  std::vector<std::string> alterna;
  std::vector<std::string> muestra;
  bool para = false;
  bool operator==(const TicParpadeo&) const = default;
};
// One tick after `tics` ticks: the parts toggle; the sixth tick shows the
// kept ones and stops.
TicParpadeo Tic(int paso, int tics);
// A blink cut short after `tics` ticks, settled as its sixth tick would
// have left it: a part toggled an odd number of times toggles back and the
// kept ones show, so the next step never leaves one hidden.
TicParpadeo Asienta(int paso, int tics);

// What info button k (1..40, in creation order) explains: section a of
// "informa_l", or the subjects heading with sections a and b of
// "materias_l" (b 0 for none).
struct BotonInfo {
  const char* nombre;
  bool materias;
  int a;
  int b;
};
const std::array<BotonInfo, kBotonesInfo>& BotonesInfo();
// A blank and the subjects heading, section a of "materias_l" and, when b
// is above 0, an empty line and section b.
std::vector<std::string> Materias(const std::string& cabecera, int a, int b);
// The lines the explanation panel shows for info button k.
std::vector<std::string> Explicacion(int k);

// The implementation calendar: 11 rows of two cells from sections 70..80.
using Calendario = std::array<std::array<std::string, 2>, 11>;
Calendario CalendarioImplantacion();

// A calendar cell's text as the rows it takes in its column, broken at
// words; `anchoTexto` measures a row in the column's font.
using AnchoTexto = std::function<int(std::string_view)>;
std::vector<std::string> FilasCelda(const std::string& texto, int anchoColumna, const AnchoTexto& anchoTexto);
// The height of each calendar row: the rows of its taller cell at
// `altoLinea` pixels each and a little air, never below `altoMinimo`. `anchos` are the
// columns' widths and `anchoTexto`(col) measures in the column's font.
std::array<int, 11> AltosCalendario(const Calendario& c, const std::array<int, 2>& anchos, int altoLinea,
                                    int altoMinimo, const std::function<AnchoTexto(int)>& anchoTexto);

}  // namespace lomce
