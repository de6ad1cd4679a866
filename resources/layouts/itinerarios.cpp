// The layout of Form2.
#include "questionnaires/itinerarios.h"

using namespace platform;

TForm2::TForm2() {
  Name = "Form2";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  PanelCuestio = new Panel(this);
  PanelCuestio->Name = "PanelCuestio";
  PanelCuestio->SetBounds(560, 120, 420, 500);
  PanelCuestio->SetBevelOuter(TBevelCut::bvNone);
  PanelCuestio->Hide();

  TimerSlide = new Timer(this);
  TimerSlide->Name = "TimerSlide";
  // PanelCuestio starts hidden at the right of the 1024 x 720 client area; it and TimerSlide are
  // both created before this call, which receives them.
  rollo_.Preparar(PanelCuestio, TimerSlide);

  OnCreate = Bind(this, &TForm2::FormCreate);
  OnCloseQuery = Bind(this, &TForm2::FormCloseQuery);
}
