// The layout of FormCon.
#include "questionnaires/formconsejo.h"

using namespace platform;

// Builds a fixed-border 1024 by 720 window with a hidden, bevel-less 420 by 500 list panel at
// 560,120. The panel goes with a new timer to rollo_.Preparar, and the create and close-query
// handlers are bound.
TFormCon::TFormCon() {
  Name = "FormCon";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  PanelListCon = new Panel(this);
  PanelListCon->Name = "PanelListCon";
  PanelListCon->SetBounds(560, 120, 420, 500);
  PanelListCon->SetBevelOuter(TBevelCut::bvNone);
  PanelListCon->Hide();

  TimerSlide = new Timer(this);
  TimerSlide->Name = "TimerSlide";
  rollo_.Preparar(PanelListCon, TimerSlide);

  OnCreate = Bind(this, &TFormCon::FormCreate);
  OnCloseQuery = Bind(this, &TFormCon::FormCloseQuery);
}
