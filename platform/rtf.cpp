#include "platform/rtf.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/codec.h"

namespace platform {

std::string RichParagraph::PlainText() const {
  std::string s;
  for (const RichRun& r : Runs) s += r.Text;
  return s;
}

// Leading whitespace is skipped. On fewer than five remaining bytes, substr returns a shorter view
// and the comparison fails.
bool LooksLikeRtf(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t')) ++i;
  return bytes.substr(i, 5) == "{\\rtf";
}

namespace {

// Bounds of what a file may ask for: numbers are read up to these, and
// groups nest no deeper (deeper ones are read as text of the last).
constexpr int kMaxParam = 1 << 20;
constexpr std::size_t kMaxDepth = 256;
constexpr int kMaxHalfPoints = 2 * 1638;  // the largest font size, in half points

// Copied when a group opens, so a group inherits its parent's attributes and its changes end at
// its '}'. halfPoints 0 and font -1 mean unset; they give a run of size 0 and no font name.
struct CharState {
  TFontStyles style = 0;
  int colorIndex = 0;
  int halfPoints = 0;
  int font = -1;
  bool skip = false;      // inside a destination whose text is not shown
  bool fontTable = false;
  bool colorTable = false;
  bool bulletText = false;  // the bullet's own text: it marks the paragraph
  int ucSkip = 1;
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  // Raw line breaks are ignored. '{' and '\' use continue so that groupStart_ survives into the
  // control word that follows; every other character clears it.
  std::vector<RichParagraph> Read() {
    states_.push_back(CharState{});
    while (pos_ < in_.size()) {
      const char ch = in_[pos_++];
      switch (ch) {
        case '{':
          // Past kMaxDepth no state is pushed; only the surplus is counted, for EndGroup to
          // consume.
          if (states_.size() < kMaxDepth) states_.push_back(states_.back());
          else ++tooDeep_;
          groupStart_ = true;
          continue;
        case '}':
          EndGroup();
          break;
        case '\\':
          ControlWord();
          continue;
        case '\r':
        case '\n':
          break;
        default:
          Text(std::string(1, ch));
          break;
      }
      groupStart_ = false;
    }
    // A trailing \par leaves an empty current paragraph, which is not added.
    if (!current_.Runs.empty()) EndParagraph();
    return paragraphs_;
  }

 private:
  CharState& State() { return states_.back(); }

  // Closes beyond the depth limit are consumed first. A closing font table commits its last name
  // even without a ';'. The base state is never popped, so an unmatched '}' leaves it in place.
  void EndGroup() {
    if (tooDeep_ > 0) {
      --tooDeep_;
      return;
    }
    CharState closing = State();
    if (closing.fontTable && !fontName_.empty()) CommitFont();
    if (states_.size() > 1) states_.pop_back();
  }

  // A name without a font number before it (a second ";") is dropped.
  void CommitFont() {
    // Trailing ';' and spaces are trimmed: "Serif; " becomes "Serif".
    std::string name = fontName_;
    while (!name.empty() && (name.back() == ';' || name.back() == ' ')) name.pop_back();
    if (fontIndex_ >= 0) fonts_[fontIndex_] = name;
    fontName_.clear();
    fontIndex_ = -1;
  }

  // In the colour table only ';' counts: each one appends an entry. An entry with no \red, \green
  // or \blue gives clDefault, so "{\colortbl;\red255\green0\blue0;}" gives [clDefault,
  // RGB(255,0,0)].
  void Text(const std::string& bytes) {
    CharState& s = State();
    if (s.fontTable) {
      for (char c : bytes) {
        if (c == ';') CommitFont();
        else fontName_ += c;
      }
      return;
    }
    if (s.colorTable) {
      for (char c : bytes)
        if (c == ';') {
          colors_.push_back(hasColor_ ? RGB(red_, green_, blue_) : clDefault);
          red_ = green_ = blue_ = 0;
          hasColor_ = false;
        }
      return;
    }
    if (s.bulletText) {
      current_.Bullet = true;
      return;
    }
    if (s.skip) return;
    RichRun run;
    run.Text = bytes;
    run.Style = s.style;
    // Index 0 and any index outside the table give clDefault.
    run.Color = (s.colorIndex > 0 && s.colorIndex < static_cast<int>(colors_.size()))
                    ? colors_[static_cast<std::size_t>(s.colorIndex)]
                    : clDefault;
    // Half points to points: \fs24 gives 12, and \fs25 also gives 12.
    run.Size = s.halfPoints / 2;
    if (const auto font = fonts_.find(s.font); font != fonts_.end()) run.FontName = font->second;
    // Adjacent text with equal attributes joins the last run, so the run count does not grow by
    // one per character.
    if (!current_.Runs.empty()) {
      RichRun& last = current_.Runs.back();
      if (last.Color == run.Color && last.Style == run.Style && last.Size == run.Size &&
          last.FontName == run.FontName) {
        last.Text += run.Text;
        pendingText_ = true;
        return;
      }
    }
    current_.Runs.push_back(run);
    pendingText_ = true;
  }

  // An empty paragraph is still added, as a blank line. Alignment carries into the next paragraph
  // until \pard. The bullet carries only while keepBullet_ is set.
  void EndParagraph() {
    paragraphs_.push_back(current_);
    const bool bullet = current_.Bullet && keepBullet_;
    const TAlignment align = current_.Alignment;
    current_ = RichParagraph{};
    current_.Bullet = bullet;
    current_.Alignment = align;
    pendingText_ = false;
  }

  // A skipped character after \u (a hex escape counts as one).
  void SkipFallback(int count) {
    // Stops at a brace so that group nesting is not consumed as fallback text.
    while (count-- > 0 && pos_ < in_.size()) {
      if (in_[pos_] == '\\' && pos_ + 3 < in_.size() && in_[pos_ + 1] == '\'') {
        pos_ += 4;
      } else if (in_[pos_] == '{' || in_[pos_] == '}') {
        return;
      } else {
        ++pos_;
      }
    }
  }

  void ControlWord() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    // A control symbol: escaped \, { and } become literal text. \'hh gives one byte but needs both
    // digits present. \* marks the group as skipped. A backslash before a line break ends the
    // paragraph.
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
        case '\\':
        case '{':
        case '}': Text(std::string(1, c)); break;
        case '\'': {
          if (pos_ + 2 <= in_.size()) {
            const std::string hex(in_.substr(pos_, 2));
            pos_ += 2;
            Text(std::string(1, static_cast<char>(std::strtol(hex.c_str(), nullptr, 16))));
          }
          break;
        }
        case '~': Text("\xA0"); break;
        case '_': Text("-"); break;
        case '*':
          State().skip = true;  // an optional destination we do not know
          break;
        case '\r':
        case '\n': EndParagraph(); break;
        default: break;
      }
      groupStart_ = false;
      return;
    }
    std::string word;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) word += in_[pos_++];
    bool hasParam = false;
    int param = 0;
    if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
      const bool negative = in_[pos_] == '-';
      if (negative) ++pos_;
      while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
        // Clamped while accumulating, so a long digit string cannot overflow.
        param = std::min(kMaxParam, param * 10 + (in_[pos_] - '0'));
        ++pos_;
      }
      if (negative) param = -param;
      hasParam = true;
    }
    // One space after the word delimits it and is not text: "\fs24 x" gives word fs, parameter 24,
    // then text "x".
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    const bool first = groupStart_;
    groupStart_ = false;
    Apply(word, hasParam, param, first);
  }

  void Apply(const std::string& w, bool hasParam, int p, bool first) {
    CharState& s = State();
    // \b and \b1 turn bold on, and \b0 turns it off.
    const bool on = !hasParam || p != 0;
    // The table words are checked first. Inside a font table only \f matters, and inside a colour
    // table only the colour components matter.
    if (w == "fonttbl") { s.fontTable = true; return; }
    if (w == "colortbl") { s.colorTable = true; return; }
    if (s.fontTable) {
      if (w == "f") {
        if (!fontName_.empty() && fontIndex_ >= 0) CommitFont();
        fontIndex_ = p;
        fontName_.clear();
      }
      return;
    }
    if (s.colorTable) {
      if (w == "red") red_ = std::clamp(p, 0, 255), hasColor_ = true;
      if (w == "green") green_ = std::clamp(p, 0, 255), hasColor_ = true;
      if (w == "blue") blue_ = std::clamp(p, 0, 255), hasColor_ = true;
      return;
    }
    // The group's text only marks the paragraph as bulleted; it is not shown.
    if (w == "pntext" || w == "listtext") {
      s.bulletText = true;
      return;
    }
    if (w == "pnlvlblt" || w == "ls") {
      current_.Bullet = true;
      keepBullet_ = true;
      return;
    }
    // These words skip their group only when they open it. Nested groups inherit skip, so all
    // their text is dropped.
    if (first && (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" ||
                  w == "headerl" || w == "headerr" || w == "footerl" || w == "footerr" || w == "object" ||
                  w == "generator" || w == "themedata" || w == "latentstyles" || w == "listtable" ||
                  w == "listoverridetable" || w == "rsidtbl" || w == "xmlnstbl")) {
      s.skip = true;
      return;
    }
    if (w == "par") { EndParagraph(); return; }
    if (w == "pard") {
      current_.Bullet = false;
      current_.Alignment = TAlignment::taLeftJustify;
      keepBullet_ = false;
      return;
    }
    if (w == "plain") {
      s.style = 0;
      s.colorIndex = 0;
      s.halfPoints = 0;
      s.font = -1;
      return;
    }
    if (w == "b") { s.style = on ? (s.style | fsBold) : (s.style & ~fsBold); return; }
    if (w == "i") { s.style = on ? (s.style | fsItalic) : (s.style & ~fsItalic); return; }
    if (w == "ul") { s.style = on ? (s.style | fsUnderline) : (s.style & ~fsUnderline); return; }
    if (w == "ulnone") { s.style &= ~fsUnderline; return; }
    if (w == "strike") { s.style = on ? (s.style | fsStrikeOut) : (s.style & ~fsStrikeOut); return; }
    // Stored unchecked; Text bounds it against the colour table.
    if (w == "cf") { s.colorIndex = p; return; }
    if (w == "fs") { s.halfPoints = std::clamp(p, 0, kMaxHalfPoints); return; }
    // A number the font table did not name gives a run with no font name.
    if (w == "f") { s.font = p; return; }
    if (w == "qc") { current_.Alignment = TAlignment::taCenter; return; }
    if (w == "qr") { current_.Alignment = TAlignment::taRightJustify; return; }
    if (w == "ql" || w == "qj") { current_.Alignment = TAlignment::taLeftJustify; return; }
    if (w == "uc") { s.ucSkip = std::clamp(p, 0, 8); return; }
    if (w == "u") {
      const char32_t cp = static_cast<char32_t>(std::clamp(p < 0 ? p + 65536 : p, 0, 0xFFFF));
      Text(std::string(1, static_cast<char>(cp1252::FromUnicode(cp))));
      SkipFallback(s.ucSkip);
      return;
    }
    if (w == "tab") { Text("\t"); return; }
    // A "\n" inside a run becomes a line break within the paragraph when the rich edit adds it.
    if (w == "line") { Text("\n"); return; }
    if (w == "bullet") { Text("\x95"); return; }
    if (w == "emdash") { Text("\x97"); return; }
    if (w == "endash") { Text("\x96"); return; }
    if (w == "lquote") { Text("\x91"); return; }
    if (w == "rquote") { Text("\x92"); return; }
    if (w == "ldblquote") { Text("\x93"); return; }
    if (w == "rdblquote") { Text("\x94"); return; }
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<CharState> states_;
  std::vector<RichParagraph> paragraphs_;
  RichParagraph current_;
  bool pendingText_ = false;
  bool keepBullet_ = false;
  bool groupStart_ = false;
  std::vector<TColor> colors_;
  std::map<int, std::string> fonts_;  // by font number, only those the table names
  std::string fontName_;
  int fontIndex_ = -1;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool hasColor_ = false;
  std::size_t tooDeep_ = 0;  // groups opened beyond kMaxDepth
};

}  // namespace

// Each call uses a fresh Reader, so no table or state carries between files.
std::vector<RichParagraph> ParseRtf(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace platform
