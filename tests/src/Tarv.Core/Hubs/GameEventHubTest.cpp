#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Handler = GameEventHub::Handler;

TEST(GameEventHubTest, RemoveTakesTheLastEqualHandler) {
  std::vector<std::string> calls;
  Handler a([&] { calls.push_back("a"); });
  Handler b([&] { calls.push_back("b"); });
  GameEventHub::AddEvent7(a);
  GameEventHub::AddEvent7(b);
  GameEventHub::AddEvent7(a);
  GameEventHub::RemoveEvent7(a);
  GameEventHub::RaiseEvent7();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // the later "a" went
}

TEST(GameEventHubTest, ARaiseCallsTheHandlersAddedWhenItBegan) {
  std::vector<std::string> calls;
  Handler second([&] { calls.push_back("second"); });
  Handler first([&] {
    calls.push_back("first");
    GameEventHub::RemoveEvent2(second);
  });
  GameEventHub::AddEvent2(first);
  GameEventHub::AddEvent2(second);
  GameEventHub::RaiseEvent2();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  GameEventHub::RaiseEvent2();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
  GameEventHub::RaiseEvent0();  // nobody: nothing
}

TEST(GameEventHubTest, TheArgumentEventsPassTheirArgument) {
  std::string unit;
  GameEventHub::UnitHandler onTurn([&](const std::string& id) { unit = id; });
  GameEventHub::AddEvent5(onTurn);
  GameEventHub::RaiseEvent5("unit-3");
  EXPECT_EQ(unit, "unit-3");

  bool sawNone = false;
  GameEventHub::DefinitionHandler onChosen(
      [&](const Engine::Ref<Data::DataDefinition>& definition) { sawNone = !definition; });
  GameEventHub::AddEvent3(onChosen);
  GameEventHub::RaiseEvent3(nullptr);
  EXPECT_TRUE(sawNone);
}

TEST(GameEventHubTest, RaiseEvent10CompletesWithTheLastHandlersTask) {
  Orlith::Testing::TestWorld world;
  {
    Engine::Task<void> none = GameEventHub::RaiseEvent10Async();
    EXPECT_TRUE(none.IsCompleted());
  }
  Engine::TaskCompletionSource<void> earlier;
  Engine::TaskCompletionSource<void> last;
  GameEventHub::AddEvent10([earlier] { return earlier.GetTask(); });
  const Engine::EventToken lastToken = GameEventHub::AddEvent10([last] { return last.GetTask(); });
  Engine::Task<void> raised = GameEventHub::RaiseEvent10Async();
  EXPECT_FALSE(raised.IsCompleted());
  earlier.SetResult();
  EXPECT_FALSE(raised.IsCompleted());  // only the last one counts
  last.SetResult();
  EXPECT_TRUE(raised.IsCompleted());
  EXPECT_FALSE(raised.IsFaulted());

  GameEventHub::RemoveEvent10(lastToken);
  GameEventHub::Event10().Clear();
  GameEventHub::AddEvent10(
      []() -> Engine::Task<void> { throw std::runtime_error("panel failed"); });
  EXPECT_THROW(GameEventHub::RaiseEvent10Async().Result(), std::runtime_error);

  GameEventHub::Event10().Clear();
  GameEventHub::AddEvent10([] { return Engine::Task<void>(); });  // answers no task
  EXPECT_THROW(GameEventHub::RaiseEvent10Async().Result(), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::Core
