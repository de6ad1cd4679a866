/*
 * Builds test data files inside the QTemporaryDir that each FixtureFolder owns. Every path goes
 * through path() and PathOf. Write converts UTF-8 text to Windows-1252, and to CRLF line ends if
 * asked, then hands the bytes to WriteBytes, which first creates any missing parent folder.
 */
#include "support/fixture_folder.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "platform/codec.h"
#include "platform/files.h"

namespace testsupport {

FixtureFolder::FixtureFolder() {
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
}

std::string FixtureFolder::path() const { return dir_.path().toStdString() + "/"; }

std::string FixtureFolder::PathOf(std::string_view name) const { return platform::JoinPath(path(), name); }

std::string FixtureFolder::WriteBytes(std::string_view name, std::string_view bytes) {
  const std::string full = PathOf(name);
  // Makes the parent folders of names such as "cas/fp" so the file has a folder to go in.
  QDir().mkpath(QFileInfo(QString::fromStdString(full)).absolutePath());
  platform::WriteFileBytes(full, bytes);
  return full;
}

std::string FixtureFolder::Write(std::string_view name, std::string_view utf8, bool crlf) {
  std::string bytes = platform::cp1252::FromUtf8(utf8);
  if (crlf) {
    std::string out;
    // Reserves room for about one CR per 20 bytes; more line breaks than that only make the string
    // grow.
    out.reserve(bytes.size() + bytes.size() / 20);
    for (char c : bytes) {
      // A CR goes before each LF, so "a\nb\n" becomes "a\r\nb\r\n".
      if (c == '\n') out += '\r';
      out += c;
    }
    bytes.swap(out);
  }
  return WriteBytes(name, bytes);
}

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (auto l : lines) {
    out += l;
    out += '\n';
  }
  return out;
}

}  // namespace testsupport
