// A unit visual's restart: its animator goes back to its start and plays the idle state when
// the controller has one, and no state a controller lacks is asked for (no warning).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::BattleView {
namespace {

using Engine::Ref;

TEST(UnitVisualRestart, PlaysIdleFromItsStartWhenTheControllerHasIt) {
  const struct {
    const char* name;
    std::vector<std::string> states;  // the first is the default state
    bool withAnimator;
    const char* after;  // the state current after the restart; "" without an animator
  } cases[] = {
      {"with an idle state",
       {"Walk", std::string(Config::BattleKeys::IdleState), "Attack"},
       true,
       "IdleState"},
      {"without one: the default state", {"Walk", "Attack"}, true, "Walk"},
      {"no animator", {}, false, ""},
  };
  Orlith::Testing::TestWorld world;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<Engine::AnimationClip>> clips;
    std::shared_ptr<Engine::AnimatorController> controller =
        Engine::AnimatorController::Create("Figure");
    for (const std::string& state : c.states) {
      clips.push_back(Engine::AnimationClip::Create(state));
      controller->AddState(state, clips.back());
    }
    Ref<Engine::GameObject> object = world.CreateObject("Figure");
    Ref<Engine::Animator> animator;
    if (c.withAnimator) {
      animator = object->AddComponent<Engine::Animator>();
      animator->SetRuntimeAnimatorController(
          Ref<Engine::RuntimeAnimatorController>(controller.get()));
    }
    Ref<UnitVisual> visual = object->AddComponent<UnitVisual>();
    if (animator) {
      animator->Play("Attack");
      animator->Update(0.0f);
      ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    }

    visual->Restart();
    if (animator) {
      animator->Update(0.0f);
      const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
      EXPECT_TRUE(state.IsName(c.after));
      EXPECT_EQ(state.NormalizedTime(), 0.0f);
    }
    EXPECT_EQ(world.LogCount(Engine::LogType::Warning), 0u);
  }
}

}  // namespace
}  // namespace Tarv::Game::BattleView
