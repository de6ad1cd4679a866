#pragma once
// The balloon hint: every hint of the program appears in a speech balloon
// with a tip pointing up near its left end.
#include <string>

#include "platform/application.h"
#include "platform/region.h"

// The hint window class the program uses.
class TMonHint : public platform::HintWindow {
 public:
  TMonHint();

  // The balloon's outline must be built at the next paint.
  bool FCreerRegion = false;

  platform::TRect CalcHintRect(int maxWidth, const std::string& text) override;
  void ActivateHint(const platform::TRect& r, const std::string& text) override;
  void Paint(platform::Canvas& canvas) override;
};

namespace hintU {

// The balloon for a window's client rectangle: a box with rounded corners
// from 20 pixels below the top, and the tip (18, 20), (23, 0), (33, 20).
platform::Region RegionGlobo(const platform::TRect& r);
// Where the text goes: 5 pixels in from every side and 22 more from the top.
platform::TRect RectTexto(const platform::TRect& r);
// The window's rectangle from the plain hint's: 10 wider and 30 taller.
platform::TRect AmpliarRect(const platform::TRect& r);

inline constexpr int kAnchoMaximo = 300;
inline constexpr int kPausaTrasPintar = 400;
inline constexpr platform::TColor kMarcoOscuro = 0x606060;
inline constexpr platform::TColor kMarcoClaro = 0xA0A0A0;

// Makes the balloon the application's hint window class.
void Instalar();

}  // namespace hintU
