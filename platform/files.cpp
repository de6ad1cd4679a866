/*
 * Opens, reads and writes files with stdio and builds the messages shown when that fails. Each
 * message starts with a text from one process-wide FileTexts, which SetFileTexts replaces and a
 * reset registered for the platform layer puts back to its defaults. Paths and the system's
 * reasons become message text through the Qt bridge. TextFileReader keeps one handle and one
 * getline buffer for its whole life, so its lines come one after another and both are freed
 * together. errno has to be read right after the call that failed, so it is copied before any
 * other work.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/qt_bridge.h"
#include "platform/reset.h"

namespace platform {

namespace {

// A function-local static, built on first call, so it is in place even when another static's
// initialisation asks for it.
FileTexts& TextsInUse() {
  static FileTexts texts;
  return texts;
}
void ResetFileTexts() { TextsInUse() = FileTexts{}; }
// The constant exists only so the registration runs during static initialisation.
const bool kFileTextsRegistered = RegisterReset(ResetLayer::Platform, &ResetFileTexts);

}  // namespace

std::string PathText(std::string_view path) { return FromQ(QPath(path)); }

std::string SystemReason(int error) {
  // The system words its reasons in the user's locale.
  return FromQ(QString::fromLocal8Bit(std::strerror(error)));
}

std::string CannotOpenMessage(const std::string& path, int error) {
  std::string message = TextsInUse().cannotOpen + " " + PathText(path);
  // An error of 0 leaves out the brackets; ReadBlock uses this for a file that opened but was too
  // short.
  if (error != 0) message += " (" + SystemReason(error) + ")";
  return message;
}

std::string CannotOpenMessage(const std::string& path) {
  const int error = errno;  // before anything else can change it
  return CannotOpenMessage(path, error);
}

void SetFileTexts(const FileTexts& texts) { TextsInUse() = texts; }

std::string CannotWriteMessage(const std::string& path, const std::string& reason) {
  std::string message = TextsInUse().cannotWrite + " " + PathText(path);
  if (!reason.empty()) message += " (" + reason + ")";
  return message;
}

TextFileReader::TextFileReader(const std::string& path) : path_(path) {
  // Cleared so the reason read in CannotOpenMessage is either the EISDIR set below or fopen's own.
  errno = 0;
  if (DirectoryExists(path)) {
    errno = EISDIR;
  } else {
    file_ = std::fopen(path.c_str(), "rb");
  }
  if (!file_) throw EInOutError(CannotOpenMessage(path), path);
}

TextFileReader::~TextFileReader() {
  if (file_) std::fclose(file_);
  // buffer_ comes from getline's malloc, hence free; it is null when no line was read, and free
  // does nothing then.
  std::free(buffer_);
}

bool TextFileReader::ReadLine(std::string& line) {
  // A whole line at a time (a byte at a time cost most of the reading); the
  // line may hold any byte, a zero included.
  const ssize_t n = ::getline(&buffer_, &capacity_, file_);
  // getline gives -1 both at the end and on a read error; ferror tells the two apart.
  if (n < 0) {
    line.clear();
    if (std::ferror(file_)) throw EInOutError("Error de lectura en el fichero " + PathText(path_), path_);
    return false;
  }
  std::size_t size = static_cast<std::size_t>(n);
  // "ab\r\n" gives n = 4, then 3 without the LF, then 2 without the CR: "ab". A lone "\r" at the
  // very end is dropped as well.
  if (size > 0 && buffer_[size - 1] == '\n') --size;
  if (size > 0 && buffer_[size - 1] == '\r') --size;
  // Assigning with an explicit size keeps any zero bytes inside the line.
  line.assign(buffer_, size);
  return true;
}

std::vector<std::string> ReadAllTextLines(const std::string& path) {
  TextFileReader reader(path);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

std::vector<unsigned char> ReadBlock(const std::string& path, std::size_t size) {
  errno = 0;
  std::FILE* f = nullptr;
  if (DirectoryExists(path)) {
    errno = EISDIR;
  } else {
    f = std::fopen(path.c_str(), "rb");
  }
  if (!f) throw EInOutError(CannotOpenMessage(path), path);
  std::vector<unsigned char> data(size);
  // With a size of 0 nothing is read and an empty vector comes back.
  const std::size_t got = size ? std::fread(data.data(), 1, size, f) : 0;
  std::fclose(f);
  // Opened, but too short to read: no reason of the system's.
  if (got != size) throw EInOutError(CannotOpenMessage(path, 0), path);
  return data;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    // Copied at once, since building the message may change errno.
    const int error = errno;
    throw EInOutError(CannotWriteMessage(path, SystemReason(error)), path);
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even when fwrite fell short; its failure also catches buffered bytes that never
  // reached the file.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) throw EInOutError(CannotWriteMessage(path), path);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // The error_code overload never throws: a missing or unreachable path simply gives false.
  return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string JoinPath(std::string_view dir, std::string_view name) {
  // An empty dir returns name untouched, leading slashes included.
  if (dir.empty()) return std::string(name);
  std::string out(dir);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

}  // namespace platform
