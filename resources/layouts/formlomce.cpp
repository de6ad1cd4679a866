// The layout of Flomce.
#include "university/formlomce.h"

using namespace platform;

// Builds a fixed-border 1024 by 720 window with a hidden 420 by 500 panel at 560,120, handed with
// a new timer to rollo_.Preparar. Only the create handler is bound.
TFlomce::TFlomce() {
  Name = "Flomce";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  PanelEx = new Panel(this);
  PanelEx->Name = "PanelEx";
  PanelEx->SetBounds(560, 120, 420, 500);
  PanelEx->SetBevelOuter(TBevelCut::bvNone);
  PanelEx->Hide();

  TimerSlide = new Timer(this);
  TimerSlide->Name = "TimerSlide";
  rollo_.Preparar(PanelEx, TimerSlide);

  OnCreate = Bind(this, &TFlomce::FormCreate);
}
