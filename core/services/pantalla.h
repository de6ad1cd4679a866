#pragma once
// The display-mode offer of the entry screens: ask, maybe switch to
// 1024 x 720 for this run, and restore at the end.
#include "platform/system.h"

namespace enlace {

// Who asks: the main menu window or the animated world.
inline constexpr int kModoMenu = 0;
inline constexpr int kModoMundo = 1;

// Whether an entry screen asks to switch, given the screen it runs on.
// The menu asks on a screen both lower than 720 rows and poorer than 16 bits;
// the world on any screen that is not exactly 1024 x 720 with 16 bits or more.
bool PreguntarCambioModo(int modo, int ancho, int alto, int bits);

// The mode asked for on Yes: 1024 x 720, 16 bits only when the screen has
// fewer (a deeper screen keeps its depth).
platform::DisplayMode ModoDestino(int bitsActuales);

// Colour depth of the screen in bits per pixel.
int ScreenColorBits();

// Looks through the display's modes from index 0 for exactly that size and
// depth; the mode found is left in `encontrado`.
bool FindDisplayMode(int ancho, int alto, int bits, platform::DisplayMode& encontrado);

// Asks (UI texts 253 and 254) and on Yes switches the display when it offers
// 1024 x 720 at 16 bits; DisplayModeChanged says whether it did.
void CheckDisplayMode(int modo);

// Back to the display's stored mode (callers check DisplayModeChanged).
void RestoreDisplayMode();

}  // namespace enlace
