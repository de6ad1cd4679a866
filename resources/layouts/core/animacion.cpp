// The layout of form9: a borderless black window that sees keys first, with
// the world's drawing surface (hidden until the world runs) and its mouse
// events, its frame timer and its sprite engine.
#include "core/ui/animacion.h"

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
  DXDraw->OnInitialize = Bind(this, &Tform9::DXDrawInitialize);
  DXDraw->OnFinalize = Bind(this, &Tform9::DXDrawFinalize);
  DXDraw->OnClick = Bind(this, &Tform9::DXDrawClick);
  DXDraw->OnDblClick = Bind(this, &Tform9::DXDrawDblClick);
  DXDraw->OnMouseDown = Bind(this, &Tform9::DXDrawMouseDown);

  DXTimer = new FrameTimer(this);
  DXTimer->Name = "DXTimer";
  DXTimer->OnTimer = Bind(this, &Tform9::DXTimerTimer);
  DXTimer->OnActivate = Bind(this, &Tform9::DXTimerActivate);

  DXSpriteEngine = std::make_unique<SpriteEngine>(*DXDraw);

  OnCreate = Bind(this, &Tform9::FormCreate);
  OnShow = Bind(this, &Tform9::FormShow);
  OnActivate = Bind(this, &Tform9::FormActivate);
  OnMouseWheel = Bind(this, &Tform9::FormMouseWheel);
  OnCloseQuery = Bind(this, &Tform9::FormCloseQuery);
  OnKeyDown = Bind(this, &Tform9::FormKeyDown);
}

// The sprites go before the surface they draw on.
Tform9::~Tform9() { DXSpriteEngine.reset(); }
