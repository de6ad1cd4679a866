#pragma once
// The machine around the program: the clock, the screen and its display
// modes, the sprite surface's availability, one copy per user and desktop,
// and the floating-point mode. Clock and screen go through services that tests can
// replace.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

// ---- Clock ----------------------------------------------------------------

class ClockService {
 public:
  virtual ~ClockService() = default;
  // Milliseconds of a steady clock; wraps around like a 32-bit counter.
  virtual std::uint32_t TickCount() = 0;
  // The processor's cycle counter (where the processor has none, steady
  // nanoseconds), for measuring the processor's speed.
  virtual std::uint64_t CycleCount();
};

std::uint32_t GetTickCount();
std::uint64_t CycleCount();
// Replaces the clock; returns the old one (nullptr restores the real clock).
std::unique_ptr<ClockService> SetClockService(std::unique_ptr<ClockService> clock);

// A clock for tests: each reading returns Now and then adds Step (and the
// same for the cycle counter).
class FakeClock : public ClockService {
 public:
  std::uint32_t Now = 0;
  std::uint32_t Step = 0;
  std::uint64_t Cycles = 0;
  std::uint64_t CycleStep = 0;
  std::uint32_t TickCount() override {
    const std::uint32_t t = Now;
    Now += Step;
    return t;
  }
  std::uint64_t CycleCount() override {
    const std::uint64_t c = Cycles;
    Cycles += CycleStep;
    return c;
  }
};

// ---- Screen and display modes ---------------------------------------------

struct DisplayMode {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
  friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  virtual int Width() = 0;
  virtual int Height() = 0;
  virtual int ColorBits() = 0;
  virtual TPoint CursorPos() = 0;
  // The display's modes, from index 0; false past the last one.
  virtual bool EnumDisplayMode(int index, DisplayMode& mode) = 0;
  // Switches for this run only; false when the display cannot switch.
  virtual bool ChangeDisplayMode(const DisplayMode& mode) = 0;
  virtual void RestoreDisplayMode() = 0;
};

ScreenService& Screen();
std::unique_ptr<ScreenService> SetScreenService(std::unique_ptr<ScreenService> screen);

// The real screen lists only the mode it is in and cannot switch: the
// desktop's display modes belong to the user's session, not to the program.
// A 1024 x 720 request is therefore "no such mode" unless the screen already
// is in it, and the program changes nothing.

// A screen for tests: fixed size and depth, a list of modes, and a record
// of the changes asked for.
class FakeScreen : public ScreenService {
 public:
  int ScreenWidth = 1024;
  int ScreenHeight = 768;
  int Bits = 32;
  TPoint Cursor;
  std::vector<DisplayMode> Modes;
  std::vector<DisplayMode> Changes;
  int Restores = 0;

  int Width() override { return ScreenWidth; }
  int Height() override { return ScreenHeight; }
  int ColorBits() override { return Bits; }
  TPoint CursorPos() override { return Cursor; }
  bool EnumDisplayMode(int index, DisplayMode& mode) override;
  bool ChangeDisplayMode(const DisplayMode& mode) override;
  void RestoreDisplayMode() override { ++Restores; }
};

// Shortcuts of the screen in use.
TPoint GetCursorPos();
int ScreenWidth();
int ScreenHeight();
int ScreenColorBits();

// ---- Sprite surface -------------------------------------------------------

// Stands in for the installed DirectX version: 7 when the animated world's
// drawing surface can run (a graphical session with a raster surface), 0
// otherwise. Tests may force a value; a negative value lifts the force.
int DirectXVersion();
void ForceDirectXVersion(int version);

// ---- One copy per user and desktop ---------------------------------------

// The display this run shows its windows on, as a name fit for a file name
// (":0" gives "_0"); empty when there is none.
std::string DesktopName();

// Holds the right to run for one user's desktop: a lock the system holds on a
// file for as long as the holding process lives, so a copy that crashed never
// blocks a new start. Only a lock held by another copy refuses the right: a
// folder where no lock file can be made, or whose file system cannot lock,
// gives it (another copy cannot be told apart there).

class SingleInstance {
 public:
  // `key` names the program; the user's id and the desktop's name (see
  // DesktopName) are added to it, so each desktop runs its own copy. `folder`
  // (default: the user's runtime or temporary folder) holds the lock file.
  explicit SingleInstance(const std::string& key, const std::string& folder = {});
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this is the only instance (and it now holds the right);
  // false when another one is running.
  bool TryAcquire();
  bool Acquired() const;
  void Release();
  std::string LockPath() const;

  // The call that takes the lock, in the form of flock(2): tests stand in
  // for a file system that cannot lock. nullptr puts back the system's.
  // Returns the call in use before.
  using LockCall = int (*)(int fd, int operation);
  static LockCall SetLockCall(LockCall call);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// ---- Floating point -------------------------------------------------------

// Masks the six floating-point exceptions for the rest of the run: a
// division by zero gives an infinity, an invalid operation a NaN.
void MaskFloatingPointExceptions();

}  // namespace platform
