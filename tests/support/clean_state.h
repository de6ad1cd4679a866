#pragma once
// The common base of tests that touch shared state: every test starts and ends
// with the state of every linked layer back at its start (platform::
// ResetRegisteredState), so platform and data tests reset only their layers.
#include <gtest/gtest.h>

#include "platform/reset.h"

namespace testsupport {

class CleanStateTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ResetRegisteredState(); }
  void TearDown() override { platform::ResetRegisteredState(); }
};

}  // namespace testsupport
