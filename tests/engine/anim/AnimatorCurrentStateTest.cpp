#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimatorTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::AnimTests {
namespace {

// Playing hash 0 is how a caller restarts whatever the animator shows without knowing the
// state's name (an overlay restarting its one animation).
TEST(AnimatorCurrentState, HashZeroRestartsTheCurrentStateWithoutAWarning) {
  Orlith::Testing::TestWorld world;
  auto idle = AnimationClip::Create("idle");
  idle->SetLength(1.0f);
  auto run = AnimationClip::Create("run");
  run->SetLength(2.0f);
  auto controller = AnimatorController::Create("Figure");
  controller->AddState("Idle", idle);
  controller->AddState("Run", run);
  Ref<Animator> animator = world.CreateWith<Animator>("Figure");
  animator->SetRuntimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));

  animator->Play("Run");
  world.Step(0.5);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  ASSERT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);

  animator->Play(0, 0, 0.0f);
  animator->Update(0.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
  EXPECT_EQ(world.LogCount(LogType::Warning), 0u);
}

}  // namespace
}  // namespace Engine::AnimTests
