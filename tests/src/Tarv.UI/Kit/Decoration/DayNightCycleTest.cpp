#include <gtest/gtest.h>

#include "Tarv.UI/Kit/Decoration/DayNightCycle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::DateTime;
using Engine::Ref;
using Tarv::UI::DayNightCycle;
using Tarv::UI::NightLightEntry;
using Tarv::UI::NightLights;

DateTime At(int hour, int minute) {
  return DateTime(2026, 6, 1, hour, minute, 0, Engine::DateTimeKind::Utc);
}

class DayNightCycleTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::SetTimeZone("UTC");
    Engine::Clock::SetSource([this] { return now_; });
  }
  void TearDown() override { Engine::Clock::SetSource({}); }

  // A cycle on an inactive object, so its fields are set before it first runs.
  Ref<DayNightCycle> MakeCycle() {
    Ref<Engine::GameObject> object = world_.CreateObject("Sky");
    object->SetActive(false);
    Ref<DayNightCycle> cycle = object->AddComponent<DayNightCycle>();
    cycle->sun_ = world_.CreateObject("Sun")->GetTransform();
    cycle->moon_ = world_.CreateObject("Moon")->GetTransform();
    cycle->dayObject_ = world_.CreateObject("Day");
    cycle->nightObject_ = world_.CreateObject("Night");
    cycle->nightObjects_ = {world_.CreateObject("Lantern")};
    return cycle;
  }

  Orlith::Testing::TestWorld world_;
  DateTime now_ = At(12, 0);
};

TEST_F(DayNightCycleTest, ProgressAlongTheArcs) {
  struct Case {
    int start, end, hour, minute;
    float sun, moon;
  };
  const Case cases[] = {
      {6, 18, 5, 59, -1.0f, 719.0f / 720.0f},  // the last minute of the night
      {6, 18, 6, 0, 0.0f, -1.0f},              // sunrise
      {6, 18, 12, 0, 0.5f, -1.0f},
      {6, 18, 18, 0, -1.0f, 0.0f},  // the moon rises as the sun sets
      {20, 4, 0, 0, 0.5f, -1.0f},   // a day over midnight: 240 of 480 minutes
      {20, 4, 12, 0, -1.0f, 0.5f},
      {8, 8, 12, 0, -1.0f, 0.0f},  // no day at all: the moon waits at its start
  };
  Ref<DayNightCycle> cycle = MakeCycle();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.start << "-" << c.end << " at " << c.hour << ":" << c.minute);
    cycle->dayStartHour_ = c.start;
    cycle->dayEndHour_ = c.end;
    EXPECT_FLOAT_EQ(cycle->SunProgress(At(c.hour, c.minute)), c.sun);
    EXPECT_FLOAT_EQ(cycle->MoonProgress(At(c.hour, c.minute)), c.moon);
  }
  // The hour argument is taken modulo 24, negative ones included.
  EXPECT_FLOAT_EQ(DayNightCycle::MinutesSince(-2, At(23, 30)), 90.0f);
  EXPECT_FLOAT_EQ(DayNightCycle::MinutesSince(30, At(5, 0)), 1380.0f);
}

TEST_F(DayNightCycleTest, TheFirstEvaluationSnapsAndLaterOnesFade) {
  now_ = At(5, 59);
  Ref<DayNightCycle> cycle = MakeCycle();
  cycle->GetGameObject()->SetActive(true);
  world_.Step();
  EXPECT_FALSE(cycle->sun_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(cycle->moon_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(cycle->dayObject_->ActiveSelf());
  EXPECT_TRUE(cycle->nightObject_->ActiveSelf());
  EXPECT_TRUE(cycle->nightObjects_[0]->ActiveSelf());
  EXPECT_FLOAT_EQ(DayNightCycle::Blend(), 1.0f);
  // The moon near the end of its arc: x by the progress, y by the (flat) curve.
  EXPECT_NEAR(cycle->moon_->Position().x, -12.0f + 24.0f * 719.0f / 720.0f, 1e-4f);
  EXPECT_FLOAT_EQ(cycle->moon_->Position().y, 6.0f);

  // Morning: nothing changes before the next evaluation, ten seconds after the first.
  now_ = At(6, 0);
  world_.StepFrames(570);
  EXPECT_FLOAT_EQ(DayNightCycle::Blend(), 1.0f);
  EXPECT_FALSE(cycle->sun_->GetGameObject()->ActiveSelf());
  world_.StepFrames(60);
  EXPECT_TRUE(cycle->sun_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(cycle->moon_->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(cycle->TargetBlend(), 0.0f);
  // About half a second into a fade that takes blendSeconds (2 s) in all.
  EXPECT_GT(DayNightCycle::Blend(), 0.7f);
  EXPECT_LT(DayNightCycle::Blend(), 0.8f);
  world_.StepFrames(60);
  EXPECT_GT(DayNightCycle::Blend(), 0.2f);
  EXPECT_LT(DayNightCycle::Blend(), 0.3f);
  world_.StepFrames(60);
  EXPECT_FLOAT_EQ(DayNightCycle::Blend(), 0.0f);
}

TEST_F(DayNightCycleTest, ForcedModesAndAnImmediateBlend) {
  Ref<DayNightCycle> cycle = MakeCycle();
  cycle->mode_ = DayNightCycle::kForcedNight;
  cycle->forcedNightProgress_ = 2.0f;  // clamped to the arc's end
  cycle->blendSeconds_ = 0.0f;
  cycle->GetGameObject()->SetActive(true);
  world_.Step();
  EXPECT_FLOAT_EQ(cycle->moon_->Position().x, 12.0f);
  EXPECT_FALSE(cycle->sun_->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(DayNightCycle::Blend(), 1.0f);

  cycle->mode_ = DayNightCycle::kForcedDay;
  cycle->Evaluate();
  world_.Step();
  // blendSeconds 0: the new target is reached in one step.
  EXPECT_FLOAT_EQ(DayNightCycle::Blend(), 0.0f);
  EXPECT_TRUE(cycle->sun_->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(cycle->sun_->Position().x, 0.0f);
  EXPECT_TRUE(cycle->dayObject_->ActiveSelf());
  EXPECT_FALSE(cycle->nightObject_->ActiveSelf());

  // A fixed time past the day's end carries into the next day rather than failing.
  cycle->mode_ = DayNightCycle::kFixedTime;
  cycle->fixedHour_ = 30;  // 06:00
  cycle->Evaluate();
  EXPECT_TRUE(cycle->sun_->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(cycle->sun_->Position().x, -12.0f);
}

TEST_F(DayNightCycleTest, NightLightsFollowTheBlend) {
  Ref<Engine::GameObject> object = world_.CreateObject("Lights");
  object->SetActive(false);
  Ref<NightLights> lights = object->AddComponent<NightLights>();
  Ref<Engine::Transform> anchor = world_.CreateObject("Window")->GetTransform();
  anchor->SetPosition({2.0f, 0.0f, 0.0f});
  NightLightEntry kept;
  NightLightEntry fading;
  fading.keepMinimum = false;
  for (NightLightEntry* entry : {&kept, &fading}) {
    entry->light = world_.CreateObject("Glow")->AddComponent<Engine::SpriteRenderer>();
    entry->light->GetTransform()->SetPosition({3.0f, 1.0f, 0.0f});
    entry->light->SetColor({1.0f, 0.9f, 0.5f, 0.8f});
    entry->anchor = anchor;
  }
  lights->entries_ = {kept, fading, NightLightEntry{}};  // the third has nothing: a warning
  lights->flickerAmount_ = 0.0f;
  object->SetActive(true);

  DayNightCycle::SetBlend(0.0f);
  world_.Step();
  EXPECT_TRUE(kept.light->Enabled());
  EXPECT_FALSE(fading.light->Enabled());
  EXPECT_FLOAT_EQ(kept.light->Color().a, 0.15f * 0.8f);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "entry 2"));

  DayNightCycle::SetBlend(1.0f);
  anchor->SetPosition({5.0f, 0.0f, 0.0f});
  world_.Step();
  EXPECT_TRUE(fading.light->Enabled());
  EXPECT_FLOAT_EQ(fading.light->Color().a, 0.8f);
  EXPECT_FLOAT_EQ(fading.light->Color().r, 1.0f);
  // The light keeps its place beside the anchor.
  EXPECT_FLOAT_EQ(fading.light->GetTransform()->Position().x, 6.0f);
}

}  // namespace
