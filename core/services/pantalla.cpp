/*
 * Decides whether an entry screen offers a display-mode switch, asks with a Yes/No message box,
 * and on Yes switches to 1024 x 720 when the display lists that size at 16 bits;
 * DisplayModeChanged records whether the switch was made.
 */
#include "core/services/pantalla.h"

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/dialogs.h"

namespace enlace {

bool PreguntarCambioModo(int modo, int ancho, int alto, int bits) {
  switch (modo) {
    case kModoMenu: return alto < 720 && bits < 16;
    // Example: a 1024 x 720 screen at 8 bits asks; the same screen at 32 bits does not.
    case kModoMundo: return !(ancho == 1024 && alto == 720 && bits >= 16);
    default: return false;
  }
}

platform::DisplayMode ModoDestino(int bitsActuales) {
  return platform::DisplayMode{1024, 720, bitsActuales < 16 ? 16 : bitsActuales};
}

int ScreenColorBits() { return platform::ScreenColorBits(); }

bool FindDisplayMode(int ancho, int alto, int bits, platform::DisplayMode& encontrado) {
  platform::DisplayMode m;
  // The scan ends at the first index for which EnumDisplayMode returns false.
  for (int i = 0; platform::Screen().EnumDisplayMode(i, m); ++i) {
    if (m.Width == ancho && m.Height == alto && m.BitsPerPixel == bits) {
      encontrado = m;
      return true;
    }
  }
  return false;
}

void CheckDisplayMode(int modo) {
  const int bits = ScreenColorBits();
  if (!PreguntarCambioModo(modo, platform::ScreenWidth(), platform::ScreenHeight(), bits)) return;
  const int respuesta = platform::MessageBox(UI[253] + " " + UI[254], "", platform::TMsgButtons::mbYesNo,
                                             platform::TMsgIcon::Question);
  // Reached only once the question has been shown; when no question is asked, the flag keeps its
  // earlier value.
  DisplayModeChanged = false;
  if (respuesta != platform::mrYes) return;
  platform::DisplayMode modoLista;
  // The check looks for 16 bits only, while ModoDestino keeps a deeper current depth: at 32 bits
  // the request is 1024 x 720 x 32.
  if (!FindDisplayMode(1024, 720, 16, modoLista)) return;
  DisplayModeChanged = true;
  platform::Screen().ChangeDisplayMode(ModoDestino(bits));
}

void RestoreDisplayMode() { platform::Screen().RestoreDisplayMode(); }

}  // namespace enlace
