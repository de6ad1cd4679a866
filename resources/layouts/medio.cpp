// The layout of Form3.
#include "vocational/medio.h"

using namespace platform;

TForm3::TForm3() {
  Name = "Form3";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  PanelSelec = new Panel(this);
  PanelSelec->Name = "PanelSelec";
  PanelSelec->SetBounds(560, 120, 420, 500);
  PanelSelec->SetBevelOuter(TBevelCut::bvNone);
  PanelSelec->Hide();

  TimerSlide = new Timer(this);
  TimerSlide->Name = "TimerSlide";
  // PanelSelec starts hidden; it and TimerSlide must both exist before this call, which receives
  // them, so the call comes after their creation.
  rollo_.Preparar(PanelSelec, TimerSlide);

  OnCreate = Bind(this, &TForm3::FormCreate);
  OnCloseQuery = Bind(this, &TForm3::FormCloseQuery);
}
