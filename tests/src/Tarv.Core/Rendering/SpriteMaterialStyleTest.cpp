// The sprite material style: its material swap and restore, the blend rate and its clamp, a
// destroyed preset freezing the values, the neutral reset; and the random start values of a
// self-animating sprite.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/SpriteMaterialStyle.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;
using Engine::Ref;

// Checks how a sprite renderer's look is driven through its shared material and its property
// block. The fixture gives the renderer a material of its own and a preset that differs from
// neutral in one float and one colour. The tests add the style component, advance the test world
// frame by frame, then compare the component's values with what the renderer's block holds. The
// two tests after the fixture's need none of its state: one asks a bare preset whether it is
// neutral, the other runs the randomizer in a world of its own.
class SpriteMaterialStyleTest : public ::testing::Test {
 protected:
  SpriteMaterialStyleTest() {
    own_ = Engine::Material::Create(Engine::Shader::Find("Sprites/Default"));
    renderer_->SetSharedMaterial(Ref<Engine::Material>(own_.get()));
    preset_->values.param1 = 1.0f;
    preset_->values.colour2 = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
  }

  Ref<SpriteMaterialStylePreset> Preset() const {
    return Ref<SpriteMaterialStylePreset>(preset_.get());
  }
  // Reads back from the renderer's block, so a test sees what reached the renderer and not just
  // what the component stores.
  float Sent(std::string_view property) const {
    return renderer_->GetPropertyBlock().GetFloat(property);
  }

  // Must stay declared before renderer_, whose initializer creates an object in this world;
  // members are initialized in declaration order.
  Orlith::Testing::TestWorld world_;
  // The fixture holds the owning pointer, as the renderer is handed only a Ref to this material.
  std::shared_ptr<Engine::Material> own_;
  Ref<Engine::SpriteRenderer> renderer_ = world_.CreateWith<Engine::SpriteRenderer>("Sprite");
  std::shared_ptr<SpriteMaterialStylePreset> preset_ =
      std::make_shared<SpriteMaterialStylePreset>();
};

TEST_F(SpriteMaterialStyleTest, ItSwapsInItsOwnMaterialAndGivesTheRendererItsOwnBack) {
  Ref<SpriteMaterialStyle> style = renderer_->GetGameObject()->AddComponent<SpriteMaterialStyle>();
  ASSERT_TRUE(style->StyleMaterial());
  EXPECT_EQ(renderer_->SharedMaterial().Get(), style->StyleMaterial().get());
  EXPECT_EQ(Sent(Texts::kStyleBrightnessProperty), 1.0f);  // the neutral look is sent at once
  // Disabling undoes both halves of the style: the renderer's former material returns, and the
  // style's properties leave the block instead of staying there with neutral values.
  style->SetEnabled(false);
  EXPECT_EQ(renderer_->SharedMaterial().Get(), own_.get());
  EXPECT_FALSE(renderer_->GetPropertyBlock().HasProperty(Texts::kStyleGreyProperty));
  EXPECT_FALSE(style->StyleMaterial());
}

TEST_F(SpriteMaterialStyleTest, BlendingMovesAShareOfTheWayEachFrameAndAQuarterSecondFrameArrives) {
  Ref<SpriteMaterialStyle> style = renderer_->GetGameObject()->AddComponent<SpriteMaterialStyle>();
  style->BlendTo(Preset());
  world_.Step();
  // One frame of 1/60 s covers 5/60 of the remaining distance, so param1 goes from 0 to about
  // 0.083.
  EXPECT_NEAR(style->Values().param1, 5.0f / 60.0f, 1e-6f);
  world_.StepFrames(59);
  // The gap to the target shrinks by the factor 55/60 per frame. After 60 frames it is (55/60)^60,
  // about 0.0054, so at this frame rate the blend comes close but does not land on the preset.
  EXPECT_NEAR(1.0f - style->Values().param1, std::pow(1.0f - 5.0f / 60.0f, 60.0f), 1e-5f);
  EXPECT_NEAR(1.0f - style->Values().param1, 0.0054f, 5e-4f);
  EXPECT_FLOAT_EQ(Sent(Texts::kStyleGreyProperty), style->Values().param1);

  style->ResetToNeutral();
  style->BlendTo(Preset());
  // A 0.25 s frame gives a share of 5 * 0.25 = 1.25. It has to be clamped to 1, or param1 would
  // overshoot to 1.25.
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(style->Values().param1, 1.0f);
  EXPECT_EQ(style->Values().colour2, preset_->values.colour2);
  // Arriving does not end the blend; the style still counts as blending once its values equal the
  // preset's.
  EXPECT_TRUE(style->Blending());
}

TEST_F(SpriteMaterialStyleTest, ADestroyedPresetFreezesTheValuesAndTheResetSendsNeutralAtOnce) {
  Ref<SpriteMaterialStyle> style = renderer_->GetGameObject()->AddComponent<SpriteMaterialStyle>();
  style->BlendTo(Preset());
  world_.StepFrames(3);
  // Three frames bring param1 to about 0.23, well short of 1, so a blend that went on after the
  // preset's destruction would show.
  const float frozen = style->Values().param1;
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(preset_.get()));
  world_.StepFrames(3);
  EXPECT_EQ(style->Values().param1, frozen);

  style->ResetToNeutral();
  EXPECT_FALSE(style->Blending());
  EXPECT_FALSE(style->Preset());
  // No world step lies between the reset and this read, so the neutral value must be sent by the
  // reset call itself.
  EXPECT_EQ(Sent(Texts::kStyleGreyProperty), 0.0f);
  EXPECT_THROW(style->SetPreset(nullptr), Engine::NullReferenceError);
}

TEST(SpriteMaterialStylePresetTest, NeutralMeansTheNineFloatsWhateverTheColours) {
  SpriteMaterialStylePreset preset;
  EXPECT_TRUE(preset.IsNeutral());
  preset.values.colour1 = Engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
  EXPECT_TRUE(preset.IsNeutral());
  preset.values.param3 = 0.9f;
  EXPECT_FALSE(preset.IsNeutral());
}

TEST(SpriteParamRandomizerTest, RandomAnglesAndRateKeepWhatTheBlockHeld) {
  Orlith::Testing::TestWorld world;
  for (bool randomize : {true, false}) {
    Ref<Engine::SpriteRenderer> renderer = world.CreateWith<Engine::SpriteRenderer>("Shimmer");
    Engine::MaterialPropertyBlock before;
    // 9 lies outside the random range of 0 to 6.28, so a phase that was left alone cannot pass for
    // a random one.
    before.SetFloat(Texts::kShimmerPhaseProperty, 9.0f);
    before.SetFloat("_Other", 4.0f);
    renderer->SetPropertyBlock(&before);
    Ref<SpriteParamRandomizer> randomizer =
        renderer->GetGameObject()->AddComponent<SpriteParamRandomizer>();
    // The fields are set after the component is added yet decide the outcome, so they must be read
    // no earlier than that.
    randomizer->randomize = randomize;
    randomizer->rateMin = 1.8f;  // the bounds may come in either order
    randomizer->rateMax = 1.2f;
    world.Step();
    const Engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
    EXPECT_EQ(block.GetFloat("_Other"), 4.0f);
    EXPECT_EQ(block.GetColor(Texts::kShimmerTintProperty), Engine::Color(0.0f, 3.0f, 3.0f, 1.0f));
    const float phase = block.GetFloat(Texts::kShimmerPhaseProperty);
    const float rate = block.GetFloat(Texts::kShimmerRateProperty);
    if (randomize) {
      EXPECT_GE(phase, 0.0f);
      EXPECT_LE(phase, 6.28f);
      EXPECT_GE(rate, 1.2f);
      EXPECT_LE(rate, 1.8f);
    } else {
      EXPECT_EQ(phase, 9.0f);
      EXPECT_EQ(rate, 1.5f);
    }
  }
}

}  // namespace
}  // namespace Tarv::Core
