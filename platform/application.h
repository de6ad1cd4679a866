#pragma once
// The application object: the main window, the hint machinery, the error
// dialog for handlers that raise, and the end of the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/region.h"
#include "platform/types.h"

class QWidget;

namespace platform {

class Control;
class Form;

// The window that shows a hint. The application creates one of the class in
// use (see Application::SetHintWindowClass) each time a hint appears.
class HintWindow {
 public:
  HintWindow();
  virtual ~HintWindow();
  HintWindow(const HintWindow&) = delete;
  HintWindow& operator=(const HintWindow&) = delete;

  // The rectangle (at 0, 0) that the text needs within maxWidth.
  virtual TRect CalcHintRect(int maxWidth, const std::string& text);
  // Shows the hint in r (screen coordinates).
  virtual void ActivateHint(const TRect& r, const std::string& text);
  // Draws the hint on the window's canvas.
  virtual void Paint(platform::Canvas& canvas);

  void ReleaseHandle();  // hides the window
  bool IsShowing() const;
  std::string Caption() const { return caption_; }
  TRect ClientRect() const;
  // Gives the window an outline (nothing outside it is shown).
  void SetWindowRegion(const Region& region);
  const Region& WindowRegion() const { return region_; }
  platform::Canvas& Canvas() { return canvas_; }
  TColor Color = clInfoBk;
  void Invalidate();

  // The Qt widget behind the hint, for the layer and its tests.
  QWidget* Handle() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string caption_;
  Region region_;
  platform::Canvas canvas_;
};

using HintWindowFactory = std::function<std::unique_ptr<HintWindow>()>;

class Application {
 public:
  // Sets up the look and the hint machinery. Call once, after the Qt
  // application exists (the program's main and the tests' main do).
  static void Initialize();
  // Runs until Terminate or the main form closes; returns the exit code.
  static int Run();
  static void Terminate();
  static bool Terminated();
  static void ProcessMessages();
  // Before the loop runs: handles only what the window system asks to be
  // painted (no input, no timer, no socket), so no window created meanwhile
  // runs anything before it is shown.
  static void ProcessPaintsOnly();
  // Sleeps `ms` milliseconds, waking only to paint as above.
  static void WaitPaintingOnly(std::uint32_t ms);
  // Installs the toolkit's own catalogue `name` (its message box buttons,
  // print dialog...) in place of the one installed before. Without that
  // catalogue on the machine those texts stay in English.
  static void InstallToolkitCatalogue(const std::string& name);

  static Form* MainForm();
  // The first form created becomes the main form unless one is set.
  static void SetMainForm(Form* form);
  // Creates a form: T's constructor builds it, then its OnCreate runs. A form
  // whose construction or OnCreate raises is reported and `ref` is left as
  // far as it got (nullptr when the constructor raised).
  template <class T>
  static void CreateForm(T*& ref) {
    ref = nullptr;
    try {
      ref = new T();
    } catch (...) {
      ShowCurrentException();
      return;
    }
    FormCreatedImpl(ref);
  }

  static std::string Title;

  // Hints.
  static std::string Hint();
  static void SetHint(const std::string& hint);
  static std::function<void(const std::string& hint)> OnHint;
  static int HintPause;      // ms before a hint shows (500 at start)
  static int HintHidePause;  // ms a hint stays (2500 at start)
  static TColor HintColor;
  static void SetHintWindowClass(HintWindowFactory factory);
  // The hint window on show, or nullptr.
  static HintWindow* ActiveHintWindow();
  static void CancelHint();

  // The error dialog: shows what was raised; the program goes on.
  static void ShowException(const std::exception& e);
  static void ShowCurrentException();
  // Runs an event handler; whatever it raises is shown, never passed on.
  static void Guard(const std::function<void()>& handler);

  // Clears the state of a run (tests start clean).
  static void ResetForTests();

 private:
  static void FormCreatedImpl(Form* form);
};

// The short part of a hint (before "|") and the long part (after it, or the
// whole hint when it has no "|").
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);

}  // namespace platform
