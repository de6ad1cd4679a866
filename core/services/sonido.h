#pragma once
// The assistant's motor sound.
#include <string>

namespace enlace {

// The sound file, in the data folder whatever the current folder is.
std::string RutaSonidoMotor();

// With the flag set, starts "motor.wav" without waiting; a missing file plays
// nothing and says nothing.
void PlayMotorSound(bool sonar);

}  // namespace enlace
