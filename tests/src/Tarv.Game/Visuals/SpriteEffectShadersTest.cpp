// The battle's sprite effect shaders as pixels: 16 x 16 art over 16 x 16 targets.
#include "Tarv.Game/Visuals/VisualsTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/src/Tarv.Core/Rendering/KitShaderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

namespace Texts = VisualsTexts;
using Engine::Color;
using Engine::Color32;
using KitShaderTests::Draw;
using KitShaderTests::Near;

const Color32 kArt{102, 153, 204, 255};  // (0.4, 0.6, 0.8)

std::shared_ptr<Engine::Texture2D> Varied() {
  return KitShaderTests::MakeTexture(16, 16, [](int x, int y) {
    return Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 77,
                   static_cast<std::uint8_t>(255 - x * 8));
  });
}

// ---- The silhouette ----
class SpriteSilhouetteShaderTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ =
      Engine::Material::Create(Engine::Shader::Find(Texts::kSilhouetteShader));
  std::shared_ptr<Engine::Texture2D> square_ = KitShaderTests::PaddedSquare(16, 4, 12, kArt);
};

TEST_F(SpriteSilhouetteShaderTest, WithoutAnEdgeItIsTheSpritesShapeInTheMainColour) {
  material_->SetColor(Texts::kSilhouetteColorProperty, Color(1, 0, 0, 0.5f));
  material_->SetFloat(Texts::kSilhouetteEdgeProperty, 0.0f);
  const auto art = Varied();
  const auto drawn = Draw(material_, art);
  const auto texels = KitShaderTests::Texels(*art);
  for (int x = 0; x < 16; ++x) {
    SCOPED_TRACE(x);
    const std::uint8_t alpha = KitShaderTests::Byte(0.5f * texels[static_cast<std::size_t>(x)].a / 255.0f);
    EXPECT_TRUE(Near(drawn.At(x, 0), KitShaderTests::OverClear(Color32(255, 0, 0, alpha))));
  }
}

TEST_F(SpriteSilhouetteShaderTest, TheEdgeFadesTheShapeOutwardOverTheEdgeWidth) {
  material_->SetColor(Texts::kSilhouetteColorProperty, Color(0, 0, 1, 1));
  material_->SetFloat(Texts::kSilhouetteEdgeProperty, 2.0f / 16.0f);
  auto drawn = Draw(material_, square_);
  EXPECT_TRUE(Near(drawn.At(8, 8), Color32(0, 0, 255, 255), 0));  // deep inside: solid
  const int alphas[] = {drawn.At(6, 8).a, drawn.At(4, 8).a, drawn.At(3, 8).a, drawn.At(2, 8).a};
  EXPECT_EQ(alphas[0], 255);
  EXPECT_LT(alphas[1], 255);  // the art's edge column is softened...
  EXPECT_GT(alphas[1], alphas[2]);
  EXPECT_GT(alphas[2], alphas[3]);
  EXPECT_GT(alphas[3], 0);  // ...and the softness reaches out the edge width
  EXPECT_EQ(drawn.At(1, 8).a, 0);
  // The aspect narrows the edge across: with a box twice as wide, two texels out is clear.
  material_->SetFloat(Texts::kSilhouetteAspectProperty, 2.0f);
  drawn = Draw(material_, square_);
  EXPECT_EQ(drawn.At(2, 8).a, 0);
  EXPECT_GT(drawn.At(8, 2).a, 0);
}

// ---- The shader material ----
class SpriteShaderMaterialShaderTest : public testing::Test {
 protected:
  SpriteShaderMaterialShaderTest() { material_->SetFloat(Texts::kScaleProperty, 1.0f); }
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ =
      Engine::Material::Create(Engine::Shader::Find(Texts::kShaderMaterialShader));
};

TEST_F(SpriteShaderMaterialShaderTest, NeutralSettingsDrawTheSpriteAsItIs) {
  const auto art = Varied();
  EXPECT_TRUE(KitShaderTests::DrawnAsItIs(Draw(material_, art), KitShaderTests::Texels(*art)));
}

struct MaterialCase {
  std::string name;
  std::string_view property;
  float value;
  Color32 expected;
};

TEST_F(SpriteShaderMaterialShaderTest, EachSettingChangesTheColourItsOwnWay) {
  const MaterialCase cases[] = {
      {"brightness halves", Texts::kStrengthProperty, 0.5f, {51, 77, 102, 255}},
      {"contrast doubles about the middle", Texts::kContrastProperty, 2.0f, {77, 179, 255, 255}},
      {"saturation 0 is the luma", Texts::kSaturationProperty, 0.0f, {144, 144, 144, 255}},
      {"saturation 2 doubles the distance from the luma", Texts::kSaturationProperty, 2.0f,
       {60, 162, 255, 255}},
  };
  for (const MaterialCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto material = Engine::Material::Create(Engine::Ref<Engine::Material>(material_.get()));
    material->SetFloat(c.property, c.value);
    EXPECT_TRUE(Near(Draw(material, KitShaderTests::Solid(16, kArt)).At(5, 5),
                     KitShaderTests::OverClear(c.expected)));
  }
  // The colour tints colour and alpha.
  material_->SetColor(Texts::kTintProperty, Color(1, 0.5f, 0, 0.5f));
  EXPECT_TRUE(Near(Draw(material_, KitShaderTests::Solid(16, kArt)).At(5, 5),
                   KitShaderTests::OverClear(Color32(102, 77, 0, 128))));
}

TEST_F(SpriteShaderMaterialShaderTest, TheScaleGrowsOrShrinksTheQuadAboutTheObjectsOrigin) {
  const auto art = KitShaderTests::Solid(16, kArt);
  // The quad spans pixels 0..16 from the origin at the bottom-left corner.
  material_->SetFloat(Texts::kScaleProperty, 0.5f);
  auto drawn = Draw(material_, art);
  EXPECT_TRUE(Near(drawn.At(3, 3), kArt, 0));
  EXPECT_EQ(drawn.At(12, 12).a, 0);
  EXPECT_EQ(drawn.At(3, 12).a, 0);
  // The default scale (1.2) reaches past the target: every pixel drawn.
  auto byDefault = Engine::Material::Create(Engine::Shader::Find(Texts::kShaderMaterialShader));
  EXPECT_FLOAT_EQ(byDefault->GetFloat(Texts::kScaleProperty), 1.2f);
  drawn = Draw(byDefault, art);
  EXPECT_TRUE(Near(drawn.At(15, 15), kArt, 0));
}

}  // namespace
}  // namespace Tarv::Game
