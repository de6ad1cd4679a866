#pragma once
// The release of the shared data at the end of the run.
//
// The quit paths call FreeAllData just before the program ends; the language
// texts and the shared pictures are only let go once the message loop has
// stopped (LiberarDatosPendientes), so a paint or timer handler that still
// runs meanwhile never reads released data.

namespace enlace {

// Asks for the release of the shared data at the end of the run.
void FreeAllData();
bool LiberacionPedida();

// Releases the shared data when it was asked for; the program calls it once
// no window can run a handler any more. Returns whether it released.
bool LiberarDatosPendientes();

// Forgets a pending release (tests start clean).
void ResetLiberacion();

}  // namespace enlace
