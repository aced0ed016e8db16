#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Game/Visuals/SpriteMaterialEffects.h"
#include "Tarv.Game/Visuals/SpriteOutlineCopy.h"
#include "Tarv.Game/Visuals/VisualsTexts.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Engine::Ref;
using Engine::Vector3;
namespace Texts = VisualsTexts;
namespace RenderTexts = Tarv::Core::RenderTexts;

// A sprite of 200 x 100 texels at 100 per unit (2 x 1 world units) on layer "Units", order 5.
class SpriteEffectsTest : public testing::Test {
 protected:
  Ref<Engine::SpriteRenderer> MakeSprite(const std::string& name, Vector3 scale = Vector3::One()) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->GetTransform()->SetLocalScale(scale);
    Ref<Engine::SpriteRenderer> renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Ref<Engine::Sprite>(sprite_));
    renderer->SetSortingLayerName("Units");
    renderer->SetSortingOrder(5);
    return renderer;
  }
  Ref<Engine::Transform> CopyOf(const Ref<Engine::SpriteRenderer>& source) const {
    return source->GetTransform()->Find(std::string(Texts::kOutlineCopyName));
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(400, 400, "sheet");
  std::shared_ptr<Engine::Sprite> sprite_ = Engine::Sprite::Create(
      texture_, Engine::Rect(0, 0, 200, 100), Engine::Vector2(0.5f, 0.5f), 100.0f);
};

TEST_F(SpriteEffectsTest, OutlineCopyGrowsByTheMarginAndTakesTheThreeFloatsAndTheDrawnAspect) {
  const struct {
    const char* name;
    Vector3 objectScale;
    float margin;
    Vector3 copyScale;
  } cases[] = {
      {"2 x 1, margin 0.15", Vector3::One(), 0.15f, Vector3(1.075f, 1.15f, 1.0f)},
      {"4 x 1 in the world", Vector3(2, 1, 1), 0.4f, Vector3(1.1f, 1.4f, 1.0f)},
      {"no margin", Vector3::One(), 0.0f, Vector3::One()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Engine::SpriteRenderer> source = MakeSprite(c.name, c.objectScale);
    Ref<SpriteOutlineCopy> outline = source->GetGameObject()->AddComponent<SpriteOutlineCopy>();
    outline->SetMargin(c.margin);
    world_.Step();
    Ref<Engine::Transform> copy = CopyOf(source);
    ASSERT_TRUE(copy);
    EXPECT_NEAR(copy->LocalScale().x, c.copyScale.x, 1e-5f);
    EXPECT_NEAR(copy->LocalScale().y, c.copyScale.y, 1e-5f);
    EXPECT_FLOAT_EQ(copy->LocalScale().z, 1.0f);
    Ref<Engine::Material> material = outline->CreatedMaterial();
    ASSERT_TRUE(material);
    EXPECT_FLOAT_EQ(material->GetFloat(RenderTexts::kOutlineWidthProperty), 0.05f);
    EXPECT_FLOAT_EQ(material->GetFloat(Texts::kOutlineSecondProperty), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat(Texts::kOutlineThirdProperty), 1.0f);
    // The drawn size is the sprite's, before the object's scale.
    EXPECT_FLOAT_EQ(material->GetFloat(RenderTexts::kOutlineAspectProperty), 2.0f);
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SpriteEffectsTest, ASecondSetupReusesTheNamedCopyAndRefreshRewritesAllButTheAspect) {
  Ref<Engine::SpriteRenderer> source = MakeSprite("Hero");
  Ref<SpriteOutlineCopy> outline = source->GetGameObject()->AddComponent<SpriteOutlineCopy>();
  world_.Step();
  Ref<Engine::Transform> copy = CopyOf(source);
  ASSERT_TRUE(copy);
  copy->SetLocalScale(Vector3(3, 3, 1));  // an existing copy is reused unchanged

  outline->SetSecond(0.25f);
  outline->Setup();
  EXPECT_EQ(source->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(outline->CopyRenderer()->GetTransform(), copy);
  EXPECT_EQ(copy->LocalScale(), Vector3(3, 3, 1));
  Ref<Engine::Material> material = outline->CreatedMaterial();
  ASSERT_TRUE(material);
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kOutlineSecondProperty), 0.25f);

  material->SetFloat(RenderTexts::kOutlineAspectProperty, 9.0f);
  outline->SetColor(Engine::Color(0, 0, 1, 1));
  outline->SetThird(0.5f);
  outline->SetMargin(0.5f);
  outline->Refresh();
  EXPECT_EQ(material->Color(), Engine::Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kOutlineThirdProperty), 0.5f);
  EXPECT_FLOAT_EQ(material->GetFloat(RenderTexts::kOutlineAspectProperty), 9.0f);
  EXPECT_NEAR(copy->LocalScale().x, 1.25f, 1e-5f);
  EXPECT_NEAR(copy->LocalScale().y, 1.5f, 1e-5f);
}

TEST_F(SpriteEffectsTest, RefreshBeforeSetupChangesNothingAndDoesNotThrow) {
  Ref<Engine::SpriteRenderer> source = MakeSprite("Hero");
  Ref<SpriteOutlineCopy> outline = source->GetGameObject()->AddComponent<SpriteOutlineCopy>();
  EXPECT_NO_THROW(outline->Refresh());
  EXPECT_FALSE(CopyOf(source));
}

TEST_F(SpriteEffectsTest, ShaderMaterialReplacesTheSpritesMaterialAndFeedsItsSettings) {
  Ref<Engine::SpriteRenderer> source = MakeSprite("Hero");
  Ref<SpriteShaderMaterial> effect = source->GetGameObject()->AddComponent<SpriteShaderMaterial>();
  Ref<Engine::Material> material = effect->CreatedMaterial();
  ASSERT_TRUE(material);
  EXPECT_EQ(source->SharedMaterial(), material);
  EXPECT_EQ(material->Shader(), Engine::Shader::Find(Texts::kShaderMaterialShader));
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kScaleProperty), 1.2f);

  effect->SetColor(Engine::Color(0.5f, 0.5f, 0.5f, 1));
  effect->SetFirst(2.0f);
  effect->SetFourth(3.0f);
  effect->Apply();
  EXPECT_EQ(material->GetColor(Texts::kTintProperty), Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kStrengthProperty), 2.0f);
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kContrastProperty), 1.0f);
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kScaleProperty), 3.0f);

  Engine::Object::Destroy(effect);
  world_.Step();
  EXPECT_FALSE(material);
}

TEST_F(SpriteEffectsTest, TheFlashFadesInHoldsFadesOutOnScaledTimeThenRemovesItsCopy) {
  Ref<Engine::SpriteRenderer> source = MakeSprite("Hero");
  Ref<SpriteSilhouetteFlash> flash = source->GetGameObject()->AddComponent<SpriteSilhouetteFlash>();
  flash->SetColor(Engine::Color(0, 1, 0, 0.3f));
  world_.Step(0.25);  // set-up and the first fade-in step (alpha 0)
  Ref<Engine::Material> material = flash->CreatedMaterial();
  ASSERT_TRUE(material);
  ASSERT_TRUE(CopyOf(source));
  EXPECT_EQ(flash->CopyRenderer()->SortingOrder(), 4);
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kSilhouetteEdgeProperty), 0.05f);
  EXPECT_FLOAT_EQ(material->GetFloat(Texts::kSilhouetteAspectProperty), 2.0f);
  auto alpha = [&] { return material->GetColor(Texts::kSilhouetteColorProperty).a; };
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_EQ(material->GetColor(Texts::kSilhouetteColorProperty), Engine::Color(0, 1, 0, 0));

  world_.Step(0.25);
  EXPECT_FLOAT_EQ(alpha(), 0.25f);
  world_.StepFrames(3, 0.25);  // 0.5, 0.75, then the hold starts
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  Engine::Time::SetTimeScale(0.0f);  // the flash is on scaled time: frozen
  world_.StepFrames(40, 0.25);
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  ASSERT_TRUE(material);
  Engine::Time::SetTimeScale(1.0f);
  world_.StepFrames(7, 0.25);  // within the 2 s hold: the alpha keeps the last fade-in value
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  // The hold's end and the 1 s fade-out, which starts from 1.
  float highest = 0.0f;
  for (int i = 0; i < 6; ++i) {
    world_.Step(0.25);
    if (material) highest = std::max(highest, alpha());
  }
  EXPECT_FLOAT_EQ(highest, 1.0f);
  world_.Step();
  EXPECT_FALSE(material);
  EXPECT_FALSE(CopyOf(source));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SpriteEffectsTest, AFlashWithoutFadeOutRemovesTheCopyRightAfterTheHold) {
  Ref<Engine::SpriteRenderer> source = MakeSprite("Hero");
  Ref<SpriteSilhouetteFlash> flash = source->GetGameObject()->AddComponent<SpriteSilhouetteFlash>();
  flash->SetFadeInTime(0.0f);
  flash->SetHoldTime(1.0f);
  flash->SetFadeOutTime(0.0f);
  world_.Step(0.25);
  ASSERT_TRUE(CopyOf(source));
  world_.StepFrames(3, 0.25);
  EXPECT_TRUE(CopyOf(source));
  world_.StepFrames(2, 0.25);
  world_.Step();
  EXPECT_FALSE(CopyOf(source));
}

TEST_F(SpriteEffectsTest, DestroyingTheFlashDuringItsHoldDestroysTheMaterialAndKeepsTheCopy) {
  Ref<Engine::SpriteRenderer> source = MakeSprite("Hero");
  Ref<SpriteSilhouetteFlash> flash = source->GetGameObject()->AddComponent<SpriteSilhouetteFlash>();
  world_.StepFrames(6, 0.25);  // in the hold
  Ref<Engine::Material> material = flash->CreatedMaterial();
  ASSERT_TRUE(material);
  Engine::Object::Destroy(flash);
  world_.Step();
  EXPECT_FALSE(material);
  world_.StepFrames(20, 0.25);
  EXPECT_TRUE(CopyOf(source));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SpriteEffectsTest, AFlashWithoutASpriteRendererFailsItsSetup) {
  Ref<SpriteSilhouetteFlash> flash = world_.CreateWith<SpriteSilhouetteFlash>("Bare");
  EXPECT_THROW(flash->Setup(), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::Game
