/*
 * Checks the outlines made from four shifted copies of a sprite renderer, placed as children
 * behind it. SpriteOutlineLive builds them when its object becomes active, while SpriteOutline
 * builds them at its start, one world step later. The fixture therefore keeps the object inactive
 * until the source renderer and the outline are ready.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.UI/Kit/Visuals/SpriteOutlines.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::UI::SpriteOutline;
using Tarv::UI::SpriteOutlineLive;
namespace Copies = Tarv::UI::SpriteOutlineCopies;

class SpriteOutlinesTest : public testing::Test {
 protected:
  void SetUp() override {
    texture_ = Engine::Texture2D::Create(4, 4);
    sprite_ =
        Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    object_ = world_.CreateObject("Hero");
    object_->SetActive(false);
    source_ = object_->AddComponent<Engine::SpriteRenderer>();
    source_->SetSprite(sprite_);
    // An order and a flip set by hand let the tests tell copied values from defaults.
    source_->SetSortingOrder(5);
    source_->SetFlipX(true);
  }

  // Copies are found by name and numbered from 1; a missing one gives an empty Ref.
  Ref<Engine::SpriteRenderer> CopyRenderer(int i) const {
    Ref<Engine::Transform> copy = object_->GetTransform()->Find(Copies::CopyName(i));
    return copy ? copy->GetComponent<Engine::SpriteRenderer>() : Ref<Engine::SpriteRenderer>();
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Texture2D> texture_;
  std::shared_ptr<Engine::Sprite> sprite_;
  Ref<GameObject> object_;
  Ref<Engine::SpriteRenderer> source_;
};

TEST_F(SpriteOutlinesTest, EachCopyTakesItsOwnDirectionBehindTheSource) {
  struct Case {
    const char* name;
    bool live;
    float shift;
    float scale;
  };
  for (const Case& c : {Case{"live", true, 0.002f, 1.0f}, Case{"plain", false, 0.002f, 1.06f}}) {
    SCOPED_TRACE(c.name);
    // Called again by hand, because the test framework runs it once per test and each case needs
    // an object without an outline.
    SetUp();
    if (c.live) {
      object_->AddComponent<SpriteOutlineLive>();
      object_->SetActive(true);
    } else {
      object_->AddComponent<SpriteOutline>();
      object_->SetActive(true);
      world_.Step();  // builds at start
    }
    for (int i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      Ref<Engine::SpriteRenderer> copy = CopyRenderer(i);
      ASSERT_TRUE(copy);
      // Copy numbers start at 1 and the array at 0. The offset is direction times shift, so a
      // direction of (0, 1) would put the copy at (0, 0.002, 0).
      const Engine::Vector2 d = Copies::kDirections[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(copy->GetTransform()->LocalPosition(),
                Engine::Vector3(d.x * c.shift, d.y * c.shift, 0));
      EXPECT_EQ(copy->GetTransform()->LocalScale(), Engine::Vector3(c.scale, c.scale, c.scale));
      // One below the source's order of 5, which draws the copy behind it.
      EXPECT_EQ(copy->SortingOrder(), 4);
      EXPECT_TRUE(copy->FlipX());
      EXPECT_EQ(copy->Sprite(), Ref<Engine::Sprite>(sprite_));
    }
    // Up, down, left, right: four different places, none at the centre.
    EXPECT_GT(CopyRenderer(1)->GetTransform()->LocalPosition().y, 0.0f);
    EXPECT_LT(CopyRenderer(2)->GetTransform()->LocalPosition().y, 0.0f);
    EXPECT_LT(CopyRenderer(3)->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_GT(CopyRenderer(4)->GetTransform()->LocalPosition().x, 0.0f);
    Engine::Object::DestroyImmediate(object_);
  }
}

TEST_F(SpriteOutlinesTest, RebuildingTheLiveOutlineReusesItsFourCopies) {
  Ref<SpriteOutlineLive> outline = object_->AddComponent<SpriteOutlineLive>();
  object_->SetActive(true);
  object_->SetActive(false);
  object_->SetActive(true);
  outline->Build();
  // Two activations and a direct Build still leave 4 children; making new copies each time would
  // give 12.
  EXPECT_EQ(object_->GetTransform()->ChildCount(), 4);
  const Ref<Engine::Material> material = outline->OutlineMaterial();
  ASSERT_TRUE(material);
  EXPECT_FLOAT_EQ(material->GetFloat(Tarv::Core::RenderTexts::kOutlineWidthProperty), 0.6f);
  // Destroys just the component, not its object, to show that the outline takes its own material
  // with it.
  Engine::Object::DestroyImmediate(outline);
  world_.Step();  // the material goes with the deferred destroys
  EXPECT_FALSE(material);
}

TEST_F(SpriteOutlinesTest, ALiveOutlineWithoutASpriteMakesNothing) {
  // Cleared before the activation, because that is when the live outline builds.
  source_->SetSprite(nullptr);
  object_->AddComponent<SpriteOutlineLive>();
  object_->SetActive(true);
  EXPECT_EQ(object_->GetTransform()->ChildCount(), 0);
}

TEST_F(SpriteOutlinesTest, StrengthIsClampedAndWrittenAtOnce) {
  Ref<SpriteOutline> outline = object_->AddComponent<SpriteOutline>();
  object_->SetActive(true);
  world_.Step();
  ASSERT_EQ(outline->Copies().size(), 4u);
  // Fetched once before the loop, so the checks also show that SetStrength writes to this same
  // material instead of swapping in a new one.
  const Ref<Engine::Material> material = CopyRenderer(1)->SharedMaterial();
  for (auto [given, kept] :
       {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.3f, 0.3f}}) {
    // 1.5 is cut to 1, -0.2 is raised to 0 and 0.3 passes unchanged; no step follows, so the write
    // must be immediate.
    outline->SetStrength(given);
    EXPECT_FLOAT_EQ(outline->Strength(), kept);
    EXPECT_FLOAT_EQ(material->GetFloat(Tarv::Core::RenderTexts::kOutlineWidthProperty), kept);
  }
}

}  // namespace
