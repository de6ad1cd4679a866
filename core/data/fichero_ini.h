#pragma once
// The settings file as the user sees it: an INI file read and written line by
// line. The program's own keys live in its general part (the lines before any
// section, or under "[General]"); a save rewrites only the lines of the keys it
// sets, so comments, other sections, lines without a key and values the
// program does not own stay byte for byte as they were.
//
// A value is the text after the first "=" without the blanks around it, read
// as the user wrote it: ";", "," and unmatched quotes are part of it. Only a
// value enclosed whole in double quotes loses them (with \" and \\ inside
// read as " and \), as earlier versions of the program wrote such values.
#include <optional>
#include <string>
#include <vector>

namespace enlace {

class FicheroIni {
 public:
  // Reads the file. A file that does not exist reads as empty; false when it
  // exists but cannot be read (a folder, a pipe, a device, no permission) or
  // cannot be looked at. Only a regular file is opened.
  bool Leer(const std::string& path);

  // The value of `clave` in the general part; the last one when the key
  // stands more than once. Nothing when it is not there.
  std::optional<std::string> Valor(const std::string& clave) const;

  // Sets `clave` in the general part: every line of the key gets the new
  // value after its "="; a key not yet there gets a line of its own after the
  // last line of the general part.
  void Poner(const std::string& clave, const std::string& valor);

  // Writes the lines to `path` through a new file of a name of its own, made
  // beside it and put in its place, creating the folder when needed. The file
  // keeps its permission bits and, where the user may give it, its group. A
  // `path` that is a link stays one: the file at the end of its links is
  // written the same way in its own folder, which is not created. False when
  // the file cannot be written; it is then left as it was, with nothing new
  // beside it.
  bool Escribir(const std::string& path) const;

  // The file's bytes as they would be written.
  std::string Texto() const;

  // Why the last Leer or Escribir failed, in the system's words
  // (Windows-1252); empty after one that succeeded.
  const std::string& Motivo() const { return motivo_; }

  // The folder to name when the last Escribir failed because it took no new
  // file; empty when the failure is the file's own.
  const std::string& Donde() const { return donde_; }

 private:
  struct Linea {
    std::string texto;  // without its line end
    std::string fin;    // "\r\n", "\n" or "" on a last line without one
  };
  // Whether line i belongs to the general part.
  std::vector<bool> General() const;

  // Records the reason of a failure and returns false.
  bool Falla(int error) const;

  std::vector<Linea> lineas_;
  mutable std::string motivo_;
  mutable std::string donde_;
};

}  // namespace enlace
