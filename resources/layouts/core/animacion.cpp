// The layout of form9: a borderless black window that sees keys first.
#include "core/ui/animacion.h"
#include "core/ui/ventanas.h"

using namespace platform;

Tform9::Tform9() {
  Name = "form9";
  SetBorderStyle(TBorderStyle::bsNone);
  SetClientSize(1024, 720);
  SetColor(clBlack);
  KeyPreview = true;

  TimerEntrega = new Timer(this);
  TimerEntrega->Name = "TimerEntrega";
  TimerEntrega->SetInterval(1);
  TimerEntrega->SetEnabled(false);
  ventanas::ConectarTimer(TimerEntrega, Bind(this, &Tform9::TimerEntregaTimer));

  OnCreate = Bind(this, &Tform9::FormCreate);
  OnShow = Bind(this, &Tform9::FormShow);
  OnCloseQuery = Bind(this, &Tform9::FormCloseQuery);
  OnKeyDown = Bind(this, &Tform9::FormKeyDown);
}
