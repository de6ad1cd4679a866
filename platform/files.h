#pragma once
// File access for the data folder: text lines as raw bytes, binary blocks,
// existence checks and path building.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file that cannot be opened or read ("input/output error"). The message
// names the file and is meant to be shown to the user as it is.
class EInOutError : public std::runtime_error {
 public:
  EInOutError(const std::string& message, std::string path)
      : std::runtime_error(message), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Reads a text file line by line. A line ends at LF; a CR right before the LF
// (or at the very end of the file) is dropped; a last line without a line end
// still counts. Bytes are kept as they are (Windows-1252 in the data files).
class TextFileReader {
 public:
  // Raises EInOutError when the file cannot be opened.
  explicit TextFileReader(const std::string& path);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // The next line into `line`; false at the end of the file.
  // Raises EInOutError when reading fails.
  bool ReadLine(std::string& line);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  char* buffer_ = nullptr;  // getline's, kept from line to line
  std::size_t capacity_ = 0;
};

// Every line of a text file, as TextFileReader reads them.
std::vector<std::string> ReadAllTextLines(const std::string& path);

// Exactly `size` bytes from the start of the file; raises EInOutError when the
// file cannot be opened or is shorter.
std::vector<unsigned char> ReadBlock(const std::string& path, std::size_t size);

// Writes bytes to a file (replacing it); raises EInOutError on failure.
void WriteFileBytes(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// Joins two path pieces with exactly one "/" between them; case is kept.
std::string JoinPath(std::string_view dir, std::string_view name);

// A path as Windows-1252 text, to name a file in a message (characters the
// code page lacks show as '?'). The path itself stays as the system gave it.
std::string PathText(std::string_view path);

// The system's reason for an error number, as Windows-1252 text.
std::string SystemReason(int error);

// The message for a file that cannot be opened or read, with the system's
// reason for `error` in brackets; 0 gives no reason (the file opened, but
// what it holds does not read).
std::string CannotOpenMessage(const std::string& path, int error);
// The same with errno's reason: only right after the call that failed.
std::string CannotOpenMessage(const std::string& path);

// The texts of a file that cannot be written or opened (Windows-1252), in
// the run's language.
struct FileTexts {
  // Each followed by a blank and the file.
  std::string cannotWrite = "No se puede escribir el fichero";
  std::string cannotOpen = "No se puede abrir el fichero";
};
void SetFileTexts(const FileTexts& texts);
// The message for a file that cannot be written (a path in the system's
// bytes), with the system's reason in brackets when there is one.
std::string CannotWriteMessage(const std::string& path, const std::string& reason = {});

}  // namespace platform
