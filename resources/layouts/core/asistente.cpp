// The layout of Form5, as far as the window stands.
#include "core/ui/asistente.h"

using namespace platform;

TForm5::TForm5() {
  Name = "Form5";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);
  OnCreate = Bind(this, &TForm5::FormCreate);
  OnClose = Bind(this, &TForm5::FormClose);
}
