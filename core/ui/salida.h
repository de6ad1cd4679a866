#pragma once
// The two rules every section follows: how a window asks whether to end the
// program and what ending does (the quit path), and which entry screen a
// section returns to (the back rule).

namespace platform {
class Form;
}

namespace salida {

// ---- Back rule --------------------------------------------------------------

enum class Destino { Asistente, Mundo, Menu };

// The assistant when the section was opened from it, else the world when it
// is the entry screen in use, else the main menu window.
Destino DestinoVolver(bool desdeAsistente, bool animacionActiva);

// The section hides itself and the entry screen of the rule is shown.
void VolverAtras(platform::Form& seccion);

// ---- Quit path --------------------------------------------------------------

enum class Quien { Menu, Mundo, Seccion };

// What a Yes to the quit question does, in this order.
struct PasosSalida {
  bool dejarMundo = false;          // the world hands over first (LeaveAnimacion)
  bool mostrarMundo = false;        // a section brings the world to the front...
  bool mostrarMenu = false;         // ...or shows the main menu window
  bool restaurarPantalla = false;   // only when the display was switched
  bool marcarFin = false;           // FaltanFicheros set: the program is ending
  bool liberarDatos = false;        // FreeAllData
  bool terminar = true;             // the application is told to terminate
};
PasosSalida DecidirSalida(Quien quien, bool displayModeChanged, bool animacionActiva);

// The close question of the entry screens (a message box with UI text 49):
// No refuses the close; Yes ends the program.
void SalidaEntrada(Quien quien, bool& CanClose);

// The close question of the five quitting sections (the notice dialog with
// UI text 49): anything but Yes refuses the close; Yes ends the program.
void SalidaSeccion(bool& CanClose);

// Carries out the steps of a Yes.
void Salir(const PasosSalida& pasos);

}  // namespace salida
