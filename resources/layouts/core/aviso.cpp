// The notice dialog's layout: a question, an optional second line or name
// field, and the Yes and No buttons.
#include "core/ui/aviso.h"

using namespace platform;

// Builds a 382 by 144 dialog centred on the screen with an 8-point form font. Each control sets
// its own 10-point font and turns ParentFont off, so the form's font does not replace it.
// LabelNombre sits at the top. LabelNombre2 and EditNombre share the row at y 56 and both start
// hidden, so they overlap if both are shown. ShadowSi is the default button and ShadowNo the
// cancel button, which ties them to Enter and Escape, and each click goes to its own handler. The
// create and close handlers are bound last.
TForm4::TForm4() {
  Name = "Form4";
  SetBorderStyle(TBorderStyle::bsDialog);
  SetClientSize(382, 144);
  Position = TPosition::poScreenCenter;
  Font = platform::Font{"MS Sans Serif", 8, clWindowText, 0};

  LabelNombre = new Label(this);
  LabelNombre->Name = "LabelNombre";
  LabelNombre->SetAutoSize(false);
  LabelNombre->SetBounds(40, 24, 330, 18);
  LabelNombre->Font = platform::Font{"MS Sans Serif", 10, clWindowText, fsBold};
  LabelNombre->ParentFont = false;

  LabelNombre2 = new Label(this);
  LabelNombre2->Name = "LabelNombre2";
  LabelNombre2->SetAutoSize(false);
  LabelNombre2->SetBounds(40, 56, 330, 18);
  LabelNombre2->Font = platform::Font{"MS Sans Serif", 10, clWindowText, fsBold};
  LabelNombre2->ParentFont = false;
  LabelNombre2->Hide();

  EditNombre = new Edit(this);
  EditNombre->Name = "EditNombre";
  EditNombre->SetBounds(40, 56, 213, 24);
  EditNombre->Font = platform::Font{"MS Sans Serif", 10, clWindowText, 0};
  EditNombre->ParentFont = false;
  EditNombre->Hide();

  ShadowSi = new Button(this);
  ShadowSi->Name = "ShadowSi";
  ShadowSi->SetBounds(40, 100, 89, 33);
  ShadowSi->Font = platform::Font{"MS Sans Serif", 10, clWindowText, fsBold};
  ShadowSi->ParentFont = false;
  ShadowSi->SetDefault(true);
  ShadowSi->SetCursor(TCursor::crHandPoint);
  ShadowSi->OnClick = Bind(this, &TForm4::ShadowSiClick);

  ShadowNo = new Button(this);
  ShadowNo->Name = "ShadowNo";
  ShadowNo->SetBounds(168, 100, 89, 33);
  ShadowNo->Font = platform::Font{"MS Sans Serif", 10, clWindowText, fsBold};
  ShadowNo->ParentFont = false;
  ShadowNo->SetCancel(true);
  ShadowNo->SetCursor(TCursor::crHandPoint);
  ShadowNo->OnClick = Bind(this, &TForm4::ShadowNoClick);

  OnCreate = Bind(this, &TForm4::FormCreate);
  OnClose = Bind(this, &TForm4::FormClose);
}
