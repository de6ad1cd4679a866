#pragma once
// The data store's messages to the user: missing files, data faults and the
// few notices of the start-up. They go through one replaceable function so the
// program shows them in a message box and tests can capture them.
#include <functional>
#include <string>
#include <vector>

namespace enlace {

// Shows a Windows-1252 text in an information box with an OK button.
void MostrarAviso(const std::string& texto);

// Replaces what MostrarAviso does (tests capture the texts); an empty function
// puts back the program's message box. Returns the previous function.
using AvisoFn = std::function<void(const std::string&)>;
AvisoFn SetAvisoHandler(AvisoFn fn);

// "Faltan ficheros (" + path + "). Vuelva a instalar el programa", followed
// on a line of its own by `motivo` when there is one: the reader's own words
// on why the file does not read (the system's reason, or that it opened but
// what it holds does not read).
std::string MensajeFaltanFicheros(const std::string& path, const std::string& motivo = {});

// A list or text file that cannot be opened: shows the message above and sets
// FaltanFicheros. `motivo` is shown only when something stands at the path: a
// file that is not there at all is said to be missing and nothing more. A
// file is named once per start, however often it is read.
void FaltaFichero(const std::string& path, const std::string& motivo = {});

// A line of a data file that does not fit its table (a count above the room of
// its record, too few values, a number outside its table). The reader skips or
// clamps it; the first one of each file read is recorded here and shown.
struct ErrorDatos {
  std::string path;
  int linea = 0;
  std::string detalle;
};
const std::vector<ErrorDatos>& ErroresDatos();
void ClearErroresDatos();

// Forgets the data faults and the missing files already named (ResetAll).
void ResetMensajes();

// The data faults of one reading of one file: the first one is recorded and
// shown; the later ones of the same reading are passed over.
class InformeDatos {
 public:
  explicit InformeDatos(std::string path) : path_(std::move(path)) {}
  InformeDatos(const InformeDatos&) = delete;
  InformeDatos& operator=(const InformeDatos&) = delete;

  void Error(int linea, const std::string& detalle);
  bool HayError() const { return reported_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool reported_ = false;
};

// The message shown for a data fault: "Datos erróneos en el fichero " + path +
// " (línea n)", in Windows-1252.
std::string MensajeErrorDatos(const std::string& path, int linea);

// Where in a data file a fault stands, to follow a message that does not say
// it: " en el fichero " + path + " (línea n)", in Windows-1252.
std::string EnFicheroLinea(const std::string& path, int linea);

}  // namespace enlace
