/*
 * Checks a tint that darkens a child sprite at night, and a follower that eases one rect towards
 * another. The engine clock reads now_ through a callback while frames are stepped by hand, so the
 * hour and the frame time move separately. The tint therefore notices a new hour only at its next
 * check, and then fades.
 */
#include <gtest/gtest.h>

#include "Tarv.UI/Kit/Decoration/DayNightTint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::DateTime;
using Engine::Ref;
using Tarv::UI::AnchoredFollower;
using Tarv::UI::DayNightTint;

class DayNightTintTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::SetTimeZone("UTC");
    Engine::Clock::SetSource([this] { return now_; });
  }
  // The source captures this fixture, so it is taken out before now_ is destroyed.
  void TearDown() override { Engine::Clock::SetSource({}); }

  Orlith::Testing::TestWorld world_;
  DateTime now_{2026, 6, 1, 18, 59, 0, Engine::DateTimeKind::Utc};
};

TEST_F(DayNightTintTest, NightFallsAtSevenAndDisablingRestoresTheColours) {
  Ref<Engine::GameObject> object = world_.CreateObject("Village");
  object->SetActive(false);
  Ref<Engine::SpriteRenderer> roof = world_.CreateWith<Engine::SpriteRenderer>("Roof");
  roof->GetTransform()->SetParent(object->GetTransform(), false);
  const Engine::Color base{0.8f, 0.6f, 0.4f, 0.9f};
  roof->SetColor(base);
  Ref<DayNightTint> tint = object->AddComponent<DayNightTint>();
  tint->fadeSeconds_ = 1.0f;
  tint->checkSeconds_ = 5.0f;
  object->SetActive(true);
  EXPECT_FLOAT_EQ(tint->Current(), 0.0f);  // 18:59 is still day
  EXPECT_EQ(roof->Color(), base);

  now_ = DateTime(2026, 6, 1, 19, 0, 0, Engine::DateTimeKind::Utc);
  // 290 frames are about 4.8 s, short of checkSeconds_ (5 s). The 80 after them reach about 6.2 s:
  // the check, one second of fade and some ten frames to spare.
  world_.StepFrames(290);  // before the next check nothing changes
  EXPECT_FLOAT_EQ(tint->Current(), 0.0f);
  world_.StepFrames(80);  // the check, then a second of fading
  // The fade stops once it is approximately there.
  EXPECT_NEAR(tint->Current(), 1.0f, 1e-5f);
  // Night multiplies each channel by its own factor, red 0.8 to 0.336 and blue 0.4 to 0.272, and
  // leaves alpha alone.
  EXPECT_NEAR(roof->Color().r, 0.8f * 0.42f, 1e-5f);
  EXPECT_NEAR(roof->Color().b, 0.4f * 0.68f, 1e-5f);
  EXPECT_FLOAT_EQ(roof->Color().a, 0.9f);

  tint->SetEnabled(false);
  EXPECT_EQ(roof->Color().r, base.r);
  EXPECT_EQ(roof->Color().g, base.g);
  EXPECT_EQ(roof->Color().b, base.b);

  // The fixed modes ignore the clock; enabling shows the look at once.
  tint->mode_ = DayNightTint::kAlwaysDay;
  tint->SetEnabled(true);
  EXPECT_FLOAT_EQ(tint->Current(), 0.0f);
}

TEST_F(DayNightTintTest, TheFollowerCatchesUpSmoothly) {
  Ref<Engine::GameObject> leader = world_.CreateObject("Leader");
  Ref<Engine::RectTransform> own = leader->AddComponent<Engine::RectTransform>();
  Ref<AnchoredFollower> follower = leader->AddComponent<AnchoredFollower>();
  Ref<Engine::RectTransform> target =
      world_.CreateObject("Shadow")->AddComponent<Engine::RectTransform>();
  follower->target_ = target;
  own->SetAnchoredPosition({100.0f, -50.0f});
  world_.Step();
  // One step must cover part of the 100 units, neither none nor all: the follower eases and
  // doesn't jump.
  const float afterOne = target->AnchoredPosition().x;
  EXPECT_GT(afterOne, 0.0f);
  EXPECT_LT(afterOne, 100.0f);
  world_.StepFrames(60);
  EXPECT_NEAR(target->AnchoredPosition().x, 100.0f, 0.01f);
  EXPECT_NEAR(target->AnchoredPosition().y, -50.0f, 0.01f);

  follower->Reset();  // drives its own rect: nothing to catch up
  EXPECT_EQ(follower->target_, own);
}

}  // namespace
