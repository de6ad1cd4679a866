#include "core/data/lectura.h"

#include <algorithm>
#include <string_view>

#include "platform/codec.h"

namespace enlace {

namespace {

// The byte-order mark, U+FEFF in UTF-8.
constexpr char kMarca[] = {'\xEF', '\xBB', '\xBF'};
constexpr std::string_view kMarcaUtf8(kMarca, sizeof kMarca);

// The length of the UTF-8 sequence that starts at s[i], its character in cp;
// 0 when the bytes there are none: a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate or a character past U+10FFFF.
int SecuenciaUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto c = static_cast<unsigned char>(s[i]);
  int n = 0;
  char32_t menor = 0;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
    menor = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
    menor = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
    menor = 0x10000;
  } else {
    return 0;
  }
  if (s.size() - i < static_cast<std::size_t>(n)) return 0;
  for (int k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  if (cp < menor || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// True when the file's valid multi-byte UTF-8 sequences outnumber its bytes
// that start no valid sequence. A Windows-1252 letter beyond ASCII is followed
// by a plain letter or blank, which no UTF-8 sequence allows, so such a file
// has many of those bytes and next to no sequences; a UTF-8 file with a word
// pasted from an old file has one or two of them among many sequences.
bool PareceUtf8(const std::vector<std::string>& lineas) {
  long secuencias = 0;
  long sueltos = 0;
  for (const std::string& l : lineas) {
    for (std::size_t i = 0; i < l.size();) {
      char32_t cp = 0;
      const int n = SecuenciaUtf8(l, i, cp);
      if (n == 0) ++sueltos;
      if (n > 1) ++secuencias;
      i += static_cast<std::size_t>(std::max(n, 1));
    }
  }
  return secuencias > sueltos;
}

// One byte per character; a byte that starts no valid sequence is taken as
// the Windows-1252 character it is.
std::string DesdeUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const int n = SecuenciaUtf8(s, i, cp);
    out += n == 0 ? s[i] : static_cast<char>(platform::cp1252::FromUnicode(cp));
    i += static_cast<std::size_t>(std::max(n, 1));
  }
  return out;
}

std::vector<std::string> TodasLasLineas(platform::TextFileReader& f) {
  std::vector<std::string> lineas;
  std::string line;
  while (f.ReadLine(line)) lineas.push_back(line);
  LineasEnWindows1252(lineas);
  return lineas;
}

}  // namespace

void LineasEnWindows1252(std::vector<std::string>& lineas) {
  // The mark says nothing sure: an editor also puts it before text it never
  // converted. The bytes after it decide, as in a file without one.
  if (!lineas.empty() && lineas.front().starts_with(kMarcaUtf8)) lineas.front().erase(0, kMarcaUtf8.size());
  if (!PareceUtf8(lineas)) return;
  for (std::string& l : lineas) l = DesdeUtf8(l);
}

LectorDatos::LectorDatos(platform::TextFileReader& f) : path_(f.path()), lineas_(TodasLasLineas(f)) {}

LectorDatos::LectorDatos(const std::string& path) : path_(path) {
  platform::TextFileReader f(path);
  lineas_ = TodasLasLineas(f);
}

bool LectorDatos::ReadLine(std::string& line) {
  if (siguiente_ >= lineas_.size()) {
    line.clear();
    return false;
  }
  line = std::move(lineas_[siguiente_++]);
  return true;
}

std::vector<std::string> LeerLineasDatos(const std::string& path) {
  platform::TextFileReader f(path);
  return TodasLasLineas(f);
}

}  // namespace enlace
