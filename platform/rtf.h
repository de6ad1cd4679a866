#pragma once
// A reader for the rich-text files of the data folder: paragraphs of runs
// with colour, bold, italic, underline, size and font, and bulleted
// paragraphs. Pictures, tables and other destinations are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

struct RichRun {
  std::string Text;       // Windows-1252
  TColor Color = clDefault;  // clDefault: the editor's font colour
  TFontStyles Style = 0;
  int Size = 0;           // points; 0: the editor's font size
  std::string FontName;   // empty: the editor's font
  friend bool operator==(const RichRun&, const RichRun&) = default;
};

struct RichParagraph {
  std::vector<RichRun> Runs;
  bool Bullet = false;
  TAlignment Alignment = TAlignment::taLeftJustify;
  std::string PlainText() const;
};

// True when the bytes start like a rich-text file.
bool LooksLikeRtf(std::string_view bytes);
// The paragraphs of a rich-text file. Malformed input gives what could be
// read (unbalanced braces are tolerated).
std::vector<RichParagraph> ParseRtf(std::string_view bytes);

}  // namespace platform
