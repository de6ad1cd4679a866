/*
 * Ties each component to a Qt object and each control to its widget, and turns widget events into
 * the control's handlers. A shared Link is held by the component and weakly by the object's
 * destroyed signal, so whichever of the two goes first frees the other without either being freed
 * twice. One process-wide event filter finds a widget's control through a widget property, fires
 * the mouse handlers through Fire and feeds the hint functions. Controls keep a parent pointer and
 * a child list in creation order, and ApplyAlign hands out space in that order. Fonts written
 * directly into Font reach the widget when SyncFont runs before painting and measuring.
 */
#include "platform/component.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QVariant>

#include "platform/control_qt.h"
#include "platform/forms.h"

namespace platform {

// ---- Component --------------------------------------------------------------

struct Component::Link {
  // Nulled by the component's destructor, so a late destroyed signal finds nothing to free.
  Component* component = nullptr;
  // A QPointer, so it reads null once Qt has destroyed the object by another route.
  QPointer<QObject> object;
  // Set by whichever side starts the teardown; the other side then sees it and frees nothing.
  bool dying = false;
};

// The link is shared so that the destroyed-signal lambda can hold a weak reference to it rather
// than a pointer into the component.
Component::Component() : link_(std::make_shared<Link>()) { link_->component = this; }

// Marking dying before the delete makes the destroyed signal that this delete emits return at
// once, instead of deleting this component a second time.
Component::~Component() {
  link_->dying = true;
  link_->component = nullptr;
  if (QObject* o = link_->object.data()) {
    // Cleared before the delete so nothing reads a dangling pointer while the object is being
    // destroyed.
    link_->object = nullptr;
    delete o;
  }
}

QObject* Component::Object() const { return link_->object.data(); }

// Control::Attach passes false for a control with no parent, so destroying such a top-level widget
// leaves its component alive.
void Component::Adopt(QObject* object, bool freedWithObject) {
  link_->object = object;
  if (!freedWithObject) return;
  std::weak_ptr<Link> weak = link_;
  QObject::connect(object, &QObject::destroyed, [weak] {
    auto link = weak.lock();
    // Does nothing when the component is already gone or when its own destructor is the one
    // deleting the object.
    if (!link || link->dying || !link->component) return;
    link->dying = true;
    link->object = nullptr;
    Component* c = link->component;
    // Clearing widget_ makes the Control destructor skip the property clean-up on a widget that is
    // already being destroyed.
    if (auto* control = dynamic_cast<Control*>(c)) ComponentAccess::ClearWidget(*control);
    // The component's destructor then finds the object null and deletes nothing further.
    delete c;
  });
}

// ---- Strings ----------------------------------------------------------------

const std::string& Strings::operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }

// Any out-of-range index, negative ones included, gives an empty string, whereas operator[] goes
// through at() and throws.
std::string Strings::Get(int i) const {
  return (i >= 0 && i < Count()) ? items_[static_cast<std::size_t>(i)] : std::string();
}

// Out-of-range indexes are ignored, and no change is reported.
void Strings::Set(int i, const std::string& s) {
  if (i < 0 || i >= Count()) return;
  items_[static_cast<std::size_t>(i)] = s;
  Changed();
}

// Returns the new item's index, which is the old count.
int Strings::Add(const std::string& s) {
  items_.push_back(s);
  Changed();
  return Count() - 1;
}

// The index is clamped: -3 inserts at the front and Count()+5 appends.
void Strings::Insert(int i, const std::string& s) {
  i = std::clamp(i, 0, Count());
  items_.insert(items_.begin() + i, s);
  Changed();
}

void Strings::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
  Changed();
}

void Strings::Clear() {
  items_.clear();
  // Told at once, even within an update: whatever was chosen among the old
  // items goes with them, not onto the new item in the same place.
  pending_ = false;
  if (OnChange) OnChange();
}

// Linear search with exact byte comparison; returns the first match, or -1.
int Strings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<std::size_t>(i)] == s) return i;
  return -1;
}

void Strings::Assign(const std::vector<std::string>& items) {
  items_ = items;
  Changed();
}

void Strings::BeginUpdate() { ++updating_; }

// Only the outermost EndUpdate reports, and only if a change happened. An unmatched EndUpdate at
// depth 0 does nothing. Example: Begin, Begin, Add, Add, End, End gives one OnChange, at the
// second End.
void Strings::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    if (OnChange) OnChange();
  }
}

// Inside an update only a flag is kept, and EndUpdate turns it into a single report.
void Strings::Changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (OnChange) OnChange();
}

// ---- Helpers ----------------------------------------------------------------

namespace {
// The property under which a widget carries its control pointer.
const char* const kControlProperty = "rumboraControl";
}

// The property holds the Control* as a void*. A widget that never got the property, or one whose
// property was cleared, yields null.
Control* ControlOf(const QObject* widget) {
  if (!widget) return nullptr;
  return static_cast<Control*>(widget->property(kControlProperty).value<void*>());
}

void SetControlOf(QObject* widget, Control* control) {
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

// Example: Ctrl held with the left button down gives ssCtrl | ssLeft. Key events pass no buttons,
// so they get modifier bits only.
TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Every other button, side buttons included, is reported as mbLeft.
TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return TMouseButton::mbRight;
  if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

// Qt's codes for digits and letters equal their ASCII values, as virtual-key codes do, so those
// pass through unchanged. F-keys are offset, so Key_F5 gives VK_F1 + 4. Keys past F12 and all
// unlisted keys give 0.
int VirtualKeyOf(int k) {
  switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return VK_F1 + (k - Qt::Key_F1);
  if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;
  return 0;
}

// crDefault, crArrow and any value not listed all show the arrow.
Qt::CursorShape CursorShapeOf(TCursor c) {
  switch (c) {
    case TCursor::crHandPoint: return Qt::PointingHandCursor;
    case TCursor::crHourGlass: return Qt::WaitCursor;
    case TCursor::crCross: return Qt::CrossCursor;
    case TCursor::crIBeam: return Qt::IBeamCursor;
    case TCursor::crNo: return Qt::ForbiddenCursor;
    default: return Qt::ArrowCursor;
  }
}

namespace {

// The control whose widget is under a point of a control's widget. A move
// over a button that ignores it reaches the button's parent too: the hint
// must stay the button's, not turn to the parent's.
Control* ControlUnder(QWidget* w, QPoint p, Control* c) {
  // Starts at the deepest widget under p and climbs toward w, so the nearest enclosing control
  // wins. Inner widgets that belong to no control are skipped.
  for (QWidget* under = w->childAt(p); under && under != w; under = under->parentWidget())
    if (Control* d = ControlOf(under)) return d;
  return c;
}

// One watcher for every control's widget: mouse events become the
// control's events, paints first apply font changes, resizes realign.
class MouseWatcher : public QObject {
 public:
  // Always returns false, so the widget still gets every event after the handlers here have run.
  bool eventFilter(QObject* obj, QEvent* ev) override {
    // Most events a widget gets concern nobody here: they are let through
    // before looking up the control (a lookup by name, and windows being
    // built get thousands of events).
    switch (ev->type()) {
      case QEvent::Paint:
      case QEvent::Hide:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Enter:
      case QEvent::Leave:
        break;
      default:
        return false;
    }
    // The Control destructor clears the property, so events for a widget whose control is gone
    // reach nobody here.
    Control* c = ControlOf(obj);
    if (!c) return false;
    switch (ev->type()) {
      case QEvent::Paint:
        // Applies fields written into Font before the widget draws.
        c->SyncFont();
        break;
      case QEvent::Hide:
        HintTargetChanged(c);
        break;
      case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(ev);
        HintTargetChanged(c);
        // The left press is remembered by widget, so a release counts as a click only on the
        // widget that was pressed.
        if (me->button() == Qt::LeftButton) pressed_ = obj;
        const QPoint p = me->position().toPoint();
        Fire(c->OnMouseDown, c, ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()), p.x(), p.y());
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(ev);
        const QPoint p = me->position().toPoint();
        const bool click = me->button() == Qt::LeftButton && pressed_ == obj;
        if (me->button() == Qt::LeftButton) pressed_ = nullptr;
        // The click handler may destroy the widget and its control; the QPointer notices the
        // widget going.
        QPointer<QObject> alive(obj);
        // A release outside the widget's rectangle, for example after dragging off it, is no
        // click.
        if (click && ComponentAccess::ClicksOnRelease(*c) && static_cast<QWidget*>(obj)->rect().contains(p)) c->Click();
        // If the widget is gone or no longer maps to c, c may have been freed, so OnMouseUp is not
        // fired.
        if (!alive || ControlOf(obj) != c) return false;
        Fire(c->OnMouseUp, c, ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()), p.x(), p.y());
        break;
      }
      case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(ev);
        HintTargetChanged(c);
        const QPoint p = me->position().toPoint();
        if (me->button() == Qt::LeftButton) {
          // This makes the release that ends a double click count as a click on this widget as
          // well.
          pressed_ = obj;
          Fire(c->OnDblClick, c);
        }
        // A double click is also reported as a mouse down, carrying ssDouble.
        Fire(c->OnMouseDown, c, ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()) | ssDouble, p.x(),
             p.y());
        break;
      }
      case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(ev);
        const QPoint p = me->position().toPoint();
        Fire(c->OnMouseMove, c, ShiftOf(me->modifiers(), me->buttons()), p.x(), p.y());
        // The move handler may free the control or remap the widget, so the hint is fed only while
        // the widget still maps to c. ControlUnder keeps the hint on a child control under the
        // mouse.
        if (ControlOf(obj) == c) HintMouseMove(ControlUnder(static_cast<QWidget*>(obj), p, c));
        break;
      }
      case QEvent::Enter:
        Fire(c->OnMouseEnter, c);
        HintMouseEnter(c);
        break;
      case QEvent::Leave:
        Fire(c->OnMouseLeave, c);
        HintMouseLeave(c);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The widget of the last left press; cleared on every left release.
  QObject* pressed_ = nullptr;
};

MouseWatcher* Watcher() {
  // Never deleted, so the filter stays valid for widgets destroyed late in the run.
  static MouseWatcher* watcher = new MouseWatcher();  // lives for the whole run
  return watcher;
}

}  // namespace

void WatchMouse(QWidget* widget, Control* control) {
  SetControlOf(widget, control);
  // Mouse tracking delivers moves with no button held, which OnMouseMove and hover hints need.
  widget->setMouseTracking(true);
  widget->installEventFilter(Watcher());
}

// ---- Control ----------------------------------------------------------------

Control::Control(Control* parent) : parent_(parent) {
  // The parent is synced first, so the copy includes fields written directly into the parent's
  // Font.
  if (parent_) {
    parent_->SyncFont();
    Font = parent_->Font;
    parent_->children_.push_back(this);
  }
  // With seen_ equal to Font, SyncFont sees no font of the control's own, so ParentFont stays
  // true.
  seen_ = Font;
}

Control::~Control() {
  if (widget_) {
    // The widget outlives this object for a moment: it must not lead back.
    if (ControlOf(widget_) == this) SetControlOf(widget_, nullptr);
    // Inner widgets, such as a scroll area's viewport given to WatchMouse, may also map to this
    // control.
    for (QWidget* w : widget_->findChildren<QWidget*>())
      if (ControlOf(w) == this) SetControlOf(w, nullptr);
  }
  // The children are detached so they never reach back into this control. Their widgets sit under
  // this widget, so they go when the Component destructor deletes it, and Adopt's link then frees
  // the child controls.
  for (Control* child : children_) ComponentAccess::SetParent(*child, nullptr);
  children_.clear();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

// A widget is reparented and shown only when the parent already has a widget. It is shown
// explicitly because Qt leaves a child added to an existing widget hidden.
void Control::Attach(QWidget* widget) {
  widget_ = widget;
  if (parent_ && parent_->widget_) {
    widget->setParent(parent_->widget_);
    // Every control is given its bounds right after: the toolkit need not
    // work out a size of its own when it is shown.
    widget->setAttribute(Qt::WA_Resized);
    widget->setVisible(true);
  }
  WatchMouse(widget, this);
  // A child's control is freed along with its widget; a parentless control is not.
  Adopt(widget, parent_ != nullptr);
  // Font and palette are applied here because seen_ already equals Font, so SyncFont would see
  // nothing to apply.
  widget->setFont(ToQFont(Font));
  ApplyPalette();
}

// Depth-first: a child's whole subtree is searched before the next sibling. This control's own
// name is not checked.
Control* Control::FindControl(std::string_view name) const {
  for (Control* c : children_) {
    if (c->Name == name) return c;
    if (Control* d = c->FindControl(name)) return d;
  }
  return nullptr;
}

// Climbs to the root control; returns null when the root is not a Form.
Form* Control::OwnerForm() const {
  const Control* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<Form*>(const_cast<Control*>(c));
}

int Control::Left() const { return widget_ ? widget_->x() : 0; }
int Control::Top() const { return widget_ ? widget_->y() : 0; }
// SyncFont runs first, so a pending font change and any FontChanged reaction that resizes the
// control happen before the size is read.
int Control::Width() const {
  SyncFont();
  return widget_ ? widget_->width() : 0;
}
int Control::Height() const {
  SyncFont();
  return widget_ ? widget_->height() : 0;
}
// The other three values are read back as they are now, so only one changes.
void Control::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void Control::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void Control::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void Control::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

// Ignored when there is no widget, and negative sizes become 0. The control's own children are
// realigned to the new size. The parent then realigns its children, which overrides these bounds
// if this control is aligned.
void Control::SetBounds(int left, int top, int width, int height) {
  if (!widget_) return;
  widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
  ApplyAlign();
  if (parent_) parent_->ApplyAlign();
}

TRect Control::BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }
TRect Control::ClientRect() const { return Rect(0, 0, Width(), Height()); }

TPoint Control::ClientToScreen(TPoint p) const {
  if (!widget_) return p;
  const QPoint g = widget_->mapToGlobal(QPoint(p.X, p.Y));
  return {g.x(), g.y()};
}

TPoint Control::ScreenToClient(TPoint p) const {
  if (!widget_) return p;
  const QPoint l = widget_->mapFromGlobal(QPoint(p.X, p.Y));
  return {l.x(), l.y()};
}

// Visible reflects only this widget's own flag, while Showing also needs every ancestor to be
// shown.
bool Control::Visible() const { return widget_ && !widget_->isHidden(); }

void Control::SetVisible(bool v) {
  if (!widget_) return;
  widget_->setVisible(v);
  // Realigning lets aligned siblings take over, or give back, the space of a hidden control.
  if (parent_) parent_->ApplyAlign();
}

bool Control::Showing() const { return widget_ && widget_->isVisible(); }
bool Control::Enabled() const { return widget_ && widget_->isEnabled(); }
void Control::SetEnabled(bool v) {
  if (widget_) widget_->setEnabled(v);
}
void Control::BringToFront() {
  if (widget_) widget_->raise();
}
void Control::SendToBack() {
  if (widget_) widget_->lower();
}
void Control::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}
bool Control::Focused() const { return widget_ && widget_->hasFocus(); }
// A scrolling control draws on its viewport, which an update of the frame
// alone leaves as it was (a grid would keep showing its old rows).
void Control::Invalidate() {
  if (!widget_) return;
  widget_->update();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) area->viewport()->update();
}
// repaint draws at once, whereas Invalidate's update is queued. The viewport is repainted too, for
// the same reason as in Invalidate.
void Control::Repaint() {
  if (!widget_) return;
  widget_->repaint();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) area->viewport()->repaint();
}

void Control::SetAlign(TAlign a) {
  align_ = a;
  if (parent_) parent_->ApplyAlign();
}

// Children take space from the remaining free rectangle in creation order. Example: parent
// 200x100, an alTop child of height 30 gets (0,0,200,30), and then an alLeft child of width 50
// gets (0,30,50,70).
void Control::ApplyAlign() {
  if (!widget_) return;
  QRect free(0, 0, widget_->width(), widget_->height());
  for (Control* c : children_) {
    // Unaligned, widgetless and hidden children keep their geometry and take no space.
    if (c->align_ == TAlign::alNone || !c->widget_ || c->widget_->isHidden()) continue;
    QRect r;
    const int w = c->widget_->width(), h = c->widget_->height();
    switch (c->align_) {
      case TAlign::alTop: r = QRect(free.left(), free.top(), free.width(), h); free.setTop(free.top() + h); break;
      case TAlign::alBottom:
        // QRect's bottom is inclusive, hence the +1. A free rectangle with top 0 and bottom 99
        // gives a 20-high child a top of 80.
        r = QRect(free.left(), free.bottom() + 1 - h, free.width(), h);
        free.setBottom(free.bottom() - h);
        break;
      case TAlign::alLeft: r = QRect(free.left(), free.top(), w, free.height()); free.setLeft(free.left() + w); break;
      case TAlign::alRight:
        r = QRect(free.right() + 1 - w, free.top(), w, free.height());
        free.setRight(free.right() - w);
        break;
      // alClient takes the whole remainder without shrinking it, so a later alClient child gets
      // the same rectangle.
      default: r = free; break;
    }
    // Only a child that moved is realigned inside, which stops the recursion when nothing changed.
    if (c->widget_->geometry() != r) {
      c->widget_->setGeometry(r);
      c->ApplyAlign();
    }
  }
}

void Control::SetColor(TColor c) {
  color_ = c;
  ApplyPalette();
  Invalidate();
}

void Control::SetCursor(TCursor c) {
  cursor_ = c;
  if (widget_) widget_->setCursor(CursorShapeOf(c));
}

void SetPaletteColors(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors) {
  const QPalette& now = widget->palette();
  // A role counts only if it is set explicitly in all three groups with exactly this colour.
  const auto has = [&now](QPalette::ColorRole role, const QColor& c) {
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      if (!now.isBrushSet(g, role) || now.color(g, role) != c) return false;
    return true;
  };
  // Only colours set on this very widget count: one it merely inherits would
  // follow its parent later.
  bool same = widget->testAttribute(Qt::WA_SetPalette);
  // Example: a widget already holding Window and Base but with another Text colour fails the check
  // and gets a new palette.
  for (const auto& [role, c] : colors) same = same && has(role, c);
  if (same) return;
  QPalette pal = now;
  for (const auto& [role, c] : colors) pal.setColor(role, c);
  widget->setPalette(pal);
}

void Control::ApplyPalette() {
  if (!widget_) return;
  // The background goes to Window and Base, the backgrounds of plain widgets and of entry fields;
  // the font colour goes to the three text roles.
  const QColor bg = ToQColor(Color());
  const QColor fg = ToQColor(Font.Color);
  SetPaletteColors(widget_, {{QPalette::Window, bg},
                             {QPalette::Base, bg},
                             {QPalette::WindowText, fg},
                             {QPalette::Text, fg},
                             {QPalette::ButtonText, fg}});
}

// Const so const getters can call it; it writes through const_cast and the mutable seen_.
void Control::SyncFont() const {
  auto* self = const_cast<Control*>(this);
  if (parent_) parent_->SyncFont();
  // Example: code sets Font.Size on a child. Font then differs from seen_, so the child stops
  // following its parent, and the parent's later changes no longer overwrite it.
  if (!(Font == seen_)) self->ParentFont = false;  // the window set a font of its own
  if (ParentFont && parent_) self->Font = parent_->Font;
  // An unchanged font costs only this comparison; the widget is touched only when something
  // differs.
  if (Font == seen_) return;
  seen_ = Font;
  if (widget_) {
    widget_->setFont(ToQFont(Font));
    self->ApplyPalette();
    widget_->update();
  }
  self->FontChanged();
}

// Fire runs the handler through the application's guard and does nothing when no handler is set.
void Control::Click() { Fire(OnClick, this); }

}  // namespace platform
