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

namespace enlace {

std::vector<std::string> PartePorPalabras(std::string_view texto, const std::function<bool(std::string_view)>& cabe,
                                          std::string_view sangria) {
  std::vector<std::string> lineas;
  const std::string todo = TrimRightSpaces(texto);
  const std::string_view t = todo;
  std::size_t pos = 0;
  while (true) {
    std::string inicio = lineas.empty() ? std::string() : std::string(sangria);
    const std::string_view resto = t.substr(pos);
    std::string linea = inicio + std::string(resto);
    if (cabe(linea)) {
      lineas.push_back(std::move(linea));
      break;
    }
    // The longest run of whole words that fits; a wider piece never fits once
    // a narrower one does not.
    std::size_t corte = 0;
    for (std::size_t b = 1; b < resto.size(); ++b) {
      if (resto[b] != ' ' || resto[b - 1] == ' ') continue;
      if (!cabe(inicio + std::string(resto.substr(0, b)))) break;
      corte = b;
    }
    if (corte == 0) {
      // A single word too long for a line: as much of it as fits, at least
      // one character so the text always moves on.
      corte = 1;
      while (corte < resto.size() && cabe(inicio + std::string(resto.substr(0, corte + 1)))) ++corte;
    }
    lineas.push_back(TrimRightSpaces(inicio + std::string(resto.substr(0, corte))));
    pos += corte;
    while (pos < t.size() && t[pos] == ' ') ++pos;
    if (pos >= t.size()) break;
  }
  return lineas;
}

std::vector<std::string> PartePorPalabras(std::string_view texto, std::size_t ancho, std::string_view sangria) {
  return PartePorPalabras(texto, [ancho](std::string_view linea) { return linea.size() <= ancho; }, sangria);
}

}  // namespace enlace
