#pragma once
// What the fuzz targets share: a temporary folder of their own where each
// input is written as the file its reader expects, the program's messages
// recorded instead of shown, and Qt's offscreen platform for the readers that
// decode pictures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/text.h"

namespace fuzzapoyo {

// The process's own temporary folder, ending in "/"; made on first use and
// removed when the process ends normally.
const std::string& Carpeta();

// Writes the bytes as `nombre` inside the folder (subfolders are made) and
// returns the file's path. The same name is rewritten for every input.
std::string Escribir(std::string_view nombre, std::string_view bytes);
inline std::string Escribir(std::string_view nombre, const std::uint8_t* data, std::size_t size) {
  return Escribir(nombre, std::string_view(reinterpret_cast<const char*>(data), size));
}

// The data store's notices and every message box are recorded and answered
// without a dialog. OlvidarMensajes() drops the record of the last input, so a
// long run does not grow.
void SinDialogos();
void OlvidarMensajes();

// A Qt GUI application on the offscreen platform, for targets whose readers
// make pictures. Call from LLVMFuzzerInitialize.
void AplicacionGrafica(int* argc, char*** argv);

// The sample data folder under `destino` (made), file by file as symbolic
// links, but the files named in `propias` (relative paths such as
// "grados.txt" or "cas/textos") are copies the target may overwrite.
// Returns `destino` ending in "/".
std::string EnlazarMuestra(const std::string& destino, std::initializer_list<std::string_view> propias = {});

// Runs a reader; the errors it reports to the user (a file it cannot read, a
// value that is not a number) are what it should do, not faults.
template <typename F>
void Leer(F&& lector) {
  try {
    lector();
  } catch (const platform::EInOutError&) {
  } catch (const platform::EConvertError&) {
  }
}

// The bytes as text (the sample files and the inputs are Windows-1252).
inline std::string_view Texto(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzapoyo
