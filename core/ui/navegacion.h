#pragma once
// How windows open each other without knowing each other's classes. Every
// window that can be opened registers itself under its destination when it is
// created; the doors of the entry screens, the assistant's buttons, the
// certificates sign and the back rule open a destination with an entry record
// that says which of the window's own controls and modes it starts with.
#include <functional>

namespace platform {
class Form;
}

namespace navegacion {

enum class Destino {
  // The entry screens.
  Menu,       // form0
  Mundo,      // form9
  Asistente,  // Form5
  // The sections.
  Grados,         // Form1
  Catalogo,       // FormCat
  Superior,       // Form8
  Itinerarios,    // Form2, also in questionnaire mode
  Medio,          // Form3
  Basica,         // FIniPro
  Profesiones,    // profe
  Cuestionarios,  // FormCon
  Certificados,   // Certifica
  // Windows opened from a section.
  EstadisticasFP,      // Estadisticas, over Form8
  EstadisticasGrados,  // FormEstGra
  NotasCorte,          // Form6
  MapaEstrellas,       // Form7, over Form1
  SistemaEducativo,    // Flomce
};

// What the opener sets on the window it opens, besides showing it. The
// doors of the main window and of the world set the first group; the
// assistant's buttons use some of them and the last two.
struct Entrada {
  bool botInformacion = false;  // the degrees window shows its menu first
  bool botCuestio = false;      // the professions questionnaire starts afresh
  bool panelFP = false;         // Form8 shows LabelFP1 and PanelFP
  bool selFP = false;           // FIniPro shows ListSelFp, BotLug and BotRetrocederFP
  bool lomce = false;           // Form2 shows BotLOMCE and hides botCuestio
  bool cuestionario = false;    // Form2 shows botCuestio, hides BotLOMCE, degradeIti fills it
  bool heli = false;            // Form3's helicopter timer on (else off)
  bool soloPanelFP = false;     // Form8 shows PanelFP alone
  bool conCuestionario = false; // Form2 shows botCuestio, the rest as it was

  // Set by the service: the window it was opened from (nullptr from none),
  // and whether that window stays visible under it.
  platform::Form* origen = nullptr;
  bool encima = false;
};

// Applies an entry record to the window before it is shown.
using AlEntrar = std::function<void(const Entrada&)>;

// Puts a window under its destination; a later registration of the same
// destination replaces it.
void Registrar(Destino destino, platform::Form* ventana, AlEntrar alEntrar = {});
// Takes the window off its destination (when it is freed); another window
// registered there since stays.
void Retirar(Destino destino, const platform::Form* ventana);
// The window of a destination; nullptr when none is registered.
platform::Form* Ventana(Destino destino);
// Whether a window is registered under some destination (it is still there).
bool Registrada(const platform::Form* ventana);

// Opens a destination: its window takes the entry record, `desde` (the
// opener, if any) hides and the window shows. Nothing happens when no window
// is registered there, so the opener stays on screen. True when it opened.
bool Abrir(Destino destino, const Entrada& entrada = {}, platform::Form* desde = nullptr);
// Opens a destination over `debajo`, which stays visible.
bool AbrirEncima(Destino destino, const Entrada& entrada, platform::Form& debajo);

// Registers a window for as long as it lives: a member of the window.
class Alta {
 public:
  Alta(Destino destino, platform::Form* ventana, AlEntrar alEntrar = {});
  ~Alta();
  Alta(const Alta&) = delete;
  Alta& operator=(const Alta&) = delete;

 private:
  Destino destino_;
  platform::Form* ventana_;
};

}  // namespace navegacion
