#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Kit/Decoration/UiParticles.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::EmberEmitter;
using Tarv::UI::FlockSpawner;
using Tarv::UI::MoteEmitter;

class UiParticlesTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Random::InitState(11);
    Ref<Engine::GameObject> canvas = world_.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    parent_ = canvas->GetComponent<Engine::RectTransform>();
    Ref<Engine::GameObject> area = world_.CreateObject("Area");
    area_ = area->AddComponent<Engine::RectTransform>();
    area_->SetParent(parent_, false);
    area_->SetSizeDelta({800.0f, 400.0f});
    Ref<Engine::GameObject> image = world_.CreateObject("Template");
    image->AddComponent<Engine::RectTransform>()->SetParent(parent_, false);
    template_ = image->AddComponent<Engine::Image>();
  }

  // The emitter's object starts inactive so its fields are set before it starts.
  template <class T>
  Ref<T> Make() {
    Ref<Engine::GameObject> object = world_.CreateObject("Emitter");
    object->SetActive(false);
    Ref<T> emitter = object->AddComponent<T>();
    emitter->template_ = template_;
    return emitter;
  }

  std::size_t CopiesNamed(std::string_view prefix) const {
    std::size_t count = 0;
    for (std::int32_t i = 0; i < parent_->ChildCount(); ++i) {
      count += parent_->GetChild(i)->GetGameObject()->Name().starts_with(prefix) ? 1 : 0;
    }
    return count;
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::RectTransform> parent_;
  Ref<Engine::RectTransform> area_;
  Ref<Engine::Image> template_;
};

TEST_F(UiParticlesTest, ASecondStartLeavesExactlyOnePool) {
  Ref<EmberEmitter> first = Make<EmberEmitter>();
  first->area_ = area_;
  first->poolSize_ = 5;
  first->GetGameObject()->SetActive(true);
  world_.Step();
  EXPECT_EQ(CopiesNamed(EmberEmitter::kCopyPrefix), 5u);
  EXPECT_FALSE(template_->GetGameObject()->ActiveSelf());

  // Another emitter on the same template finds the first one's copies and replaces them.
  Ref<EmberEmitter> second = Make<EmberEmitter>();
  second->area_ = area_;
  second->poolSize_ = 5;
  second->emitting_ = false;
  first->GetGameObject()->SetActive(false);
  second->GetGameObject()->SetActive(true);
  world_.Step();
  world_.Step();
  EXPECT_EQ(CopiesNamed(EmberEmitter::kCopyPrefix), 5u);
  for (const EmberEmitter::Ember& ember : second->Embers()) {
    ASSERT_TRUE(ember.rect);
    EXPECT_FALSE(ember.image->RaycastTarget());
    EXPECT_FALSE(ember.rect->GetGameObject()->ActiveSelf());
  }
}

TEST_F(UiParticlesTest, EmbersBoostRiseCoolAndFinishWhenEmittingStops) {
  Ref<EmberEmitter> emitter = Make<EmberEmitter>();
  emitter->area_ = area_;
  emitter->clusterChance_ = 0.0f;
  emitter->clusterMin_ = 3;
  emitter->clusterMax_ = 3;
  emitter->rate_ = 0.0f;
  emitter->GetGameObject()->SetActive(true);
  world_.Step();
  ASSERT_EQ(emitter->ActiveCount(), 0u);

  emitter->lifeMin_ = 10.0f;  // none dies while they are counted
  emitter->lifeMax_ = 10.0f;
  emitter->Boost(2, 3.0f, 1.5f);
  EXPECT_EQ(emitter->ActiveCount(), 6u);  // two clusters of three, at once
  EXPECT_FLOAT_EQ(emitter->BoostMultiplier(), 3.0f);
  EXPECT_FLOAT_EQ(emitter->BoostUntil(), Engine::Time::ScaledTime() + 1.5f);

  // A steady rate of 4 tripled: about 12 a second while the boost lasts, 4 after it.
  emitter->rate_ = 4.0f;
  world_.StepFrames(60);
  const std::size_t boosted = emitter->ActiveCount();
  EXPECT_NEAR(static_cast<double>(boosted), 6.0 + 12.0, 1.0);
  world_.StepFrames(60);  // half boosted, half not: about 6 + 2
  world_.StepFrames(60);
  EXPECT_NEAR(static_cast<double>(emitter->ActiveCount()), boosted + 8.0 + 4.0, 1.0);

  // Each living ember rises and has cooled from its start colour.
  for (const EmberEmitter::Ember& ember : emitter->Embers()) {
    if (!ember.active || ember.age < 1.0f) continue;
    EXPECT_LT(ember.image->Color().b, 0.62f);
    EXPECT_GT(ember.rect->AnchoredPosition().y, area_->Rect().YMin());
  }

  emitter->SetEmitting(false);
  ASSERT_TRUE(world_.RunUntil([&] { return emitter->ActiveCount() == 0; }, 11.0));
  world_.StepFrames(120);
  EXPECT_EQ(emitter->ActiveCount(), 0u);
}

TEST_F(UiParticlesTest, AFullPoolSkipsSpawns) {
  Ref<EmberEmitter> emitter = Make<EmberEmitter>();
  emitter->area_ = area_;
  emitter->poolSize_ = 4;
  emitter->rate_ = 0.0f;
  emitter->clusterChance_ = 0.0f;
  emitter->GetGameObject()->SetActive(true);
  world_.Step();
  emitter->Boost(3, 1.0f, 0.0f);
  EXPECT_EQ(emitter->ActiveCount(), 4u);
}

TEST_F(UiParticlesTest, AFlockCrossesAndIsRecycled) {
  Ref<FlockSpawner> flock = Make<FlockSpawner>();
  flock->area_ = area_;
  flock->poolSize_ = 4;
  flock->countMin_ = 7.0f;  // larger than the pool: only four fly
  flock->countMax_ = 7.0f;
  flock->intervalMin_ = 1000.0f;
  flock->intervalMax_ = 1000.0f;
  flock->GetGameObject()->SetActive(true);
  world_.Step();
  EXPECT_NEAR(flock->NextFlockTime(), Engine::Time::ScaledTime() + 1.5f, 1e-4f);
  ASSERT_TRUE(world_.RunUntil([&] { return flock->Birds()[0].active; }, 2.0));
  for (const FlockSpawner::Bird& bird : flock->Birds()) {
    EXPECT_TRUE(bird.active);
    EXPECT_TRUE(bird.rect->GetGameObject()->ActiveSelf());
    // Facing the way it flies.
    EXPECT_EQ(bird.rect->LocalScale().x > 0.0f, bird.speed > 0.0f);
  }
  // Birds start up to 180 units beyond their near edge, past the recycling limit of the far
  // side: forty more of them all fly in rather than vanish on their first frame.
  for (int i = 0; i < 10; ++i) {
    Ref<Engine::GameObject> holder = world_.CreateObject("Holder");
    holder->AddComponent<Engine::RectTransform>()->SetParent(parent_, false);
    Ref<Engine::GameObject> image = world_.CreateObject("Template");
    image->AddComponent<Engine::RectTransform>()->SetParent(holder->GetTransform(), false);
    template_ =
        image->AddComponent<Engine::Image>();  // copies of their own, under their own parent
    Ref<FlockSpawner> more = Make<FlockSpawner>();
    more->area_ = area_;
    more->poolSize_ = 4;
    more->countMin_ = 4.0f;
    more->countMax_ = 4.0f;
    more->GetGameObject()->SetActive(true);
    world_.Step();
    more->SpawnFlock();
    world_.Step();
    for (const FlockSpawner::Bird& bird : more->Birds()) {
      ASSERT_TRUE(bird.active) << "flock " << i << " bird at " << bird.rect->AnchoredPosition().x;
    }
  }
  // 800 wide: recycled once more than 600 past the centre. At 160-260 a second from at most
  // 640 out on the far side, every bird is through within about 12 s.
  ASSERT_TRUE(world_.RunUntil(
      [&] {
        for (const FlockSpawner::Bird& bird : flock->Birds()) {
          if (bird.active) return false;
        }
        return true;
      },
      20.0));
  for (const FlockSpawner::Bird& bird : flock->Birds()) {
    EXPECT_FALSE(bird.rect->GetGameObject()->ActiveSelf());
  }
}

TEST_F(UiParticlesTest, MotesRiseFromTheirSourcesAndNeedOne) {
  Ref<MoteEmitter> without = Make<MoteEmitter>();
  without->GetGameObject()->SetActive(true);
  world_.StepFrames(60);
  for (const MoteEmitter::Mote& mote : without->Motes()) EXPECT_FALSE(mote.active);

  Ref<Engine::GameObject> other = world_.CreateObject("Other template");
  other->AddComponent<Engine::RectTransform>()->SetParent(parent_, false);
  template_ = other->AddComponent<Engine::Image>();
  Ref<MoteEmitter> motes = Make<MoteEmitter>();
  Ref<Engine::Transform> source = world_.CreateObject("Source")->GetTransform();
  source->SetLocalPosition({100.0f, -50.0f, 0.0f});
  motes->sources_ = {source};
  motes->GetGameObject()->SetActive(true);
  world_.StepFrames(30);
  std::size_t active = 0;
  for (const MoteEmitter::Mote& mote : motes->Motes()) {
    if (!mote.active) continue;
    ++active;
    EXPECT_GE(mote.y, -50.0f - 6.0f);
    EXPECT_NEAR(mote.x, 100.0f, 16.0f + 8.0f * 0.5f + 1e-3f);
    EXPECT_LE(mote.image->Color().a, 1.0f);
  }
  EXPECT_NEAR(static_cast<double>(active), 7.0, 1.0);  // 14 a second for half a second
}

}  // namespace
