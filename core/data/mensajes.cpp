/*
 * Messages reach the user through MostrarAviso, which calls the function set by SetAvisoHandler
 * or, when that function is empty, a plain information box. FaltaFichero names each path once per
 * run, using a set of paths already named, but raises FaltanFicheros on every call.
 * InformeDatos::Error adds the first fault of one reading to a shared list and then shows it.
 * ResetMensajes empties both the list and the set.
 */
#include "core/data/mensajes.h"

#include <filesystem>
#include <set>

#include "core/data/tablas.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace enlace {

namespace {

// A function-local static is built on first use, so any static initializer that shows a message
// finds it ready.
AvisoFn& Handler() {
  static AvisoFn fn;
  return fn;
}

std::vector<ErrorDatos>& Errores() {
  static std::vector<ErrorDatos> errores;
  return errores;
}

// The missing files already named in this run.
std::set<std::string>& Avisados() {
  static std::set<std::string> avisados;
  return avisados;
}

void AvisoPorDefecto(const std::string& texto) {
  platform::MessageBox(texto, std::string(), platform::TMsgButtons::mbOk, platform::TMsgIcon::Information);
}

}  // namespace

void MostrarAviso(const std::string& texto) {
  if (Handler()) {
    Handler()(texto);
  } else {
    AvisoPorDefecto(texto);
  }
}

AvisoFn SetAvisoHandler(AvisoFn fn) {
  AvisoFn previo = std::move(Handler());
  Handler() = std::move(fn);
  return previo;
}

std::string MensajeFaltanFicheros(const std::string& path, const std::string& motivo) {
  std::string texto = "Faltan ficheros (" + platform::PathText(path) + "). Vuelva a instalar el programa";
  if (!motivo.empty()) texto += "\n" + motivo;
  return texto;
}

void FaltaFichero(const std::string& path, const std::string& motivo) {
  // The catalogue reads some lists twice ("fp" as titles and as family headers).
  if (Avisados().insert(path).second) {
    // A link counts as something there, even one that leads nowhere.
    std::error_code ec;
    // The error_code overload does not throw. A path that fails to be checked for any reason other
    // than absence does not give not_found, so `motivo` is still shown for it.
    const bool falta = std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found;
    MostrarAviso(MensajeFaltanFicheros(path, falta ? std::string() : motivo));
  }
  // Raised again for a path that was already named.
  FaltanFicheros = true;
}

const std::vector<ErrorDatos>& ErroresDatos() { return Errores(); }

void ClearErroresDatos() { Errores().clear(); }

void ResetMensajes() {
  Errores().clear();
  Avisados().clear();
}

std::string EnFicheroLinea(const std::string& path, int linea) {
  return " en el fichero " + platform::PathText(path) + " (l\xEDnea " + std::to_string(linea) + ")";  // "línea"
}

std::string MensajeErrorDatos(const std::string& path, int linea) {
  return "Datos err\xF3neos" + EnFicheroLinea(path, linea);  // "erróneos"
}

void InformeDatos::Error(int linea, const std::string& detalle) {
  if (reported_) return;
  reported_ = true;
  // The fault is recorded before it is shown, so a handler that reads ErroresDatos already finds
  // it.
  Errores().push_back(ErrorDatos{path_, linea, detalle});
  MostrarAviso(MensajeErrorDatos(path_, linea));
}

}  // namespace enlace
