// The layout of profe.
#include "questionnaires/profeU.h"

using namespace platform;

Tprofe::Tprofe() {
  Name = "profe";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  // Only the create and close handlers are wired here; no child controls are built.
  OnCreate = Bind(this, &Tprofe::FormCreate);
  OnClose = Bind(this, &Tprofe::FormClose);
}
