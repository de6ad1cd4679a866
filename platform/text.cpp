/*
 * String helpers with 1-based positions, trimming, integer reading and writing, round-half-even,
 * and word wrapping driven by a caller's measure. StrToInt and StrToIntDef share one strict reader
 * and differ only in how they fail. LeadingInt is a looser reader that stops at the first
 * non-digit. WrapAtWords lays text out only through its `fits` predicate, and the width overload
 * turns a width and a measuring function into such a predicate.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace platform {

// Positions count from 1. An index before 1 shortens the count by the part before the text:
// Copy("abcdef", -1, 4) becomes index 1, count 2, giving "ab". A count past the end is clipped by
// substr.
std::string Copy(std::string_view s, int index, int count) {
  if (index < 1) {
    count += index - 1;
    index = 1;
  }
  if (count <= 0 || static_cast<std::size_t>(index) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

// Both ends are inclusive: Columns("abcdef", 2, 4) copies 3 characters, "bcd". A last before first
// gives an empty string.
std::string Columns(std::string_view s, int first, int last) {
  return Copy(s, first, last - first + 1);
}

namespace {
// Every control byte and the space count as blanks. Bytes from 0x80 up do not, because the
// comparison is unsigned.
bool IsTrimmable(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsTrimmable(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsTrimmable(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

namespace {

// Only spaces around the number are skipped. One '+' is taken off because from_chars accepts a '-'
// but no '+'. Trailing characters or a value outside int make it fail and leave `out` untouched.
bool ParseInt(std::string_view s, int& out) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  if (b == e) return false;
  std::string_view body = s.substr(b, e - b);
  if (body.front() == '+') body.remove_prefix(1);
  if (body.empty() || body.front() == '+') return false;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec != std::errc() || ptr != body.data() + body.size()) return false;
  out = value;
  return true;
}

}  // namespace

std::string NotAnIntegerMessage(std::string_view value) {
  std::string text = "'";
  // Control bytes become '?' so the message stays printable.
  for (const char c : value) text.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
  return text + "' no es un valor entero v\xE1lido";  // "válido"
}

int StrToInt(std::string_view s) {
  int value = 0;
  if (!ParseInt(s, value)) throw EConvertError(NotAnIntegerMessage(s));
  return value;
}

int StrToIntDef(std::string_view s, int fallback) {
  int value = 0;
  return ParseInt(s, value) ? value : fallback;
}

// Unlike StrToInt, it never fails. It reads digits after an optional sign up to the first other
// character and gives 0 when there are none. It saturates, so "99999999999x" gives INT_MAX and
// "-99999999999" gives INT_MIN.
int LeadingInt(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  long long value = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    value = value * 10 + (s[i] - '0');
    if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    ++i;
  }
  return static_cast<int>(negative ? -value : value);
}

std::string FormatInt(long long value, int width) {
  std::string digits = std::to_string(value);
  // Right-aligns in `width` columns; a longer number is never cut.
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

std::string FormatFixed(double value, int width, int decimals) {
  char buf[128];
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  std::string text = ec == std::errc() ? std::string(buf, ptr) : std::string("0");
  // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "-0.00",
  // which becomes "0.00".
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

long long RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  long long result = static_cast<long long>(floor);
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives -2.
  if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0))) ++result;
  return result;
}

// Returns at least one row. The text's opening blanks stay on the first row, and blanks between
// words of a row are kept as the text has them. Blanks at a break or after the last word are
// dropped.
std::vector<std::string> WrapAtWords(std::string_view text, const std::function<bool(std::string_view)>& fits,
                                     std::string_view indent) {
  // Most texts fit whole, and a row's beginning fits wherever the row does:
  // one measure settles them.
  if (const std::size_t last = text.find_last_not_of(' '); last != std::string_view::npos) {
    const std::string_view whole = text.substr(0, last + 1);
    if (fits(whole)) return {std::string(whole)};
  }
  // An indent that leaves no room is left out; asked once a second row starts.
  std::optional<std::string> indented;
  const auto lead = [&]() -> const std::string& {
    // The indent is measured with one character after it, so it is kept only if something fits
    // beside it.
    if (!indented) indented = fits(std::string(indent) + "W") ? std::string(indent) : std::string();
    return *indented;
  };
  std::vector<std::string> rows;
  std::size_t i = std::min(text.find_first_not_of(' '), text.size());
  std::string row(text.substr(0, i));
  bool hasWord = false;
  std::size_t wordEnd = i;  // where the last word placed ends
  const auto newRow = [&] {
    rows.push_back(row);
    row = lead();
    hasWord = false;
  };
  while (i < text.size()) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    std::string_view word = text.substr(i, end - i);
    // Between two words of a row, the blanks the text has there.
    const std::string_view gap = hasWord ? text.substr(wordEnd, i - wordEnd) : std::string_view();
    wordEnd = end;
    // The blanks skipped here become the gap only if the next word joins this row.
    i = std::min(text.find_first_not_of(' ', end), text.size());
    std::string longer = row;
    longer.append(gap).append(word);
    if (fits(longer)) {
      row = std::move(longer);
      hasWord = true;
      continue;
    }
    // A word that does not fit after others moves to a new row, and it is not cut if it fits there
    // whole.
    if (hasWord) {
      newRow();
      if (fits(row + std::string(word))) {
        row += word;
        hasWord = true;
        continue;
      }
    }
    // Wider than a row: cut at the row's edge, a character at least a row.
    while (!word.empty()) {
      std::size_t n = 0;
      while (n < word.size() && fits(row + std::string(word.substr(0, n + 1)))) ++n;
      if (n == 0 && rows.empty() && !hasWord && !row.empty()) {
        // The opening blanks leave no room for a letter: they go, as blanks
        // at a break do.
        rows.emplace_back();
        row = lead();
        continue;
      }
      // At least one character goes on each row even when none fits, so the loop always ends.
      n = std::max<std::size_t>(n, 1);
      row += word.substr(0, n);
      word.remove_prefix(n);
      hasWord = true;
      if (!word.empty()) newRow();
    }
  }
  rows.push_back(row);
  return rows;
}

std::vector<std::string> WrapAtWords(std::string_view text, int width,
                                     const std::function<int(std::string_view)>& widthOf,
                                     std::string_view indent) {
  // With widthOf giving the length, width 10 and an empty indent, "aaaa bbbb cccc" wraps to "aaaa
  // bbbb" and "cccc".
  return WrapAtWords(text, [&](std::string_view row) { return widthOf(row) <= width; }, indent);
}

}  // namespace platform
