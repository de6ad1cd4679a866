#pragma once
// The processor clock, measured once by the animated world to pace its
// figure.
#include <cstdint>
#include <functional>

namespace enlace {

// The processor's clock in MHz: time-stamp counter cycles over the part of
// one second that follows the next tick of the millisecond clock. Keeps the
// program busy for about a second (no messages are processed meanwhile).
int CpuMHz();

// The cycle counter CpuMHz reads; tests give it a counter of their own (an
// empty function puts back the processor's). Returns the previous one.
using ContadorCiclos = std::function<std::uint64_t()>;
ContadorCiclos SetContadorCiclos(ContadorCiclos contador);

// A fixed answer for CpuMHz, without measuring (0 lifts it).
void SetCpuMHzFijo(int mhz);

// Back to the processor's own counter and a measured clock (tests start
// clean).
void ResetReloj();

// round(ciclos / 1,000,000), halves away from zero.
int MHzDeCiclos(std::uint64_t ciclos);

}  // namespace enlace
