#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Engine::Ref;
using Engine::Vector3;

// A display with its visual child, renderer and mesh builder, and two sprites to show.
class SpriteFlipbookTest : public testing::Test {
 protected:
  SpriteFlipbookTest() {
    Ref<Engine::GameObject> root = world_.CreateObject("Display");
    Ref<Engine::GameObject> visual = world_.CreateObject("Visual");
    visual->GetTransform()->SetParent(root->GetTransform(), false);
    renderer_ = visual->AddComponent<Engine::SpriteRenderer>();
    renderer_->SetEnabled(false);
    builder_ = root->AddComponent<Core::SpriteMeshBuilder>();
    display_ = root->AddComponent<SpriteFlipbook>();
    display_->SetRequired(root);
    display_->SetVisual(visual->GetTransform());
    display_->SetRenderer(renderer_);
    display_->SetMeshBuilder(builder_);
  }

  FlipbookEntry Entry(std::int32_t kind, const std::string& id = "fun:smile") const {
    return {id, nullptr, kind, Ref<Engine::Sprite>(sprite_)};
  }
  Ref<Engine::Transform> Visual() const { return display_->Visual(); }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(8, 8, "art");
  std::shared_ptr<Engine::Sprite> sprite_ =
      Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 8, 8), Engine::Vector2(0.5f, 0.5f), 8);
  std::shared_ptr<Engine::Sprite> other_ =
      Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f), 8);
  Ref<Engine::SpriteRenderer> renderer_;
  Ref<Core::SpriteMeshBuilder> builder_;
  Ref<SpriteFlipbook> display_;
};

TEST_F(SpriteFlipbookTest, DefaultsFadeInHoldAndFadeOutThenStop) {
  EXPECT_FLOAT_EQ(display_->FadeInTime(), 0.22f);
  EXPECT_FLOAT_EQ(display_->HoldTime(), 2.5f);
  EXPECT_FLOAT_EQ(display_->FadeOutTime(), 0.2f);
  EXPECT_FLOAT_EQ(display_->RiseDistance(), 0.12f);
  EXPECT_FLOAT_EQ(display_->WobbleAmplitude(), 3.0f);
  EXPECT_FLOAT_EQ(display_->WobbleFrequency(), 0.65f);

  display_->Play(Entry(0), -1.0f, false);
  EXPECT_TRUE(display_->IsShowing());
  EXPECT_EQ(renderer_->Sprite(), Ref<Engine::Sprite>(sprite_));
  EXPECT_FLOAT_EQ(display_->CurrentAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(display_->CurrentHold(), 2.5f);
  EXPECT_FALSE(builder_->AutoRefresh());

  display_->Tick(0.22f);  // the end of the fade-in
  EXPECT_FLOAT_EQ(display_->CurrentAlpha(), 1.0f);
  EXPECT_EQ(Visual()->LocalScale(), Vector3::One());
  EXPECT_FLOAT_EQ(Visual()->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(builder_->Strength(), 1.0f);

  display_->Tick(2.49f);
  EXPECT_FALSE(display_->Fading());
  display_->Tick(0.02f);  // past fade-in + hold
  EXPECT_TRUE(display_->Fading());
  display_->Tick(0.1f);  // half of the fade-out: 1 - smoothstep(0.5)
  EXPECT_NEAR(display_->CurrentAlpha(), 0.5f, 1e-5f);
  display_->Tick(0.1f);
  EXPECT_FALSE(display_->IsShowing());
  EXPECT_FALSE(renderer_->Sprite().IsAssigned());
  EXPECT_EQ(display_->CurrentId(), "");
  EXPECT_EQ(Visual()->LocalScale(), Vector3::One());
  EXPECT_EQ(Visual()->LocalPosition(), Vector3::Zero());
  EXPECT_FLOAT_EQ(builder_->Strength(), 0.0f);
}

TEST_F(SpriteFlipbookTest, ACopyWhoseRendererIsOnButNeverPlayedStartsIdle) {
  renderer_->SetEnabled(true);
  const Ref<Engine::GameObject> copy = Engine::Object::Instantiate(display_->GetGameObject());
  renderer_->SetEnabled(false);  // the template stays out of the frames
  const Ref<SpriteFlipbook> flipbook = copy->GetComponent<SpriteFlipbook>();
  ASSERT_TRUE(flipbook);
  EXPECT_FALSE(flipbook->IsShowing());
  world_.StepFrames(3);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  flipbook->Play(Entry(1), 1.0f, false);
  EXPECT_TRUE(flipbook->IsShowing());
}

TEST_F(SpriteFlipbookTest, TheVisualStateFollowsTheAlpha) {
  display_->Play(Entry(0), -1.0f, false);
  const struct {
    float progress;  // seconds since Play
  } cases[] = {{0.055f}, {0.11f}, {0.165f}};
  float at = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    display_->Tick(c.progress - at);
    at = c.progress;
    const float f = c.progress / 0.22f;
    const float a = 3 * f * f - 2 * f * f * f;
    const float k = a * 0.28f + 0.72f;
    EXPECT_NEAR(display_->CurrentAlpha(), a, 1e-5f);
    EXPECT_NEAR(renderer_->Color().a, a, 1e-5f);
    EXPECT_NEAR(Visual()->LocalScale().x, k, 1e-5f);
    EXPECT_NEAR(Visual()->LocalScale().z, k, 1e-5f);
    EXPECT_NEAR(Visual()->LocalPosition().y, -0.12f * (1 - a), 1e-5f);
    const float angle = std::sin(c.progress * 0.65f * 2 * std::numbers::pi_v<float>) * 3.0f * a;
    EXPECT_NEAR(Visual()->LocalRotation().EulerAngles().z, angle, 1e-3f);
    EXPECT_NEAR(builder_->Strength(), a, 1e-5f);
  }
}

TEST_F(SpriteFlipbookTest, KindsPickTheirStylesIntoTheMeshBuilder) {
  const Engine::Color tints[] = {
      {0.78f, 0.84f, 0.9f, 1}, {0.2f, 0.6f, 1, 1}, {0.7f, 0.25f, 1, 1}, {1, 0.65f, 0.12f, 1}};
  for (std::int32_t kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    display_->Play(Entry(kind), -1.0f, true);
    EXPECT_EQ(builder_->Tint(), tints[kind]);
    EXPECT_FLOAT_EQ(builder_->Opacity(), 0.85f);
    EXPECT_FLOAT_EQ(builder_->CompositeFactor(), 3.0f);
    EXPECT_FLOAT_EQ(builder_->CompositeLevel(), 0.6f);
    display_->RenderGlow();
    EXPECT_FLOAT_EQ(builder_->Margin(), 0.25f);
  }
}

TEST_F(SpriteFlipbookTest, SkippingTheFadeInShowsFullyAtOnceAndZeroFadeInCountsAsAHundredth) {
  display_->Play(Entry(1), -1.0f, true);
  EXPECT_FLOAT_EQ(display_->CurrentAlpha(), 1.0f);
  EXPECT_EQ(Visual()->LocalScale(), Vector3::One());
  EXPECT_FLOAT_EQ(Visual()->LocalPosition().y, 0.0f);
  display_->Tick(0.0f);
  EXPECT_FLOAT_EQ(display_->CurrentAlpha(), 1.0f);

  display_->SetFadeInTime(0.0f);
  display_->Play(Entry(1), -1.0f, false);
  display_->Tick(0.005f);
  EXPECT_NEAR(display_->CurrentAlpha(), 0.5f, 1e-4f);
  display_->Tick(0.005f);
  EXPECT_FLOAT_EQ(display_->CurrentAlpha(), 1.0f);
}

TEST_F(SpriteFlipbookTest, AnInfiniteHoldStaysUntilHiddenAndHideFadesFromTheCurrentAlpha) {
  display_->Play(Entry(2), std::numeric_limits<float>::infinity(), false);
  display_->Tick(0.11f);
  const float alpha = display_->CurrentAlpha();
  display_->Hide();
  EXPECT_TRUE(display_->Fading());
  display_->Tick(0.1f);
  EXPECT_NEAR(display_->CurrentAlpha(), alpha * 0.5f, 1e-5f);
  display_->Tick(0.1f);
  EXPECT_FALSE(display_->IsShowing());

  display_->Play(Entry(2), std::numeric_limits<float>::infinity(), true);
  for (int i = 0; i < 100; ++i) display_->Tick(100.0f);
  EXPECT_TRUE(display_->IsShowing());
  EXPECT_FALSE(display_->Fading());
}

TEST_F(SpriteFlipbookTest, BadEntriesAndMissingPartsThrowAndChangeNothing) {
  display_->Play(Entry(1, "first"), -1.0f, true);
  FlipbookEntry noSprite = Entry(1, "second");
  noSprite.sprite = nullptr;
  EXPECT_THROW(display_->Play(Entry(4, "second"), -1.0f, false), Engine::ArgumentError);
  EXPECT_THROW(display_->Play(Entry(-1, "second"), -1.0f, false), Engine::ArgumentError);
  EXPECT_THROW(display_->Play(noSprite, -1.0f, false), Engine::ArgumentError);
  EXPECT_EQ(display_->CurrentId(), "first");
  EXPECT_EQ(renderer_->Sprite(), Ref<Engine::Sprite>(sprite_));
  EXPECT_FLOAT_EQ(display_->CurrentAlpha(), 1.0f);

  display_->SetMeshBuilder(nullptr);
  EXPECT_THROW(display_->Play(Entry(0, "third"), -1.0f, false), Engine::InvalidOperationError);
  display_->SetMeshBuilder(builder_);
  display_->SetEnabled(false);
  EXPECT_THROW(display_->Play(Entry(0, "third"), -1.0f, false), Engine::InvalidOperationError);
}

TEST_F(SpriteFlipbookTest, ItRunsOnUnscaledTimeAndAPlayRestartsWithTheNewEntry) {
  Engine::Time::SetTimeScale(0.0f);
  display_->Play(Entry(0, "first"), 0.1f, false);
  world_.StepFrames(36, 1.0 / 60.0);  // 0.6 s: faded in (0.22), held 0.1 s, faded out (0.2)
  EXPECT_FALSE(display_->IsShowing());

  display_->Play(Entry(0, "first"), -1.0f, false);
  world_.StepFrames(6, 1.0 / 60.0);
  FlipbookEntry next = Entry(3, "second");
  next.sprite = Ref<Engine::Sprite>(other_);
  display_->Play(next, -1.0f, false);
  EXPECT_EQ(display_->CurrentId(), "second");
  EXPECT_FLOAT_EQ(display_->CurrentAlpha(), 0.0f);
  EXPECT_EQ(renderer_->Sprite(), Ref<Engine::Sprite>(other_));
}

TEST_F(SpriteFlipbookTest, TheRepeaterReplaysAPauseAfterIdleWithTheIndexClamped) {
  auto definition = std::make_shared<FlipbookDefinition>();
  definition->entries.push_back({"a", nullptr, 0, Ref<Engine::Sprite>(sprite_)});
  definition->entries.push_back({"b", nullptr, 0, Ref<Engine::Sprite>(other_)});
  const struct {
    std::int32_t index;
    const char* shown;
  } cases[] = {{0, "a"}, {1, "b"}, {7, "b"}, {-3, "a"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    display_->Stop();
    Ref<SpriteFlipbookRepeater> repeater =
        display_->GetGameObject()->AddComponent<SpriteFlipbookRepeater>();
    repeater->SetDefinition(Ref<FlipbookDefinition>(definition.get()));
    repeater->SetIndex(c.index);
    repeater->SetKind(2);
    world_.Step();
    EXPECT_EQ(display_->CurrentId(), c.shown);
    EXPECT_EQ(builder_->Tint(), display_->Style(2).tint);  // the repeater's kind
    Engine::Object::DestroyImmediate(repeater);
  }

  display_->Stop();
  Ref<SpriteFlipbookRepeater> repeater =
      display_->GetGameObject()->AddComponent<SpriteFlipbookRepeater>();
  repeater->SetDefinition(Ref<FlipbookDefinition>(definition.get()));
  display_->SetHoldTime(0.0f);
  world_.Step(0.1);  // shown
  ASSERT_TRUE(display_->IsShowing());
  // Showing for about 0.42 s; then idle, and shown again 0.8 s after the last shown frame.
  ASSERT_TRUE(world_.RunUntil([&] { return !display_->IsShowing(); }, 2.0, 0.05));
  const float idleFrom = Engine::Time::UnscaledTime();
  ASSERT_TRUE(world_.RunUntil([&] { return display_->IsShowing(); }, 3.0, 0.05));
  EXPECT_NEAR(Engine::Time::UnscaledTime() - idleFrom, 0.8f, 0.051f);
}

}  // namespace
}  // namespace Tarv::Game
