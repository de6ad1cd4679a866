#pragma once
// The rules behind the main menu window that need no screen: which door opens
// which section and with what, the walk of the figure to the first door, the
// figure going through a door, the zoom into the door picture, the steps of
// the help panel and the save of the settings.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/ui/navegacion.h"
#include "platform/types.h"

namespace principal {

// ------------------------------------------------------------------- doors

enum class FilaPuerta { Superior, Inferior };

// The section behind a door.
enum class Seccion {
  Grados,            // Form1
  Catalogo,          // FormCat
  Superior,          // Form8
  Itinerarios,       // Form2
  Medio,             // Form3
  Basica,            // FIniPro
  Profesiones,       // profe
  CuestionarioBach,  // FormCon
  CuestionarioESO,   // Form2 in questionnaire mode
  Asistente,         // Form5
};

struct Puerta {
  std::string_view etiqueta;  // the label that opens it
  FilaPuerta fila;
  int columna;  // its place in its row, 1..6
  int codigo;   // PuertaSel; there is no door 10
  Seccion seccion;
};

// The ten doors, upper row first.
const std::array<Puerta, 10>& Puertas();
// The door of a code or of a label; nullptr when there is none (the courses
// and settings labels open panels of the window, not doors).
const Puerta* PuertaDeCodigo(int codigo);
const Puerta* PuertaDeEtiqueta(std::string_view etiqueta);

// The column the zoom grows from: the code for doors 1..6, the code - 5 for
// the lower doors 7..11.
int ColumnaZoom(int codigo);
FilaPuerta FilaDeCodigo(int codigo);

// The section a door opens, and what the window sets on it besides showing
// it and hiding itself.
struct EntradaSeccion : navegacion::Entrada {
  Seccion seccion = Seccion::Grados;
};

// The window behind a section.
navegacion::Destino DestinoDe(Seccion seccion);

// Opens door `codigo`: sets the shared flags its section starts from
// (ModoTitulo, ModoLugar and PasoAyuda for FP Básica, DesdeCuestionarioGM
// before the helicopter intro, DesdeAsistente for the assistant) and says what
// else the window sets on the section. A code without a door sets nothing and
// is not `valida`.
struct Apertura {
  bool valida = false;
  EntradaSeccion entrada;
};
Apertura AbrirPuerta(int codigo);

// -------------------------------------------------------------- the walk

inline constexpr int kAndaLeft = 100;
inline constexpr int kAndaTop = 235;
inline constexpr int kAnchoFotograma = 56;
inline constexpr int kAltoFotograma = 168;
inline constexpr int kPasoAnda = 8;  // pixels per tick of the walk

// One tick of the walk (every 200 ms): the frame to draw, where the figure
// then stands, the next frame, and whether the walk is over (the bubble
// appears).
struct PasoPiloto {
  int fotograma = 0;
  int left = 0;
  int siguiente = 0;
  bool fin = false;
};
PasoPiloto AvanzarPiloto(int left, int fotograma);

// ------------------------------------------------------- through a door

inline constexpr int kPasoSubida = 10;      // pixels the figure rises per door frame
inline constexpr int kFotogramasPuerta = 5;  // frames 0..4 of ImageListPuerta
inline constexpr int kYPuertaSuperior = 170;
inline constexpr int kYPuertaInferior = 510;
inline constexpr int kTopZoomInferior = 305;
inline constexpr int kFinZoom = 100;   // growth at which the section opens
inline constexpr int kPasoZoom = 10;   // growth per zoom tick
inline constexpr int kZoomInmediato = 110;  // world mode: open at the first tick

// Where the figure stands at a door: 4 pixels right of the label, at the
// height of the door's row.
int XDePuerta(int leftEtiqueta);
int YDePuerta(int codigo);

// One door frame (every 200 ms): the frame to draw and the figure's top;
// `fin` once the last frame is drawn (the zoom takes over).
struct PasoPuerta {
  int fotograma = 0;
  int top = 0;
  bool fin = false;
};
PasoPuerta AvanzarPuerta(int puertaY, int contador, int fotograma);

// The rectangle the whole door picture is stretched into at growth z.
platform::TRect RectZoom(int columna, FilaPuerta fila, int anchoParte, int altoParte, int z);

// One zoom tick (every 100 ms) from the counter: below 100 it grows by 10
// and draws; otherwise the section opens.
struct PasoZoom {
  bool dibujar = false;
  int z = 0;  // the counter after the tick
  bool abrir = false;
};
PasoZoom AvanzarZoom(int contador);

// -------------------------------------------------------- the help panel

// One tick of the help panel (every 200 ms), given PasoAyuda after it was
// counted up: the line it writes (1..5, 0 none) with its UI text, the frame
// of the girl, and whether the panel is complete.
struct PasoAyudaPanel {
  int linea = 0;
  int texto = 0;
  int fotograma = -1;
  bool fin = false;
};
PasoAyudaPanel AvanzarAyuda(int paso);

// ------------------------------------------------------------ settings

// The world choice is offered only when both picture collections of the
// world are in the data folder.
bool MundoDisponible(const std::string& dataDir);

// Saves the chosen language and world setting. IdiomaIndex and
// AnimacionConfig take the choice and `guardar` writes them; when it fails
// they go back to what they were. True when the message that the change
// shows at the next start is due: the save worked and a value changed.
bool GrabarAjustes(int idioma, bool animacion, const std::function<bool()>& guardar);

}  // namespace principal
