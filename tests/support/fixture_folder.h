#pragma once
// A temporary data folder built from inline text, removed when the test ends.
#include <QTemporaryDir>
#include <string>
#include <string_view>

namespace testsupport {

class FixtureFolder {
 public:
  FixtureFolder();
  // The folder's path, ending in "/".
  std::string path() const;
  std::string PathOf(std::string_view name) const;

  // Writes `utf8` as a Windows-1252 file; with crlf, every LF becomes CR LF.
  // Subfolders in `name` are created. Returns the file's path.
  std::string Write(std::string_view name, std::string_view utf8, bool crlf = true);
  // Writes bytes exactly as given.
  std::string WriteBytes(std::string_view name, std::string_view bytes);

 private:
  QTemporaryDir dir_;
};

// Lines joined with "\n" (a convenience for table-driven fixtures).
std::string Lines(std::initializer_list<std::string_view> lines);

}  // namespace testsupport
