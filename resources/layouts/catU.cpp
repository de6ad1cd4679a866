// The layout of FormCat.
#include "vocational/catU.h"

using namespace platform;

// Builds a fixed-border 1024 by 720 window with a hidden, bevel-less 420 by 500 panel at 560,120.
// That panel goes with a new timer to rollo_.Preparar, and the create and close handlers are
// bound.
TFormCat::TFormCat() {
  Name = "FormCat";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  panelsel = new Panel(this);
  panelsel->Name = "panelsel";
  panelsel->SetBounds(560, 120, 420, 500);
  panelsel->SetBevelOuter(TBevelCut::bvNone);
  panelsel->Hide();

  TimerSlide = new Timer(this);
  TimerSlide->Name = "TimerSlide";
  rollo_.Preparar(panelsel, TimerSlide);

  OnCreate = Bind(this, &TFormCat::FormCreate);
  OnClose = Bind(this, &TFormCat::FormClose);
}
