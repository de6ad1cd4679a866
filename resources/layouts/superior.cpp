// The layout of Form8.
#include "vocational/superior.h"

using namespace platform;

// Builds only the hidden result panel and its slide timer, both of which have to exist before
// rollo_.Preparar takes them.
TForm8::TForm8() {
  Name = "Form8";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  PanelSel = new Panel(this);
  PanelSel->Name = "PanelSel";
  PanelSel->SetBounds(560, 120, 420, 500);
  PanelSel->SetBevelOuter(TBevelCut::bvNone);
  PanelSel->Hide();

  TimerSlide = new Timer(this);
  TimerSlide->Name = "TimerSlide";
  rollo_.Preparar(PanelSel, TimerSlide);

  OnCreate = Bind(this, &TForm8::FormCreate);
  OnCloseQuery = Bind(this, &TForm8::FormCloseQuery);
}
