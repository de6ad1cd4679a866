/*
 * Measures the processor clock by counting cycles over one second of the millisecond tick clock.
 * Tests can inject a cycle counter in place of the time-stamp counter, or set a fixed MHz that
 * skips the measurement. ResetReloj, registered with the services reset layer, clears both.
 */
#include "core/services/reloj.h"

#include <chrono>

#include "platform/reset.h"
#include "platform/system.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace enlace {

namespace {

std::uint64_t CiclosProcesador() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  // Without a time-stamp counter, nanoseconds stand in for cycles.
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

ContadorCiclos& Contador() {
  static ContadorCiclos c;
  return c;
}

int& Fijo() {
  static int mhz = 0;
  return mhz;
}

// An empty function falls back to the processor's counter.
std::uint64_t LeerCiclos() { return Contador() ? Contador()() : CiclosProcesador(); }

}  // namespace

ContadorCiclos SetContadorCiclos(ContadorCiclos contador) {
  ContadorCiclos old = std::move(Contador());
  Contador() = std::move(contador);
  return old;
}

void SetCpuMHzFijo(int mhz) { Fijo() = mhz; }

void ResetReloj() {
  Contador() = nullptr;
  Fijo() = 0;
}

namespace {
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Services, &ResetReloj);
}  // namespace

// Adding half a million rounds to the nearest MHz: 2,399,500,000 cycles gives 2400, while
// 2,399,499,999 gives 2399.
int MHzDeCiclos(std::uint64_t ciclos) { return static_cast<int>((ciclos + 500000) / 1000000); }

int CpuMHz() {
  if (Fijo() > 0) return Fijo();
  // Busy waits on purpose: a sleep would make the count depend on the scheduler.
  const std::uint32_t t0 = platform::GetTickCount();
  // Waiting for the tick to change first starts the count on a tick boundary, so part of the
  // current tick does not shorten the measured second.
  while (platform::GetTickCount() == t0) {
  }
  const std::uint64_t c1 = LeerCiclos();
  // The unsigned subtraction keeps the elapsed time right across a wrap of the tick counter.
  while (platform::GetTickCount() - t0 < 1000) {
  }
  const std::uint64_t c2 = LeerCiclos();
  return MHzDeCiclos(c2 - c1);
}

}  // namespace enlace
