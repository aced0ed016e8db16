// The enemy-driven interface effects over real enemy units with animators: attack and special
// states kick the pulses (once per entered state) and surge the emitters, the low-health
// threshold (35 % not low, just below low), searching again after a unit leaves the battle, and
// the final fade once every enemy is defeated.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.DataGame/Battle/ContentDefinition.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.UI/Kit/Decoration/IdleMotion.h"
#include "Tarv.UI/Kit/Decoration/UiParticles.h"
#include "Tarv.UI/Battle/Team/EnemyReactiveEffects.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Ref;

// Drives an EnemyReactiveEffects component through real frames of a test world and reads the
// result off the pulses and the emitter it controls. The constructor wires the component to its
// parts by hand; each test then makes enemies, calls Track so the component finds them, changes an
// animator state, health or battle status, and steps the world before checking. Steps matter as
// much as values here: an expectation read before the component has had its frame sees the old
// state.
class EnemyReactiveEffectsTest : public testing::Test {
 protected:
  EnemyReactiveEffectsTest() {
    controller_ = Engine::AnimatorController::Create();
    // Play calls in the tests use these names, so a state a new test plays has to be added here
    // first. Both Attack1 and Attack12 are expected to count as attacks.
    for (const char* state : {"Idle", "Attack1", "Attack12", "Special", "Hurt"})
      controller_->AddState(state);
    controller_->SetDefaultState("Idle");

    Ref<Engine::GameObject> hud = world_.CreateObject("Hud");
    hud->AddComponent<Engine::RectTransform>();
    effects_ = hud->AddComponent<EnemyReactiveEffects>();
    effects_->pulseA_ = Pulse("PulseA");
    effects_->pulseB_ = Pulse("PulseB");
    effects_->glow_ = Pulse("Glow");
    effects_->emitterA_ = Emitter("EmbersA");
    // emitter B left out: a missing element is skipped
  }

  Ref<BreathingPulse> Pulse(const std::string& name) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::Image>();
    return object->AddComponent<BreathingPulse>();
  }
  Ref<EmberEmitter> Emitter(const std::string& name) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    Ref<EmberEmitter> emitter = object->AddComponent<EmberEmitter>();
    Ref<Engine::GameObject> ember = world_.CreateObject(name + " template");
    ember->AddComponent<Engine::RectTransform>();
    // The template is an image on an object of its own, while the area is the emitter's own
    // rectangle.
    emitter->template_ = ember->AddComponent<Engine::Image>();
    emitter->area_ = object->GetComponent<Engine::RectTransform>();
    return emitter;
  }
  struct Enemy {
    Ref<DataGame::EnemyUnit> unit;
    Ref<Engine::Animator> animator;
  };
  // The visual gets its animator, controller and behaviours before it is attached to the unit. The
  // callback captures maxHp by value, so it doesn't depend on this call's locals, and returns the
  // same stats object it was given. Current health is set last, on a unit already placed and
  // active.
  Enemy MakeEnemy(const std::string& name, std::int32_t maxHp, std::int64_t hp) {
    Ref<DataGame::EnemyUnit> unit = world_.CreateWith<DataGame::EnemyUnit>(name);
    Ref<Engine::GameObject> visual = world_.CreateObject(name + " visual");
    Ref<Engine::Animator> animator = visual->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Ref<Engine::RuntimeAnimatorController>(controller_.get()));
    visual->AddComponent<DataGame::UnitBehaviour>();
    visual->AddComponent<DataGame::ContentDefinition>();
    unit->AttachVisual(visual, [maxHp](std::shared_ptr<DataGame::EnemyStats> stats) {
      stats->MaxHp = maxHp;
      return stats;
    });
    unit->Place("Front", 1);
    unit->SetActive(true);
    unit->SetHp(hp);
    return Enemy{unit, animator};
  }
  // A state played shows in the animator's next update, which the component reads a frame on.
  void Enter(Enemy& enemy, const char* state, float at = 0.0f) {
    enemy.animator->Play(state, 0, at);
    world_.StepFrames(2);
  }
  // Frames until the component tracks something (its search runs at most twice a second).
  void Track() {
    // Gives up after 60 frames without failing, so a test has to check TrackedCount itself. With
    // something already tracked the loop is skipped and one frame runs: the list must be empty for
    // this to wait for a new search.
    for (int i = 0; i < 60 && effects_->TrackedCount() == 0; ++i) world_.Step();
    world_.Step();
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::AnimatorController> controller_;
  Ref<EnemyReactiveEffects> effects_;
};

TEST_F(EnemyReactiveEffectsTest, AttackStatesKickOncePerEnteredStateAndSpecialKicksBack) {
  Enemy enemy = MakeEnemy("Wolf", 100, 100);
  Track();
  ASSERT_EQ(effects_->TrackedCount(), 1u);
  EXPECT_FLOAT_EQ(effects_->pulseA_->FlashAmount(), 0.0f) << "the idle state kicks nothing";

  Enter(enemy, "Attack12");
  EXPECT_NEAR(effects_->pulseA_->FlashAmount(), 0.8f, 0.05f);
  EXPECT_NEAR(effects_->pulseB_->FlashAmount(), 0.8f, 0.05f);
  EXPECT_FLOAT_EQ(effects_->glow_->FlashAmount(), 0.0f) << "the glow is never kicked";
  EXPECT_GT(effects_->emitterA_->BoostMultiplier(), 1.0f) << "the emitter surges";

  // Staying in the state: the kick decays and is not renewed.
  world_.StepFrames(30);
  // The kick began near 0.8, so a value below 0.6 shows it falling. A renewed kick would jump back
  // to about 0.8 and break the comparison with this value.
  const float decayed = effects_->pulseA_->FlashAmount();
  EXPECT_LT(decayed, 0.6f);
  Enter(enemy, "Attack12", 0.5f);
  EXPECT_LE(effects_->pulseA_->FlashAmount(), decayed) << "the same state kicks once";

  Enter(enemy, "Special");
  EXPECT_NEAR(effects_->pulseA_->FlashAmount(), -0.6f, 0.05f);
  Enter(enemy, "Hurt");
  // Attack follows Special within a few frames, so whatever is left of the -0.6 kick may not pull
  // the new 0.8 down by more than the tolerance.
  Enter(enemy, "Attack1");
  EXPECT_NEAR(effects_->pulseA_->FlashAmount(), 0.8f, 0.05f) << "a new attack kicks again";
}

TEST_F(EnemyReactiveEffectsTest, LowHealthStartsJustBelowTheThreshold) {
  // Health is judged on the sum, not per unit: with 40 and 30 of 200 the share is exactly 35 %,
  // not low, although B alone stands at 30 %. With 40 and 29 it is 69 of 200, 34.5 %, and low.
  struct Case {
    const char* name;
    std::int64_t hpA;
    std::int64_t hpB;
    bool low;
  };
  // Two enemies of 100: 35 % of the total is 70.
  const Case cases[] = {
      {"exactly 35 %", 40, 30, false},
      {"just below", 40, 29, true},
      {"full", 100, 100, false},
  };
  Enemy a = MakeEnemy("A", 100, 100);
  Enemy b = MakeEnemy("B", 100, 100);
  Track();
  // The full case comes after the low one on the same units, so it also checks that tempo and
  // alpha return to 1 and 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a.unit->SetHp(c.hpA);
    b.unit->SetHp(c.hpB);
    world_.Step();
    EXPECT_EQ(effects_->LowHealth(), c.low);
    EXPECT_FLOAT_EQ(effects_->glow_->TempoScale(), c.low ? 0.3f : 1.0f);
    EXPECT_FLOAT_EQ(effects_->glow_->AlphaOffset(), c.low ? 0.55f : 0.0f);
    EXPECT_FLOAT_EQ(effects_->pulseB_->AlphaOffset(), c.low ? 0.3f : 0.0f);
  }
}

TEST_F(EnemyReactiveEffectsTest, ALeavingUnitClearsTrackingAndTheLastDefeatFadesForGood) {
  Enemy a = MakeEnemy("A", 100, 100);
  Enemy b = MakeEnemy("B", 100, 100);
  Track();
  ASSERT_EQ(effects_->TrackedCount(), 2u);
  b.unit->SetActive(false);
  // A single frame, because a longer wait could let the next search refill the list before the
  // count is read.
  world_.Step();
  EXPECT_EQ(effects_->TrackedCount(), 0u) << "a unit out of the battle clears the list";
  Track();
  EXPECT_EQ(effects_->TrackedCount(), 1u) << "the next search keeps the one still fighting";

  // Only A is tracked by now, so its defeat alone counts as the last one; B, inactive but never
  // defeated, doesn't hold the fade back.
  a.unit->SetDefeated(true);
  world_.Step();
  EXPECT_TRUE(effects_->Stopped());
  EXPECT_NEAR(effects_->pulseA_->FadeRate(), 1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(effects_->glow_->FadeRate(), 1.0f / 3.0f, 1e-5f);
  EXPECT_FALSE(effects_->emitterA_->emitting_);
  // A is made fit to fight again and attacks, which would lift the flash towards 0.8 if the
  // effects still listened.
  a.unit->SetDefeated(false);
  a.animator->Play("Attack1");
  world_.StepFrames(4);
  EXPECT_TRUE(effects_->Stopped()) << "stopped is final";
  EXPECT_LE(effects_->pulseA_->FlashAmount(), 0.0f);
}

}  // namespace
}  // namespace Tarv::UI
