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

// A selection runs only the hooks it names and counts only those; clearing it (or the static
// reset) runs every hook again.
TEST(StartupHooks, ASelectionRunsOnlyTheHooksItKeeps) {
  std::vector<std::string> asked;
  Engine::StartupHooks::Select([&](Engine::StartupPhase phase, const std::string& name) {
    asked.push_back(name);
    return phase == Engine::StartupPhase::SubsystemRegistration;
  });
  Ran().clear();
  EXPECT_EQ(Engine::StartupHooks::RunBeforeSceneLoad(), 1u);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"reset"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"&ResetHook", "&SetupHook"}));
  Engine::StartupHooks::Select({});
  Ran().clear();
  EXPECT_EQ(Engine::StartupHooks::RunBeforeSceneLoad(), 2u);
}

}  // namespace
