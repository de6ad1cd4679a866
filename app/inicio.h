#pragma once
// The program's start-up and end: the data store, the look, one copy per
// user, the splash, every window created once in a fixed order, the message
// loop, and the release of the shared data once no window runs any more.
#include <string>
#include <vector>

#include "core/data/arranque.h"

namespace inicio {

// Names the right to run: a second copy finds it taken.
inline constexpr const char* kNombreInstancia = "RumboraWindows22_23.exe";

// "¡¡ El Rumbora ya está funcionando !!", a CR and " Mira en la barra de
// tareas..." (Windows-1252).
std::string MensajeYaFunciona();

// One line of the creation plan: the splash's progress bar is set, the
// program may wait a second, the windows are created in order, and with a
// check the start-up ends when a data file turned out to be missing.
struct Grupo {
  int progreso = 0;
  bool pausa = false;
  std::vector<std::string> ventanas;
  bool comprobar = false;
};
const std::vector<Grupo>& PlanCreacion();

// The entry screens, in the order they are created (the first one is the
// application's main window).
std::vector<std::string> VentanasEntrada(bool animacionActiva);

struct Opciones {
  enlace::OpcionesArranque datos;
  // Where the single-copy lock lives; empty: the user's runtime folder.
  std::string carpetaInstancia;
  // Tests and the benchmark stop before the message loop.
  bool bucle = true;
  // Milliseconds of each of the three pauses (measured on the platform clock).
  int pausaMs = 1000;
};

// The whole program; returns its exit code.
int Ejecutar(const Opciones& opciones);

// The platform's own messages and buttons in the language of the run: the
// notice of a PDF the desktop has no viewer for, from the run's texts, and
// the message boxes' buttons, from the run's language; and the notice of an
// image list's picture that does not read, "Faltan ficheros (" + its path +
// ")..." followed by the line that says it does not read, as the data store
// names a file that is there but does not read.
void TextosPlataforma();

// What the start-up did, step by step ("progreso 10", "pausa", "crear Form1",
// "comprobar", "fin: ..."), for tests and for a look at a failed start.
const std::vector<std::string>& Registro();

// Frees every window and the single-copy right (end of run; tests start
// clean with it).
void DestruirVentanas();

}  // namespace inicio
