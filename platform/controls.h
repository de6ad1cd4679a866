#pragma once
// The standard controls of the windows: labels, the shadowed label, buttons,
// panels, edits, combo boxes, radio buttons, scroll and progress bars.
#include <string>

#include "platform/bitmap.h"
#include "platform/component.h"

namespace platform {

enum class TTextLayout { tlTop, tlCenter, tlBottom };

// A text. Captions may hold line breaks (CR LF or LF).
class Label : public Control {
 public:
  explicit Label(Control* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // The label fits its text (its width too, unless it word-wraps).
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  // A transparent label shows what is beneath it instead of its colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  // "&" marks the next letter as the accelerator (shown underlined).
  bool ShowAccelChar = true;

 protected:
  TColor DefaultColor() const override;
  void FontChanged() override { AdjustBounds(); }
  // Draws the text (the shadowed label adds its shadow).
  virtual void PaintText(platform::Canvas& canvas, const TRect& r, unsigned flags);
  void AdjustBounds();
  friend struct LabelAccess;

 private:
  std::string caption_;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TTextLayout layout_ = TTextLayout::tlTop;
  bool adjusting_ = false;
};

enum class TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

// A label with a shadow under its text (titles, the centre's name, the course).
class RxLabel : public Label {
 public:
  explicit RxLabel(Control* parent);
  TColor ShadowColor = clBtnHighlight;
  int ShadowSize = 1;
  TShadowPosition ShadowPos = TShadowPosition::spLeftTop;

 protected:
  void PaintText(platform::Canvas& canvas, const TRect& r, unsigned flags) override;
};

class Button : public Control {
 public:
  explicit Button(Control* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // Enter presses the default button of a form, Esc its cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v);
  // A button with a modal result closes its modal form with that result.
  int ModalResult = 0;
  void Click() override;

 protected:
  bool ClicksOnRelease() const override { return false; }
  void ApplyPalette() override;

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

enum class TButtonLayout { blGlyphLeft, blGlyphRight };

// A button with a picture beside its caption (left, or right); the
// picture's bottom-left colour is transparent.
class BitBtn : public Button {
 public:
  explicit BitBtn(Control* parent);
  platform::Bitmap& Glyph() { return glyph_; }
  // Call after changing the glyph's picture.
  void GlyphChanged();
  void SetLayout(TButtonLayout layout);
  TButtonLayout Layout() const { return layout_; }

 private:
  platform::Bitmap glyph_;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A container with an optional bevel and a caption drawn in its middle.
class Panel : public Control {
 public:
  explicit Panel(Control* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut b);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int w);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

 private:
  friend struct PanelAccess;
  std::string caption_;
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  TBevelCut bevelInner_ = TBevelCut::bvNone;
  int bevelWidth_ = 1;
  TAlignment alignment_ = TAlignment::taCenter;
};

class Edit : public Control {
 public:
  explicit Edit(Control* parent);
  std::string Text() const;
  void SetText(const std::string& text);
  int MaxLength() const;
  void SetMaxLength(int n);
  bool ReadOnly() const;
  void SetReadOnly(bool v);
  void SelectAll();

  TNotifyEvent OnChange;
  // Keys typed in the edit (Enter arrives as VK_RETURN / '\r').
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

 protected:
  TColor DefaultColor() const override { return clWindow; }
  bool ClicksOnRelease() const override { return false; }
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

class ComboBox : public Control {
 public:
  explicit ComboBox(Control* parent);
  Strings Items;
  int ItemIndex() const;
  void SetItemIndex(int i);
  std::string Text() const;
  void SetText(const std::string& text);
  void SetStyle(TComboBoxStyle style);
  int DropDownCount = 8;

  // A choice made by the user (not by setting ItemIndex).
  TNotifyEvent OnChange;

 protected:
  TColor DefaultColor() const override { return clWindow; }
  bool ClicksOnRelease() const override { return false; }

 private:
  void Reload();
};

// A radio button: checking one unchecks the others of its parent. Checking
// it, by the mouse or by SetChecked, runs its click.
class RadioButton : public Control {
 public:
  explicit RadioButton(Control* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool v);

 protected:
  TColor DefaultColor() const override;
  bool ClicksOnRelease() const override { return false; }

 private:
  std::string caption_;
};

enum class TScrollBarKind { sbHorizontal, sbVertical };

class ScrollBar : public Control {
 public:
  explicit ScrollBar(Control* parent, TScrollBarKind kind = TScrollBarKind::sbHorizontal);
  int Min() const;
  int Max() const;
  int Position() const;
  void SetMin(int v);
  void SetMax(int v);
  void SetParams(int position, int min, int max);
  // Setting the position runs OnChange when it changes.
  void SetPosition(int v);
  void SetSmallChange(int v);
  void SetLargeChange(int v);
  void SetKind(TScrollBarKind kind);

  TNotifyEvent OnChange;

 protected:
  bool ClicksOnRelease() const override { return false; }
};

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Control* parent);
  int Min() const;
  int Max() const;
  int Position() const;
  void SetMin(int v);
  void SetMax(int v);
  void SetPosition(int v);
  int Step = 10;
  void StepIt();
  void StepBy(int delta);
};

}  // namespace platform
