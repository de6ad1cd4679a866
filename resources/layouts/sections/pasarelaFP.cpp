// The layout of Form6.
#include "university/pasarelaFP.h"

using namespace platform;

TForm6::TForm6() {
  Name = "Form6";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  OnCreate = Bind(this, &TForm6::FormCreate);
  OnClose = Bind(this, &TForm6::FormClose);
}
