#pragma once
// How the data files are read: every text, list and table reader takes its
// lines from LectorDatos, in the bytes the tables hold. The bounded read loop
// of the list and fixed-column readers: the lines of one file fill entries
// 1..room of a table, and the first line that finds no room left is reported
// once (file and line, ErroresDatos) and ends the reading, so no reader
// writes past its table.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/data/mensajes.h"
#include "platform/files.h"

namespace enlace {

// The lines of one data file as the tables hold them: Windows-1252 bytes. A
// byte-order mark in front is dropped. A file whose valid multi-byte UTF-8
// sequences outnumber its bytes that start no valid sequence is taken as an
// editor's UTF-8 (Windows-1252 text practically never forms such sequences)
// and converted one byte per character, "?" for a character Windows-1252 has
// no byte for; each byte that starts no valid sequence is a Windows-1252
// character left in it (a word pasted from an old file) and stays as it is.
// Any other file is taken byte for byte. Lines end as
// platform::TextFileReader ends them.
class LectorDatos {
 public:
  // Reads the whole file; raises platform::EInOutError when it cannot be
  // opened or read.
  explicit LectorDatos(const std::string& path);
  explicit LectorDatos(platform::TextFileReader& f);

  // The next line; false at the end of the file.
  bool ReadLine(std::string& line);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::vector<std::string> lineas_;
  std::size_t siguiente_ = 0;
};

// Every line of a data file, as LectorDatos gives them.
std::vector<std::string> LeerLineasDatos(const std::string& path);

// The lines of a file as read from disk, turned into the bytes LectorDatos
// gives (see there).
void LineasEnWindows1252(std::vector<std::string>& lineas);

// Opens a list or text file; when it cannot be opened, says so (Faltan
// ficheros, FaltanFicheros set) and gives null.
std::unique_ptr<platform::TextFileReader> AbrirLista(const std::string& path);

class LecturaAcotada {
 public:
  // `detalle` is what the report of a full table says.
  LecturaAcotada(platform::TextFileReader& f, int room, std::string detalle)
      : lector_(f), informe_(f.path()), room_(room < 0 ? 0 : room), detalle_(std::move(detalle)) {}

  // The next line; false at the end of the file or once a line found no room.
  bool Leer(std::string& line) {
    if (lleno_ || !lector_.ReadLine(line)) return false;
    ++linea_;
    return true;
  }

  // The number of the line just read, from 1.
  int Linea() const { return linea_; }

  // The entry of the line just read: the next one of 1..room. When the table
  // is full the line is reported, reading ends and the result is 0.
  int Entrada() {
    if (entradas_ >= room_) {
      lleno_ = true;
      informe_.Error(linea_, detalle_);
      return 0;
    }
    return ++entradas_;
  }

  // The entries taken so far.
  int Entradas() const { return entradas_; }

  // The file's report, for the reader's other data faults (one per reading).
  InformeDatos& Informe() { return informe_; }

 private:
  LectorDatos lector_;
  InformeDatos informe_;
  const int room_;
  const std::string detalle_;
  int linea_ = 0;
  int entradas_ = 0;
  bool lleno_ = false;
};

// Every line takes the next entry: guardar(n, line) stores line n. A guardar
// that returns bool may stop the reading at a bad line by returning false;
// the result is then false (and true when the file or the room ran out).
template <class Guardar>
bool LeerCadaLinea(LecturaAcotada& lectura, Guardar guardar) {
  std::string line;
  while (lectura.Leer(line)) {
    const int n = lectura.Entrada();
    if (n == 0) break;
    if constexpr (std::is_same_v<std::invoke_result_t<Guardar&, int, const std::string&>, bool>) {
      if (!guardar(n, line)) return false;
    } else {
      guardar(n, line);
    }
  }
  return true;
}

}  // namespace enlace
