// The sprite shader bindings: the UV frame of a sprite and what flips and spreads do to it,
// the spread axes, the colour effects a hierarchy composes (and which colour matrix wins), the
// silhouette tint, and overlay sprites with their border, map, scale and colour source.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tarv.Items/Rendering/ItemTexts.h"
#include "Tarv.Items/Rendering/SpriteEffects.h"
#include "Tarv.Items/Rendering/SpriteMaskBinding.h"
#include "Tarv.Items/Rendering/SpriteOverlay.h"
#include "Tarv.Items/Rendering/SpriteUvFrame.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Items {
namespace {

namespace Texts = ItemTexts;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector4;
using ObjectRef = Ref<Engine::GameObject>;

class BindingsTest : public ::testing::Test {
 protected:
  // A sprite of width x height pixels at 100 pixels per unit, pivot in the middle.
  Ref<Engine::Sprite> NewSprite(float width, float height, const std::string& name = "art") {
    auto texture = Engine::Texture2D::Create(static_cast<int>(width), static_cast<int>(height));
    textures_.push_back(texture);
    sprites_.push_back(Engine::Sprite::Create(texture, Engine::Rect(0, 0, width, height),
                                              Vector2(0.5f, 0.5f), 100.0f, Vector4(), name));
    return Ref<Engine::Sprite>(sprites_.back().get());
  }

  ObjectRef Child(const ObjectRef& parent, const std::string& name) {
    ObjectRef child = world_.CreateObject(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  Vector4 Sent(const Ref<Engine::SpriteRenderer>& renderer, std::string_view property) const {
    return renderer->GetPropertyBlock().GetVector(property);
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

TEST_F(BindingsTest, TheFrameOfASquareSpriteAndWhatAFlipChanges) {
  Ref<Engine::SpriteRenderer> renderer = world_.CreateWith<Engine::SpriteRenderer>("Sprite");
  renderer->SetSprite(NewSprite(200, 200));
  SpriteUvFrame frame;
  Engine::MaterialPropertyBlock block;
  ASSERT_TRUE(frame.Apply(renderer, Vector2(0.1f, 0), Vector2(0, 0.2f), &block));
  EXPECT_EQ(frame.FrameX(), Vector2(0.5f, 0));
  EXPECT_EQ(frame.FrameY(), Vector2(0, 0.5f));
  EXPECT_EQ(block.GetVector(Texts::kUvInverseXProperty), Vector4(2, 0, 0, 0));
  EXPECT_EQ(block.GetVector(Texts::kUvInverseYProperty), Vector4(0, 2, 0, 0));
  EXPECT_EQ(block.GetVector(Texts::kUvRectProperty), Vector4(0, 0, 1, 1));
  EXPECT_TRUE(frame.BoundsOverridden());
  EXPECT_EQ(renderer->LocalBounds().Extents().x, 1.0f + 1.5f * 0.1f);
  // Unchanged inputs write nothing.
  EXPECT_FALSE(frame.Apply(renderer, Vector2(0.1f, 0), Vector2(0, 0.2f), &block));

  renderer->SetFlipX(true);
  Engine::MaterialPropertyBlock flipped;
  ASSERT_TRUE(frame.Apply(renderer, Vector2(0.1f, 0), Vector2(0, 0.2f), &flipped));
  EXPECT_EQ(flipped.GetVector(Texts::kUvPerLocalXProperty), Vector4(-0.5f, 0, 0, 0));
  EXPECT_EQ(flipped.GetVector(Texts::kUvAxisAProperty), Vector4(-0.05f, 0, 0, 0));
  EXPECT_EQ(flipped.GetVector(Texts::kUvMarginXProperty), Vector4(0.5f * 0.15f, 0, 0, 0));
  EXPECT_EQ(flipped.GetVector(Texts::kUvInverseXProperty), Vector4(2, 0, 0, 0));
  EXPECT_NEAR(flipped.GetVector(Texts::kWorldMarginXProperty).x, -0.15f, 1e-6f);

  // No spread any more: the grown bounds are given back once.
  ASSERT_TRUE(frame.Apply(renderer, Vector2(0, 0), Vector2(0, 0), &flipped));
  EXPECT_FALSE(frame.BoundsOverridden());
  EXPECT_FALSE(renderer->HasLocalBoundsOverride());
}

TEST_F(BindingsTest, SpreadAxesAddTheSpritesOwnAndTheContributingGroups) {
  ObjectRef root = world_.CreateObject("Root");
  Ref<SpriteEffectGroup> group = root->AddComponent<SpriteEffectGroup>();
  group->radiusX = 5.0f;
  group->radiusY = -5.0f;  // a negative radius adds nothing on its axis
  group->unit = 0.1f;
  ObjectRef sprite = Child(root, "Sprite");
  std::vector<Ref<SpriteEffectGroup>> groups{group, nullptr};
  Vector2 major, minor;
  // A circle of its own (equal spreads): theta 0, the major axis along x.
  SpriteUvFrame::ComputeSpreadAxes(*sprite->GetTransform(), 10, 10, 1, 100, &groups, major, minor);
  EXPECT_NEAR(major.x, 0.1f, 1e-6f);
  EXPECT_NEAR(major.y, 0.0f, 1e-6f);
  EXPECT_NEAR(minor.y, 0.1f, 1e-6f);
  group->drivesChildren = true;  // now it contributes: 0.5 more along x only
  SpriteUvFrame::ComputeSpreadAxes(*sprite->GetTransform(), 10, 10, 1, 100, &groups, major, minor);
  EXPECT_NEAR(major.x, std::sqrt(0.01f + 0.25f), 1e-5f);
  EXPECT_NEAR(minor.y, 0.1f, 1e-6f);
  SpriteUvFrame::ComputeSpreadAxes(*sprite->GetTransform(), 0, 0, 1, 100, nullptr, major, minor);
  EXPECT_EQ(major, Vector2(0, 0));
}

TEST_F(BindingsTest, ColourEffectsComposeUpTheHierarchyAndTheHighestHeavyMatrixWins) {
  ObjectRef outer = world_.CreateObject("Outer");
  ObjectRef inner = Child(outer, "Inner");
  ObjectRef sprite = Child(inner, "Sprite");
  Ref<SpriteEffectGroup> outerGroup = outer->AddComponent<SpriteEffectGroup>();
  Ref<SpriteEffectGroup> innerGroup = inner->AddComponent<SpriteEffectGroup>();
  outerGroup->multiply = {0.5f, 1, 1, 1};
  innerGroup->add = {0.25f, 0, 0, 0};
  Ref<Engine::SpriteRenderer> renderer = sprite->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(NewSprite(64, 64));
  Ref<SpriteEffectBinding> binding = sprite->AddComponent<SpriteEffectBinding>();
  binding->add = {0.1f, 0, 0, 0};
  binding->Refresh();
  // c * own, then the inner group's, then the outer: (c + 0.1 + 0.25) * 0.5.
  EXPECT_EQ(Sent(renderer, Texts::kEffectMultiplyProperty), Vector4(0.5f, 1, 1, 1));
  EXPECT_EQ(Sent(renderer, Texts::kEffectAddProperty), Vector4(0.175f, 0, 0, 0));
  EXPECT_EQ(binding->Frame(), nullptr) << "no spread, no frame";

  struct Case {
    float outerWeight, innerWeight;
    Vector4 rowR;
    float weight;
  };
  const Case cases[] = {
      {1.0f, 1.0f, {0, 0, 0, 1}, 1.0f},  // the outer (higher) group's rows
      {0.5f, 1.0f, {0, 0, 0, 2}, 1.0f},  // 0.5 is not above a half
      {0.5f, 0.5f, {1, 0, 0, 0}, 0.0f},  // the binding's own
  };
  outerGroup->matrix.rowR = {0, 0, 0, 1};
  innerGroup->matrix.rowR = {0, 0, 0, 2};
  for (const Case& c : cases) {
    outerGroup->matrixWeight = c.outerWeight;
    innerGroup->matrixWeight = c.innerWeight;
    binding->Refresh();
    EXPECT_EQ(Sent(renderer, Texts::kMatrixRowRProperty), c.rowR)
        << c.outerWeight << " " << c.innerWeight;
    EXPECT_EQ(renderer->GetPropertyBlock().GetFloat(Texts::kMatrixWeightProperty), c.weight);
  }

  // Nothing changed: nothing written; a flip changes the frame and writes again.
  binding->spreadX = 4.0f;
  binding->Apply();
  const int writes = binding->WriteCount();
  binding->Apply();
  EXPECT_EQ(binding->WriteCount(), writes);
  renderer->SetFlipX(true);
  binding->Apply();
  EXPECT_EQ(binding->WriteCount(), writes + 1);
}

TEST_F(BindingsTest, TheSilhouetteTintMakesOrFadesItsGroupAndWritesOnChangeOnly) {
  ObjectRef root = world_.CreateObject("Figure");
  ObjectRef part = Child(root, "Part");
  part->AddComponent<Engine::SpriteRenderer>()->SetSprite(NewSprite(32, 32));
  part->AddComponent<SpriteEffectBinding>();
  Ref<SilhouetteTint> tint = root->AddComponent<SilhouetteTint>();
  ASSERT_TRUE(tint->Group());
  tint->silhouette = true;
  tint->colour = Engine::Color(1, 0, 0, 0.5f);
  tint->Apply();
  EXPECT_EQ(tint->Group()->matrix.rowA, Vector4(0, 0, 0, 0.225f));
  EXPECT_EQ(tint->Group()->matrix.rowR, Vector4(0, 0, 0, 1));
  EXPECT_EQ(tint->Group()->matrixWeight, 1.0f);
  const int applies = tint->ApplyCount();
  tint->Apply();
  EXPECT_EQ(tint->ApplyCount(), applies);
  tint->silhouette = false;
  tint->opacity = 1.5f;
  tint->Apply();
  EXPECT_EQ(tint->opacity, 1.0f);
  EXPECT_EQ(tint->Group()->multiply, Vector4(1, 1, 1, 1));
  EXPECT_EQ(tint->Group()->matrixWeight, 0.0f);
}

class OverlayTest : public BindingsTest {
 protected:
  OverlayTest() {
    parent_ = world_.CreateObject("Parent");
    parentRenderer_ = parent_->AddComponent<Engine::SpriteRenderer>();
    source_ = NewSprite(100, 100, "body");
    parentRenderer_->SetSprite(source_);
    map_ = parent_->AddComponent<OverlaySpriteMap>();
    wide_ = NewSprite(120, 100, "body glow");
    map_->SetEntries({{source_, wide_}});
    ObjectRef overlay = Child(parent_, "Overlay");
    overlay->SetActive(false);
    overlayRenderer_ = overlay->AddComponent<Engine::SpriteRenderer>();
    overlay_ = overlay->AddComponent<SpriteOverlay>();
  }

  float Border() const {
    return overlayRenderer_->GetPropertyBlock().GetFloat(Texts::kOverlayBorderProperty);
  }
  float Floated(std::string_view property) const {
    return overlayRenderer_->GetPropertyBlock().GetFloat(property);
  }

  ObjectRef parent_;
  Ref<Engine::SpriteRenderer> parentRenderer_;
  Ref<Engine::Sprite> source_;
  Ref<Engine::Sprite> wide_;
  Ref<OverlaySpriteMap> map_;
  Ref<Engine::SpriteRenderer> overlayRenderer_;
  Ref<SpriteOverlay> overlay_;
};

TEST_F(OverlayTest, TheOverlayShowsTheMappedSpriteWithItsBorderInTheParentsPixels) {
  parentRenderer_->SetFlipY(true);
  overlay_->GetGameObject()->SetActive(true);
  EXPECT_EQ(overlayRenderer_->Sprite(), wide_);
  EXPECT_TRUE(overlayRenderer_->FlipY());
  EXPECT_FLOAT_EQ(Border(), 10.0f);
  EXPECT_TRUE(overlay_->GetGameObject()->GetComponent<SpriteGlowExclusion>());

  // A new map version is looked up again even with the same parent sprite.
  map_->SetEntries({{source_, NewSprite(100, 100, "same width")}});
  overlay_->Apply();
  EXPECT_NE(overlayRenderer_->Sprite(), wide_);
  EXPECT_FLOAT_EQ(Border(), 1.0f);

  // A parent sprite without an entry: nothing shown, one warning ever.
  parentRenderer_->SetSprite(NewSprite(50, 50, "unmapped"));
  overlay_->Apply();
  parentRenderer_->SetSprite(NewSprite(60, 60, "also unmapped"));
  overlay_->Apply();
  EXPECT_FALSE(overlayRenderer_->Sprite());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
  world_.ClearLog();
}

TEST_F(OverlayTest, ScalesOverridesAndTheFollowedBindingShapeTheValues) {
  Ref<OverlayScale> scale = parent_->AddComponent<OverlayScale>();
  scale->sizeMultiplier = 0.5f;
  overlay_->sizeMultiplier = 2.0f;
  Ref<SpriteEffectBinding> binding = parent_->AddComponent<SpriteEffectBinding>();
  binding->add = {1, 1, 1, 0};
  overlay_->GetGameObject()->SetActive(true);
  EXPECT_EQ(overlay_->BindingInUse(), binding);
  EXPECT_FLOAT_EQ(Floated(Texts::kOverlaySizeProperty), 12.0f);
  EXPECT_EQ(overlayRenderer_->GetPropertyBlock().GetColor(Texts::kOverlayColorProperty),
            Engine::Color(1, 1, 1, 1));

  Ref<OverlayStyleOverride> style = parent_->AddComponent<OverlayStyleOverride>();
  style->size = 4.0f;
  style->intensity = 0.5f;
  overlay_->MarkDirty();
  overlay_->Apply();
  EXPECT_FLOAT_EQ(Floated(Texts::kOverlaySizeProperty), 4.0f);
  EXPECT_FLOAT_EQ(Floated(Texts::kOverlayIntensityProperty), 0.5f);
}

TEST_F(BindingsTest, TheMaskBindingMapsWorldToTheMaskSpritesUvAndWritesOnChange) {
  ObjectRef root = world_.CreateObject("MaskRoot");
  ObjectRef maskObject = Child(root, "Mask");
  Ref<Engine::SpriteMask> mask = maskObject->AddComponent<Engine::SpriteMask>();
  mask->SetSprite(NewSprite(200, 200));
  Ref<Engine::SpriteRenderer> renderer = world_.CreateWith<Engine::SpriteRenderer>("Masked");
  renderer->GetGameObject()->SetActive(false);
  Ref<SpriteMaskBinding> binding = renderer->GetGameObject()->AddComponent<SpriteMaskBinding>();
  binding->maskRoot = root->GetTransform();
  renderer->GetGameObject()->SetActive(true);

  const Engine::Matrix4x4 w = renderer->GetPropertyBlock().GetMatrix(Texts::kWorldToMaskProperty);
  EXPECT_EQ(w.MultiplyPoint(Engine::Vector3(0, 0, 0)), Engine::Vector3(0.5f, 0.5f, 0));
  EXPECT_EQ(w.MultiplyPoint(Engine::Vector3(1, 1, 0)), Engine::Vector3(1, 1, 0));
  EXPECT_EQ(Sent(renderer, Texts::kMaskTexelSizeProperty),
            Vector4(1 / 200.0f, 1 / 200.0f, 200, 200));
  const int writes = binding->WriteCount();
  binding->Apply();
  EXPECT_EQ(binding->WriteCount(), writes);
  maskObject->GetTransform()->SetPosition(Engine::Vector3(1, 0, 0));
  binding->Apply();
  EXPECT_EQ(binding->WriteCount(), writes + 1);

  // A mask under an inactive object is not found: one empty rectangle, then nothing.
  maskObject->SetActive(false);
  binding->Apply();
  EXPECT_EQ(Sent(renderer, Texts::kMaskUvRectProperty), Vector4(0, 0, 0, 0));
  binding->Apply();
  EXPECT_EQ(binding->WriteCount(), writes + 2);
}

}  // namespace
}  // namespace Tarv::Items
