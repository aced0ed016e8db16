// The animator effect (longest clip, last frame held at speed 0, finished once, detached
// play and its return), and the drift (one tween per axis that moves, the known answer that
// an amplitude y of 0 makes one tween, yoyo about the start, back to the start on disable).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Tarv.UI/Kit/Decoration/AnimatorEffect.h"
#include "Tarv.UI/Kit/Decoration/FloatingDrift.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::AnimatorEffect;
using Tarv::UI::FloatingDrift;

// The effect tests run an effect by activating its object and stepping world_. finished_ counts
// Finished from every effect MakeEffect has made, so a test that loops over cases sets it back to
// 0 before making the next one.
class AnimatorEffectTest : public testing::Test {
 protected:
  // An inactive object with an animator playing a controller of clips of these lengths.
  Ref<AnimatorEffect> MakeEffect(std::vector<float> lengths) {
    Ref<Engine::GameObject> object = world_.CreateObject("Effect");
    // Inactive until the test says so: the fields set here and by the test are then in place when
    // activation starts the run.
    object->SetActive(false);
    Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    // An empty list leaves the animator without a controller, which differs from a list of {0.0f}:
    // that gives a controller whose only clip has no length.
    if (!lengths.empty()) {
      auto controller = Engine::AnimatorController::Create();
      int i = 0;
      for (float length : lengths) {
        auto clip = Engine::AnimationClip::Create("clip" + std::to_string(i));
        clip->SetLength(length);
        controller->AddState("state" + std::to_string(i++), clip);
        clips_.push_back(clip);
      }
      controllers_.push_back(controller);
      animator->SetRuntimeAnimatorController(Ref<Engine::RuntimeAnimatorController>(controller));
    }
    Ref<AnimatorEffect> effect = object->AddComponent<AnimatorEffect>();
    effect->restartOnEnable_ = false;
    effect->Finished.Add([this] { ++finished_; });
    return effect;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips_;
  std::vector<std::shared_ptr<Engine::AnimatorController>> controllers_;
  int finished_ = 0;
};

TEST_F(AnimatorEffectTest, PlaysForTheLongestClipAndHoldsTheLastFrame) {
  struct Case {
    const char* name;
    std::vector<float> lengths;
    float duration;
    bool deactivate;
  };
  const Case cases[] = {{"longest of three", {0.2f, 0.5f, 0.3f}, 0.5f, false},
                        {"deactivates when asked", {0.25f}, 0.25f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    finished_ = 0;
    Ref<AnimatorEffect> effect = MakeEffect(c.lengths);
    effect->deactivateWhenFinished_ = c.deactivate;
    effect->GetGameObject()->SetActive(true);  // plays on enable
    EXPECT_FLOAT_EQ(effect->Duration(), c.duration);
    EXPECT_TRUE(effect->Running());
    EXPECT_FLOAT_EQ(effect->Animator()->Speed(), 1.0f);
    // Two frames short of the end at 60 frames a second: 0.5 s gives 30 - 2 = 28 frames, 0.25 s
    // gives 15 - 2 = 13. The four frames stepped next end two past it, so the exact finishing
    // frame is left open.
    world_.StepFrames(static_cast<int>(c.duration * 60.0f) - 2);
    EXPECT_TRUE(effect->Running());
    EXPECT_EQ(finished_, 0);
    world_.StepFrames(4);
    EXPECT_FALSE(effect->Running());
    EXPECT_EQ(finished_, 1);
    EXPECT_FLOAT_EQ(effect->Animator()->Speed(), 0.0f);
    EXPECT_EQ(effect->GetGameObject()->ActiveSelf(), !c.deactivate);
    world_.StepFrames(30);
    EXPECT_EQ(finished_, 1);
  }
}

TEST_F(AnimatorEffectTest, WithoutClipsItFinishesInTheCallThatStartsIt) {
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller);
    finished_ = 0;
    Ref<AnimatorEffect> effect =
        MakeEffect(controller ? std::vector<float>{0.0f} : std::vector<float>{});
    // No frame is stepped between this call and the checks, so Finished has to fire inside
    // SetActive itself.
    effect->GetGameObject()->SetActive(true);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(effect->Running());
  }
  // No animator at all: Play does nothing.
  Ref<AnimatorEffect> bare = world_.CreateWith<AnimatorEffect>();
  bare->Play();
  EXPECT_FALSE(bare->Running());
}

TEST_F(AnimatorEffectTest, ADetachedPlayReturnsToItsParentOrStaysAtTheRoot) {
  for (bool parentLives : {true, false}) {
    SCOPED_TRACE(parentLives);
    finished_ = 0;
    Ref<AnimatorEffect> effect = MakeEffect({0.1f});
    Ref<Engine::GameObject> parent = world_.CreateObject("Parent");
    effect->GetTransform()->SetParent(parent->GetTransform(), false);
    // An offset other than zero, so the later check can tell a restored position from the zero
    // that detaching leaves.
    effect->GetTransform()->SetLocalPosition(Engine::Vector3(3, 4, 0));
    int done = 0;
    AnimatorEffect::PlayDetached(effect, [&] { ++done; });
    EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(effect->GetTransform()->Parent());
    EXPECT_EQ(effect->GetTransform()->LocalPosition(), Engine::Vector3(0, 0, 0));
    // The effect is at the root by now, so destroying its old parent doesn't take it along; the
    // run must still end and call the handler with nowhere to return to.
    if (!parentLives) Engine::Object::DestroyImmediate(parent);
    world_.StepFrames(12);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
    if (parentLives) {
      EXPECT_EQ(effect->GetTransform()->Parent(), parent->GetTransform());
      EXPECT_EQ(effect->GetTransform()->LocalPosition(), Engine::Vector3(3, 4, 0));
    } else {
      EXPECT_FALSE(effect->GetTransform()->Parent());
    }
    // The handler went with its run: a second play calls nothing more.
    effect->GetGameObject()->SetActive(true);
    effect->Play();
    world_.StepFrames(12);
    EXPECT_EQ(done, 1);
  }
  int done = 0;
  // A null effect has nothing to wait for: the handler runs inside the call, with no frame
  // stepped, so a caller waiting on it still goes on.
  AnimatorEffect::PlayDetached(Ref<AnimatorEffect>(), [&] { ++done; });
  EXPECT_EQ(done, 1);
}

TEST_F(AnimatorEffectTest, DriftMakesOneTweenPerMovingAxisAndReturnsOnDisable) {
  struct Case {
    const char* name;
    float amplitudeX;
    float amplitudeY;
    int tweens;
  };
  const Case cases[] = {{"x only (amplitude y 0)", 0.2f, 0.0f, 1},
                        {"both", 0.2f, 0.1f, 2},
                        {"negative y only", 0.0f, -0.3f, 1},
                        {"still", 0.0f, 0.0f, 0}};
  for (const Case& c : cases) {
    for (bool local : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (local ? " local" : " world"));
      Ref<Engine::GameObject> parent = world_.CreateObject("Parent");
      // Moves the parent off the origin so the two spaces disagree: local (1, 2, 0) is world (11,
      // 2, 0), and a drift using the wrong one fails on x.
      parent->GetTransform()->SetPosition(Engine::Vector3(10, 0, 0));
      Ref<Engine::GameObject> object = world_.CreateObject("Drifter");
      object->GetTransform()->SetParent(parent->GetTransform(), false);
      object->GetTransform()->SetLocalPosition(Engine::Vector3(1, 2, 0));
      object->SetActive(false);
      Ref<FloatingDrift> drift = object->AddComponent<FloatingDrift>();
      drift->amplitudeX_ = c.amplitudeX;
      drift->amplitudeY_ = c.amplitudeY;
      drift->duration_ = 1.0f;
      drift->local_ = local;
      object->SetActive(true);
      const Engine::Vector3 start = local ? Engine::Vector3(1, 2, 0) : Engine::Vector3(11, 2, 0);
      EXPECT_EQ(drift->Start(), start);
      EXPECT_EQ(drift->XTween().IsActive(), c.amplitudeX != 0.0f);
      EXPECT_EQ(drift->YTween().IsActive(), c.amplitudeY != 0.0f);
      // Half way through the first swing on x, the full swing at its end, back after two.
      world_.StepFrames(60);
      const auto position = [&] {
        return local ? object->GetTransform()->LocalPosition() : object->GetTransform()->Position();
      };
      if (c.amplitudeX != 0.0f) {
        // With amplitude 0.2, x is at 1.2 in local space or 11.2 in world space after the 60
        // frames of one duration_.
        EXPECT_NEAR(position().x, start.x + c.amplitudeX, 1e-3f);
      }
      world_.StepFrames(60);
      if (c.amplitudeX != 0.0f) {
        EXPECT_NEAR(position().x, start.x, 1e-3f);
      }
      // Only the range is checked on y: away from its start while x is back at its own, so the two
      // don't share one timing, and no further out than the amplitude. std::abs lets -0.3 pass the
      // same test as 0.1.
      if (c.amplitudeY != 0.0f) {
        EXPECT_GT(std::abs(position().y - start.y), 0.0f);
        EXPECT_LE(std::abs(position().y - start.y), std::abs(c.amplitudeY) + 1e-4f);
      }
      object->SetActive(false);
      // Compared in local space for both modes, and exactly: a world drift must also put the
      // object back where it stood under its parent.
      EXPECT_EQ(object->GetTransform()->LocalPosition(), Engine::Vector3(1, 2, 0));
      EXPECT_FALSE(drift->XTween().IsActive());
      EXPECT_FALSE(drift->YTween().IsActive());
      // Enabled again, it counts its tweens afresh from where it stands.
      object->SetActive(true);
      // Kill returns how many tweens it ended on this transform, so one left over from the first
      // run would raise the count above c.tweens. It also stops the new ones before the next case.
      EXPECT_EQ(Engine::Tweens::Kill(object->GetTransform()), c.tweens);
    }
  }
}

}  // namespace
