#pragma once
// What every window of the program shares when it is created and run: the
// caption with the centre's name, the 1024 x 720 placement, and timers whose
// handler may ask a question.
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/types.h"

namespace platform {
class Form;
class Timer;
}  // namespace platform

namespace ventanas {

// UI text 338, two blanks and the centre's name.
std::string CaptionPrograma();

// 1024 x 720 at the screen origin; centred on the screen when the windows
// centre themselves (CentrarVentanas).
void ColocarVentana(platform::Form& ventana);

// The handler of a timer, guarded so that a tick arriving while the previous
// one still runs is dropped: a question asked from the handler runs its own
// message loop, in which the same timer keeps ticking.
platform::TNotifyEvent SinReentrada(platform::TNotifyEvent handler);
void ConectarTimer(platform::Timer* timer, platform::TNotifyEvent handler);

}  // namespace ventanas
