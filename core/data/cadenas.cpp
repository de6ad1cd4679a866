/*
 * Small text helpers for trimming, padding and blank checks, plus word wrapping that strips a
 * line's trailing blanks and then hands it to platform::WrapAtWords with a fit test.
 */
#include "core/data/cadenas.h"

#include "platform/text.h"

namespace enlace {

std::string TrimRightSpaces(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

std::string RepeatChar(int n, char c) {
  constexpr int kCapacity = 80;
  if (n <= 1) return {};
  // The count is one less than n and never more than 80: n = 5 gives 4 copies, and n = 200 gives
  // 80.
  const int count = n - 1 < kCapacity ? n - 1 : kCapacity;
  return std::string(static_cast<std::size_t>(count), c);
}

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (c != ' ') return false;
  }
  return true;
}

}  // namespace enlace

namespace enlace {

std::vector<std::string> PartePorPalabras(std::string_view texto, const std::function<bool(std::string_view)>& cabe,
                                          std::string_view sangria) {
  // A listing line ends at its last word: a blank line prints empty.
  return platform::WrapAtWords(TrimRightSpaces(texto), cabe, sangria);
}

std::vector<std::string> PartePorPalabras(std::string_view texto, std::size_t ancho, std::string_view sangria) {
  // The width form turns the width into a fit test on each whole output line, so an indent counts
  // against ancho.
  return PartePorPalabras(texto, [ancho](std::string_view linea) { return linea.size() <= ancho; }, sangria);
}

}  // namespace enlace
