// The layout of Certifica.
#include "vocational/certifiU.h"

using namespace platform;

// Builds a fixed-border 1024 by 720 window whose only contents are its create and close handlers.
TCertifica::TCertifica() {
  Name = "Certifica";
  SetBorderStyle(TBorderStyle::bsSingle);
  SetClientSize(1024, 720);

  OnCreate = Bind(this, &TCertifica::FormCreate);
  OnClose = Bind(this, &TCertifica::FormClose);
}
