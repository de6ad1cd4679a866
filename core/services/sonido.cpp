/*
 * Plays the motor sound from the data folder when asked, skipping silently when the flag is off or
 * the file is absent.
 */
#include "core/services/sonido.h"

#include "core/data/tablas.h"
#include "platform/files.h"
#include "platform/shell.h"

namespace enlace {

std::string RutaSonidoMotor() { return DataDir + "motor.wav"; }

void PlayMotorSound(bool sonar) {
  if (!sonar) return;
  const std::string path = RutaSonidoMotor();
  if (!platform::FileExists(path)) return;
  platform::PlaySoundFile(path);
}

}  // namespace enlace
