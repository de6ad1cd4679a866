// The layout of form9: a borderless black window that sees keys first.
#include "core/ui/animacion.h"

using namespace platform;

Tform9::Tform9() {
  Name = "form9";
  SetBorderStyle(TBorderStyle::bsNone);
  SetClientSize(1024, 720);
  SetColor(clBlack);
  KeyPreview = true;
  OnCreate = Bind(this, &Tform9::FormCreate);
  OnShow = Bind(this, &Tform9::FormShow);
  OnCloseQuery = Bind(this, &Tform9::FormCloseQuery);
  OnKeyDown = Bind(this, &Tform9::FormKeyDown);
}
