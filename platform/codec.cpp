/*
 * Converts between single-byte Windows-1252 text and Unicode. ToUnicode maps one byte, using the
 * 32-entry table only for 0x80..0x9F, and FromUnicode reverses it: code points that equal their
 * byte pass straight through, and the rest are looked up in the table. ToUtf8 and ToQString send
 * each byte through ToUnicode. FromUtf8 and FromQString decode code points and narrow each one
 * through FromUnicode, so a character the code page lacks becomes '?'. The case functions work one
 * byte at a time and share no state.
 */
#include "platform/codec.h"

#include "platform/qt_bridge.h"

#include <QList>
#include <QString>

namespace platform::cp1252 {
namespace {

// 0x80..0x9F; undefined entries carry the byte's own value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one code point as one to four UTF-8 bytes, chosen by its size; for example 0xE9 is below
// 0x800, so it becomes 0xC3 then 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

unsigned char FromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return '?';
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  // The extra quarter is only an estimate, since every byte from 0x80 up grows to two or three
  // bytes and the string may still reallocate.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else {
      out += '?';  // a stray continuation byte
      ++i;
      continue;
    }
    // The sequence's last byte sits at i + extra and must lie inside the text. For "\xC3" alone, 0
    // + 1 >= 1, so one '?' is written and decoding stops.
    if (i + extra >= utf8.size()) {
      out += '?';  // sequence cut short by the end of the text
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // Only the lead byte is dropped, so the byte that broke the sequence is decoded again as the
    // start of a new one.
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += static_cast<char>(FromUnicode(cp));
    i += extra + 1;
  }
  return out;
}

QString ToQString(std::string_view bytes) {
  QString s(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = s.data();
  for (char c : bytes) *out++ = QChar(static_cast<char16_t>(ToUnicode(static_cast<unsigned char>(c))));
  return s;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  // toUcs4 joins surrogate pairs, so a character outside the 16-bit range becomes a single '?',
  // not two.
  for (char32_t cp : text.toUcs4()) out += static_cast<char>(FromUnicode(cp));
  return out;
}

unsigned char ToUpper(unsigned char b) {
  if (b >= 'a' && b <= 'z') return b - 0x20;
  // Lower-case letters in this range sit 0x20 above their capitals, so 0xE1 becomes 0xC1. 0xF7 is
  // excluded, just as ToLower excludes 0xD7.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return b - 0x20;
  switch (b) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return b;
  }
}

unsigned char ToLower(unsigned char b) {
  if (b >= 'A' && b <= 'Z') return b + 0x20;
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return b + 0x20;
  switch (b) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return b;
  }
}

std::string UpperCase(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) c = static_cast<char>(ToUpper(static_cast<unsigned char>(c)));
  return out;
}

std::string LowerCase(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) c = static_cast<char>(ToLower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace platform::cp1252
