// The layout of FormEstGra.
#include "university/est_grados.h"

using namespace platform;

TFormEstGra::TFormEstGra() {
  Name = "FormEstGra";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  OnCreate = Bind(this, &TFormEstGra::FormCreate);
  OnClose = Bind(this, &TFormEstGra::FormClose);
}
