// The layout of form0, as far as the window stands.
#include "core/ui/principal.h"
#include "core/ui/ventanas.h"

using namespace platform;

Tform0::Tform0() {
  Name = "form0";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);
  SetColor(clBlack);
  // KeyPreview sends key presses to the form's FormKeyDown before the focused control gets them.
  KeyPreview = true;

  mosaico = new Image(this);
  mosaico->Name = "mosaico";
  mosaico->SetBounds(0, 0, 1024, 720);
  // The mosaic image covers the whole client area and starts hidden.
  mosaico->Hide();

  TimerCierre = new Timer(this);
  TimerCierre->Name = "TimerCierre";
  TimerCierre->SetInterval(1);
  // The closing timer starts disabled with an interval of 1, and it is wired through
  // ventanas::ConectarTimer instead of through OnTimer.
  TimerCierre->SetEnabled(false);
  ventanas::ConectarTimer(TimerCierre, Bind(this, &Tform0::TimerCierreTimer));

  OnCreate = Bind(this, &Tform0::FormCreate);
  OnShow = Bind(this, &Tform0::FormShow);
  OnCloseQuery = Bind(this, &Tform0::FormCloseQuery);
  OnKeyDown = Bind(this, &Tform0::FormKeyDown);
}
