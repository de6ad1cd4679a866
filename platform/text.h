#pragma once
// Single-byte text helpers in the style the program's tables are written in:
// fixed-capacity strings, 1-based column ranges, and number conversions that
// behave the same whatever the machine's locale.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A value that is not a number where a number is required ("conversion error").
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A string that holds at most N bytes: assigning a longer text keeps its
// first N bytes, as the program's table entries do.
template <std::size_t N>
class FixedString {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedString() = default;
  FixedString(std::string_view s) { Assign(s); }  // NOLINT: converts like a plain string
  FixedString(const char* s) { Assign(s ? std::string_view(s) : std::string_view()); }
  FixedString(const std::string& s) { Assign(s); }

  FixedString& operator=(std::string_view s) { Assign(s); return *this; }
  FixedString& operator=(const char* s) { Assign(s ? std::string_view(s) : std::string_view()); return *this; }
  FixedString& operator=(const std::string& s) { Assign(s); return *this; }

  void Assign(std::string_view s) { text_.assign(s.substr(0, N)); }
  // Appends as much of s as still fits.
  void Append(std::string_view s) {
    if (text_.size() < N) text_.append(s.substr(0, N - text_.size()));
  }
  void Clear() { text_.clear(); }

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  operator std::string_view() const { return text_; }  // NOLINT
  // The character at 1-based position i, or a blank past the end.
  char At(std::size_t i) const { return (i >= 1 && i <= text_.size()) ? text_[i - 1] : ' '; }

  friend bool operator==(const FixedString& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const FixedString& a, const FixedString& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
};

// Characters index..index+count-1 of s, counting from 1; clipped to the text.
std::string Copy(std::string_view s, int index, int count);
// Columns first..last of s, counting from 1; clipped to the text.
std::string Columns(std::string_view s, int first, int last);

// Removes characters up to and including the blank (control characters too) at both ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// The integer in s: leading and trailing blanks allowed, an optional sign,
// decimal digits. Anything else raises EConvertError.
int StrToInt(std::string_view s);
// The message StrToInt raises for `value`: "'<value>' no es un valor entero
// válido" (Windows-1252), each byte below 0x20 of the value shown as "?" so
// that a NUL read from a damaged file cannot cut the message short.
std::string NotAnIntegerMessage(std::string_view value);
// As StrToInt, but gives fallback instead of raising.
int StrToIntDef(std::string_view s, int fallback);
// The value of the digits that start s after leading blanks (with an optional
// sign); 0 when there are none. "12ab" gives 12, "ab" gives 0.
int LeadingInt(std::string_view s);

// "%*d": value right-aligned in at least width characters.
std::string FormatInt(long long value, int width);
// "%*.*f" with "." as the decimal separator whatever the locale, the value
// rounded to decimals places; right-aligned in at least width characters.
std::string FormatFixed(double value, int width, int decimals);
// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long RoundHalfEven(double value);

// The rows `text` takes where `fits` accepts a row (a width in pixels on
// screen, a count of characters in a listing): a row breaks at the last blank
// that still fits and the blanks at a break are dropped; the rows after the
// first start with `indent`, left out when it leaves no room for a letter. A
// word wider than a row is cut at the row's edge, a character at least a row.
// Blanks that open the text stay while a letter still fits after them. An
// empty text is one empty row. `fits` accepts the beginning of any row it
// accepts, as a width does.
std::vector<std::string> WrapAtWords(std::string_view text, const std::function<bool(std::string_view)>& fits,
                                     std::string_view indent = {});
// The same for a column `width` wide, as `widthOf` measures a row.
std::vector<std::string> WrapAtWords(std::string_view text, int width,
                                     const std::function<int(std::string_view)>& widthOf,
                                     std::string_view indent = {});

}  // namespace platform
