#include "app/inicio.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/data/idiomas.h"
#include "core/data/mensajes.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/liberar.h"
#include "core/ui/animacion.h"
#include "core/ui/asistente.h"
#include "core/ui/aviso.h"
#include "core/ui/bienvenidaU.h"
#include "core/ui/hintU.h"
#include "core/ui/principal.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/imagelist.h"
#include "platform/look.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/text.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "university/MapaEstrellas.h"
#include "university/est_grados.h"
#include "university/formlomce.h"
#include "university/grados.h"
#include "university/pasarelaFP.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace inicio {

namespace {

// The program's look. When it cannot be selected the plain one stays, the
// user is told, and start-up goes on.
void SeleccionarEstilo() {
  if (!platform::SelectStyle(platform::kEstiloPrograma)) {
    platform::MessageBox(std::string("No se puede aplicar el estilo ") + platform::kEstiloPrograma, "",
                         platform::TMsgButtons::mbOk, platform::TMsgIcon::Error);
  }
}

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

std::unique_ptr<platform::SingleInstance>& Instancia() {
  static std::unique_ptr<platform::SingleInstance> instancia;
  return instancia;
}

// A window of the program: how it is created and how it is freed.
struct Ventana {
  std::function<void()> crear;
  std::function<void()> liberar;
};

template <class T>
Ventana De(T*& ref) {
  return {[&ref] { platform::Application::CreateForm(ref); },
          [&ref] {
            delete ref;
            ref = nullptr;
          }};
}

const std::map<std::string, Ventana>& Ventanas() {
  static const std::map<std::string, Ventana> ventanas = {
      {"form9", De(form9)},         {"form0", De(form0)},
      {"Form6", De(Form6)},         {"Estadisticas", De(Estadisticas)},
      {"FormEstGra", De(FormEstGra)}, {"Form7", De(Form7)},
      {"Form1", De(Form1)},         {"Form8", De(Form8)},
      {"FormCon", De(FormCon)},     {"Form2", De(Form2)},
      {"Form5", De(Form5)},         {"Form3", De(Form3)},
      {"Form4", De(Form4)},         {"FIniPro", De(FIniPro)},
      {"Certifica", De(Certifica)}, {"profe", De(profe)},
      {"FormCat", De(FormCat)},     {"Flomce", De(Flomce)},
  };
  return ventanas;
}

void Crear(const std::string& nombre) {
  Log().push_back("crear " + nombre);
  Ventanas().at(nombre).crear();
}

// Until the message loop runs, the program handles only what the window
// system asks of the splash (its exposure and paint): no input, no timer, so
// no window created meanwhile runs anything before it is shown.
void PintarBienvenida() {
  if (Bienvenida) Bienvenida->Repaint();
  platform::Application::ProcessPaintsOnly();
}

// Waits with the splash on screen. The time is the platform clock's, so
// tests can make the wait instant.
void Pausa(int ms) {
  Log().push_back("pausa");
  const std::uint32_t t0 = platform::GetTickCount();
  const auto total = static_cast<std::uint32_t>(std::max(ms, 0));
  platform::Application::ProcessPaintsOnly();
  for (std::uint32_t pasado = platform::GetTickCount() - t0; pasado < total; pasado = platform::GetTickCount() - t0)
    platform::Application::WaitPaintingOnly(total - pasado);
}

void Progreso(int valor) {
  Log().push_back("progreso " + std::to_string(valor));
  if (!Bienvenida) return;
  // Only the bar changed: it alone is drawn again.
  Bienvenida->ProgressBar1->SetPosition(valor);
  Bienvenida->ProgressBar1->Repaint();
  platform::Application::ProcessPaintsOnly();
}

// A start that stops on missing data ends with a failing exit status, so a
// script or a desktop launcher can tell it from a normal end.
constexpr int kCodigoFaltanFicheros = 1;

int Fin(const std::string& motivo, int codigo = 0) {
  Log().push_back("fin: " + motivo);
  return codigo;
}

}  // namespace

std::string MensajeYaFunciona() {
  return "\xA1\xA1 El Rumbora ya est\xE1 funcionando !!\r Mira en la barra de tareas...";
}

const std::vector<Grupo>& PlanCreacion() {
  static const std::vector<Grupo> plan = {
      {10, true, {"Form6", "Estadisticas", "FormEstGra", "Form7"}, true},
      {20, false, {"Form1", "Form8"}, true},
      {30, false, {"FormCon", "Form2"}, true},
      {40, false, {"Form5"}, false},
      {50, false, {"Form3"}, false},
      {60, false, {"Form4"}, false},
      {70, false, {"FIniPro"}, true},
      {80, true, {"Certifica"}, true},
      {90, false, {"profe"}, true},
      {100, false, {"FormCat", "Flomce"}, true},
  };
  return plan;
}

std::vector<std::string> VentanasEntrada(bool animacionActiva) {
  if (animacionActiva) return {"form9", "form0"};
  return {"form0"};
}

const std::vector<std::string>& Registro() { return Log(); }

void TextosPlataforma() {
  platform::ShellTexts shell;
  if (!platform::Trim(enlace::UI[432].str()).empty()) shell.noViewer = platform::Trim(enlace::UI[432].str());
  const enlace::Idioma& idioma = enlace::IdiomaDeLaEjecucion();
  shell.cannotOpen = std::string(idioma.noSePuedeAbrir);
  platform::SetShellTexts(shell);
  platform::SetMessageButtonTexts({std::string(idioma.si), std::string(idioma.no), std::string(idioma.aceptar)});
  platform::SetPrintTexts({std::string(idioma.sinImpresora), std::string(idioma.impresoEnFichero),
                           std::string(idioma.noSePuedeImprimir), std::string(idioma.ningunaPaginaDeUna),
                           std::string(idioma.ningunaPaginaDeVarias)});
  // A picture that turns out not to read when it is first drawn is named
  // like a missing file, but FaltanFicheros stays clear: set, it would close
  // the entry screen on show, and the run can go on without the picture.
  platform::ImageList::SetBrokenPictureReport(
      [](const std::string& path) {
        enlace::MostrarAviso(enlace::MensajeFaltanFicheros(path, platform::CannotOpenMessage(path, 0)));
      });
}

int Ejecutar(const Opciones& opciones) {
  Log().clear();

  // The data store first (its own messages are Spanish); then Qt's texts
  // follow the language of the run, and floating point never raises for the
  // rest of the run, before any window exists.
  platform::Application::InstallToolkitCatalogue(std::string(enlace::kIdiomas.front().catalogoQt));
  enlace::IniciarEnlace(opciones.datos);
  platform::Application::InstallToolkitCatalogue(std::string(enlace::IdiomaDeLaEjecucion().catalogoQt));
  TextosPlataforma();
  platform::MaskFloatingPointExceptions();
  // The FP Grado Medio centre grids show their second column from the start.
  enlace::MostrarSegundaColumna = true;
  hintU::Instalar();
  platform::Application::Initialize();
  SeleccionarEstilo();

  Instancia() = std::make_unique<platform::SingleInstance>(kNombreInstancia, opciones.carpetaInstancia);
  if (!Instancia()->TryAcquire()) {
    platform::MessageBox(MensajeYaFunciona(), "", platform::TMsgButtons::mbOk, platform::TMsgIcon::Information);
    Instancia().reset();
    return Fin("ya funciona");
  }
  if (enlace::FaltanFicheros) return Fin("faltan ficheros", kCodigoFaltanFicheros);

  bienvenida::Crear();
  if (Bienvenida) {
    Bienvenida->SetColor(enlace::Paleta.ColorFondo);
    Bienvenida->Show();
    PintarBienvenida();
  }

  if (enlace::AnimacionActiva) SeleccionarEstilo();
  for (const std::string& nombre : VentanasEntrada(enlace::AnimacionActiva)) Crear(nombre);

  for (const Grupo& g : PlanCreacion()) {
    Progreso(g.progreso);
    if (g.pausa) Pausa(opciones.pausaMs);
    for (const std::string& nombre : g.ventanas) Crear(nombre);
    if (g.comprobar) {
      Log().push_back("comprobar");
      if (enlace::FaltanFicheros) return Fin("faltan ficheros", kCodigoFaltanFicheros);
    }
  }

  Pausa(opciones.pausaMs);
  // A world whose set-up failed has told the program to end: it ends here,
  // failing like a start that stops on missing data.
  if (enlace::AnimacionActiva && form9 && !form9->Preparado()) return Fin("sin animacion", kCodigoFaltanFicheros);
  if (!opciones.bucle) return Fin("sin bucle");
  const int codigo = platform::Application::Run();
  // Nothing runs a handler any more: the shared data can go.
  enlace::LiberarDatosPendientes();
  Log().push_back("fin: bucle");
  return codigo;
}

void DestruirVentanas() {
  // No hint may reach a window that is going.
  platform::Application::CancelHint();
  platform::Application::OnHint = nullptr;
  // In the reverse order of creation, the entry screens last.
  std::vector<std::string> orden;
  for (const Grupo& g : PlanCreacion())
    for (const std::string& n : g.ventanas) orden.push_back(n);
  orden.push_back("form0");
  orden.push_back("form9");
  for (auto it = orden.rbegin(); it != orden.rend(); ++it) {
    if (*it == "form0" || *it == "form9") continue;
    Ventanas().at(*it).liberar();
  }
  Ventanas().at("form0").liberar();
  Ventanas().at("form9").liberar();
  bienvenida::Destruir();
  Instancia().reset();
}

}  // namespace inicio
