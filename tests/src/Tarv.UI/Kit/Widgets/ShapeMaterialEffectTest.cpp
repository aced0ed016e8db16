// The shape effect: its private material carries the graphic's rectangle and every value in
// its limits, a custom size counts only when both sides exceed 4, the mask is added only on
// request and switched off (kept) when masking ends, and disabling gives the graphic back its
// own look and destroys the material.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "Tarv.UI/Kit/Widgets/ShapeMaterialEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector4;

// Holds the object under test and its parts. Each MakeEffect call points these members at a new
// object, and the earlier ones stay in the world.
class ShapeMaterialEffectTest : public testing::Test {
 protected:
  // An image of 200 x 100, its effect added while the object is active.
  Ref<ShapeMaterialEffect> MakeEffect(bool withGraphic = true) {
    object_ = world_.CreateObject("Shape");
    rect_ = object_->AddComponent<Engine::RectTransform>();
    rect_->SetSizeDelta(Vector2(200, 100));
    // The graphic has to come before the effect: the object is active, so adding the effect
    // enables it at once and it looks for a graphic then. Without one, image_ keeps whatever an
    // earlier call left in it.
    if (withGraphic) image_ = object_->AddComponent<Engine::Image>();
    return object_->AddComponent<ShapeMaterialEffect>();
  }
  // Reads the value back from the material and not from the effect's fields, so it shows what has
  // really been written. It needs an effect that has a material.
  static Vector4 VectorOf(const Ref<ShapeMaterialEffect>& effect, std::string_view property) {
    return effect->CreatedMaterial()->GetVector(property);
  }
  static float FloatOf(const Ref<ShapeMaterialEffect>& effect, std::string_view property) {
    return effect->CreatedMaterial()->GetFloat(property);
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> object_;
  Ref<Engine::RectTransform> rect_;
  Ref<Engine::Image> image_;
};

TEST_F(ShapeMaterialEffectTest, EnablingGivesTheGraphicAPrivateShapeMaterialWithEveryValue) {
  Ref<ShapeMaterialEffect> effect = MakeEffect();
  Ref<Engine::Material> material = effect->CreatedMaterial();
  // Stops here if there is no material, since the lines below go through it.
  ASSERT_TRUE(material);
  EXPECT_EQ(image_->Material(), material);
  EXPECT_EQ(material->Shader()->Name(), kShapeShader);
  EXPECT_EQ(material->Name(), ShapeMaterialEffect::kMaterialName);
  EXPECT_TRUE(material->HasHideFlag(Engine::HideFlags::DontSave));
  EXPECT_EQ(VectorOf(effect, kShapeRectSizeProperty), Vector4(200, 100, 0, 0));
  // With no custom size set, the shape takes the size of the rectangle, so both properties hold
  // 200 x 100.
  EXPECT_EQ(VectorOf(effect, kShapeSizeProperty), Vector4(200, 100, 0, 0));
  EXPECT_FLOAT_EQ(FloatOf(effect, kShapeRadiusProperty), 24.0f);
  EXPECT_FLOAT_EQ(FloatOf(effect, kShapeCornerPowerProperty), 4.0f);
  EXPECT_FLOAT_EQ(FloatOf(effect, kShapeSoftnessProperty), 1.0f);
  EXPECT_FLOAT_EQ(FloatOf(effect, kShapeFillProperty), 1.0f);
  EXPECT_FLOAT_EQ(FloatOf(effect, kShapeCutoffProperty), 0.001f);
  EXPECT_FALSE(object_->GetComponent<Engine::Mask>()) << "no mask unless asked";

  // A second effect on another graphic has its own material.
  Ref<Engine::GameObject> other = world_.CreateObject("Other");
  other->AddComponent<Engine::RectTransform>();
  other->AddComponent<Engine::Image>();
  Ref<ShapeMaterialEffect> second = other->AddComponent<ShapeMaterialEffect>();
  // Sharing one material would let a setter on one graphic change the look of the other.
  EXPECT_NE(second->CreatedMaterial(), material);
}

TEST_F(ShapeMaterialEffectTest, SettersKeepEachValueInItsLimitsAndWriteItAtOnce) {
  struct Case {
    const char* name;
    std::function<void(ShapeMaterialEffect&)> set;
    std::string_view property;
    float expected;
  };
  // Each row calls one setter and names the property it must reach. The limits are tried from
  // outside, such as 10 and 1 for a corner power kept from 2 to 8, and values within them, such as
  // a radius of 12, must pass unchanged.
  const Case cases[] = {
      {"corner power 10 stores 8", [](auto& e) { e.SetCornerPower(10); }, kShapeCornerPowerProperty, 8},
      {"corner power 1 stores 2", [](auto& e) { e.SetCornerPower(1); }, kShapeCornerPowerProperty, 2},
      {"softness 0 stores 0.001", [](auto& e) { e.SetSoftness(0); }, kShapeSoftnessProperty, 0.001f},
      {"radius -3 stores 0", [](auto& e) { e.SetRadius(-3); }, kShapeRadiusProperty, 0},
      {"radius 12", [](auto& e) { e.SetRadius(12); }, kShapeRadiusProperty, 12},
      {"border -1 stores 0", [](auto& e) { e.SetBorderWidth(-1); }, kShapeBorderWidthProperty, 0},
      {"border 2.5", [](auto& e) { e.SetBorderWidth(2.5f); }, kShapeBorderWidthProperty, 2.5f},
      {"mode 1", [](auto& e) { e.SetMode(1); }, kShapeModeProperty, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new effect for each row, so a value written by one row cannot satisfy the next.
    Ref<ShapeMaterialEffect> effect = MakeEffect();
    c.set(*effect);
    EXPECT_FLOAT_EQ(FloatOf(effect, c.property), c.expected);
  }
  Ref<ShapeMaterialEffect> effect = MakeEffect();
  // The offset has no lower limit at 0: -4 arrives as it is, and the two unused components of the
  // vector are 0.
  effect->SetOffset(Vector2(3, -4));
  effect->SetBorderColour(Engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(VectorOf(effect, kShapeOffsetProperty), Vector4(3, -4, 0, 0));
  EXPECT_EQ(effect->CreatedMaterial()->GetColor(kShapeBorderColorProperty),
            Engine::Color(1, 0, 0, 0.5f));
}

// The limit itself does not count: a side of exactly 4 falls back to the rectangle, even if the
// other side is 100. 5 x 5 is taken.
TEST_F(ShapeMaterialEffectTest, ACustomSizeCountsOnlyWhenBothSidesExceedFour) {
  const struct {
    Vector2 custom;
    Vector4 expected;
  } cases[] = {
      {Vector2(4, 100), Vector4(200, 100, 0, 0)},
      {Vector2(100, 4), Vector4(200, 100, 0, 0)},
      {Vector2(5, 5), Vector4(5, 5, 0, 0)},
      {Vector2(0, 0), Vector4(200, 100, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.custom.x << " x " << c.custom.y);
    Ref<ShapeMaterialEffect> effect = MakeEffect();
    // Writing the field directly reaches no material, so Apply has to follow. The rectangle size
    // must stay 200 x 100 whatever the custom size is.
    effect->customSize_ = c.custom;
    effect->Apply(true);
    EXPECT_EQ(VectorOf(effect, kShapeSizeProperty), c.expected);
    EXPECT_EQ(VectorOf(effect, kShapeRectSizeProperty), Vector4(200, 100, 0, 0));
  }
}

TEST_F(ShapeMaterialEffectTest, ValidationClampsTheRawFieldsAndModeZeroDropsTheCustomSize) {
  Ref<ShapeMaterialEffect> effect = MakeEffect();
  // Raw fields skip the limits in the setters, and OnValidate has to bring them back: a cutoff of
  // 2 becomes 0.999 and an inset of 20 becomes 8.
  effect->cutoff_ = 2.0f;
  effect->inset_ = 20.0f;
  effect->customSize_ = Vector2(50, 50);
  effect->OnValidate();
  EXPECT_FLOAT_EQ(FloatOf(effect, kShapeCutoffProperty), 0.999f);
  EXPECT_FLOAT_EQ(FloatOf(effect, kShapeInsetProperty), 8.0f);
  // The effect is still in mode 0 here, so validation clears the field itself, and the shape
  // returns to the 200 x 100 of the rectangle.
  EXPECT_EQ(effect->customSize_, Vector2(0, 0));
  EXPECT_EQ(VectorOf(effect, kShapeSizeProperty), Vector4(200, 100, 0, 0));

  // The mode has to change before the size is set and validated, or validation would clear the
  // size again.
  effect->SetMode(1);
  effect->customSize_ = Vector2(50, 50);
  effect->OnValidate();
  EXPECT_EQ(VectorOf(effect, kShapeSizeProperty), Vector4(50, 50, 0, 0)) << "kept in mode 1";
}

TEST_F(ShapeMaterialEffectTest, TheMaskIsAddedOnRequestAndSwitchedOffNotRemoved) {
  Ref<ShapeMaterialEffect> effect = MakeEffect();
  // Set before masking is requested, so the mask that SetUseAsMask adds already picks it up.
  effect->showMaskGraphic_ = false;
  effect->SetUseAsMask(true);
  Ref<Engine::Mask> mask = object_->GetComponent<Engine::Mask>();
  ASSERT_TRUE(mask);
  EXPECT_TRUE(mask->Enabled());
  EXPECT_FALSE(mask->ShowMaskGraphic());

  effect->SetUseAsMask(false);
  ASSERT_TRUE(object_->GetComponent<Engine::Mask>()) << "kept";
  // The same mask as before, now disabled. Keeping the component means that masking can be turned
  // on again without adding a second one.
  EXPECT_FALSE(mask->Enabled());

  // A new rectangle brings the values along but never adds a missing mask.
  effect->SetUseAsMask(true);
  // Removes the mask behind the effect's back while masking is still requested. That is the one
  // state in which a resize and an explicit apply behave differently.
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(object_->GetComponent<Engine::Mask>()));
  ASSERT_FALSE(object_->GetComponent<Engine::Mask>());
  // The resize writes the new rectangle to the material without a call to the effect and without a
  // step.
  rect_->SetSizeDelta(Vector2(300, 40));
  EXPECT_EQ(VectorOf(effect, kShapeRectSizeProperty), Vector4(300, 40, 0, 0));
  EXPECT_FALSE(object_->GetComponent<Engine::Mask>());
  effect->Apply(true);
  EXPECT_TRUE(object_->GetComponent<Engine::Mask>()) << "an explicit apply may add it";
}

TEST_F(ShapeMaterialEffectTest, DisablingGivesTheGraphicItsOwnLookBackAndDestroysTheMaterial) {
  Ref<ShapeMaterialEffect> effect = MakeEffect();
  Ref<Engine::Material> material = effect->CreatedMaterial();
  effect->SetEnabled(false);
  // The material is checked after a frame has passed, by which time its destruction must have
  // taken effect and the reference tests false.
  world_.Step();
  EXPECT_FALSE(material) << "destroyed";
  // The image had no material of its own before the effect, so its own look means none at all.
  EXPECT_FALSE(image_->Material());
  EXPECT_FALSE(effect->CreatedMaterial());
  effect->SetEnabled(true);
  // Enabling again makes a new material, as the first one is gone.
  ASSERT_TRUE(effect->CreatedMaterial());
  EXPECT_EQ(image_->Material(), effect->CreatedMaterial());

  // A material the graphic was given meanwhile is not taken away.
  auto own = Engine::Material::Create(effect->CreatedMaterial());
  image_->SetMaterial(Ref<Engine::Material>(own));
  effect->SetEnabled(false);
  EXPECT_EQ(image_->Material().Get(), own.get());
}

TEST_F(ShapeMaterialEffectTest, AddToReusesTheEffectAndWithoutAGraphicNothingIsMade) {
  Ref<ShapeMaterialEffect> effect = MakeEffect();
  // An empty graphic gives an empty result and no failure.
  EXPECT_FALSE(ShapeMaterialEffect::AddTo({}, 10, false));
  Ref<ShapeMaterialEffect> same = ShapeMaterialEffect::AddTo(image_, -6, true);
  EXPECT_EQ(same, effect);
  // AddTo stores the radius as given, unlike SetRadius, which puts 0 on the material for -3. Code
  // that reads Radius() back can therefore get a negative number.
  EXPECT_FLOAT_EQ(same->Radius(), -6.0f) << "as given";
  EXPECT_TRUE(object_->GetComponent<Engine::Mask>());

  // From here object_ is the new object without a graphic, while image_ still belongs to the first
  // one.
  Ref<ShapeMaterialEffect> bare = MakeEffect(false);
  EXPECT_FALSE(bare->CreatedMaterial());
  // The setter has to cope with a missing material, since there is no graphic that could have
  // caused one to be made.
  bare->SetRadius(3);  // nothing to draw on: no material, no failure
  EXPECT_FALSE(bare->CreatedMaterial());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace Tarv::UI
