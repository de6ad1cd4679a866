/*
 * Registers three reset functions out of layer order, registering ResetData twice, then expects
 * one run to log "SUD": sections first, then core UI, then data, and the repeated registration
 * called only once.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/reset.h"

namespace {

std::string g_log;
void ResetSection() { g_log += "S"; }
void ResetData() { g_log += "D"; }
void ResetUi() { g_log += "U"; }

TEST(ResetRegistry, RunsHigherLayersFirstAndEachFunctionOnce) {
  platform::RegisterReset(platform::ResetLayer::Data, &ResetData);
  platform::RegisterReset(platform::ResetLayer::Sections, &ResetSection);
  platform::RegisterReset(platform::ResetLayer::CoreUi, &ResetUi);
  platform::RegisterReset(platform::ResetLayer::Data, &ResetData);
  g_log.clear();
  platform::ResetRegisteredState();
  EXPECT_EQ(g_log, "SUD");
}

}  // namespace
