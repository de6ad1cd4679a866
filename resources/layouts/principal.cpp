// The layout of form0, as far as the window stands.
#include "core/ui/principal.h"

using namespace platform;

Tform0::Tform0() {
  Name = "form0";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);
  SetColor(clBlack);
  KeyPreview = true;

  mosaico = new Image(this);
  mosaico->Name = "mosaico";
  mosaico->SetBounds(0, 0, 1024, 720);
  mosaico->Hide();

  OnCreate = Bind(this, &Tform0::FormCreate);
  OnShow = Bind(this, &Tform0::FormShow);
  OnCloseQuery = Bind(this, &Tform0::FormCloseQuery);
  OnKeyDown = Bind(this, &Tform0::FormKeyDown);
}
