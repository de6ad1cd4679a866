/*
 * Parses an INI-style file line by line into a flat map, and prefixes each key with the current
 * section except in the general part.
 */
#include "support/settings_reader.h"

#include <fstream>

namespace testsupport {

namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::map<std::string, std::string> ReadSettings(const std::string& path) {
  std::map<std::string, std::string> values;
  // If the file cannot be opened, the first getline fails and the map comes back empty.
  std::ifstream f(path, std::ios::binary);
  std::string section;
  for (std::string line; std::getline(f, line);) {
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = Trim(line.substr(1, line.size() - 2));
      if (section == "General") section.clear();
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, equals));
    // Only the first "=" splits the line, so "a=b=c" stores "b=c" under "a"; a repeated key keeps
    // its last value.
    values[section.empty() ? key : section + "/" + key] = Trim(line.substr(equals + 1));
  }
  return values;
}

}  // namespace testsupport
