#pragma once
// Windows-1252 text. The data files and every table string hold bytes of this
// code page; conversion to Unicode happens only where text meets the screen,
// the printer or the file system.
#include <string>
#include <string_view>

namespace platform::cp1252 {

// The Unicode code point of a byte. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same
// value, as the Windows conversion does, so every byte round-trips.
char32_t ToUnicode(unsigned char byte);

// The byte for a code point, or '?' when the code page has none.
unsigned char FromUnicode(char32_t cp);

std::string ToUtf8(std::string_view bytes);
std::string FromUtf8(std::string_view utf8);

// Upper and lower case of the code page, accented letters included
// (á -> Á, ñ -> Ñ, œ -> Œ, ÿ -> Ÿ); ß and other letters without a
// single-byte capital stay as they are.
unsigned char ToUpper(unsigned char byte);
unsigned char ToLower(unsigned char byte);
std::string UpperCase(std::string_view bytes);
std::string LowerCase(std::string_view bytes);

}  // namespace platform::cp1252
