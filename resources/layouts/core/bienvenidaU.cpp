// The splash window's layout: the cover picture on top, the centre's name and
// the course under it, and the progress bar at the bottom.
#include "core/ui/bienvenidaU.h"

using namespace platform;

// Builds a 644 by 586 window centred on the screen with its border icons cleared. The picture
// takes the top 480 rows and autosizes to what it is given. Below it, the two white-shadowed
// labels span the full width at y 488 and 520. The progress bar at y 556 runs from 0 to 100 and
// starts at 5, and only the create handler is bound.
TBienvenida::TBienvenida() {
  Name = "Bienvenida";
  SetCaption("Rumbora");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(0);
  SetClientSize(644, 586);
  Position = TPosition::poScreenCenter;

  Image2 = new Image(this);
  Image2->Name = "Image2";
  Image2->SetBounds(0, 0, 644, 480);
  Image2->SetAutoSize(true);

  label2 = new RxLabel(this);
  label2->Name = "label2";
  label2->SetBounds(0, 488, 644, 27);
  label2->Font = platform::Font{"Arial", 18, clNavy, fsBold};
  label2->ParentFont = false;
  label2->SetTransparent(true);
  label2->ShadowColor = clWhite;
  label2->ShadowSize = 1;
  label2->ShadowPos = TShadowPosition::spRightBottom;

  label1 = new RxLabel(this);
  label1->Name = "label1";
  label1->SetBounds(0, 520, 644, 22);
  label1->Font = platform::Font{"Arial", 14, clNavy, fsBold};
  label1->ParentFont = false;
  label1->SetTransparent(true);
  label1->ShadowColor = clWhite;
  label1->ShadowSize = 1;
  label1->ShadowPos = TShadowPosition::spRightBottom;

  ProgressBar1 = new ProgressBar(this);
  ProgressBar1->Name = "ProgressBar1";
  ProgressBar1->SetBounds(60, 556, 524, 16);
  ProgressBar1->SetMin(0);
  ProgressBar1->SetMax(100);
  ProgressBar1->SetPosition(5);

  OnCreate = Bind(this, &TBienvenida::FormCreate);
}
