#pragma once
// The data store's small text operations, used by the readers and nearly every window.
#include <string>
#include <string_view>

namespace enlace {

// The text without its trailing blanks; only the blank is removed (a tab stays).
std::string TrimRightSpaces(std::string_view text);

// n - 1 copies of c, at most 80 (empty when n <= 1). The readers pad a line to
// width w by appending RepeatChar(w, ' ') and keeping the first w characters.
std::string RepeatChar(int n, char c);

// True when the text is empty or holds only blanks.
bool IsBlank(std::string_view text);

}  // namespace enlace
