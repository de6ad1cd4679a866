#pragma once
// A window of the program: fixed client size, caption, colour, border,
// position, close questions, modal showing and key preview.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/dialogs.h"

namespace platform {

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
// The buttons of the title bar; biSystemMenu carries the close box.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

using TCloseQueryEvent = std::function<void(Component* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(Component* Sender, TCloseAction& Action)>;

class Form : public Control {
 public:
  Form();
  ~Form() override;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // The inside of the window; the window cannot be resized by the user.
  void SetClientSize(int width, int height);
  void SetClientWidth(int w) { SetClientSize(w, Height()); }
  void SetClientHeight(int h) { SetClientSize(Width(), h); }

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  unsigned BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(unsigned icons);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);

  // Where the window goes when it is first shown.
  TPosition Position = TPosition::poDesigned;
  void CenterOnScreen();
  void CenterOn(const Form& other);

  void SetVisible(bool v) override;
  void Close();
  // Frees the form once the current event is over.
  void Release();
  bool Active() const;

  // Shows the form and waits until it closes; returns the modal result
  // (mrCancel, 2, when it was closed otherwise).
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  bool Modal() const { return modal_; }

  // With KeyPreview, the form sees keys before the focused control; a
  // handler that sets Key to 0 keeps them from it.
  bool KeyPreview = false;

  // The canvas while OnPaint runs.
  platform::Canvas& Canvas() { return canvas_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TNotifyEvent OnResize;
  TNotifyEvent OnDestroy;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TMouseWheelEvent OnMouseWheel;

  // The buttons Enter and Esc press (set by the buttons' Default/Cancel).
  Control* DefaultButton = nullptr;
  Control* CancelButton = nullptr;

  struct Impl;
  Impl& impl() { return *impl_; }

 protected:
  TColor DefaultColor() const override { return clBtnFace; }
  bool ClicksOnRelease() const override { return true; }

 private:
  friend struct FormAccess;
  bool CloseQuery();
  // Runs the close question and handler; true when the form closed.
  bool DoClose();
  void ApplyWindowFlags();
  void ApplyPosition();

  std::unique_ptr<Impl> impl_;
  std::string caption_;
  TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  platform::Canvas canvas_;
  int modalResult_ = 0;
  bool modal_ = false;
  bool positioned_ = false;
};

}  // namespace platform
