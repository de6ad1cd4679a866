/*
 * Checks the Windows-1252 codec both ways: each of the 256 bytes survives a trip to Unicode
 * through UTF-8 and through QString, the defined bytes in 0x80–0x9F take their code page
 * characters rather than Latin-1's, the five undefined bytes fall back to the C1 control of the
 * same value, text the code page can't hold becomes '?', and case mapping covers accented letters.
 */
#include <QString>

#include <gtest/gtest.h>

#include "platform/codec.h"
#include "platform/qt_bridge.h"

namespace cp = platform::cp1252;

TEST(Codec, EveryByteRoundTripsThroughUnicode) {
  for (int b = 0; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(cp::FromUtf8(cp::ToUtf8(one)), one) << "byte " << b;
    EXPECT_EQ(cp::FromQString(cp::ToQString(one)), one) << "byte " << b;
  }
}

TEST(Codec, HighRangeDiffersFromLatin1) {
  struct Case { unsigned char byte; char32_t cp; };
  const Case cases[] = {
      {0x80, 0x20AC},  // euro sign
      {0x93, 0x201C}, {0x94, 0x201D},  // curly quotes
      {0x95, 0x2022},  // bullet
      {0x96, 0x2013}, {0x97, 0x2014},  // dashes
      {0x9F, 0x0178},  // Ÿ
      {0xF1, 0x00F1},  // ñ stays where Latin-1 has it
  };
  for (const auto& c : cases) EXPECT_EQ(cp::ToUnicode(c.byte), c.cp) << int(c.byte);
}

TEST(Codec, UndefinedBytesMapToTheirC1Controls) {
  for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(cp::ToUnicode(b), char32_t(b));
}

TEST(Codec, SpanishTextFromUtf8) {
  EXPECT_EQ(cp::FromUtf8("Informática y Comunicación"), "Inform\xE1tica y Comunicaci\xF3n");
  EXPECT_EQ(cp::ToUtf8("A\xD1O \x80"), "AÑO €");
  // Characters outside the code page become '?', a cut sequence too.
  EXPECT_EQ(cp::FromUtf8("漢x"), "?x");
  EXPECT_EQ(cp::FromUtf8(std::string("a\xC3", 2)), "a?");
}

TEST(Codec, UpperAndLowerCaseKnowAccentedLetters) {
  // The expected side keeps ß and ÷ as they are and turns ÿ into Ÿ, which sits in the 0x80–0x9F
  // block.
  EXPECT_EQ(cp::UpperCase(cp::FromUtf8("áéíóúüñçàœšžÿ ß÷")), cp::FromUtf8("ÁÉÍÓÚÜÑÇÀŒŠŽŸ ß÷"));
  EXPECT_EQ(cp::LowerCase(cp::FromUtf8("ÁÉÍÓÚÜÑÇ×Ÿ")), cp::FromUtf8("áéíóúüñç×ÿ"));
  EXPECT_EQ(cp::UpperCase("abc-XYZ 123"), "ABC-XYZ 123");
}
