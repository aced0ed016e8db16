/*
 * Checks how the group pulse gathers the sprites under a root, hands them to the mesh builder on
 * its own object and drives that builder's strength and opacity. The fixture makes the pulse, the
 * builder and an empty group; a test fills the group, assigns the root, steps once and then
 * switches the pulse on.
 */
#include <gtest/gtest.h>

#include "Tarv.Core/Rendering/SpriteGlowExclusion.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.UI/Kit/Decoration/SpriteGroupPulse.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::Core::SpriteMeshBuilder;
using Tarv::UI::SpriteGroupPulse;

class SpriteGroupPulseTest : public testing::Test {
 protected:
  // The group is made here but not given to the pulse; tests that need it set pulse_->root_
  // themselves, and the last test relies on its being empty.
  void SetUp() override {
    Ref<Engine::GameObject> object = world_.CreateObject("Pulse");
    builder_ = object->AddComponent<SpriteMeshBuilder>();
    pulse_ = object->AddComponent<SpriteGroupPulse>();
    root_ = world_.CreateObject("Group")->GetTransform();
  }

  Ref<Engine::SpriteRenderer> AddSprite(const Ref<Engine::Transform>& parent, std::string name) {
    Ref<Engine::GameObject> child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent, false);
    return child->AddComponent<Engine::SpriteRenderer>();
  }

  Orlith::Testing::TestWorld world_;
  Ref<SpriteMeshBuilder> builder_;
  Ref<SpriteGroupPulse> pulse_;
  Ref<Engine::Transform> root_;
};

// Five sprites go in and two come out, Body and Hidden, in the order they were added. An exclusion
// covers the whole branch below it, so Spark goes with Effect, but one on the root itself is
// ignored.
TEST_F(SpriteGroupPulseTest, CollectsTheGroupWithoutMaskedOrExcludedSprites) {
  root_->GetGameObject()->AddComponent<Tarv::Core::SpriteGlowExclusion>();  // no effect on the root
  Ref<Engine::SpriteRenderer> body = AddSprite(root_, "Body");
  Ref<Engine::SpriteRenderer> masked = AddSprite(root_, "Masked");
  masked->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
  Ref<Engine::SpriteRenderer> effect = AddSprite(root_, "Effect");
  effect->GetGameObject()->AddComponent<Tarv::Core::SpriteGlowExclusion>();
  Ref<Engine::SpriteRenderer> spark = AddSprite(effect->GetTransform(), "Spark");
  Ref<Engine::SpriteRenderer> hidden = AddSprite(root_, "Hidden");
  hidden->GetGameObject()->SetActive(false);  // inactive ones are taken

  pulse_->root_ = root_;
  world_.Step();
  // By the first frame, before it is switched on, the pulse has set up the builder: no refresh of
  // its own, drawn in front.
  EXPECT_FALSE(builder_->AutoRefresh());
  EXPECT_TRUE(builder_->DrawInFront());
  pulse_->SetActive(true);
  world_.Step();
  ASSERT_EQ(pulse_->Renderers().size(), 2u);
  EXPECT_EQ(pulse_->Renderers()[0], body);
  EXPECT_EQ(pulse_->Renderers()[1], hidden);
  EXPECT_EQ(builder_->RendererCount(), 2);
  EXPECT_FLOAT_EQ(builder_->Strength(), 1.0f);
  EXPECT_EQ(world_.FailureCount(), 0u);

  // Takes effect at once; no step lies between this and the checks.
  pulse_->SetActive(false);
  EXPECT_FALSE(pulse_->Running());
  EXPECT_FLOAT_EQ(builder_->Strength(), 0.0f);
}

TEST_F(SpriteGroupPulseTest, TheIntensityPulsesBetweenItsBounds) {
  AddSprite(root_, "Body");
  pulse_->root_ = root_;
  pulse_->frequency_ = 1.0f;
  world_.Step();
  pulse_->SetActive(true);
  // Both start beyond the bounds on the far side, so the first frame already replaces them.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    world_.Step();
    lowest = std::min(lowest, builder_->Opacity());
    highest = std::max(highest, builder_->Opacity());
  }
  // The opacity swings by 0.08 either way around 0.5.
  EXPECT_NEAR(lowest, 0.42f, 1e-3f);
  EXPECT_NEAR(highest, 0.58f, 1e-3f);

  // Without a frequency it rests at the midpoint.
  pulse_->frequency_ = 0.0f;
  world_.Step();
  EXPECT_FLOAT_EQ(builder_->Opacity(), 0.5f);
}

// Switching on without a root is refused quietly, and the builder's strength stays at 0 after a
// frame too.
TEST_F(SpriteGroupPulseTest, WithoutARootItStaysStopped) {
  world_.Step();
  pulse_->SetActive(true);
  EXPECT_FALSE(pulse_->Running());
  world_.Step();
  EXPECT_FLOAT_EQ(builder_->Strength(), 0.0f);
}

}  // namespace
