/*
 * Builds each Form on a Qt top-level widget. FormWidget turns the window's Qt events into the
 * form's handlers, while one application-wide KeyRouter filter deals with key preview, Enter and
 * Esc before the controls get the keys. Closing goes through DoClose or SetModalResult:
 * OnCloseQuery may refuse, OnClose picks the action, and the window is only hidden, never closed
 * by Qt. ShowModal waits in a nested event loop that SetModalResult or the destructor quits. The
 * first form constructed becomes the main form, and closing that form terminates the application.
 */
#include "platform/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "platform/control_qt.h"
#include "platform/controls.h"

namespace platform {

// A friend of Form, so the widget can call the private DoClose.
struct FormAccess {
  static bool DoClose(Form& f) { return f.DoClose(); }
};

namespace {

class FormWidget : public PlainWidget {
 public:
  explicit FormWidget(Form* form) : form_(form) {
    // The form owns the widget and deletes it in its destructor, so Qt must not delete it on
    // close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
  }
  // The form is going: the window's last events reach nobody.
  void Forget() { form_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Null after Forget.
    if (!form_) return;
    QPainter p(this);
    p.fillRect(rect(), ToQColor(form_->Color()));
    if (form_->OnPaint) {
      // The canvas draws with this paint's painter only while OnPaint runs and is detached at once
      // afterwards.
      form_->Canvas().impl().AttachPainter(&p);
      Fire(form_->OnPaint, form_);
      form_->Canvas().impl().Detach();
    }
  }
  void closeEvent(QCloseEvent* e) override {
    if (!form_) return;
    e->ignore();  // the form decides, and hides itself
    FormAccess::DoClose(*form_);
  }
  void showEvent(QShowEvent*) override {
    if (form_) Fire(form_->OnShow, form_);
  }
  void hideEvent(QHideEvent*) override {
    if (form_) Fire(form_->OnHide, form_);
  }
  void resizeEvent(QResizeEvent*) override {
    if (form_) Fire(form_->OnResize, form_);
  }
  void changeEvent(QEvent* e) override {
    if (!form_) return;
    if (e->type() == QEvent::ActivationChange) {
      if (isActiveWindow())
        Fire(form_->OnActivate, form_);
      else
        Fire(form_->OnDeactivate, form_);
    }
    QWidget::changeEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!form_) return;
    // Keys that reach the form itself (no control took them).
    if (!form_->KeyPreview) {
      // Keys without a virtual key (0) are never reported.
      int key = VirtualKeyOf(e->key());
      if (key) Fire(form_->OnKeyDown, form_, key, ShiftOf(e->modifiers()));
    }
  }
  void wheelEvent(QWheelEvent* e) override {
    if (!form_) return;
    bool handled = false;
    const QPoint g = e->globalPosition().toPoint();
    Fire(form_->OnMouseWheel, form_, ShiftOf(e->modifiers(), e->buttons()), e->angleDelta().y(), TPoint{g.x(), g.y()},
         handled);
    // The wheel counts as taken only when the handler set handled.
    e->setAccepted(handled);
  }

 private:
  Form* form_;
};

Form* FormOfWidget(QWidget* w) {
  if (!w) return nullptr;
  // Looks at the top-level window's control; a window that is not a Form gives null.
  return dynamic_cast<Form*>(ControlOf(w->window()));
}

// Key preview, Enter for the default button and Esc for the cancel button.
class KeyRouter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress && ev->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    Form* form = FormOfWidget(w);
    if (!form) return false;
    // Each key once, where it first arrives: the focused control, or the
    // window when nothing in it has the focus.
    QWidget* window = w->window();
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    // An application filter sees the event again at each parent it propagates to; only the copy at
    // the focus widget goes on, so each key is handled once.
    if (w != focus) return false;
    auto* ke = static_cast<QKeyEvent*>(ev);
    if (ev->type() == QEvent::KeyRelease) {
      if (form->KeyPreview && form->OnKeyUp) {
        int key = VirtualKeyOf(ke->key());
        if (key) Fire(form->OnKeyUp, form, key, ShiftOf(ke->modifiers()));
      }
      // Releases are never swallowed.
      return false;
    }
    if (form->KeyPreview) {
      int key = VirtualKeyOf(ke->key());
      if (key) {
        Fire(form->OnKeyDown, form, key, ShiftOf(ke->modifiers()));
        if (key == 0) return true;
      }
      const QString text = ke->text();
      if (form->OnKeyPress && text.size() == 1) {
        std::string b = FromQ(text);
        char ch = b.empty() ? '\0' : b[0];
        Fire(form->OnKeyPress, form, ch);
        if (ch == '\0') return true;
      }
    }
    const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    Control* focused = ControlOf(focus);
    // Both must hold: a Qt button widget with a Button control behind it.
    if (enter && qobject_cast<QAbstractButton*>(focus) && dynamic_cast<Button*>(focused)) {
      focused->Click();  // Enter presses the button that has the focus
      return true;
    }
    if (enter) {
      auto* edit = dynamic_cast<Edit*>(focused);
      // An Edit with its own key handlers keeps Enter, so the default button is not pressed under
      // it.
      const bool editTakesEnter = edit && (edit->OnKeyDown || edit->OnKeyPress);
      if (!editTakesEnter && form->DefaultButton && form->DefaultButton->Showing() && form->DefaultButton->Enabled()) {
        form->DefaultButton->Click();
        return true;
      }
    }
    if (ke->key() == Qt::Key_Escape && form->CancelButton && form->CancelButton->Showing() &&
        form->CancelButton->Enabled()) {
      form->CancelButton->Click();
      return true;
    }
    return false;
  }
};

void InstallKeyRouter() {
  static bool installed = false;
  // Before a QApplication exists nothing is installed and installed stays false, so a later form
  // tries again.
  if (installed || !qApp) return;
  installed = true;
  // Lives as long as the application, which frees it.
  auto* router = new KeyRouter();
  router->setParent(qApp);
  qApp->installEventFilter(router);
}

}  // namespace

struct Form::Impl {
  FormWidget* widget = nullptr;
  QEventLoop* loop = nullptr;
};

// No parent control: the form is a top-level window.
Form::Form() : Control(nullptr), impl_(std::make_unique<Impl>()) {
  InstallKeyRouter();
  impl_->widget = new FormWidget(this);
  Attach(impl_->widget);
  impl_->widget->resize(640, 480);
  ApplyWindowFlags();
  // The first form built becomes the main form.
  if (!Application::MainForm()) Application::SetMainForm(this);
}

Form::~Form() {
  HintsSuspended quiet;
  Application::Guard([&] {
    if (OnDestroy) OnDestroy(this);
  });
  // Ends a ShowModal still waiting on this form.
  if (impl_->loop) impl_->loop->quit();
  if (Application::MainForm() == this) Application::SetMainForm(nullptr);
  // Forgotten before the widget is deleted, so events sent while it goes reach no handler of this
  // half-destroyed form.
  impl_->widget->Forget();
  // The window goes now, with its controls, while the form is still whole
  // and no hint can run.
  if (Object() == impl_->widget) {
    delete impl_->widget;
    impl_->widget = nullptr;
    ComponentAccess::ClearWidget(*this);
  }
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  impl_->widget->setWindowTitle(Q(caption));
}

void Form::SetClientSize(int width, int height) {
  // A fixed size also stops the user resizing the window; negative sizes become 0.
  impl_->widget->setFixedSize(std::max(0, width), std::max(0, height));
  ApplyAlign();
}

void Form::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void Form::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  ApplyWindowFlags();
}

void Form::SetBorderIcons(unsigned icons) {
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void Form::ApplyWindowFlags() {
  QWidget* w = impl_->widget;
  // setWindowFlags hides a visible window, so it is shown again at the end.
  const bool wasVisible = w->isVisible();
  Qt::WindowFlags f = Qt::Window;
  switch (borderStyle_) {
    case TBorderStyle::bsNone: f |= Qt::FramelessWindowHint; break;
    case TBorderStyle::bsDialog:
      f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
          Qt::WindowCloseButtonHint;
      break;
    case TBorderStyle::bsToolWindow: f = Qt::Tool; break;
    case TBorderStyle::bsSingle:
      f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
      break;
    case TBorderStyle::bsSizeable: break;
  }
  // Only icon sets other than all three change anything: bsSingle with biSystemMenu alone loses
  // its minimize button and keeps the close box.
  if (borderStyle_ != TBorderStyle::bsNone && borderIcons_ != (biSystemMenu | biMinimize | biMaximize)) {
    // Only the buttons asked for: a window without icons keeps a bare title bar.
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // biSystemMenu carries the close box, so without it both go.
    if (!(borderIcons_ & biSystemMenu)) f &= ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (!(borderIcons_ & biMinimize)) f &= ~Qt::WindowMinimizeButtonHint;
    if (!(borderIcons_ & biMaximize)) f &= ~Qt::WindowMaximizeButtonHint;
  }
  if (formStyle_ == TFormStyle::fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
  w->setWindowFlags(f);
  if (wasVisible) w->show();
}

void Form::CenterOnScreen() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect g = s->availableGeometry();
  // std::max keeps the top-left edge on the screen when the form is larger than the available
  // area; a 640-wide form on a 1920-wide area goes 640 pixels in.
  impl_->widget->move(std::max(g.left(), g.left() + (g.width() - Width()) / 2),
                      std::max(g.top(), g.top() + (g.height() - Height()) / 2));
  positioned_ = true;
}

void Form::CenterOn(const Form& other) {
  // Centred on the other form's bounds, without keeping it on the screen.
  impl_->widget->move(other.Left() + (other.Width() - Width()) / 2, other.Top() + (other.Height() - Height()) / 2);
  positioned_ = true;
}

void Form::ApplyPosition() {
  // Done once, at the first showing; an earlier CenterOn also counts, so Position is then ignored.
  if (positioned_) return;
  positioned_ = true;
  if (Position == TPosition::poScreenCenter) CenterOnScreen();
  if (Position == TPosition::poMainFormCenter) {
    Form* main = Application::MainForm();
    // With no main form, or this form being it, the screen centre is used.
    if (main && main != this)
      CenterOn(*main);
    else
      CenterOnScreen();
  }
}

void Form::SetVisible(bool v) {
  QWidget* w = impl_->widget;
  if (v) {
    ApplyPosition();
    SyncFont();
    w->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    w->activateWindow();
  } else {
    w->hide();
  }
}

bool Form::Active() const { return impl_->widget->isActiveWindow(); }

bool Form::CloseQuery() {
  bool can = true;
  Fire(OnCloseQuery, this, can);
  return can;
}

bool Form::DoClose() {
  // While modal, any close becomes mrCancel; true only if the handlers let it end the modal state.
  if (modal_) {
    SetModalResult(mrCancel);
    return !modal_;
  }
  if (!CloseQuery()) return false;
  // Hiding is the default unless OnClose changes it.
  TCloseAction action = TCloseAction::caHide;
  Fire(OnClose, this, action);
  if (action == TCloseAction::caNone) return false;
  impl_->widget->hide();
  // The main form ends the application even when caFree was asked for.
  if (Application::MainForm() == this) {
    Application::Terminate();
  } else if (action == TCloseAction::caFree) {
    Release();
  }
  return true;
}

void Form::Close() { DoClose(); }

void Form::Release() {
  impl_->widget->hide();
  // The QPointer turns null if the widget is deleted before the timer fires, as the destructor
  // does, so the form is not deleted twice.
  QPointer<QWidget> alive(impl_->widget);
  QTimer::singleShot(0, [this, alive] {
    if (alive) delete this;
  });
}

int Form::ShowModal() {
  // A second ShowModal on a form already modal returns mrNone (0) at once.
  if (modal_) return mrNone;
  modalResult_ = mrNone;
  modal_ = true;
  QWidget* w = impl_->widget;
  w->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  QEventLoop loop;
  impl_->loop = &loop;
  RegisterModalLoop(&loop);
  // The loop is skipped when a result was already set while showing, the window is not visible, or
  // the application is ending.
  if (modalResult_ == mrNone && w->isVisible() && !Application::Terminated()) loop.exec(QEventLoop::DialogExec);
  UnregisterModalLoop(&loop);
  impl_->loop = nullptr;
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  modal_ = false;
  w->hide();
  // Modality is reset so a later plain showing is not modal.
  w->setWindowModality(Qt::NonModal);
  return modalResult_;
}

void Form::SetModalResult(int result) {
  // Stored even when not modal; only a non-zero result while modal tries to close.
  modalResult_ = result;
  if (!modal_ || result == mrNone) return;
  if (!CloseQuery()) {
    // A refused close keeps the loop waiting with no result.
    modalResult_ = mrNone;
    return;
  }
  TCloseAction action = TCloseAction::caHide;
  Fire(OnClose, this, action);
  if (action == TCloseAction::caNone) {
    modalResult_ = mrNone;
    return;
  }
  // Cleared before quitting, which lets DoClose report that the form closed.
  modal_ = false;
  impl_->widget->hide();
  if (impl_->loop) impl_->loop->quit();
}

}  // namespace platform
