// Every text the program shows is Windows-1252, as the data files are: its
// string literals spell accented letters as byte escapes ("v\xE1lido"), so a
// literal typed in UTF-8 (which the screen would show as "vÃ¡lido") is a
// fault wherever it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One string literal found by the scanner: line is where its opening quote stands, counting from
// 1; source keeps the escapes as typed so a failure can quote it; bytes holds what the escapes
// stand for.
struct Literal {
  int line;
  std::string source;  // as written between the quotes
  std::string bytes;   // with its escapes decoded
};

// Value of one hex digit, or -1 for any other character, which is what ends a \x escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The string literals of a C++ source, comments and character literals left
// out. Raw strings are taken as written.
std::vector<Literal> StringLiterals(const std::string& s) {
  std::vector<Literal> out;
  int line = 1;
  std::size_t i = 0;
  // Lookahead past the end reads '\0', so peeking after the last character stays in range and
  // matches no delimiter.
  auto at = [&](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && at(i + 1) == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (c == '/' && at(i + 1) == '*') {
      i += 2;
      while (i < s.size() && !(s[i] == '*' && at(i + 1) == '/')) line += s[i++] == '\n';
      i += 2;
    } else if (c == 'R' && at(i + 1) == '"') {
      const std::size_t open = s.find('(', i);
      // The closing delimiter is built from the text between R" and the opening parenthesis; for
      // R"x(a)x" it is )x".
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      Literal lit{line, s.substr(open + 1, end - open - 1), {}};
      lit.bytes = lit.source;
      for (char ch : lit.source) line += ch == '\n';
      out.push_back(lit);
      i = end + close.size();
    } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      // A character literal (a digit separator follows a digit and is skipped).
      for (++i; i < s.size() && s[i] != '\''; ++i)
        if (s[i] == '\\') ++i;
      // Steps over the closing quote of the character literal.
      ++i;
    } else if (c == '"') {
      Literal lit{line, {}, {}};
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        lit.source += s[i];
        if (s[i] != '\\') {
          lit.bytes += s[i];
          continue;
        }
        // The character after the backslash; it is stored in source too, so the report shows the
        // escape as written.
        const char e = at(++i);
        lit.source += e;
        if (e == 'x') {
          int v = 0;
          // A \x escape takes every hex digit that follows: "\xE1l" stops at 'l' and gives 0xE1,
          // while "\xC3\xA1" gives two bytes, one per escape.
          while (HexValue(at(i + 1)) >= 0) {
            v = v * 16 + HexValue(s[++i]);
            lit.source += s[i];
          }
          lit.bytes += static_cast<char>(v);
        } else if (e >= '0' && e <= '7') {
          int v = e - '0';
          // An octal escape takes at most three digits in all.
          for (int n = 0; n < 2 && at(i + 1) >= '0' && at(i + 1) <= '7'; ++n) {
            v = v * 8 + (s[++i] - '0');
            lit.source += s[i];
          }
          lit.bytes += static_cast<char>(v);
        } else {
          lit.bytes += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        }
      }
      // Steps over the closing quote; adjacent literals such as "l\xEDnea" "dos" come out as two
      // entries.
      ++i;
      out.push_back(lit);
    } else {
      ++i;
    }
  }
  return out;
}

// True when the bytes hold a well-formed UTF-8 sequence of two bytes or more.
bool HoldsUtf8Sequence(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // The lead byte gives the continuation count: C2–DF one, E0–EF two, F0–F4 three; any other
    // byte starts nothing. For "\xC3\xA1", C3 wants one, and A1 & 0xC0 is 0x80, so it holds.
    const int follow = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
    // A lead byte whose continuations would run past the end is passed over: in "Qu\xE9?" E9 wants
    // two bytes but only one follows.
    if (follow == 0 || i + follow >= bytes.size()) continue;
    bool ok = true;
    for (int k = 1; k <= follow; ++k) ok = ok && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    if (ok) return true;
  }
  return false;
}

// Every .cpp and .h file under the listed folders of RUMBORA_SOURCE_DIR; a folder that does not
// exist is skipped.
std::vector<fs::path> ProgramSources() {
  std::vector<fs::path> out;
  for (const char* dir : {"platform", "core", "app", "university", "questionnaires", "vocational", "resources"}) {
    const fs::path root = fs::path(RUMBORA_SOURCE_DIR) / dir;
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(e.path());
    }
  }
  return out;
}

}  // namespace

TEST(MessageTexts, TheScannerFindsWhatItLooksFor) {
  const auto lits = StringLiterals(
      "// \"no\" in a comment\n"
      "x = 'a'; y = 1'000; /* \"no\" */\n"
      "f(\"v\\xE1lido\", \"l\\xEDnea\" \"dos\");\n"
      "g(\"v\xC3\xA1lido\", \"\\xC3\\xA1\", \"\\\"\");\n");
  ASSERT_EQ(lits.size(), 6u);
  EXPECT_EQ(lits[0].bytes, "v\xE1lido");
  EXPECT_EQ(lits[0].line, 3);
  EXPECT_FALSE(HoldsUtf8Sequence(lits[0].bytes));
  EXPECT_FALSE(HoldsUtf8Sequence(lits[1].bytes));
  EXPECT_TRUE(HoldsUtf8Sequence(lits[3].bytes)) << "typed in UTF-8";
  EXPECT_TRUE(HoldsUtf8Sequence(lits[4].bytes)) << "escaped UTF-8";
  EXPECT_EQ(lits[5].bytes, "\"");
  EXPECT_FALSE(HoldsUtf8Sequence("\xBF" "Qu\xE9?"));
}

TEST(MessageTexts, NoTextOfTheProgramIsWrittenInUtf8) {
  const auto sources = ProgramSources();
  // Fewer than 51 files means the sources were not found, so an empty scan cannot pass.
  ASSERT_GT(sources.size(), 50u);
  for (const fs::path& path : sources) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    for (const Literal& lit : StringLiterals(all.str())) {
      // Any byte at or above 0x80 typed straight into a literal fails, even when it is not UTF-8;
      // escaped bytes fail only when they form a UTF-8 sequence.
      const bool typed = std::any_of(lit.source.begin(), lit.source.end(),
                                     [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
      EXPECT_FALSE(typed || HoldsUtf8Sequence(lit.bytes))
          << path.lexically_relative(RUMBORA_SOURCE_DIR).string() << ":" << lit.line << ": \"" << lit.source
          << "\" (write accented letters as Windows-1252 escapes)";
    }
  }
}
