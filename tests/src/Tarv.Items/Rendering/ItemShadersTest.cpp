// The item sprite and overlay shaders as pixels: the values their bindings write go in a
// property block, as the bindings write them. Quads are laid out in target pixels, so the
// draw's world space is clip space (-1..1 across the target).
#include "Tarv.Items/Rendering/ItemTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "tests/src/Tarv.Core/Rendering/KitShaderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Items {
namespace {

namespace Texts = ItemTexts;
using Engine::Color;
using Engine::Color32;
using Engine::MaterialPropertyBlock;
using Engine::Vector4;
using KitShaderTests::Draw;
using KitShaderTests::Near;

const Color32 kArt{102, 153, 204, 255};  // (0.4, 0.6, 0.8)
const Color32 kClear{0, 0, 0, 0};

class ItemSpriteShaderTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ =
      Engine::Material::Create(Engine::Shader::Find(Texts::kItemSpriteShader));
  std::shared_ptr<Engine::Texture2D> art_ = KitShaderTests::Solid(16, kArt);
};

TEST_F(ItemSpriteShaderTest, WithNothingWrittenTheSpriteIsDrawnAsItIs) {
  const auto art = KitShaderTests::MakeTexture(16, 16, [](int x, int y) {
    return Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 77,
                   static_cast<std::uint8_t>(255 - x * 8));
  });
  EXPECT_TRUE(KitShaderTests::DrawnAsItIs(Draw(material_, art), KitShaderTests::Texels(*art)));
}

TEST_F(ItemSpriteShaderTest, TheColourTransformMultipliesThenAdds) {
  MaterialPropertyBlock block;
  block.SetVector(Texts::kEffectMultiplyProperty, Vector4(0.5f, 1, 1, 0.5f));
  block.SetVector(Texts::kEffectAddProperty, Vector4(0.1f, 0, 0.2f, 0));
  EXPECT_TRUE(Near(Draw(material_, art_, Color::White(), &block).At(5, 5),
                   KitShaderTests::OverClear(Color32(77, 153, 255, 128))));
}

struct MatrixCase {
  std::string name;
  float weight;
  Vector4 rows[4];
  Color32 art;
  Color32 expected;
};

TEST_F(ItemSpriteShaderTest, TheColourMatrixActsByItsWeight) {
  const Vector4 identity[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  // The silhouette look: every pixel red, its alpha halved, whatever the pixel's alpha.
  const Vector4 silhouette[4] = {{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0.5f}};
  // Swaps red and blue.
  const Vector4 swap[4] = {{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}};
  const MatrixCase cases[] = {
      {"identity", 1, {identity[0], identity[1], identity[2], identity[3]}, kArt, kArt},
      {"silhouette on an opaque pixel", 1,
       {silhouette[0], silhouette[1], silhouette[2], silhouette[3]}, kArt, {255, 0, 0, 128}},
      {"silhouette on a half-transparent pixel", 1,
       {silhouette[0], silhouette[1], silhouette[2], silhouette[3]}, {102, 153, 204, 128},
       {255, 0, 0, 64}},
      {"swap", 1, {swap[0], swap[1], swap[2], swap[3]}, kArt, {204, 153, 102, 255}},
      {"swap at half weight", 0.5f, {swap[0], swap[1], swap[2], swap[3]}, kArt, {153, 153, 153, 255}},
      {"a weight of 0 leaves the matrix out", 0, {swap[0], swap[1], swap[2], swap[3]}, kArt, kArt},
  };
  for (const MatrixCase& c : cases) {
    SCOPED_TRACE(c.name);
    MaterialPropertyBlock block;
    block.SetFloat(Texts::kMatrixWeightProperty, c.weight);
    block.SetVector(Texts::kMatrixRowRProperty, c.rows[0]);
    block.SetVector(Texts::kMatrixRowGProperty, c.rows[1]);
    block.SetVector(Texts::kMatrixRowBProperty, c.rows[2]);
    block.SetVector(Texts::kMatrixRowAProperty, c.rows[3]);
    EXPECT_TRUE(Near(Draw(material_, KitShaderTests::Solid(16, c.art), Color::White(), &block)
                         .At(5, 5),
                     KitShaderTests::OverClear(c.expected)));
  }
}

TEST_F(ItemSpriteShaderTest, TheMaskCutsTheSpriteWhereTheMaskSpriteIsClear) {
  // The mask's left half is opaque; world (clip) -1..1 maps onto its uv 0..1.
  const auto mask = KitShaderTests::MakeTexture(16, 16, [](int x, int) {
    return x < 8 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 0);
  });
  MaterialPropertyBlock block;
  block.SetTexture(Texts::kMaskTextureProperty, Engine::Ref<Engine::Texture>(mask.get()));
  block.SetMatrix(Texts::kWorldToMaskProperty,
                  Engine::Matrix4x4::Translate(Engine::Vector3(0.5f, 0.5f, 0)) *
                      Engine::Matrix4x4::Scale(Engine::Vector3(0.5f, 0.5f, 1)));
  // A zero rectangle: no mask.
  EXPECT_TRUE(Near(Draw(material_, art_, Color::White(), &block).At(12, 5), kArt, 0));
  block.SetVector(Texts::kMaskUvRectProperty, Vector4(0, 0, 1, 1));
  auto drawn = Draw(material_, art_, Color::White(), &block);
  EXPECT_TRUE(Near(drawn.At(3, 5), kArt, 0));
  EXPECT_EQ(drawn.At(12, 5).a, 0);
  // The rectangle bounds it too: outside it the mask reads clear.
  block.SetVector(Texts::kMaskUvRectProperty, Vector4(0, 0, 0.25f, 1));
  drawn = Draw(material_, art_, Color::White(), &block);
  EXPECT_TRUE(Near(drawn.At(1, 5), kArt, 0));
  EXPECT_EQ(drawn.At(6, 5).a, 0);
}

TEST_F(ItemSpriteShaderTest, TheSpreadAxesBlurTheSpriteOverTheirEllipse) {
  const auto square = KitShaderTests::PaddedSquare(16, 4, 12, kArt);
  MaterialPropertyBlock block;
  block.SetVector(Texts::kUvAxisAProperty, Vector4(2.0f / 16, 0, 0, 0));
  block.SetVector(Texts::kUvAxisBProperty, Vector4(0, 2.0f / 16, 0, 0));
  const auto drawn = Draw(material_, square, Color::White(), &block);
  EXPECT_TRUE(Near(drawn.At(8, 8), kArt, 0));  // deep inside: every tap on the art
  const Color32 edge = drawn.At(2, 8);         // two texels out: a few taps reach it
  EXPECT_GT(edge.a, 0);
  EXPECT_LT(edge.a, 128);
  // Its hue: the clear taps add no colour of their own.
  EXPECT_GT(edge.r, 0);
  EXPECT_NEAR(edge.g, edge.r * 1.5, 1.0);
  EXPECT_NEAR(edge.b, edge.r * 2.0, 1.0);
  EXPECT_EQ(drawn.At(0, 8).a, 0);
}

// ---- The UV frame's growth and the overlay ----
// An 8 x 8 art drawn as a quad over pixels 4..12 of a 16 x 16 target.
class ItemOverlayShaderTest : public testing::Test {
 protected:
  std::vector<Color32> DrawCentred(const MaterialPropertyBlock& block) {
    material_->SetTexture(Engine::BuiltinShaders::kMainTex,
                          Engine::Ref<Engine::Texture>(art_.get()));
    auto target = Engine::RenderTexture::Create(16, 16, 0);
    RenderTests::Clear(target, Color::Clear());
    RenderTests::DrawPixels(target, RenderTests::Quad(4, 4, 12, 12), material_, -1, &block);
    return RenderTests::ReadBack(target);
  }
  Color32 At(const std::vector<Color32>& pixels, int x, int y) {
    return RenderTests::PixelAt(pixels, 16, x, y);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ =
      Engine::Material::Create(Engine::Shader::Find(Texts::kItemOverlayShader));
  std::shared_ptr<Engine::Texture2D> art_ = KitShaderTests::Solid(8, kArt);
};

TEST_F(ItemOverlayShaderTest, TheFramesMarginsGrowTheQuadAndTheOverlayFillsThem) {
  MaterialPropertyBlock block;
  block.SetColor(Texts::kOverlayColorProperty, Color(1, 0, 0, 1));
  block.SetFloat(Texts::kOverlaySizeProperty, 2.0f);  // texels
  block.SetFloat(Texts::kOverlaySoftnessProperty, 0.0f);
  // Without a frame the quad stays as it is.
  auto drawn = DrawCentred(block);
  EXPECT_TRUE(Near(At(drawn, 8, 8), Color32(255, 0, 0, 255), 0));
  EXPECT_TRUE(Near(At(drawn, 3, 8), kClear, 0));

  // The frame of this quad: uv 0..1 over half a clip unit each way from its centre, margins
  // of two pixels (0.25 clip units) and two texels (0.25 uv).
  block.SetVector(Texts::kUvRectProperty, Vector4(0, 0, 1, 1));
  block.SetVector(Texts::kUvInverseXProperty, Vector4(2, 0, 0, 0));
  block.SetVector(Texts::kUvInverseYProperty, Vector4(0, 2, 0, 0));
  block.SetVector(Texts::kWorldMarginXProperty, Vector4(0.25f, 0, 0, 0));
  block.SetVector(Texts::kWorldMarginYProperty, Vector4(0, 0.25f, 0, 0));
  block.SetVector(Texts::kUvMarginXProperty, Vector4(0.25f, 0, 0, 0));
  block.SetVector(Texts::kUvMarginYProperty, Vector4(0, 0.25f, 0, 0));
  drawn = DrawCentred(block);
  const std::pair<int, int> margin[] = {{3, 8}, {2, 8}, {13, 8}, {8, 2}, {8, 13}};
  for (const auto& [x, y] : margin) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_TRUE(Near(At(drawn, x, y), Color32(255, 0, 0, 255), 0));
  }
  EXPECT_TRUE(Near(At(drawn, 1, 8), kClear, 0));   // beyond the margin
  EXPECT_TRUE(Near(At(drawn, 14, 8), kClear, 0));
}

TEST_F(ItemOverlayShaderTest, IntensityAndSoftnessShapeTheOverlaysAlpha) {
  MaterialPropertyBlock block;
  block.SetColor(Texts::kOverlayColorProperty, Color(0, 1, 0, 1));
  block.SetFloat(Texts::kOverlaySizeProperty, 2.0f);
  block.SetFloat(Texts::kOverlaySoftnessProperty, 0.0f);
  block.SetFloat(Texts::kOverlayIntensityProperty, 0.5f);
  EXPECT_TRUE(Near(At(DrawCentred(block), 8, 8), KitShaderTests::OverClear(Color32(0, 255, 0, 128))));
  // Softened, the overlay fades towards the edge of its sprite's rectangle; a hard one is full
  // to the edge.
  block.SetFloat(Texts::kOverlayIntensityProperty, 1.0f);
  block.SetVector(Texts::kUvRectProperty, Vector4(0, 0, 1, 1));
  EXPECT_EQ(At(DrawCentred(block), 4, 8).a, 255);
  block.SetFloat(Texts::kOverlaySoftnessProperty, 1.0f);
  const auto soft = DrawCentred(block);
  EXPECT_LT(At(soft, 4, 8).a, 255);
  EXPECT_EQ(At(soft, 8, 8).a, 255);
}

}  // namespace
}  // namespace Tarv::Items
