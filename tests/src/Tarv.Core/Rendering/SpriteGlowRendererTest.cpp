/*
 * Renders sprites into a glow texture through SpriteMeshBuilder and checks the numbers it reports,
 * the values it hands to its materials and the pixels read back. A test usually adds sprite
 * renderers, passes them to a builder with SetRenderers, changes settings and calls
 * RenderToTexture; the results are looked at after that call, because it is the render that turns
 * settings into bounds, kernel, texture and output renderer. Tests that reuse one builder
 * therefore render again after each change. The last test lets the builder collect and render by
 * itself as the world steps.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <variant>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/SpriteGlowMember.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/src/Tarv.Core/Rendering/GlowTestSupport.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;
using Engine::Vector4;
using GlowTests::AlphaAt;
using GlowTests::ReadBack;

// Adds nothing to the shared fixture; world_, textures_, AddRenderer, MakeSprite and MakeBuilder
// used below are inherited, and the subclass gives these tests their own suite name.
class SpriteGlowRendererTest : public GlowTests::GlowFixture {};

// The requested resolution is rounded up to a power of two and held between 64 and 512: 65 gives
// 128, while 1000 would round to 1024 and is cut to 512.
TEST_F(SpriteGlowRendererTest, TheTextureEdgeIsAPowerOfTwoFrom64To512ForAnyResolution) {
  struct Case {
    std::int32_t resolution;
    std::int32_t edge;
  };
  // The two integer limits matter because rounding INT_MAX up to a power of two would need 2^31,
  // which does not fit in 32 bits, so the limit must apply before any such overflow. Zero and
  // negative values land on the lower bound.
  const Case cases[] = {{0, 64},     {1, 64},        {-5, 64},     {64, 64},
                        {65, 128},   {100, 128},     {256, 256},   {257, 512},
                        {1000, 512}, {INT_MAX, 512}, {INT_MIN, 64}};
  for (const Case& c : cases) {
    EXPECT_EQ(SpriteMeshBuilder::TextureEdge(c.resolution), c.edge) << c.resolution;
  }
  // What a render makes of the setting, and what it reports as memory (both textures).
  Ref<SpriteRenderer> square = AddRenderer("Square", MakeSprite(1, 1));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({square});
  // One builder goes through three sizes, so a texture left over from the previous resolution has
  // to be replaced, not reused, for the width to match.
  for (const Case& c : {Case{100, 128}, Case{1000, 512}, Case{-5, 64}}) {
    builder->SetResolution(c.resolution);
    builder->RenderToTexture();
    ASSERT_TRUE(builder->Texture()) << c.resolution;
    EXPECT_EQ(builder->Texture()->Width(), c.edge);
    // Eight bytes per pixel are two textures of four bytes each: an edge of 128 gives 128 × 128 ×
    // 8 = 131072.
    EXPECT_EQ(builder->TextureMemory(), static_cast<std::int64_t>(c.edge) * c.edge * 8);
  }
}

TEST_F(SpriteGlowRendererTest, ATwoByOneBoxAt256PixelsCoversItsSquareAndBlursWithRadius10) {
  Ref<SpriteRenderer> box = AddRenderer("Box", MakeSprite(2, 1), Vector3(3.0f, -1.0f, 0.0f));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({box});
  builder->RenderToTexture();
  // The side of the covered square is the longer side of the box plus the margin on both ends, 2 +
  // 2 × 0.08 = 2.16, enlarged so that two of the 256 pixels stay free on each side.
  const float s = 2.16f / (1.0f - 4.0f / 256.0f);
  EXPECT_NEAR(s, 2.194f, 0.001f);
  EXPECT_NEAR(builder->Bounds().Extents().x, s / 2.0f, 1e-5f);
  EXPECT_NEAR(builder->Bounds().Extents().y, s / 2.0f, 1e-5f);
  EXPECT_NEAR(builder->Bounds().Extents().z, 0.005f, 1e-7f);
  EXPECT_NEAR(builder->Bounds().Center().x, 3.0f, 1e-6f);
  EXPECT_NEAR(builder->Bounds().Center().y, -1.0f, 1e-6f);
  // 0.08 / 2.194 × 256 ≈ 9.33 pixels.
  EXPECT_EQ(builder->BlurRadius(), 10);
  // One tap sits between two texels and reads both through bilinear filtering, so a radius of 10
  // needs 10 / 2 = 5 taps on each side of the centre.
  EXPECT_EQ(builder->BlurMaterial()->GetInt(RenderTexts::kGlowBlurTapsProperty), 5);
  EXPECT_EQ(builder->DrawnCount(), 1);
  // x and y hold the centre of the square, z and w the scale that takes its half side to 1: a
  // point at 3 + s / 2 becomes (s / 2) × (2 / s) = 1. The box's own right edge, one unit from the
  // centre, lands at about 0.911.
  const Vector4 t = builder->DrawMaterial()->GetVector(RenderTexts::kGlowDrawTransformProperty);
  EXPECT_FLOAT_EQ(t.x, 3.0f);
  EXPECT_FLOAT_EQ(t.y, -1.0f);
  EXPECT_FLOAT_EQ(t.z, 2.0f / s);
  EXPECT_FLOAT_EQ(t.w, 2.0f / s);
}

// A tap is a pair of distance, as a fraction of the radius, and weight. At a radius of 10 texels
// the first tap lies 0.14663 × 10 = 1.466 texels out, between the first and second neighbour, so a
// single read blends both in the right proportion.
TEST_F(SpriteGlowRendererTest, TheKernelHasItsKnownTapsAndSumsToOne) {
  struct Case {
    const char* what;
    float margin;
    std::int32_t n;
    std::vector<std::pair<float, float>> taps;  // known answers; empty: only counted
    std::int32_t tapCount;
    float centre;  // 0: not checked
  };
  // The margins are chosen to reach both limits of the radius. Margin 0.005 gives a side of 2.01 /
  // 0.984375 = 2.042 and only 0.63 pixels, raised to 2; margin 2 gives a side of 6.095 and 84
  // pixels, cut to 64, hence 32 taps.
  const Case cases[] = {
      {"radius 9.33",
       0.08f,
       10,
       {{0.14663f, 0.21472f},
        {0.34219f, 0.13830f},
        {0.53787f, 0.06264f},
        {0.73374f, 0.01994f},
        {0.92984f, 0.00446f}},
       5,
       0.119871f},
      {"below 2 pixels", 0.005f, 2, {{0.516543f, 0.200872f}}, 1, 0.598257f},
      {"beyond 64 pixels", 2.0f, 64, {}, 32, 0.0f},
  };
  Ref<SpriteRenderer> box = AddRenderer("Box", MakeSprite(2, 1));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({box});
  // The same builder serves all three margins, so each render must work out the kernel anew; a
  // kernel kept from the previous margin would show up as a wrong radius or tap count.
  for (const Case& c : cases) {
    builder->SetMargin(c.margin);
    builder->RenderToTexture();
    EXPECT_EQ(builder->BlurRadius(), c.n) << c.what;
    const Engine::Ref<Engine::Material> blur = builder->BlurMaterial();
    // This stops the test on a mismatch because the loops below index the kernel by these tap
    // counts.
    ASSERT_EQ(blur->GetInt(RenderTexts::kGlowBlurTapsProperty), c.tapCount) << c.what;
    const std::vector<Vector4> kernel = builder->Kernel();
    for (std::size_t j = 0; j < c.taps.size(); ++j) {
      EXPECT_NEAR(kernel[j].x, c.taps[j].first, 1e-5f) << c.what << " tap " << j;
      EXPECT_NEAR(kernel[j].y, c.taps[j].second, 1e-5f) << c.what << " tap " << j;
    }
    const float centre = blur->GetFloat(RenderTexts::kGlowBlurCentreProperty);
    // Zero is the mark for "not known in advance" in the table, so the widest kernel is checked by
    // its tap count and its sum alone.
    if (c.centre != 0.0f) {
      EXPECT_NEAR(centre, c.centre, 1e-6f) << c.what;
    }
    // Each tap is read on both sides of the centre, so its weight counts twice. For radius 2 that
    // is 0.598257 + 2 × 0.200872 = 1.000001, which is why a tolerance is needed.
    float sum = centre;
    for (std::int32_t j = 0; j < c.tapCount; ++j)
      sum += 2.0f * kernel[static_cast<std::size_t>(j)].y;
    EXPECT_NEAR(sum, 1.0f, 1e-5f) << c.what;
  }
}

TEST_F(SpriteGlowRendererTest, WithoutTheBlurTheMarginIsFixedAndNothingIsBlitted) {
  Ref<SpriteRenderer> box = AddRenderer("Box", MakeSprite(2, 1));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({box});
  builder->SetBlurEnabled(false);
  // A margin this large would widen the square visibly if it were used. With the blur off a fixed
  // 0.001 takes its place, giving 2 + 2 × 0.001 = 2.002 in the extents checked below.
  builder->SetMargin(0.5f);
  builder->RenderToTexture();
  EXPECT_NEAR(builder->Bounds().Extents().x, (2.002f / (1.0f - 4.0f / 256.0f)) / 2.0f, 1e-5f);
  // The recorded command buffer tells whether a blur pass was issued at all, which the finished
  // picture could not show for so small a radius.
  int blits = 0;
  for (const auto& command : builder->Commands()->Commands()) {
    blits += std::holds_alternative<Engine::CommandBuffer::BlitCommand>(command) ? 1 : 0;
  }
  EXPECT_EQ(blits, 0);
  // The kernel still follows the fixed margin: 0.001 world units is far below two pixels.
  EXPECT_EQ(builder->BlurRadius(), 2);

  builder->SetBlurEnabled(true);
  builder->RenderToTexture();
  blits = 0;
  for (const auto& command : builder->Commands()->Commands()) {
    blits += std::holds_alternative<Engine::CommandBuffer::BlitCommand>(command) ? 1 : 0;
  }
  // The kernel runs along one direction at a time, so a full blur takes two passes, one for each
  // axis.
  EXPECT_EQ(blits, 2);
}

TEST_F(SpriteGlowRendererTest, AUnitSquareKeepsItsTwoPixelBorder) {
  // Placed away from the origin, so the picture comes out centred only if the square is taken
  // relative to the bounds and not to the world.
  Ref<SpriteRenderer> square = AddRenderer("Square", MakeSprite(1, 1), Vector3(5.0f, 5.0f, 0.0f));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({square});
  builder->SetBlurEnabled(false);
  builder->SetResolution(64);
  builder->RenderToTexture();
  const std::vector<Engine::Color32> pixels = ReadBack(builder->Texture());
  int wrong = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The side is 1.002 / (1 − 4 / 64) = 1.0688 units, so the sprite reaches 0.5 / 1.0688 × 64 =
      // 29.94 pixels from the middle, from 2.06 to 61.94. Pixel centres 2.5 to 61.5 fall inside,
      // 1.5 and 62.5 outside.
      const bool inside = x >= 2 && x <= 61 && y >= 2 && y <= 61;
      const Engine::Color32 p = pixels[static_cast<std::size_t>(y * 64 + x)];
      const std::uint8_t expected = inside ? 255 : 0;
      // Wrong pixels are counted instead of asserted one by one, so a broken border gives one
      // failure and not thousands.
      if (p.a != expected || p.r != expected || p.g != expected || p.b != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(SpriteGlowRendererTest, OneLitTexelSpreadsByTheKernelAndAnEvenFieldStaysAsItIs) {
  // The kernel of radius 2 (one tap 0.516543 of the radius out, weight 0.200872; centre
  // 0.598257), with the direction set so that the radius is exactly 2 texels: the tap lies
  // 1.033 texels out, so its bilinear read takes 96.7 % of the next texel and 3.3 % of the one
  // after.
  Ref<SpriteRenderer> box = AddRenderer("Box", MakeSprite(2, 1));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({box});
  builder->SetMargin(0.005f);
  builder->RenderToTexture();
  ASSERT_EQ(builder->BlurRadius(), 2);
  const int width = 32;
  // The direction is in texture coordinates, where 2 / 32 of the width is two texels; the zero y
  // keeps the spread within the single row.
  Engine::Shader::SetGlobalVector(RenderTexts::kGlowBlurDirectionProperty,
                                  Vector4(2.0f / width, 0.0f, 0.0f, 0.0f));

  auto lit = Engine::Texture2D::Create(width, 1, "lit");
  std::vector<Engine::Color32> row(width, Engine::Color32(0, 0, 0, 0));
  // Texel 10 is far enough from both ends that the seven texels compared below, 7 to 13, are not
  // affected by how reads beyond the edge behave.
  row[10] = Engine::Color32(255, 255, 255, 255);
  lit->SetPixels32(row);
  lit->Apply(false);
  auto spread = Engine::RenderTexture::Create(width, 1, 0);
  // The builder's own material is run on a hand-made texture, which tests the shader and the
  // uploaded kernel apart from the drawing of sprites.
  Engine::Graphics::Blit(Ref<Engine::Texture>(lit.get()), spread, builder->BlurMaterial(), 0);
  const std::vector<Engine::Color32> out = ReadBack(Ref<Engine::RenderTexture>(spread.get()));
  // 0.598257 × 255 = 152.6; 0.200872 × 0.96691 × 255 = 49.5; 0.200872 × 0.03309 × 255 = 1.7.
  const std::uint8_t expected[] = {0, 2, 50, 153, 50, 2, 0};
  for (int d = -3; d <= 3; ++d) {
    EXPECT_EQ(out[static_cast<std::size_t>(10 + d)].a, expected[d + 3]) << "distance " << d;
    EXPECT_EQ(out[static_cast<std::size_t>(10 + d)].r, expected[d + 3]) << "distance " << d;
  }

  // The weights sum to 1: an even field comes out as it went in.
  for (std::uint8_t level : {255, 128, 7}) {
    auto even = Engine::Texture2D::Create(width, 1, "even");
    even->SetPixels32(
        std::vector<Engine::Color32>(width, Engine::Color32(level, level, level, level)));
    even->Apply(false);
    Engine::Graphics::Blit(Ref<Engine::Texture>(even.get()), spread, builder->BlurMaterial(), 0);
    // The whole row is compared, including its ends, where taps reach past the texture: such reads
    // must not come back as clear, or the outer texels would darken.
    for (const Engine::Color32& p : ReadBack(Ref<Engine::RenderTexture>(spread.get()))) {
      EXPECT_EQ(p.a, level);
    }
  }
}

TEST_F(SpriteGlowRendererTest, TheBlurredGlowIsSymmetricAndFadesOutsideTheShape) {
  Ref<SpriteRenderer> square = AddRenderer("Square", MakeSprite(1, 1));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({square});
  builder->SetResolution(64);
  // The side becomes 1.4 / 0.9375 = 1.493 units, so the margin is about 8.6 pixels and the
  // sprite's edge lies 21.4 pixels from the middle. The blur therefore leaves the centre full and
  // is used up before the border.
  builder->SetMargin(0.2f);
  builder->RenderToTexture();
  const std::vector<Engine::Color32> pixels = ReadBack(builder->Texture());
  // Full in the middle, a falling ramp across the edge, clear at the border.
  EXPECT_EQ(AlphaAt(pixels, 64, 32, 32), 255);
  EXPECT_EQ(AlphaAt(pixels, 64, 0, 32), 0);
  EXPECT_EQ(AlphaAt(pixels, 64, 32, 0), 0);
  // One above the highest alpha, so the first comparison in the loop always passes.
  int previous = 256;
  for (int x = 32; x < 64; ++x) {
    const int a = AlphaAt(pixels, 64, x, 32);
    EXPECT_LE(a, previous) << x;
    previous = a;
    // Pixel x and pixel 63 − x have their centres equally far from the middle at 32, so a
    // half-pixel shift of the picture or of a blur tap would break this equality.
    EXPECT_EQ(a, AlphaAt(pixels, 64, 63 - x, 32)) << x;
    // Swapping the axes must change nothing either: a blur that is stronger along one axis than
    // the other would pass the mirror check above and fail here.
    EXPECT_EQ(a, AlphaAt(pixels, 64, 32, x)) << x;
  }
}

TEST_F(SpriteGlowRendererTest, AFlippedSpriteIsDrawnMirrored) {
  // Left half opaque, right half clear: the flip moves the opaque half to the right.
  auto texture = Engine::Texture2D::Create(8, 4, "half");
  std::vector<Engine::Color32> texels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x)
      texels.push_back(x < 4 ? Engine::Color32(255, 255, 255, 255) : Engine::Color32(0, 0, 0, 0));
  }
  texture->SetPixels32(texels);
  texture->Apply(false);
  // The fixture's list holds the texture too, so it does not depend on this local alone.
  textures_.push_back(texture);
  // Eight by four texels at 4 per unit make a sprite of 2 × 1 units. Its pivot is in the middle,
  // so flipping leaves the bounds where they are and changes just the picture.
  auto half = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 4), {0.5f, 0.5f}, 4.0f);
  Ref<SpriteRenderer> renderer = AddRenderer("Half", half);
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({renderer});
  builder->SetBlurEnabled(false);
  builder->SetResolution(64);
  builder->RenderToTexture();
  // The pixels are copied out before the second render, because that render may draw into the same
  // texture.
  const std::vector<Engine::Color32> plain = ReadBack(builder->Texture());
  renderer->SetFlipX(true);
  builder->RenderToTexture();
  const std::vector<Engine::Color32> flipped = ReadBack(builder->Texture());
  // Rough limits suffice to show which half is opaque; without them an entirely empty picture
  // would satisfy the mirror comparison below.
  EXPECT_GT(AlphaAt(plain, 64, 16, 32), 200);
  EXPECT_LT(AlphaAt(plain, 64, 48, 32), 50);
  for (int x = 0; x < 64; ++x) {
    EXPECT_EQ(AlphaAt(flipped, 64, x, 32), AlphaAt(plain, 64, 63 - x, 32)) << x;
  }
}

TEST_F(SpriteGlowRendererTest, ACameraShowsTheTintedGlowAroundTheSpriteAndNothingFarOff) {
  // 32 × 32 pixels over 8 × 8 units: 4 pixels a unit, the sprite's 1 × 1 in the middle.
  Ref<SpriteRenderer> square = AddRenderer("Square", MakeSprite(1, 1));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({square});
  builder->SetTint(Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  builder->SetOpacity(1.0f);
  builder->SetCompositeLevel(0.0f);
  builder->SetMargin(0.5f);
  builder->RenderToTexture();
  auto target = Engine::RenderTexture::Create(32, 32, 0);
  Ref<Engine::Camera> camera = world_.CreateWith<Engine::Camera>("Camera");
  RenderTests::AimAtTarget(*camera, target);
  camera->Render();
  const std::vector<Engine::Color32> pixels = ReadBack(Ref<Engine::RenderTexture>(target.get()));
  const auto at = [&pixels](int x, int y) { return pixels[static_cast<std::size_t>(y * 32 + x)]; };
  EXPECT_EQ(at(16, 16), Engine::Color32(255, 255, 255, 255));  // the sprite over its glow
  // One pixel beside the sprite: green over the grey, the red lowered by the same alpha.
  // Over grey 51 at alpha a: red 51 (1 − a), green 51 + 204 a, so the green gained is four
  // times the red lost.
  const Engine::Color32 beside = at(18, 16);
  // Red below 46 means 51 (1 − a) < 46, an alpha above roughly 0.1: the glow must really be
  // visible here, or the ratio check would pass with nothing drawn.
  EXPECT_LT(beside.r, 46);
  EXPECT_EQ(beside.r, beside.b);
  // Rounding red by half a level moves the right side by two, so the tolerance has to be wider
  // than one level.
  EXPECT_NEAR(beside.g - 51, 4 * (51 - beside.r), 4);
  EXPECT_EQ(at(1, 1), Engine::Color32(51, 51, 51, 255));  // beyond the margin: the background
}

TEST_F(SpriteGlowRendererTest, TheOutputSortsJustBehindOrJustInFrontOfTheGroup) {
  Engine::SortingLayer::Define({"Background", "Default", "Front"});
  const std::int32_t background = Engine::SortingLayer::NameToID("Background");
  const std::int32_t front = Engine::SortingLayer::NameToID("Front");
  struct Case {
    const char* what;
    std::vector<std::int32_t> orders;
    bool inFront;
    bool group;          // the root sits in a sorting group of order 10 on "Front"
    bool outputInGroup;  // the builder (and its output) lies inside that group
    std::int32_t layer;
    std::int32_t order;
  };
  // Behind, the output goes one below the lowest order; in front, one above the highest: {3, 5}
  // gives 6. A group sorts as a unit towards what lies outside it, so from outside its own layer
  // and order count, 10 + 1 = 11. At the limits −32768 and 32767 the order stays, since one step
  // further would leave the 16-bit range.
  const Case cases[] = {
      {"behind: lowest minus one, first renderer's layer",
       {3, 5, -2},
       false,
       false,
       false,
       background,
       -3},
      {"behind: the lowest order stays", {-32768, 0}, false, false, false, background, -32768},
      {"in front of a group the output is outside of", {3, 5}, true, true, false, front, 11},
      {"in front inside the group: highest plus one", {3, 5}, true, true, true, background, 6},
      {"in front: the highest order stays", {32767}, true, false, false, background, 32767},
  };
  for (const Case& c : cases) {
    Ref<Engine::GameObject> root = world_.CreateObject("Root");
    if (c.group) {
      Ref<Engine::SortingGroup> group = root->AddComponent<Engine::SortingGroup>();
      group->SetSortingLayerName("Front");
      group->SetSortingOrder(10);
    }
    std::vector<Ref<SpriteRenderer>> renderers;
    for (std::int32_t order : c.orders) {
      Ref<SpriteRenderer> r = AddRenderer("Part", MakeSprite(1, 1), {}, order);
      r->GetTransform()->SetParent(root->GetTransform(), true);
      // Only the first renderer is on "Background", so the expected layer shows that the choice
      // follows the list's first entry and not its majority.
      r->SetSortingLayerName(renderers.empty() ? "Background" : "Default");
      renderers.push_back(r);
    }
    Ref<SpriteMeshBuilder> builder = MakeBuilder();
    // The output is a child of the builder, so moving the builder under the root brings the output
    // into the group as well.
    if (c.outputInGroup) builder->GetTransform()->SetParent(root->GetTransform(), true);
    builder->SetRoot(root->GetTransform());
    builder->SetDrawInFront(c.inFront);
    builder->SetRenderers(renderers);
    builder->RenderToTexture();
    ASSERT_TRUE(builder->OutputRenderer()) << c.what;
    EXPECT_EQ(builder->OutputRenderer()->SortingLayerID(), c.layer) << c.what;
    EXPECT_EQ(builder->OutputRenderer()->SortingOrder(), c.order) << c.what;
    EXPECT_TRUE(builder->OutputRenderer()->Enabled()) << c.what;
  }
}

TEST_F(SpriteGlowRendererTest, TheCompositeTakesTheTintAndItsClampedFactors) {
  Ref<SpriteRenderer> square = AddRenderer("Square", MakeSprite(1, 1));
  // Created directly, without MakeBuilder, so that the values read below are the constructor's and
  // not the helper's settings.
  Ref<SpriteMeshBuilder> builder = world_.CreateWith<SpriteMeshBuilder>("Defaults");
  // The defaults as constructed.
  EXPECT_EQ(builder->Tint(), Engine::Color(0.31f, 0.69f, 0.55f, 1.0f));
  EXPECT_FLOAT_EQ(builder->Strength(), 0.0f);
  EXPECT_FLOAT_EQ(builder->Opacity(), 0.6f);
  EXPECT_FLOAT_EQ(builder->CompositeFactor(), 1.0f);
  EXPECT_FLOAT_EQ(builder->Margin(), 0.08f);
  EXPECT_FLOAT_EQ(builder->CompositeLevel(), 0.8f);
  EXPECT_EQ(builder->Resolution(), 256);
  EXPECT_TRUE(builder->AutoRefresh());
  EXPECT_TRUE(builder->BlurEnabled());
  EXPECT_TRUE(builder->ShowOutput());
  EXPECT_FALSE(builder->DrawInFront());
  EXPECT_FALSE(builder->IgnoreSpriteAlpha());

  struct Case {
    float strength, opacity, tintAlpha, factor, level;
    float alpha, sentFactor, sentLevel;
  };
  // Strength and opacity are each clamped to 0..1 before they are multiplied with the tint's
  // alpha: the second row gives 1 × 0.5 × 0.8 = 0.4, the third 0.25 × 1 × 1 = 0.25. Clamping just
  // the product would give 0.8 and 0.75. The level is clamped to 0..1 too, while the factor of 5
  // passes unchanged.
  const Case cases[] = {{1.0f, 0.6f, 1.0f, 1.0f, 0.8f, 0.6f, 1.0f, 0.8f},
                        {2.0f, 0.5f, 0.8f, 5.0f, 1.5f, 0.4f, 5.0f, 1.0f},
                        {0.25f, 3.0f, 1.0f, 0.5f, -1.0f, 0.25f, 0.5f, 0.0f}};
  Ref<SpriteMeshBuilder> glow = MakeBuilder();
  glow->SetRenderers({square});
  for (const Case& c : cases) {
    glow->SetStrength(c.strength);
    glow->SetOpacity(c.opacity);
    glow->SetTint(Engine::Color(0.2f, 0.4f, 0.6f, c.tintAlpha));
    glow->SetCompositeFactor(c.factor);
    glow->SetCompositeLevel(c.level);
    glow->RenderToTexture();
    const Engine::Ref<Engine::Material> composite = glow->CompositeMaterial();
    const Engine::Color tint = composite->GetColor(RenderTexts::kGlowTintProperty);
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
    EXPECT_FLOAT_EQ(tint.a, c.alpha) << c.strength << " " << c.opacity;
    EXPECT_FLOAT_EQ(composite->GetFloat(RenderTexts::kGlowFactorProperty), c.sentFactor);
    EXPECT_FLOAT_EQ(composite->GetFloat(RenderTexts::kGlowSoftnessProperty), c.sentLevel);
    EXPECT_EQ(composite->GetTexture(Engine::BuiltinShaders::kMainTex).Get(), glow->Texture().Get());
  }
}

TEST_F(SpriteGlowRendererTest,
       ANonPositiveSettingOrNothingToDrawHidesTheOutputAndKeepsTheTextures) {
  struct Case {
    const char* what;
    // Each entry breaks one condition for drawing, on the builder or on the renderer, after a
    // first render that worked.
    std::function<void(SpriteMeshBuilder&, SpriteRenderer&)> spoil;
    bool keepsTexture;
  };
  const Case cases[] = {
      {"strength 0", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetStrength(0.0f); }, true},
      {"opacity 0", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetOpacity(0.0f); }, true},
      {"factor -1", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetCompositeFactor(-1.0f); },
       true},
      {"builder disabled", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetEnabled(false); },
       false},
      {"renderer disabled", [](SpriteMeshBuilder&, SpriteRenderer& r) { r.SetEnabled(false); },
       true},
      {"renderer inactive",
       [](SpriteMeshBuilder&, SpriteRenderer& r) { r.GetGameObject()->SetActive(false); }, true},
      {"no sprite", [](SpriteMeshBuilder&, SpriteRenderer& r) { r.SetSprite(nullptr); }, true},
      {"transparent",
       [](SpriteMeshBuilder&, SpriteRenderer& r) {
         r.SetColor({1, 1, 1, 0});
       },
       true},
      {"empty list", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetRenderers({}); }, true},
      {"no blur shader", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetBlurShader(nullptr); },
       true},
  };
  for (const Case& c : cases) {
    Ref<SpriteRenderer> square = AddRenderer("Square", MakeSprite(1, 1));
    Ref<SpriteMeshBuilder> builder = MakeBuilder();
    builder->SetRenderers({square});
    builder->RenderToTexture();
    // The output has to be showing first, or the check after the change would prove nothing.
    ASSERT_TRUE(builder->OutputRenderer()->Enabled()) << c.what;
    c.spoil(*builder, *square);
    builder->RenderToTexture();
    // After a release there is no output renderer at all, so both a missing and a disabled one
    // count as hidden.
    EXPECT_FALSE(builder->OutputRenderer() && builder->OutputRenderer()->Enabled()) << c.what;
    EXPECT_EQ(builder->DrawnCount(), 0) << c.what;
    // Disabling releases (the disable message); every other way keeps what was built.
    EXPECT_EQ(static_cast<bool>(builder->Texture()), c.keepsTexture) << c.what;
  }

  // A transparent sprite draws when the builder ignores sprite alpha, at alpha 1.
  Ref<SpriteRenderer> clear = AddRenderer("Clear", MakeSprite(1, 1));
  clear->SetColor({1, 1, 1, 0});
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({clear});
  builder->SetIgnoreSpriteAlpha(true);
  builder->SetBlurEnabled(false);
  builder->RenderToTexture();
  EXPECT_EQ(builder->DrawnCount(), 1);
  EXPECT_EQ(AlphaAt(ReadBack(builder->Texture()), 256, 128, 128), 255);
}

TEST_F(SpriteGlowRendererTest, ReleaseFreesEverythingAndTheNextRenderRebuildsIt) {
  Ref<SpriteMeshBuilder> never = MakeBuilder("Never rendered");
  never->Release();  // safe on a builder that never rendered
  EXPECT_FALSE(never->Texture());

  Ref<SpriteRenderer> square = AddRenderer("Square", MakeSprite(1, 1));
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({square});
  builder->RenderToTexture();
  // These references turn false once their object is destroyed, which is how the release is
  // observed further down.
  const Ref<Engine::RenderTexture> first = builder->Texture();
  const Ref<Engine::GameObject> output = builder->OutputRenderer()->GetGameObject();
  EXPECT_EQ(output->GetHideFlags(), 61);
  EXPECT_EQ(first->GetHideFlags(), 61);
  EXPECT_EQ(builder->CompositeMaterial()->GetHideFlags(), 61);
  EXPECT_EQ(builder->GetSpriteMesh(square->Sprite())->GetHideFlags(), 61);
  EXPECT_EQ(output->GetTransform()->Parent(), builder->GetTransform());
  // A second render reuses the textures.
  builder->RenderToTexture();
  EXPECT_EQ(builder->Texture(), first);

  builder->Release();
  EXPECT_FALSE(builder->Texture());
  EXPECT_FALSE(builder->OutputRenderer());
  EXPECT_FALSE(builder->CompositeMaterial());
  EXPECT_EQ(builder->BlurRadius(), 0);
  EXPECT_EQ(builder->DrawnCount(), 0);
  // Release drops the builder's own references at once, but destroying the objects can wait for
  // the end of the frame, so a step comes before the old references are tested.
  world_.Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(output);

  builder->RenderToTexture();
  EXPECT_TRUE(builder->Texture());
  EXPECT_TRUE(builder->OutputRenderer()->Enabled());
  EXPECT_EQ(builder->BlurRadius(), 18);  // 0.08 / 1.178 × 256 = 17.4
}

TEST_F(SpriteGlowRendererTest, AutomaticModeCollectsTheMembersUnderItsRootEveryQuarterSecond) {
  Ref<Engine::GameObject> root = world_.CreateObject("Figure");
  Ref<SpriteRenderer> body = AddRenderer("Body", MakeSprite(1, 1));
  body->GetTransform()->SetParent(root->GetTransform(), true);
  // The marker component is what makes a renderer eligible; "Effect" sits under the same root
  // without it and must stay out of the list.
  body->GetGameObject()->AddComponent<SpriteGlowMember>();
  Ref<SpriteRenderer> unmarked = AddRenderer("Effect", MakeSprite(1, 1));
  unmarked->GetTransform()->SetParent(root->GetTransform(), true);
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRoot(root->GetTransform());
  builder->SetAutoRefresh(true);
  world_.Step(0.1);
  ASSERT_EQ(builder->RendererCount(), 1);
  EXPECT_EQ(builder->Renderers()[0], body);
  EXPECT_EQ(builder->DrawnCount(), 1);

  // A new member joins at the next collection, a quarter second of real time after the last,
  // while every frame renders.
  Ref<SpriteRenderer> arm = AddRenderer("Arm", MakeSprite(1, 1));
  arm->GetTransform()->SetParent(root->GetTransform(), true);
  arm->GetGameObject()->AddComponent<SpriteGlowMember>();
  arm->GetGameObject()->SetActive(false);  // inactive members are collected too
  const int rendersBefore = builder->RenderCount();
  // Only 0.1 s have passed since the collection in the first step, so the list still has one entry
  // although this frame renders.
  world_.Step(0.1);
  EXPECT_EQ(builder->RendererCount(), 1);
  EXPECT_EQ(builder->RenderCount(), rendersBefore + 1);
  // Now 0.1 + 0.2 = 0.3 s have passed, more than the quarter second, and the arm is taken in.
  world_.Step(0.2);
  EXPECT_EQ(builder->RendererCount(), 2);

  // The collection goes on whatever the time scale.
  Engine::Time::SetTimeScale(0.0f);
  builder->SetRoot(nullptr);
  // This list is set by hand on purpose: without a root the next collection finds nothing and
  // replaces it with an empty one, which hides the output.
  builder->SetRenderers({body});
  // Twenty frames of 0.02 s are 0.4 s of real time, enough for one collection even though scaled
  // time stands still.
  world_.StepFrames(20, 0.02);
  EXPECT_EQ(builder->RendererCount(), 0);
  EXPECT_FALSE(builder->OutputRenderer()->Enabled());
}

}  // namespace
}  // namespace Tarv::Core
