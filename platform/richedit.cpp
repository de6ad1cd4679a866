#include "platform/richedit.h"

#include <deque>

#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include "platform/control_qt.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace platform {

namespace {

QTextEdit* EditOf(const RichEdit& r) { return static_cast<QTextEdit*>(r.Handle()); }

QTextCharFormat CharFormat(const Font& font) {
  QTextCharFormat f;
  f.setFont(ToQFont(font));
  f.setForeground(ToQColor(font.Color));
  return f;
}

QString ParagraphText(const std::string& text) {
  QString s = Q(text);
  s.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  s.replace(QLatin1Char('\n'), QChar::LineSeparator);
  s.remove(QLatin1Char('\r'));
  return s;
}

// Changes to the text made as one edit, laid out once when it ends. Qt lays a
// changed stretch out at once, however long; a whole text it lays out from the
// top a step at a time, the screen's part first. So while the edit lasts the
// page has no size (nothing is laid out), and giving it back its size lays the
// whole text out anew that way.
class UnaEdicion {
 public:
  explicit UnaEdicion(QTextDocument* doc) : doc_(doc), pagina_(doc->pageSize()), cursor_(doc) {
    doc_->setPageSize(QSizeF(0, 0));
    cursor_.beginEditBlock();
  }
  ~UnaEdicion() {
    cursor_.endEditBlock();
    doc_->setPageSize(pagina_);
  }
  UnaEdicion(const UnaEdicion&) = delete;
  UnaEdicion& operator=(const UnaEdicion&) = delete;
  QTextCursor& cursor() { return cursor_; }

 private:
  QTextDocument* doc_;
  const QSizeF pagina_;
  QTextCursor cursor_;
};

}  // namespace

struct RichEdit::Impl {
  bool hasParagraph = false;

  // Starts a paragraph at the end of the text and leaves the cursor in it.
  QTextCursor NewParagraph(QTextEdit* edit, const QTextCharFormat& cf, bool bullet, TAlignment align) {
    QTextCursor cur(edit->document());
    cur.movePosition(QTextCursor::End);
    QTextBlockFormat bf;
    bf.setAlignment(align == TAlignment::taCenter         ? Qt::AlignHCenter
                    : align == TAlignment::taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignLeft);
    QTextList* previousList = cur.block().textList();
    if (hasParagraph) {
      cur.insertBlock(bf, cf);
    } else {
      cur.setBlockFormat(bf);
      cur.setBlockCharFormat(cf);
      previousList = nullptr;
    }
    if (bullet) {
      if (previousList) {
        previousList->add(cur.block());
      } else {
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDisc);
        lf.setIndent(1);
        cur.createList(lf);
      }
    }
    hasParagraph = true;
    return cur;
  }
};

void TextAttributes::SetColor(TColor c) {
  font_.Color = c;
  if (owner_) owner_->ApplyToSelection();
}
void TextAttributes::SetStyle(TFontStyles s) {
  font_.Style = s;
  if (owner_) owner_->ApplyToSelection();
}
void TextAttributes::SetSize(int points) {
  font_.Size = points;
  if (owner_) owner_->ApplyToSelection();
}
void TextAttributes::SetName(const std::string& name) {
  font_.Name = name;
  if (owner_) owner_->ApplyToSelection();
}

RichEdit::RichEdit(Control* parent) : Control(parent), impl_(std::make_unique<Impl>()) {
  auto* w = new QTextEdit();
  w->setAcceptRichText(false);
  w->setUndoRedoEnabled(false);
  w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Attach(w);
  WatchMouse(w->viewport(), this);
  selAttributes_.owner_ = this;
  selAttributes_.font_ = Font;
  w->document()->setDefaultFont(ToQFont(Font));
  SetBounds(0, 0, 185, 89);
}

RichEdit::~RichEdit() = default;

void RichEdit::FontChanged() {
  EditOf(*this)->document()->setDefaultFont(ToQFont(Font));
  if (!impl_->hasParagraph) selAttributes_.font_ = Font;
}

TextAttributes& RichEdit::SelAttributes() {
  SyncFont();
  return selAttributes_;
}

void RichEdit::Clear() {
  SyncFont();
  EditOf(*this)->clear();
  impl_->hasParagraph = false;
  selAttributes_.font_ = Font;
  ParagraphNumbering = TNumberingStyle::nsNone;
}

void RichEdit::AddLine(const std::string& text) {
  SyncFont();
  QTextEdit* w = EditOf(*this);
  const QTextCharFormat cf = CharFormat(selAttributes_.font_);
  QTextCursor cur =
      impl_->NewParagraph(w, cf, ParagraphNumbering == TNumberingStyle::nsBullet, TAlignment::taLeftJustify);
  cur.insertText(ParagraphText(text), cf);
}

void RichEdit::AddParagraphs(const std::vector<RichParagraph>& paragraphs) {
  SyncFont();
  QTextEdit* w = EditOf(*this);
  // The control's cursor stays where it was: text added at its place would
  // carry it along to the end, and the control lays out the paragraph its
  // cursor leaves.
  QTextCursor propio = w->textCursor();
  const int donde = propio.position();
  UnaEdicion edicion(w->document());
  // A long text repeats a few fonts: each one's format is made once.
  std::deque<std::pair<platform::Font, QTextCharFormat>> formatos;
  auto formato = [&formatos](const platform::Font& f) -> const QTextCharFormat& {
    for (const auto& [font, cf] : formatos)
      if (font == f) return cf;
    return formatos.emplace_back(f, CharFormat(f)).second;
  };
  for (const RichParagraph& p : paragraphs) {
    QTextCursor cur = impl_->NewParagraph(w, formato(Font), p.Bullet, p.Alignment);
    for (const RichRun& run : p.Runs) {
      platform::Font f = Font;
      if (run.Size > 0) f.Size = run.Size;
      if (!run.FontName.empty()) f.Name = run.FontName;
      if (run.Color != clDefault) f.Color = run.Color;
      f.Style = run.Style;
      cur.insertText(ParagraphText(run.Text), formato(f));
    }
  }
  propio.setPosition(donde);
  w->setTextCursor(propio);
}

void RichEdit::LoadFromFile(const std::string& path) {
  QFile file;
  int error = 0;
  if (!OpenFileToRead(path, file, error)) throw EInOutError(CannotOpenMessage(path, error), path);
  const QByteArray data = file.readAll();
  const std::string bytes(data.constData(), static_cast<std::size_t>(data.size()));
  Clear();
  if (LooksLikeRtf(bytes)) {
    AddParagraphs(ParseRtf(bytes));
  } else {
    std::vector<RichParagraph> lines;
    std::size_t start = 0;
    while (start <= bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      std::string line = bytes.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (end < bytes.size() || !line.empty()) {
        RichParagraph paragraph;
        RichRun run;
        run.Text = line;
        paragraph.Runs.push_back(run);
        lines.push_back(paragraph);
      }
      start = end + 1;
    }
    AddParagraphs(lines);
  }
  ScrollToTop();
}

int RichEdit::LineCount() const { return impl_->hasParagraph ? EditOf(*this)->document()->blockCount() : 0; }

std::string RichEdit::Line(int i) const {
  if (i < 0 || i >= LineCount()) return {};
  QString s = EditOf(*this)->document()->findBlockByNumber(i).text();
  s.replace(QChar::LineSeparator, QLatin1Char(' '));
  return FromQ(s);
}

std::vector<std::string> RichEdit::Lines() const {
  std::vector<std::string> out;
  for (int i = 0; i < LineCount(); ++i) out.push_back(Line(i));
  return out;
}

std::string RichEdit::Text() const {
  QString s = EditOf(*this)->document()->toPlainText();
  s.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return FromQ(s);
}

int RichEdit::FindText(const std::string& text, int start, int length, TSearchTypes options) const {
  const QString all = EditOf(*this)->document()->toPlainText();
  const QString needle = Q(text);
  if (needle.isEmpty() || start < 0) return -1;
  const int end = std::min<qsizetype>(all.size(), static_cast<qsizetype>(start) + std::max(0, length));
  const Qt::CaseSensitivity cs = (options & stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
  for (qsizetype at = all.indexOf(needle, start, cs); at >= 0 && at + needle.size() <= end;
       at = all.indexOf(needle, at + 1, cs)) {
    if (options & stWholeWord) {
      const bool before = at > 0 && isWordChar(all[at - 1]);
      const bool after = at + needle.size() < all.size() && isWordChar(all[at + needle.size()]);
      if (before || after) continue;
    }
    return static_cast<int>(at);
  }
  return -1;
}

int RichEdit::SelStart() const { return EditOf(*this)->textCursor().selectionStart(); }
int RichEdit::SelLength() const {
  const QTextCursor c = EditOf(*this)->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void RichEdit::SetSelStart(int pos) {
  QTextEdit* w = EditOf(*this);
  QTextCursor c = w->textCursor();
  c.setPosition(std::clamp(pos, 0, w->document()->characterCount() - 1));
  w->setTextCursor(c);
}

void RichEdit::SetSelLength(int length) {
  QTextEdit* w = EditOf(*this);
  QTextCursor c = w->textCursor();
  const int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + length, 0, w->document()->characterCount() - 1), QTextCursor::KeepAnchor);
  w->setTextCursor(c);
}

std::string RichEdit::SelText() const { return FromQ(EditOf(*this)->textCursor().selectedText()); }

void RichEdit::ApplyToSelection() {
  QTextEdit* w = EditOf(*this);
  QTextCursor c = w->textCursor();
  if (!c.hasSelection()) return;
  c.mergeCharFormat(CharFormat(selAttributes_.font_));
}

void RichEdit::ApplyToRanges(const std::vector<TextRange>& ranges) {
  SyncFont();
  QTextDocument* doc = EditOf(*this)->document();
  const QTextCharFormat format = CharFormat(selAttributes_.font_);
  const int last = doc->characterCount() - 1;
  // A cursor of its own, not the control's: moving that one would scroll to
  // each range and lay the text out up to it.
  UnaEdicion edicion(doc);
  QTextCursor& c = edicion.cursor();
  for (const TextRange& r : ranges) {
    c.setPosition(std::clamp(r.Start, 0, last));
    c.setPosition(std::clamp(r.Start + std::max(r.Length, 0), 0, last), QTextCursor::KeepAnchor);
    if (c.hasSelection()) c.mergeCharFormat(format);
  }
}

TColor RichEdit::ColorAt(int pos) const {
  QTextCursor c(EditOf(*this)->document());
  c.setPosition(std::clamp(pos + 1, 0, EditOf(*this)->document()->characterCount() - 1));
  return FromQColor(c.charFormat().foreground().color());
}

TFontStyles RichEdit::StyleAt(int pos) const {
  QTextCursor c(EditOf(*this)->document());
  c.setPosition(std::clamp(pos + 1, 0, EditOf(*this)->document()->characterCount() - 1));
  const QFont f = c.charFormat().font();
  return (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0);
}

bool RichEdit::BulletAt(int line) const {
  if (line < 0 || line >= LineCount()) return false;
  return EditOf(*this)->document()->findBlockByNumber(line).textList() != nullptr;
}

bool RichEdit::ReadOnly() const { return EditOf(*this)->isReadOnly(); }
void RichEdit::SetReadOnly(bool v) { EditOf(*this)->setReadOnly(v); }

void RichEdit::ScrollToTop() {
  QTextEdit* w = EditOf(*this);
  // Placed, not moved: moving a cursor lays its paragraph out, and after a
  // load it stands in the last one, behind the whole text.
  QTextCursor c = w->textCursor();
  c.setPosition(0);
  w->setTextCursor(c);
  w->verticalScrollBar()->setValue(0);
}

bool RichEdit::AtTop() const { return EditOf(*this)->verticalScrollBar()->value() == 0; }

void RichEdit::Print(const std::string& title) {
  Printer& printer = ThePrinter();
  printer.Title = title;
  // The page is laid out for portrait, whatever the last job used.
  printer.Orientation = TPrinterOrientation::poPortrait;
  printer.BeginDoc();
  std::unique_ptr<QTextDocument> doc(EditOf(*this)->document()->clone());
  // The text is laid out as on the screen and scaled to the printer.
  const double scale = printer.PixelsPerInchX() / static_cast<double>(kScreenDpi);
  const QSizeF page(printer.PageWidth() / scale, printer.PageHeight() / scale);
  doc->setPageSize(page);
  const int pages = std::max(1, doc->pageCount());
  for (int i = 0; i < pages; ++i) {
    if (i > 0) printer.NewPage();
    // Each page's own painter: a page the print dialog left out is drawn
    // where nothing is kept.
    QPainter* p = printer.Canvas().impl().painter;
    if (!p) continue;
    p->save();
    p->scale(scale, scale);
    p->translate(0, -i * page.height());
    doc->drawContents(p, QRectF(0, i * page.height(), page.width(), page.height()));
    p->restore();
  }
  printer.EndDoc();
}

}  // namespace platform
