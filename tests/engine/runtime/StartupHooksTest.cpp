#include "engine/runtime/StartupHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}

void SetupHook() { Ran().push_back("setup"); }
void ResetHook() { Ran().push_back("reset"); }

// Registered set-up first, reset second: the phases, not the order of
// registration, must put the reset first.
ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &SetupHook)
ENGINE_STARTUP_HOOK(Engine::StartupPhase::SubsystemRegistration, &ResetHook)

TEST(StartupHooks, PhasesRunInOrderWhateverTheRegistrationOrder) {
  Ran().clear();
  EXPECT_EQ(Engine::StartupHooks::RunBeforeSceneLoad(), 2u);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"reset", "setup"}));
}

}  // namespace
