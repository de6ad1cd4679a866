// The layout of form9: a borderless black window that sees keys first, with
// the world's drawing surface (hidden until the world runs), its frame timer
// and its sprite engine.
#include "core/ui/animacion.h"
#include "core/ui/ventanas.h"

using namespace platform;

Tform9::Tform9() {
  Name = "form9";
  SetBorderStyle(TBorderStyle::bsNone);
  SetClientSize(1024, 720);
  SetColor(clBlack);
  KeyPreview = true;

  DXDraw = new Surface(this);
  DXDraw->Name = "DXDraw";
  DXDraw->Hide();

  DXTimer = new FrameTimer(this);
  DXTimer->Name = "DXTimer";
  DXTimer->OnTimer = Bind(this, &Tform9::DXTimerTimer);

  DXSpriteEngine = std::make_unique<SpriteEngine>(*DXDraw);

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

// The sprites go before the surface they draw on.
Tform9::~Tform9() { DXSpriteEngine.reset(); }
