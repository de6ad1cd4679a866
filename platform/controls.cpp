/*
 * Implements the concrete controls on Qt widgets. Label, RxLabel and Panel are drawn by the layer:
 * a PlainWidget subclass forwards its paint to a friend Access struct, which draws through a
 * Canvas. The others wrap stock Qt widgets and connect their signals to Click or to OnChange
 * through Fire. Every constructor attaches its widget first and then sets default bounds, because
 * SetBounds ignores a control with no widget. Setters mostly store the value and invalidate or
 * re-measure.
 */
#include "platform/controls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/control_qt.h"
#include "platform/forms.h"

namespace platform {

namespace {

// A control with no parent falls back to clBtnFace.
TColor ParentColorOf(const Control* c) { return c->Parent() ? c->Parent()->Color() : clBtnFace; }

// Draws a control through its canvas: the widget's painter for the length of
// the paint.
template <class F>
void PaintThrough(QWidget* w, platform::Canvas& canvas, F draw) {
  // The canvas draws through this painter only while it exists, so it is detached before the
  // painter goes out of scope.
  QPainter p(w);
  canvas.impl().AttachPainter(&p);
  draw(p);
  canvas.impl().Detach();
}

}  // namespace

// ---- Label --------------------------------------------------------------------

struct LabelAccess {
  static void Paint(Label& l, QWidget* w) {
    platform::Canvas canvas;
    PaintThrough(w, canvas, [&](QPainter& p) {
      // A transparent label skips the fill, so the parent's drawing shows through.
      if (!l.transparent_) p.fillRect(w->rect(), ToQColor(l.Color()));
      canvas.Font = l.Font;
      // A disabled label draws its text in gray, whatever colour its font has.
      if (!w->isEnabled()) canvas.Font.Color = clGrayText;
      // bsClear keeps the text drawing from filling behind the letters.
      canvas.Brush.Style = TBrushStyle::bsClear;
      // These flags mirror the label's settings. Example: centred, wrapped and bottom-laid-out
      // gives dtWordBreak | dtCenter | dtBottom, plus dtNoPrefix when ShowAccelChar is off.
      unsigned flags = l.wordWrap_ ? dtWordBreak : 0;
      if (!l.ShowAccelChar) flags |= dtNoPrefix;
      if (l.alignment_ == TAlignment::taCenter) flags |= dtCenter;
      if (l.alignment_ == TAlignment::taRightJustify) flags |= dtRight;
      if (l.layout_ == TTextLayout::tlCenter) flags |= dtVCenter;
      if (l.layout_ == TTextLayout::tlBottom) flags |= dtBottom;
      l.PaintText(canvas, Rect(0, 0, w->width(), w->height()), flags);
    });
  }
};

namespace {

class LabelWidget : public PlainWidget {
 public:
  explicit LabelWidget(Label* owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override { LabelAccess::Paint(*owner_, this); }

 private:
  Label* owner_;
};

}  // namespace

// The widget is attached before SetBounds and AdjustBounds, since both return early without one.
Label::Label(Control* parent) : Control(parent) {
  Attach(new LabelWidget(this));
  SetBounds(0, 0, 65, 13);
  AdjustBounds();
}

TColor Label::DefaultColor() const { return ParentColorOf(this); }

void Label::SetCaption(const std::string& caption) {
  // An unchanged caption skips measuring and repainting.
  if (caption == caption_) return;
  caption_ = caption;
  AdjustBounds();
  Invalidate();
}

void Label::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustBounds();
}
void Label::SetWordWrap(bool v) {
  wordWrap_ = v;
  AdjustBounds();
  Invalidate();
}
void Label::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
}
void Label::SetAlignment(TAlignment a) {
  alignment_ = a;
  AdjustBounds();
  Invalidate();
}
void Label::SetLayout(TTextLayout l) {
  layout_ = l;
  Invalidate();
}

// adjusting_ blocks re-entry while measuring. Nothing happens unless autoSize_ is set and a widget
// exists.
void Label::AdjustBounds() {
  if (!autoSize_ || adjusting_ || !Handle()) return;
  adjusting_ = true;
  SyncFont();
  platform::Canvas measure;
  measure.Font = Font;
  // An empty caption is measured as one space, so the label keeps one line's height.
  std::string text = caption_.empty() ? std::string(" ") : caption_;
  unsigned flags = dtCalcRect | (ShowAccelChar ? 0u : dtNoPrefix);
  // With dtCalcRect, the rectangle grows to fit the text. Without wrapping the width starts at 0
  // and is taken from the text; with wrapping the current width (at least 1) is kept and only the
  // height is computed.
  TRect r = Rect(0, 0, wordWrap_ ? std::max(1, Handle()->width()) : 0, 0);
  if (wordWrap_) flags |= dtWordBreak;
  measure.DrawText(r, text, flags);
  int left = Left();
  // Right-justified labels keep their right edge. Example: left 10, width 65, text 40 wide gives a
  // new left of 35.
  if (alignment_ == TAlignment::taRightJustify && !wordWrap_) left += Handle()->width() - r.Width();
  // Sets the geometry directly, so no realignment runs, unlike SetBounds.
  Handle()->setGeometry(left, Top(), wordWrap_ ? Handle()->width() : r.Width(), r.Height());
  adjusting_ = false;
}

void Label::PaintText(platform::Canvas& canvas, const TRect& r, unsigned flags) {
  TRect box = r;
  canvas.DrawText(box, caption_, flags);
}

RxLabel::RxLabel(Control* parent) : Label(parent) {}

// Example: ShadowSize 2 at spRightBottom gives dx = dy = 2. The shadow rectangle loses 2 from its
// left and top edges, and the text rectangle loses 2 from its right and bottom edges. Both have
// the same size, with the shadow 2 pixels right of and below the text.
void RxLabel::PaintText(platform::Canvas& canvas, const TRect& r, unsigned flags) {
  if (ShadowSize > 0) {
    int dx = 0, dy = 0;
    switch (ShadowPos) {
      case TShadowPosition::spLeftTop: dx = -ShadowSize; dy = -ShadowSize; break;
      case TShadowPosition::spLeftBottom: dx = -ShadowSize; dy = ShadowSize; break;
      case TShadowPosition::spRightBottom: dx = ShadowSize; dy = ShadowSize; break;
      case TShadowPosition::spRightTop: dx = ShadowSize; dy = -ShadowSize; break;
    }
    // The text keeps its place; the shadow is offset from it, inside the label.
    TRect text = r, shadow = r;
    if (dx < 0) text.Left -= dx; else shadow.Left += dx;
    if (dy < 0) text.Top -= dy; else shadow.Top += dy;
    if (dx < 0) { shadow.Right += dx; } else { text.Right -= dx; }
    if (dy < 0) { shadow.Bottom += dy; } else { text.Bottom -= dy; }
    const TColor textColor = canvas.Font.Color;
    canvas.Font.Color = ShadowColor;
    // The shadow is drawn first so the text lies on top; the font colour is restored for the text.
    Label::PaintText(canvas, shadow, flags);
    canvas.Font.Color = textColor;
    Label::PaintText(canvas, text, flags);
    return;
  }
  Label::PaintText(canvas, r, flags);
}

// ---- Buttons ------------------------------------------------------------------

Button::Button(Control* parent) : Control(parent) {
  auto* b = new QPushButton();
  // With autoDefault off, focusing the button does not make it the default one; only SetDefault
  // does.
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::StrongFocus);
  Attach(b);
  // Clicks come from the button's clicked signal, including keyboard presses.
  QObject::connect(b, &QAbstractButton::clicked, [this] { Click(); });
  SetBounds(0, 0, 75, 25);
}

void Button::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QAbstractButton*>(Handle())->setText(Q(caption));
}

void Button::SetDefault(bool v) {
  default_ = v;
  if (auto* pb = qobject_cast<QPushButton*>(Handle())) pb->setDefault(v);
  // The form keeps one default button; unsetting a button clears the form's entry only if it
  // points at this button.
  if (Form* f = OwnerForm()) {
    if (v) f->DefaultButton = this;
    else if (f->DefaultButton == this) f->DefaultButton = nullptr;
  }
}

void Button::SetCancel(bool v) {
  cancel_ = v;
  if (Form* f = OwnerForm()) {
    if (v) f->CancelButton = this;
    else if (f->CancelButton == this) f->CancelButton = nullptr;
  }
}

void Button::Click() {
  // The form is looked up before the handler runs. Afterwards a nonzero ModalResult ends the form,
  // but only if the form is modal.
  Form* form = OwnerForm();
  Control::Click();
  if (ModalResult != 0 && form && form->Modal()) form->SetModalResult(ModalResult);
}

void Button::ApplyPalette() {
  if (!Handle()) return;
  // Only the text colour is set, so the button keeps the style's own face.
  SetPaletteColors(Handle(), {{QPalette::ButtonText, ToQColor(Font.Color)}});
}

BitBtn::BitBtn(Control* parent) : Button(parent) {}

void BitBtn::GlyphChanged() {
  auto* b = static_cast<QAbstractButton*>(Handle());
  // An empty glyph removes the icon.
  if (glyph_.Empty()) {
    b->setIcon(QIcon());
    return;
  }
  glyph_.Transparent = true;
  const QImage img = DrawableImage(glyph_);
  b->setIcon(QIcon(QPixmap::fromImage(img)));
  // The icon size is the image's, so the glyph shows at its own size.
  b->setIconSize(img.size());
}

void BitBtn::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  auto* b = static_cast<QAbstractButton*>(Handle());
  // Right-to-left direction places the icon to the right of the caption.
  b->setLayoutDirection(layout == TButtonLayout::blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---- Panel --------------------------------------------------------------------

struct PanelAccess {
  static void Paint(Panel& panel, QWidget* w) {
    QPainter p(w);
    QRect r = w->rect();
    p.fillRect(r, ToQColor(panel.Color()));
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    auto bevel = [&](TBevelCut cut) {
      if (cut == TBevelCut::bvNone) return;
      const QColor tl = cut == TBevelCut::bvRaised ? light : dark;
      const QColor br = cut == TBevelCut::bvRaised ? dark : light;
      // Each ring shrinks the rectangle by one pixel, so the inner bevel is drawn inside the outer
      // one. Raised bevels are light at the top left and dark at the bottom right; lowered ones
      // are the reverse. Drawing stops once the rectangle is too small.
      for (int i = 0; i < panel.bevelWidth_ && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(tl);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(br);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
      }
    };
    bevel(panel.bevelOuter_);
    bevel(panel.bevelInner_);
    if (panel.caption_.empty()) return;
    platform::Canvas canvas;
    canvas.impl().AttachPainter(&p);
    canvas.Font = panel.Font;
    canvas.Brush.Style = TBrushStyle::bsClear;
    // The caption is a single line, centred vertically in the area left inside the bevels and
    // inset 2 pixels at each side.
    unsigned flags = dtVCenter | dtSingleLine;
    if (panel.alignment_ == TAlignment::taCenter) flags |= dtCenter;
    if (panel.alignment_ == TAlignment::taRightJustify) flags |= dtRight;
    TRect box = FromQRect(r.adjusted(2, 0, -2, 0));
    canvas.DrawText(box, panel.caption_, flags);
    canvas.impl().Detach();
  }
};

namespace {

class PanelWidget : public PlainWidget {
 public:
  explicit PanelWidget(Panel* owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override { PanelAccess::Paint(*owner_, this); }
  // Re-setting the alignment makes the parent realign its children to the panel's new size.
  void resizeEvent(QResizeEvent*) override { owner_->SetAlign(owner_->Align()); }

 private:
  Panel* owner_;
};

}  // namespace

Panel::Panel(Control* parent) : Control(parent) {
  Attach(new PanelWidget(this));
  SetBounds(0, 0, 185, 41);
}

void Panel::SetCaption(const std::string& caption) {
  caption_ = caption;
  Invalidate();
}
void Panel::SetBevelOuter(TBevelCut b) {
  bevelOuter_ = b;
  Invalidate();
}
void Panel::SetBevelInner(TBevelCut b) {
  bevelInner_ = b;
  Invalidate();
}
void Panel::SetBevelWidth(int w) {
  // Negative widths become 0, which draws no bevel.
  bevelWidth_ = std::max(0, w);
  Invalidate();
}
void Panel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Invalidate();
}

// ---- Edit ---------------------------------------------------------------------

namespace {

class EditWidget : public QLineEdit {
 public:
  explicit EditWidget(Edit* owner) : owner_(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    int key = VirtualKeyOf(e->key());
    // Only keys with a virtual-key code reach OnKeyDown. A handler that sets key to 0 swallows the
    // key, and the line edit never sees it.
    if (key && owner_->OnKeyDown) {
      Fire(owner_->OnKeyDown, owner_, key, ShiftOf(e->modifiers()));
      if (key == 0) return;
    }
    if (owner_->OnKeyPress) {
      char ch = 0;
      // Enter, Escape and Backspace map to the control characters 13, 27 and 8; any other key
      // yields the single character its text holds, if it holds exactly one. A handler that sets
      // ch to 0 swallows the key.
      if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ch = '\r';
      else if (e->key() == Qt::Key_Escape) ch = 27;
      else if (e->key() == Qt::Key_Backspace) ch = 8;
      else if (e->text().size() == 1) ch = FromQ(e->text())[0];
      if (ch) {
        Fire(owner_->OnKeyPress, owner_, ch);
        if (ch == 0) return;
      }
    }
    QLineEdit::keyPressEvent(e);
  }

 private:
  Edit* owner_;
};

}  // namespace

Edit::Edit(Control* parent) : Control(parent) {
  auto* w = new EditWidget(this);
  Attach(w);
  // textChanged also fires on SetText, so OnChange runs for changes made by code as well.
  QObject::connect(w, &QLineEdit::textChanged, [this] { Fire(OnChange, this); });
  SetBounds(0, 0, 121, 21);
}

std::string Edit::Text() const { return FromQ(static_cast<QLineEdit*>(Handle())->text()); }
void Edit::SetText(const std::string& text) { static_cast<QLineEdit*>(Handle())->setText(Q(text)); }
int Edit::MaxLength() const { return static_cast<QLineEdit*>(Handle())->maxLength(); }
// Zero or negative means no limit, which is 32767, Qt's default for a line edit.
void Edit::SetMaxLength(int n) { static_cast<QLineEdit*>(Handle())->setMaxLength(n > 0 ? n : 32767); }
bool Edit::ReadOnly() const { return static_cast<QLineEdit*>(Handle())->isReadOnly(); }
void Edit::SetReadOnly(bool v) { static_cast<QLineEdit*>(Handle())->setReadOnly(v); }
void Edit::SelectAll() { static_cast<QLineEdit*>(Handle())->selectAll(); }

// ---- ComboBox -----------------------------------------------------------------

ComboBox::ComboBox(Control* parent) : Control(parent) {
  auto* w = new QComboBox();
  // Editable by default; SetStyle changes this.
  w->setEditable(true);
  Attach(w);
  Items.OnChange = [this] { Reload(); };
  // activated fires only on the user's choice, so SetItemIndex and SetText run no handler.
  QObject::connect(w, qOverload<int>(&QComboBox::activated), [this](int) {
    Click();
    Fire(OnChange, this);
  });
  SetBounds(0, 0, 145, 21);
}

// Runs on every change to Items. It rebuilds with signals blocked, leaves no item selected, and
// puts back the edit text the user had typed.
void ComboBox::Reload() {
  auto* w = static_cast<QComboBox*>(Handle());
  const QString text = w->currentText();
  const QSignalBlocker block(w);
  w->clear();
  for (const std::string& s : Items.Items()) w->addItem(Q(s));
  w->setCurrentIndex(-1);
  if (w->isEditable()) w->setEditText(text);
  w->setMaxVisibleItems(DropDownCount);
}

int ComboBox::ItemIndex() const { return static_cast<QComboBox*>(Handle())->currentIndex(); }

void ComboBox::SetItemIndex(int i) {
  auto* w = static_cast<QComboBox*>(Handle());
  const QSignalBlocker block(w);
  // Out-of-range indexes clear the selection instead of being ignored.
  w->setCurrentIndex(i >= 0 && i < w->count() ? i : -1);
}

std::string ComboBox::Text() const { return FromQ(static_cast<QComboBox*>(Handle())->currentText()); }

void ComboBox::SetText(const std::string& text) {
  auto* w = static_cast<QComboBox*>(Handle());
  const QSignalBlocker block(w);
  if (w->isEditable()) {
    w->setCurrentIndex(-1);
    w->setEditText(Q(text));
  } else {
    // Non-editable: the matching item is selected, and text not in the list gives -1, no
    // selection.
    w->setCurrentIndex(w->findText(Q(text)));
  }
}

void ComboBox::SetStyle(TComboBoxStyle style) {
  auto* w = static_cast<QComboBox*>(Handle());
  // Only csDropDown keeps a free edit field; every other style makes the box a pick list.
  w->setEditable(style == TComboBoxStyle::csDropDown);
}

// ---- RadioButton --------------------------------------------------------------

RadioButton::RadioButton(Control* parent) : Control(parent) {
  auto* w = new QRadioButton();
  Attach(w);
  // toggled also fires when code checks the button, so SetChecked(true) runs the click.
  QObject::connect(w, &QRadioButton::toggled, [this](bool on) {
    if (on) Click();
  });
  SetBounds(0, 0, 113, 17);
}

TColor RadioButton::DefaultColor() const { return ParentColorOf(this); }

void RadioButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QRadioButton*>(Handle())->setText(Q(caption));
}

bool RadioButton::Checked() const { return static_cast<QRadioButton*>(Handle())->isChecked(); }

void RadioButton::SetChecked(bool v) {
  auto* w = static_cast<QRadioButton*>(Handle());
  if (w->isChecked() == v) return;
  if (v) {
    w->setChecked(true);  // unchecks the others of the parent; runs the click
  } else {
    // An auto-exclusive button cannot be unchecked directly, so exclusivity is switched off around
    // the uncheck.
    w->setAutoExclusive(false);
    w->setChecked(false);
    w->setAutoExclusive(true);
  }
}

// ---- ScrollBar ----------------------------------------------------------------

ScrollBar::ScrollBar(Control* parent, TScrollBarKind kind) : Control(parent) {
  auto* w = new QScrollBar(kind == TScrollBarKind::sbVertical ? Qt::Vertical : Qt::Horizontal);
  // Starts at 0–100 with a page step of 1.
  w->setRange(0, 100);
  w->setPageStep(1);
  Attach(w);
  // valueChanged fires for code and for the user alike.
  QObject::connect(w, &QScrollBar::valueChanged, [this](int) { Fire(OnChange, this); });
  if (kind == TScrollBarKind::sbVertical)
    SetBounds(0, 0, 17, 121);
  else
    SetBounds(0, 0, 121, 17);
}

int ScrollBar::Min() const { return static_cast<QScrollBar*>(Handle())->minimum(); }
int ScrollBar::Max() const { return static_cast<QScrollBar*>(Handle())->maximum(); }
int ScrollBar::Position() const { return static_cast<QScrollBar*>(Handle())->value(); }
void ScrollBar::SetMin(int v) { static_cast<QScrollBar*>(Handle())->setMinimum(v); }
void ScrollBar::SetMax(int v) { static_cast<QScrollBar*>(Handle())->setMaximum(v); }
void ScrollBar::SetPosition(int v) { static_cast<QScrollBar*>(Handle())->setValue(v); }
void ScrollBar::SetParams(int position, int min, int max) {
  auto* w = static_cast<QScrollBar*>(Handle());
  // The range is set first so the position is clamped to the new range. Example: on 0–100,
  // SetParams(150, 0, 200) gives 150; setting the value first would have left 100.
  w->setRange(min, max);
  w->setValue(position);
}
void ScrollBar::SetSmallChange(int v) { static_cast<QScrollBar*>(Handle())->setSingleStep(v); }
void ScrollBar::SetLargeChange(int v) { static_cast<QScrollBar*>(Handle())->setPageStep(v); }
void ScrollBar::SetKind(TScrollBarKind kind) {
  static_cast<QScrollBar*>(Handle())->setOrientation(kind == TScrollBarKind::sbVertical ? Qt::Vertical
                                                                                         : Qt::Horizontal);
}

// ---- ProgressBar --------------------------------------------------------------

namespace {

// A flat bar: a frame and the part done in the selection colour. The
// toolkit's own bar strokes a stripe pattern on every paint, which made the
// splash's few repaints a noticeable part of the start-up.
class FlatProgressBar : public QProgressBar {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect box = rect();
    p.fillRect(box, pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    // 64-bit arithmetic keeps the span and the product from overflowing int. Nothing is filled at
    // or below the minimum, or when the range is empty.
    const qint64 span = qint64(maximum()) - minimum();
    if (span <= 0 || value() <= minimum()) return;
    const QRect inside = box.adjusted(2, 2, -2, -2);
    // Example: an inner width of 146 with range 0–100 and value 50 fills 73 pixels.
    const int done = static_cast<int>(inside.width() * (qint64(value()) - minimum()) / span);
    p.fillRect(QRect(inside.left(), inside.top(), done, inside.height()), pal.color(QPalette::Highlight));
  }
};

}  // namespace

ProgressBar::ProgressBar(Control* parent) : Control(parent) {
  auto* w = new FlatProgressBar();
  w->setRange(0, 100);
  w->setValue(0);
  // No percentage text; the bar shows only the filled part.
  w->setTextVisible(false);
  Attach(w);
  SetBounds(0, 0, 150, 16);
}

int ProgressBar::Min() const { return static_cast<QProgressBar*>(Handle())->minimum(); }
int ProgressBar::Max() const { return static_cast<QProgressBar*>(Handle())->maximum(); }
int ProgressBar::Position() const { return static_cast<QProgressBar*>(Handle())->value(); }
void ProgressBar::SetMin(int v) { static_cast<QProgressBar*>(Handle())->setMinimum(v); }
void ProgressBar::SetMax(int v) { static_cast<QProgressBar*>(Handle())->setMaximum(v); }
void ProgressBar::SetPosition(int v) {
  auto* w = static_cast<QProgressBar*>(Handle());
  // Out-of-range values are clamped instead of being left to the widget.
  w->setValue(std::clamp(v, w->minimum(), w->maximum()));
}
void ProgressBar::StepIt() { StepBy(Step); }
void ProgressBar::StepBy(int delta) {
  // Past the end it starts again from the beginning, as the classic bar does.
  auto* w = static_cast<QProgressBar*>(Handle());
  int v = w->value() + delta;
  // Example: range 0–100, value 95, StepBy(10) gives 105, which wraps to 5.
  if (v > w->maximum()) v = w->minimum() + (v - w->maximum());
  SetPosition(v);
}

}  // namespace platform
