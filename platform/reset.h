#pragma once
// One way back to the start state. Each layer registers the functions that put
// its shared state (tables, row maps, window state) back to how it is before
// the start-up runs; ResetRegisteredState() runs those of every layer linked
// into the program, the highest layer first, so a window's state is dropped
// before the tables it points into.
//
// A layer registers from the unit that owns the state, with a namespace-scope
//   const bool kRegistered = platform::RegisterReset(platform::ResetLayer::Data, &ResetAll);
// so the reset is linked exactly when the state is.

namespace platform {

enum class ResetLayer { Platform = 0, Data = 1, Services = 2, CoreUi = 3, Sections = 4 };

using ResetFn = void (*)();

// Adds fn to the resets of `layer`; registering the same function twice keeps
// one. Returns true, for use as a static initialiser.
bool RegisterReset(ResetLayer layer, ResetFn fn);

// Runs every registered reset, from the highest layer down; within a layer in
// the order they were registered.
void ResetRegisteredState();

}  // namespace platform
