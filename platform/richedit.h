#pragma once
// The rich edit: paragraphs with colour, bold, size and bullets, word
// search with highlighting, rich-text files, printing as formatted text.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/rtf.h"

namespace platform {

enum class TNumberingStyle { nsNone, nsBullet };

using TSearchTypes = unsigned;
constexpr TSearchTypes stWholeWord = 1;
constexpr TSearchTypes stMatchCase = 2;

class RichEdit;

// A stretch of the text: `Length` characters from position `Start`, counted
// as the selection counts them.
struct TextRange {
  int Start = 0;
  int Length = 0;
};

// The attributes of the selection: setting one changes the selected text
// (if any) and the text added next.
class TextAttributes {
 public:
  TColor Color() const { return font_.Color; }
  TFontStyles Style() const { return font_.Style; }
  int Size() const { return font_.Size; }
  std::string Name() const { return font_.Name; }
  void SetColor(TColor c);
  void SetStyle(TFontStyles s);
  void SetSize(int points);
  void SetName(const std::string& name);
  const platform::Font& AsFont() const { return font_; }

 private:
  friend class RichEdit;
  RichEdit* owner_ = nullptr;
  platform::Font font_;
};

class RichEdit : public Control {
 public:
  explicit RichEdit(Control* parent);
  ~RichEdit() override;

  // Empties the text; the next text takes the control's font.
  void Clear();
  // Adds a paragraph in the selection attributes and the paragraph
  // numbering.
  void AddLine(const std::string& text);
  TextAttributes& SelAttributes();
  TNumberingStyle ParagraphNumbering = TNumberingStyle::nsNone;

  // The paragraphs as plain text (bullets left out), one per line.
  int LineCount() const;
  std::string Line(int i) const;
  std::vector<std::string> Lines() const;
  // The whole text, paragraphs separated by "\n"; positions of FindText and
  // the selection count in it.
  std::string Text() const;

  // The position of the text within [start, start + length), or -1.
  int FindText(const std::string& text, int start, int length, TSearchTypes options) const;
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int pos);
  void SetSelLength(int length);
  std::string SelText() const;
  // Gives every range the selection attributes, as selecting it and setting
  // them would, in one edit of the text: it is laid out again once, however
  // many ranges there are. The selection stays where it is.
  void ApplyToRanges(const std::vector<TextRange>& ranges);
  // The attributes at a position (for tests and for reading back).
  TColor ColorAt(int pos) const;
  TFontStyles StyleAt(int pos) const;
  bool BulletAt(int line) const;

  bool ReadOnly() const;
  void SetReadOnly(bool v);
  void ScrollToTop();
  bool AtTop() const;

  // Reads a rich-text file (or plain text); raises EInOutError when it
  // cannot be read. Text without attributes of its own takes the font.
  void LoadFromFile(const std::string& path);
  void AddParagraphs(const std::vector<RichParagraph>& paragraphs);

  // Prints the text as formatted on the printer in use, as one job.
  void Print(const std::string& title);

  struct Impl;

 protected:
  TColor DefaultColor() const override { return clWindow; }
  void FontChanged() override;

 private:
  friend class TextAttributes;
  void ApplyToSelection();
  std::unique_ptr<Impl> impl_;
  TextAttributes selAttributes_;
};

}  // namespace platform
