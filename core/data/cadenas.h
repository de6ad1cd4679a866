#pragma once
// The data store's small text operations, used by the readers and nearly every window.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace enlace {

// The text without its trailing blanks; only the blank is removed (a tab stays).
std::string TrimRightSpaces(std::string_view text);

// n - 1 copies of c, at most 80 (empty when n <= 1). The readers pad a line to
// width w by appending RepeatChar(w, ' ') and keeping the first w characters.
std::string RepeatChar(int n, char c);

// True when the text is empty or holds only blanks.
bool IsBlank(std::string_view text);

// Breaks a listing line at blanks into the lines that `cabe` accepts, as
// platform::WrapAtWords does, every line after the first starting with
// `sangria`; the line's trailing blanks go first, so a blank line is one
// empty line.
std::vector<std::string> PartePorPalabras(std::string_view texto, const std::function<bool(std::string_view)>& cabe,
                                          std::string_view sangria = {});
// The same for lines of at most `ancho` characters, the indent included.
std::vector<std::string> PartePorPalabras(std::string_view texto, std::size_t ancho, std::string_view sangria = {});

}  // namespace enlace
