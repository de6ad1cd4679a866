// The layout of Form1, as far as the window stands: the course label, the
// hint panel, the grouping list and the roll-down panel of the results.
#include "university/grados.h"

using namespace platform;

TForm1::TForm1() {
  Name = "Form1";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  labelCentro = new RxLabel(this);
  labelCentro->Name = "labelCentro";
  labelCentro->SetBounds(300, 12, 424, 24);
  labelCentro->SetAlignment(TAlignment::taCenter);
  labelCentro->Font = platform::Font{"Arial", 15, clNavy, fsBold};
  labelCentro->ParentFont = false;
  labelCentro->SetTransparent(true);

  PanelMapa = new Panel(this);
  PanelMapa->Name = "PanelMapa";
  PanelMapa->SetBounds(40, 660, 420, 22);
  PanelMapa->SetColor(clYellow);
  PanelMapa->Hide();

  ComboAgru = new ComboBox(this);
  ComboAgru->Name = "ComboAgru";
  ComboAgru->SetBounds(40, 80, 260, 24);
  ComboAgru->SetStyle(TComboBoxStyle::csDropDown);
  ComboAgru->Hide();

  PanelSel = new Panel(this);
  PanelSel->Name = "PanelSel";
  PanelSel->SetBounds(540, 110, 450, 520);
  PanelSel->SetBevelOuter(TBevelCut::bvNone);
  PanelSel->Hide();

  TimerSlide = new Timer(this);
  TimerSlide->Name = "TimerSlide";
  rollo_.Preparar(PanelSel, TimerSlide);

  OnCreate = Bind(this, &TForm1::FormCreate);
  OnCloseQuery = Bind(this, &TForm1::FormCloseQuery);
}
