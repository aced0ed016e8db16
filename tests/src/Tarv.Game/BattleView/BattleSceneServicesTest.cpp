// The battle scene's small services: the turn hooks the rules run at a unit's turn, the cue
// relay, the prefab stage of slot 4 with the rules' value table, and the battle scene's HUD
// button, events and item report (the report on the loopback backend).

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.Game/BattleView/PrefabStage.h"
#include "Tarv.Game/BattleView/TurnHookRegistry.h"
#include "Tarv.Game/BattleView/UnitCueRelay.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

using Tarv::Game::BattleSeams;
using Tarv::Game::BattleView::BattleScene;
using Tarv::Game::BattleView::PrefabStage;
using Tarv::Game::BattleView::TurnHookRegistry;
using Tarv::Game::BattleView::UnitCueRelay;

// ---- TurnHookRegistry

class TurnHookRegistryTest : public ::testing::Test {
 protected:
  // Must stay above hooks_, whose initializer already creates an object in this world.
  TestWorld world_;
  Engine::Ref<TurnHookRegistry> hooks_ = world_.CreateWith<TurnHookRegistry>("Hooks");
  std::vector<std::string> ran_;
};

// The hooks of u1 and u2 are added interleaved, so the result shows both the order within one unit
// and that running u1 leaves the one hook of u2 pending.
TEST_F(TurnHookRegistryTest, HooksRunInOrderOnceAndOnlyForTheirUnit) {
  hooks_->AddHook("u1", [&] { ran_.push_back("first"); });
  hooks_->AddHook("u2", [&] { ran_.push_back("other unit"); });
  hooks_->AddHook("u1", [&] { ran_.push_back("second"); });
  // If the empty callable were kept, the run below would try to invoke it.
  hooks_->AddHook("u1", {});  // nothing to keep

  hooks_->RunHooks("u1");
  hooks_->RunHooks("u1");      // the list went with the first run
  hooks_->RunHooks("nobody");  // no list: nothing

  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(hooks_->PendingCount("u1"), 0u);
  EXPECT_EQ(hooks_->PendingCount("u2"), 1u);
}

// The running hook adds to the same unit's list that is being run. The first run must end with one
// pending hook instead of running it at once or clearing it with the old list.
TEST_F(TurnHookRegistryTest, AHookAddedWhileRunningWaitsForTheNextTurnInsteadOfBeingLost) {
  hooks_->AddHook("u1", [&] {
    ran_.push_back("now");
    // hooks_ and ran_ are fixture members, so the inner callable depends on the fixture and not on
    // the outer hook, which may be gone by the time the second run invokes it.
    hooks_->AddHook("u1", [&] { ran_.push_back("next turn"); });
  });
  hooks_->RunHooks("u1");
  EXPECT_EQ(ran_, (std::vector<std::string>{"now"}));
  ASSERT_EQ(hooks_->PendingCount("u1"), 1u);
  hooks_->RunHooks("u1");
  EXPECT_EQ(ran_, (std::vector<std::string>{"now", "next turn"}));
}

// The exception reaches the caller of RunHooks. The list is given up as a whole: the second run
// repeats neither "ran" nor the throwing hook, and "after" is dropped, not deferred.
TEST_F(TurnHookRegistryTest, AThrowingHookStopsTheRunAndTheHooksThatRanDoNotRunAgain) {
  hooks_->AddHook("u1", [&] { ran_.push_back("ran"); });
  hooks_->AddHook("u1", [] { throw std::runtime_error("hook broke"); });
  hooks_->AddHook("u1", [&] { ran_.push_back("after"); });
  EXPECT_THROW(hooks_->RunHooks("u1"), std::runtime_error);
  hooks_->RunHooks("u1");
  EXPECT_EQ(ran_, (std::vector<std::string>{"ran"}));
}

TEST_F(TurnHookRegistryTest, InstalledOnTheSeamsItIsWhatTheRulesRun) {
  BattleSeams seams;
  // From here the seams hand out the registry itself, so a hook added through them is pending in
  // hooks_ and runs from there.
  seams.SetTurnHooks(hooks_.Get());
  seams.TurnHooks().AddHook("u1", [&] { ran_.push_back("via seams"); });
  EXPECT_EQ(hooks_->PendingCount("u1"), 1u);
  hooks_->RunHooks("u1");
  EXPECT_EQ(ran_, (std::vector<std::string>{"via seams"}));

  seams.SetTurnHooks(nullptr);  // the local form stands in again
  seams.TurnHooks().AddHook("u1", [] {});
  // The registry's list was emptied by the run above, so 0 here and 1 on the seams prove that the
  // new hook went to the local form.
  EXPECT_EQ(hooks_->PendingCount("u1"), 0u);
  EXPECT_EQ(seams.TurnHooks().PendingCount("u1"), 1u);
}

// ---- UnitCueRelay

TEST(UnitCueRelayTest, CuesReachTheUnitAndAnAbsentUnitIsIgnored) {
  FakeUnit unit("u1");
  UnitCueRelay::CueStart(&unit);
  UnitCueRelay::CueEnd(&unit);
  UnitCueRelay::CueStart(nullptr);
  UnitCueRelay::CueEnd(nullptr);
  // Four calls leave two entries: the start cue shows the highlight, the end cue hides it, and the
  // two null calls add nothing.
  EXPECT_EQ(unit.Calls, (std::vector<std::string>{"ShowTurnHighlight", "HideTurnHighlight"}));
}

// ---- PrefabStage

class PrefabStageTest : public ::testing::Test {
 protected:
  TestWorld world_;
};

TEST_F(PrefabStageTest, TheValueTableIsTheRulesTable) {
  const auto& table = PrefabStage::ValueTable();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at(std::string(Tarv::Config::BattleKeys::ExposedA)), 40);
  EXPECT_EQ(table.at(std::string(Tarv::Config::BattleKeys::ExposedB)), 80);
  // Compares addresses, so a copy with equal values would fail: stage and rules have to read one
  // table that cannot drift apart.
  EXPECT_EQ(&table, &Tarv::Game::StageValueTable());
}

TEST_F(PrefabStageTest, ShowsOneInstanceAtATimeAndAnAbsentPrefabClears) {
  auto stage = world_.CreateWith<PrefabStage>("Stage");
  // Creating the stage is enough to register it in slot 4; the second instance below is asked for
  // through that slot.
  ASSERT_TRUE(Tarv::Core::SceneReferenceRegistry::GetSlot4().Holds(stage.Get()));
  auto prefab = world_.CreateObject("Overlay");

  auto first = stage->ShowPrefab(prefab);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform()->Parent(), stage->GetTransform());
  // Showing again replaces the current instance, even for the same prefab, so first and second are
  // different objects.
  auto second = Tarv::Core::SceneReferenceRegistry::GetSlot4()->ShowPrefab(prefab);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->ActiveSelf());  // deactivated at once, destroyed at the frame's end
  // Deferred destruction happens in the frame step; after it the Ref to the destroyed instance
  // tests false.
  world_.Step();
  EXPECT_FALSE(first);

  // An empty prefab is a request to clear: nothing is returned, Shown() is empty at once, and the
  // old instance goes with the next step.
  EXPECT_FALSE(stage->ShowPrefab({}));
  EXPECT_FALSE(stage->Shown());
  world_.Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(prefab);  // the prefab itself is never touched
}

TEST_F(PrefabStageTest, DestroyedItLeavesSlotFour) {
  auto stage = world_.CreateWith<PrefabStage>("Stage");
  // Destroyed without a frame step, so the slot has to be empty right away and not at the end of
  // the frame.
  Engine::Object::DestroyImmediate(stage->GetGameObject());
  EXPECT_FALSE(Tarv::Core::SceneReferenceRegistry::GetSlot4());
}

// ---- BattleScene

class ControllerProbe final : public Tarv::Core::IBattleControllerSlot {
 public:
  void OnHudButton() override { calls.push_back("hud"); }
  void OnHubEvent4() override { calls.push_back("event4"); }
  void ShowItemText(const std::string& text, const Engine::Ref<Engine::Object>&) override {
    calls.push_back("item:" + text);
  }
  // One list for the three callbacks, so a test sees their order and any call it did not expect.
  std::vector<std::string> calls;
};

class BattleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene's handlers reach the controller through this slot. It holds a raw pointer to a
    // fixture member, which TearDown takes out again.
    Tarv::Core::SceneReferenceRegistry::SetSlot0(&controller_);
    button_ = world_.CreateWith<Engine::Button>("Hud");
    scene_ = world_.CreateObject("Scene")->AddComponent<BattleScene>();
    scene_->SetHudButton(button_);
  }
  void TearDown() override { Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr); }

  TestWorld world_;
  ControllerProbe controller_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<BattleScene> scene_;
};

// Event 2 locks the button and event 1 unlocks it. The last event decides and locks are not
// counted: 2, 2, 1 ends unlocked although there were two locks and one unlock.
TEST_F(BattleSceneTest, EventsLockAndUnlockTheHudButtonInTheOrderRaised) {
  struct Case {
    std::vector<int> events;
    bool interactable;
  };
  const Case cases[] = {
      {{2}, false},
      {{2, 1}, true},
      {{1, 2}, false},
      {{2, 2, 1}, true},
  };
  for (const Case& c : cases) {
    // Resets what the previous case left; the first one ends with a locked button.
    button_->SetInteractable(true);
    for (int e : c.events) {
      if (e == 1) Tarv::Core::GameEventHub::RaiseEvent1();
      if (e == 2) Tarv::Core::GameEventHub::RaiseEvent2();
    }
    EXPECT_EQ(button_->Interactable(), c.interactable) << c.events.size();
  }
}

// While disabled, event 2 does not lock the button and event 4 does not reach the controller. The
// single "event4" at the end shows that the missed event is not replayed and that enabling again
// does not subscribe twice.
TEST_F(BattleSceneTest, DisabledItNoLongerFollowsTheEvents) {
  scene_->SetEnabled(false);
  Tarv::Core::GameEventHub::RaiseEvent2();
  Tarv::Core::GameEventHub::RaiseEvent4();
  EXPECT_TRUE(button_->Interactable());
  EXPECT_TRUE(controller_.calls.empty());
  scene_->SetEnabled(true);
  Tarv::Core::GameEventHub::RaiseEvent4();
  EXPECT_EQ(controller_.calls, (std::vector<std::string>{"event4"}));
}

TEST_F(BattleSceneTest, TheBoundHudButtonCallsTheController) {
  scene_->BindHudButton();
  button_->OnClick().Invoke();
  EXPECT_EQ(controller_.calls, (std::vector<std::string>{"hud"}));

  // Binding needs a button, so a missing one is an error at once and not a click that does
  // nothing.
  scene_->SetHudButton({});
  EXPECT_THROW(scene_->BindHudButton(), Engine::NullReferenceError);
}

// The three handlers are static and find the controller through slot 0 at the time of the call, so
// emptying the slot after SetUp is enough to make them throw.
TEST_F(BattleSceneTest, AnEmptyControllerSlotIsANullReference) {
  Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
  EXPECT_THROW(BattleScene::OnHudButton(), Engine::NullReferenceError);
  EXPECT_THROW(BattleScene::OnHubEvent4(), Engine::NullReferenceError);
  EXPECT_THROW(BattleScene::OnItemUsed({}), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Orlith::Testing
