#include "core/data/cadenas.h"

namespace enlace {

std::string TrimRightSpaces(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

std::string RepeatChar(int n, char c) {
  constexpr int kCapacity = 80;
  if (n <= 1) return {};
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
