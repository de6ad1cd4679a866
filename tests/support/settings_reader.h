#pragma once
// The settings file read apart from the program's own reader, so that a test
// sees what a start or a save really wrote: every "key=value" line, key and
// value without the blanks around them. A key of the general part (before any
// section or under "[General]") stands as it is, one of another section as
// "section/key". A file that cannot be read gives nothing.
#include <map>
#include <string>

namespace testsupport {

std::map<std::string, std::string> ReadSettings(const std::string& path);

}  // namespace testsupport
