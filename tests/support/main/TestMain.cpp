// The main() of every test executable. Before each test it returns all static
// state to its start values, so no test sees what another one left behind.

#include <gtest/gtest.h>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"

namespace {

class StaticResetListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { Engine::StaticReset::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
  Engine::Dispatcher::SetMainThread();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StaticResetListener);
  return RUN_ALL_TESTS();
}
