/*
 * Replaces the program's hint window with a speech balloon. CalcHintRect enlarges the plain hint's
 * rectangle to leave room for the tip and the frame. ActivateHint raises FCreerRegion, so the next
 * Paint sets the window region from the new client rectangle before it fills and frames that
 * region and draws the caption inside the box. Instalar registers the class with the application.
 */
#include "core/ui/hintU.h"

#include <memory>

#include "platform/canvas.h"

namespace hintU {

platform::Region RegionGlobo(const platform::TRect& r) {
  const platform::Region caja = platform::Region::RoundRect(r.Left, r.Top + 20, r.Right, r.Bottom, 30, 30);
  // Unlike the box, the tip's points are not shifted by r's origin.
  const platform::Region punta = platform::Region::Polygon({{18, 20}, {23, 0}, {33, 20}});
  return caja.United(punta);
}

platform::TRect RectTexto(const platform::TRect& r) {
  // The extra 22 keeps the text below the tip's 20-pixel band: a client rectangle 0,0,310,130
  // gives text in 5,27,305,125.
  return platform::Rect(r.Left + 5, r.Top + 5 + 22, r.Right - 5, r.Bottom - 5);
}

platform::TRect AmpliarRect(const platform::TRect& r) {
  return platform::Rect(r.Left, r.Top, r.Right + 10, r.Bottom + 30);
}

void Instalar() {
  platform::Application::SetHintWindowClass([] { return std::make_unique<TMonHint>(); });
}

}  // namespace hintU

TMonHint::TMonHint() { FCreerRegion = false; }

platform::TRect TMonHint::CalcHintRect(int, const std::string& text) {
  // The caller's width is ignored in favour of kAnchoMaximo; a plain 0,0,200,40 becomes
  // 0,0,210,70.
  return hintU::AmpliarRect(HintWindow::CalcHintRect(hintU::kAnchoMaximo, text));
}

void TMonHint::ActivateHint(const platform::TRect& r, const std::string& text) {
  const platform::TRect copia = r;
  HintWindow::ActivateHint(copia, text);
  // Raised after the base call, so the outline built at the next paint fits the window's new size.
  FCreerRegion = true;
}

void TMonHint::Paint(platform::Canvas& canvas) {
  platform::TRect r = ClientRect();
  if (FCreerRegion) {
    // The region is built once per activation, not on every repaint.
    SetWindowRegion(hintU::RegionGlobo(r));
    FCreerRegion = false;
  }
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  canvas.Brush.Color = platform::Application::HintColor;
  canvas.FillRgn(WindowRegion());
  canvas.FrameRgn(WindowRegion(), hintU::kMarcoOscuro, 2, 2);
  canvas.FrameRgn(WindowRegion(), hintU::kMarcoClaro, 1, 1);
  r = hintU::RectTexto(r);
  platform::Application::HintPause = hintU::kPausaTrasPintar;
  // A clear brush keeps the text from painting a background over the balloon's fill.
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  canvas.DrawText(r, Caption(), platform::dtWordBreak | platform::dtNoPrefix);
}
