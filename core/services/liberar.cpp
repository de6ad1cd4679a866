/*
 * Keeps one flag that FreeAllData raises and LiberarDatosPendientes consumes, so the texts and
 * shared pictures are released at most once per request, and only when the program makes that
 * later call.
 */
#include "core/services/liberar.h"

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/reset.h"

namespace enlace {

namespace {
bool& Pedida() {
  static bool pedida = false;
  return pedida;
}
}  // namespace

void FreeAllData() { Pedida() = true; }

bool LiberacionPedida() { return Pedida(); }

bool LiberarDatosPendientes() {
  if (!Pedida()) return false;
  // Cleared before releasing, so a second call returns false and releases nothing.
  Pedida() = false;
  for (auto& linea : Textos) linea.Clear();
  ResetTextosUI();
  FreeSharedBitmaps();
  return true;
}

void ResetLiberacion() { Pedida() = false; }

namespace {
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Services, &ResetLiberacion);
}  // namespace

}  // namespace enlace
