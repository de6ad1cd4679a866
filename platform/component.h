#pragma once
// The base of every component of a window: a name, a tag, an owner, and for
// visible controls their place, look, hint and mouse events. Components are
// created with `new` on their parent, which frees them with itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/canvas.h"
#include "platform/types.h"

class QObject;
class QWidget;

namespace platform {

class Component;
class Control;
class Form;

using TNotifyEvent = std::function<void(Component* Sender)>;
using TMouseEvent = std::function<void(Component* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(Component* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(Component* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(Component* Sender, char& Key)>;
using TMouseWheelEvent =
    std::function<void(Component* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;

// Binds a member function as an event handler: Bind(this, &TForm1::BotSalirClick).
// The function may be the window's own or one it inherits.
template <class T, class B, class R, class... Args>
  requires std::is_base_of_v<B, T>
std::function<R(Args...)> Bind(T* self, R (B::*method)(Args...)) {
  return [self, method](Args... args) -> R { return (self->*method)(std::forward<Args>(args)...); };
}

enum class TCursor { crDefault, crArrow, crHandPoint, crHourGlass, crCross, crIBeam, crNo };
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  std::string Name;
  int Tag = 0;

  // The Qt object behind the component (for the layer and its tests).
  QObject* Object() const;

 protected:
  Component();
  // Takes the Qt object. With `freedWithObject`, the object's destruction
  // (its parent's, usually) frees this component too.
  void Adopt(QObject* object, bool freedWithObject = true);
  friend struct ComponentAccess;

 private:
  struct Link;
  std::shared_ptr<Link> link_;
};

// A list of strings (Windows-1252), as list boxes, combo boxes and rich
// edits keep their items. Changes are reported to the owner.
class Strings {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const;
  std::string Get(int i) const;  // empty when out of range
  void Set(int i, const std::string& s);
  int Add(const std::string& s);
  void Insert(int i, const std::string& s);
  void Delete(int i);
  void Clear();
  int IndexOf(const std::string& s) const;
  void Assign(const std::vector<std::string>& items);
  const std::vector<std::string>& Items() const { return items_; }
  // Several changes, one report (Clear reports at once).
  void BeginUpdate();
  void EndUpdate();

  std::function<void()> OnChange;

 private:
  void Changed();
  std::vector<std::string> items_;
  int updating_ = 0;
  bool pending_ = false;
};

class Control : public Component {
 public:
  ~Control() override;

  Control* Parent() const { return parent_; }
  // The form the control is on.
  Form* OwnerForm() const;
  // Children in the order they were created.
  int ControlCount() const { return static_cast<int>(children_.size()); }
  Control* Controls(int i) const { return children_.at(static_cast<std::size_t>(i)); }
  // The first control below this one, at any depth, with that name (null
  // when none has it).
  Control* FindControl(std::string_view name) const;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const;
  TRect ClientRect() const;
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  bool Visible() const;
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Shown and on a shown form.
  bool Showing() const;
  bool Enabled() const;
  void SetEnabled(bool v);
  void BringToFront();
  void SendToBack();
  void SetFocus();
  bool Focused() const;
  void Invalidate();
  void Repaint();
  void Refresh() { Repaint(); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);

  // Background colour; the font is read when the control draws or measures
  // itself, so its fields may be changed directly.
  TColor Color() const { return color_ == clDefault ? DefaultColor() : color_; }
  virtual void SetColor(TColor c);
  platform::Font Font;
  bool ParentFont = true;

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);

  // "short|long": the balloon shows the short part, the application's hint
  // the long one. ShowHint lets the balloon appear.
  std::string Hint;
  bool ShowHint = false;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Runs the click as a mouse click would (handler guarded).
  virtual void Click();

  // The Qt widget behind the control, for the layer and for tests that drive
  // windows with Qt events; window code never needs it.
  QWidget* Handle() const { return widget_; }
  // Applies changed font fields to the widget; the layer calls it before
  // drawing and measuring.
  void SyncFont() const;

 protected:
  explicit Control(Control* parent);
  // Called by the subclass's constructor with its widget.
  void Attach(QWidget* widget);
  // The font changed (after SyncFont applied it).
  virtual void FontChanged() {}
  // The colour when none was set: the parent's for controls that take their
  // parent's colour.
  virtual TColor DefaultColor() const { return clBtnFace; }
  // Mouse releases over the control are clicks (not for controls that
  // report their own clicks, like buttons and lists).
  virtual bool ClicksOnRelease() const { return true; }
  // Applies colour and font colour to a stock widget's palette.
  virtual void ApplyPalette();
  void ApplyAlign();

 private:
  friend struct ComponentAccess;
  friend class Form;
  // What the control shows changed, or it was hidden, since the mouse last
  // moved over it: a hint set for the place under the mouse may speak of
  // what is gone there, so its balloon waits for the next move.
  bool hintWaitsForMove_ = false;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  QWidget* widget_ = nullptr;
  TColor color_ = clDefault;
  TCursor cursor_ = TCursor::crDefault;
  TAlign align_ = TAlign::alNone;
  mutable platform::Font seen_;
};

}  // namespace platform
