// Golden pixels of the rasteriser: coverage and the edge rule, blend states, scissor, viewport
// and mask, through command buffers (and the internal draw where no public call reaches).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/Rasterizer.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::BlendMode;
using Engine::Color;
using Engine::Color32;
using Engine::MaskCompare;
using Engine::MaskOperation;
using Engine::Material;
using Engine::RenderTexture;
using Engine::Shader;
using Engine::Vector3;
using RenderTests::PixelAt;

Engine::FragmentStage VertexColour() {
  return [](const Engine::ShaderContext&) {
    return Engine::PerPixel([](Engine::Fragment& fragment) { return fragment.color; });
  };
}

constexpr std::array<BlendMode, 6> kModes = {BlendMode::Replace,       BlendMode::Alpha,
                                             BlendMode::Premultiplied, BlendMode::Additive,
                                             BlendMode::Multiply,      BlendMode::Max};

// The vertex colour, one pass per blend mode in BlendMode's order.
const bool kFlatDeclared = [] {
  Engine::ShaderDeclaration declaration;
  for (BlendMode mode : kModes) {
    Engine::ShaderPass pass;
    pass.name = "mode " + std::to_string(static_cast<int>(mode));
    pass.fragment = VertexColour();
    pass.blend = mode;
    declaration.passes.push_back(std::move(pass));
  }
  return Shader::Register("Tests/Flat", std::move(declaration));
}();

// Pass 0 writes 1 into the mask and no colour; pass 1 draws where the mask is 1, pass 2 where
// it is not.
const bool kMaskedDeclared = [] {
  Engine::ShaderDeclaration declaration;
  Engine::ShaderPass write;
  write.fragment = VertexColour();
  write.mask = {MaskCompare::Always, 1, 0xFF, 0xFF, MaskOperation::Replace};
  write.colorWrite = false;
  Engine::ShaderPass inside;
  inside.fragment = VertexColour();
  inside.blend = BlendMode::Replace;
  inside.mask = {MaskCompare::Equal, 1, 0xFF, 0xFF, MaskOperation::Keep};
  Engine::ShaderPass outside = inside;
  outside.mask.compare = MaskCompare::NotEqual;
  declaration.passes = {write, inside, outside};
  return Shader::Register("Tests/Masked", std::move(declaration));
}();

class RasterizerTest : public testing::Test {
 protected:
  std::shared_ptr<Material> Flat() { return Material::Create(Shader::Find("Tests/Flat")); }
  std::shared_ptr<RenderTexture> Target(int width, int height) {
    auto target = RenderTexture::Create(width, height);
    target->SetName("target");
    return target;
  }
  static std::int32_t Pass(BlendMode mode) { return static_cast<std::int32_t>(mode); }

  Orlith::Testing::TestWorld world_;
};

// A picture of the red channel as rows of digits 0-9 (255 / 28 steps), top row first.
std::string Picture(const std::vector<Color32>& pixels, int width, int height, int step = 1) {
  std::string out;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x)
      out += static_cast<char>('0' + PixelAt(pixels, width, x, y).r / step);
    out += '\n';
  }
  return out;
}

TEST_F(RasterizerTest, APixelIsCoveredWhenItsCentreIsInsideWithLeftAndTopEdgesIncluded) {
  ASSERT_TRUE(kFlatDeclared);
  auto target = Target(4, 4);
  const Color one(RenderTests::Unit(1), 0.0f, 0.0f, 1.0f);
  // The long edge runs through the centres of (0, 3), (1, 2), (2, 1) and (3, 0): it is a
  // right edge, so they stay out; the two short edges hold no centre.
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "clockwise" : "counter-clockwise");
    RenderTests::Clear(target, Color::Clear());
    auto mesh = RenderTests::MakeMesh(
        {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}},
        mirrored ? std::vector<std::int32_t>{0, 2, 1} : std::vector<std::int32_t>{0, 1, 2},
        {one, one, one});
    RenderTests::DrawPixels(target, mesh, Flat(), Pass(BlendMode::Additive));
    EXPECT_EQ(Picture(RenderTests::ReadBack(target), 4, 4),
              "0000\n"
              "1000\n"
              "1100\n"
              "1110\n");
  }
  // The same triangle turned over: its long edge is now a left edge and holds its centres.
  RenderTests::Clear(target, Color::Clear());
  RenderTests::DrawPixels(
      target, RenderTests::MakeMesh({{4, 4, 0}, {0, 4, 0}, {4, 0, 0}}, {0, 1, 2}, {one, one, one}),
      Flat(), Pass(BlendMode::Additive));
  EXPECT_EQ(Picture(RenderTests::ReadBack(target), 4, 4),
            "1111\n"
            "0111\n"
            "0011\n"
            "0001\n");
}

TEST_F(RasterizerTest, TrianglesSharingEdgesCoverEveryPixelExactlyOnce) {
  // A 4 x 4 grid of cells over [1.5, 13.5]^2, every grid line on pixel centres, interior
  // vertices nudged off and on centres, each cell cut along either diagonal, windings mixed.
  // Drawn additively, a pixel's red counts the triangles that covered it.
  constexpr int kSize = 16;
  auto target = Target(kSize, kSize);
  const float lines[5] = {1.5f, 4.5f, 7.5f, 10.5f, 13.5f};
  const float nudges[3] = {0.0f, 0.25f, -0.375f};
  std::vector<Vector3> positions;
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 5; ++i) {
      const bool interior = i > 0 && i < 4 && j > 0 && j < 4;
      const float dx = interior ? nudges[(i + 2 * j) % 3] : 0.0f;
      const float dy = interior ? nudges[(2 * i + j) % 3] : 0.0f;
      positions.push_back({lines[i] + dx, lines[j] + dy, 0.0f});
    }
  }
  std::vector<std::int32_t> triangles;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      const int a = j * 5 + i, b = a + 1, c = a + 6, d = a + 5;
      std::array<int, 6> cell = (i + j) % 2 == 0 ? std::array<int, 6>{a, b, c, a, c, d}
                                                 : std::array<int, 6>{a, b, d, b, c, d};
      if ((i * 3 + j) % 4 == 1) std::swap(cell[1], cell[2]);
      if ((i + j * 3) % 4 == 2) std::swap(cell[4], cell[5]);
      triangles.insert(triangles.end(), cell.begin(), cell.end());
    }
  }
  const Color one(RenderTests::Unit(1), 0.0f, 0.0f, 1.0f);
  auto mesh =
      RenderTests::MakeMesh(positions, triangles, std::vector<Color>(positions.size(), one));
  RenderTests::DrawPixels(target, mesh, Flat(), Pass(BlendMode::Additive));
  const std::vector<Color32> pixels = RenderTests::ReadBack(target);
  // Centres on the square's left and top sides are inside; on its right and bottom, outside.
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int expected = (x >= 1 && x <= 12 && y >= 2 && y <= 13) ? 1 : 0;
      EXPECT_EQ(PixelAt(pixels, kSize, x, y).r, expected) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(RasterizerTest, ARectangleSplitInTwoCoversWhatItsTrianglesCoverOneByOne) {
  // Rectangles with sides on pixel edges, on pixel centres and between, some reaching past
  // the target, cut along either diagonal with mixed windings: drawn as one mesh (the two
  // triangles shaded together) and as two meshes of one triangle each, the bytes are the same.
  // Additive colours count the coverage and carry the interpolated values.
  constexpr int kSize = 32;  // a power of two: pixel positions map to clip space exactly
  auto together = Target(kSize, kSize);
  auto apart = Target(kSize, kSize);
  std::mt19937 random(17);
  const auto coordinate = [&random]() {
    const float whole = static_cast<float>(static_cast<int>(random() % 40) - 4);
    switch (random() % 4) {
      case 0:
        return whole;  // a pixel edge
      case 1:
        return whole + 0.5f;  // a pixel centre
      default:
        return whole + static_cast<float>(random() % 256) / 256.0f;
    }
  };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("rectangle " + std::to_string(round));
    const float x0 = coordinate(), x1 = coordinate(), y0 = coordinate(), y1 = coordinate();
    const std::vector<Vector3> corners = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    std::vector<Color> colours;
    for (const Vector3& c : corners) {
      colours.emplace_back(RenderTests::Unit(1), (c.x + 8.0f) / 64.0f, (c.y + 8.0f) / 64.0f, 1.0f);
    }
    std::array<std::int32_t, 6> cut = round % 2 == 0
                                          ? std::array<std::int32_t, 6>{0, 1, 2, 0, 2, 3}
                                          : std::array<std::int32_t, 6>{0, 1, 3, 1, 2, 3};
    if (round % 3 == 1) std::swap(cut[1], cut[2]);
    if (round % 5 == 2) std::swap(cut[4], cut[5]);
    RenderTests::Clear(together, Color::Clear());
    RenderTests::Clear(apart, Color::Clear());
    RenderTests::DrawPixels(together,
                            RenderTests::MakeMesh(corners, {cut.begin(), cut.end()}, colours),
                            Flat(), Pass(BlendMode::Additive));
    for (int t = 0; t < 2; ++t) {
      RenderTests::DrawPixels(
          apart,
          RenderTests::MakeMesh(corners, {cut.begin() + 3 * t, cut.begin() + 3 * t + 3}, colours),
          Flat(), Pass(BlendMode::Additive));
    }
    const std::vector<Color32> expected = RenderTests::ReadBack(apart);
    const std::vector<Color32> drawn = RenderTests::ReadBack(together);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Color32 e = PixelAt(expected, kSize, x, y);
        const Color32 d = PixelAt(drawn, kSize, x, y);
        ASSERT_TRUE(e.r == d.r && e.g == d.g && e.b == d.b && e.a == d.a)
            << "pixel (" << x << ", " << y << ") of (" << x0 << ", " << y0 << ") - (" << x1 << ", "
            << y1 << ")";
      }
    }
  }
}

// The vertex colour, alpha blending, with every fifth column discarded.
const bool kHolesDeclared = [] {
  Engine::ShaderDeclaration declaration;
  Engine::ShaderPass pass;
  pass.fragment = [](const Engine::ShaderContext&) {
    return Engine::PerPixel([](Engine::Fragment& fragment) {
      fragment.discard = static_cast<int>(fragment.position.x) % 5 == 0;
      return fragment.color;
    });
  };
  declaration.passes = {pass};
  return Shader::Register("Tests/Holes", std::move(declaration));
}();

TEST_F(RasterizerTest, TheEightPixelBlendGivesTheFourPixelBlendsBytes) {
  // Over a background of random bytes: one colour (translucent, nearly clear, nearly opaque,
  // opaque), colours varying along the row (clamped where they leave 0..1) and a span with
  // holes, each drawn with the eight-pixel path allowed and without it.
  ASSERT_TRUE(kHolesDeclared);
  constexpr int kWidth = 61;
  constexpr int kHeight = 7;
  auto background = Engine::Texture2D::Create(kWidth, kHeight, "background");
  std::mt19937 random(3);
  std::vector<Color32> bytes(kWidth * kHeight);
  for (Color32& c : bytes) {
    c = Color32(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()));
  }
  background->SetPixels32(bytes);
  struct Case {
    const char* name;
    Color left;
    Color right;
    const char* shader;
  };
  const Case cases[] = {
      {"one translucent colour", {0.2f, 0.7f, 0.9f, 0.6f}, {0.2f, 0.7f, 0.9f, 0.6f}, "Tests/Flat"},
      {"nearly clear", {0.9f, 0.1f, 0.5f, 0.004f}, {0.9f, 0.1f, 0.5f, 0.004f}, "Tests/Flat"},
      {"nearly opaque", {0.3f, 0.3f, 0.8f, 0.998f}, {0.3f, 0.3f, 0.8f, 0.998f}, "Tests/Flat"},
      {"opaque", {0.25f, 0.5f, 0.75f, 1.0f}, {0.25f, 0.5f, 0.75f, 1.0f}, "Tests/Flat"},
      {"varying", {0.1f, 0.9f, 0.3f, 0.2f}, {0.8f, 0.2f, 0.6f, 0.9f}, "Tests/Flat"},
      {"varying out of range", {1.5f, -0.2f, 0.5f, 0.7f}, {-0.5f, 2.0f, 1.0f, 1.3f}, "Tests/Flat"},
      {"with holes", {0.1f, 0.9f, 0.3f, 0.5f}, {0.8f, 0.2f, 0.6f, 0.5f}, "Tests/Holes"},
  };
  auto target = Target(kWidth, kHeight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto draw = [&](bool wide) {
      Engine::Raster::AllowWideBlend(wide);
      Engine::Graphics::Blit(Engine::Ref<Engine::Texture>(background.get()), target);
      auto material = Material::Create(Shader::Find(c.shader));
      const auto mesh = RenderTests::MakeMesh(
          {{0.5f, 0, 0}, {kWidth, 0, 0}, {kWidth, kHeight, 0}, {0.5f, kHeight, 0}},
          {0, 1, 2, 0, 2, 3}, {c.left, c.right, c.right, c.left});
      RenderTests::DrawPixels(target, mesh, material,
                              std::string(c.shader) == "Tests/Flat" ? Pass(BlendMode::Alpha) : 0);
      return RenderTests::ReadBack(target);
    };
    const std::vector<Color32> narrow = draw(false);
    const std::vector<Color32> wide = draw(true);
    Engine::Raster::AllowWideBlend(true);
    ASSERT_EQ(narrow.size(), wide.size());
    for (std::size_t i = 0; i < narrow.size(); ++i) {
      ASSERT_TRUE(narrow[i].r == wide[i].r && narrow[i].g == wide[i].g &&
                  narrow[i].b == wide[i].b && narrow[i].a == wide[i].a)
          << "pixel " << i;
    }
  }
}

TEST_F(RasterizerTest, EachBlendStateWritesItsFormulaWithOneRounding) {
  // Over (64, 160, 220, 100) a colour of (0.81, 0.29, 0.13, 0.62); the expected bytes are
  // the formulas in float, clamped, times 255 and rounded to nearest.
  struct Case {
    BlendMode mode;
    Color32 expected;
  };
  const Case cases[] = {
      {BlendMode::Replace, {207, 74, 33, 158}},         {BlendMode::Alpha, {152, 107, 104, 196}},
      {BlendMode::Premultiplied, {231, 135, 117, 196}}, {BlendMode::Additive, {255, 234, 253, 255}},
      {BlendMode::Multiply, {52, 46, 29, 62}},          {BlendMode::Max, {207, 160, 220, 158}},
  };
  // Six pixels a row: four blended together and two alone.
  auto target = Target(6, 2);
  const Color below(RenderTests::Unit(64), RenderTests::Unit(160), RenderTests::Unit(220),
                    RenderTests::Unit(100));
  for (const Case& c : cases) {
    SCOPED_TRACE("blend mode " + std::to_string(static_cast<int>(c.mode)));
    RenderTests::Clear(target, below);
    RenderTests::DrawPixels(target,
                            RenderTests::Quad(0, 0, 6, 2, Color(0.81f, 0.29f, 0.13f, 0.62f)),
                            Flat(), Pass(c.mode));
    for (const Color32 pixel : RenderTests::ReadBack(target)) EXPECT_EQ(pixel, c.expected);
  }
}

TEST_F(RasterizerTest, TheViewportPlacesClipSpaceAndClipsClearsAndDraws) {
  auto target = Target(8, 4);
  Engine::CommandBuffer buffer;
  buffer.SetRenderTarget(target);
  buffer.ClearRenderTarget(false, true, Color::Black());
  buffer.SetViewport(Engine::Rect(2, 1, 4, 2));
  buffer.ClearRenderTarget(false, true, Color::Blue());
  // A triangle of clip space reaching well beyond the viewport.
  auto mesh = RenderTests::MakeMesh({{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}}, {0, 1, 2},
                                    {Color::Red(), Color::Red(), Color::Red()});
  auto material = Flat();
  buffer.DrawMesh(mesh, Engine::Matrix4x4::Identity(), material, 0, Pass(BlendMode::Replace));
  Engine::Graphics::ExecuteCommandBuffer(buffer);
  const std::vector<Color32> pixels = RenderTests::ReadBack(target);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 1 && y < 3;
      EXPECT_EQ(PixelAt(pixels, 8, x, y), inside ? Color32(255, 0, 0, 255) : Color32(0, 0, 0, 255))
          << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(RasterizerTest, AScissorRectangleKeepsADrawInsideIt) {
  Engine::Raster::Target target(6, 4);
  auto material = Flat();
  const Engine::VertexInput quad[4] = {{{-1, -1, 0}, Color::Green(), {}, {}},
                                       {{1, -1, 0}, Color::Green(), {}, {}},
                                       {{1, 1, 0}, Color::Green(), {}, {}},
                                       {{-1, 1, 0}, Color::Green(), {}, {}}};
  const std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
  Engine::Raster::DrawRequest request;
  request.material = material.get();
  request.pass = Pass(BlendMode::Replace);
  request.vertices = quad;
  request.indices = indices;
  request.viewport = Engine::Rect(0, 0, 6, 4);
  request.scissor = Engine::Raster::PixelRect{1, 2, 3, 5};  // reaches past the top
  Engine::Raster::Draw(target, request);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 1 && x < 4 && y >= 2;
      EXPECT_EQ(target.Row(y)[x], inside ? Color32(0, 255, 0, 255) : Color32(0, 0, 0, 0))
          << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(RasterizerTest, TheMaskBufferLimitsLaterDrawsToWhatEarlierOnesMarked) {
  ASSERT_TRUE(kMaskedDeclared);
  auto target = Target(4, 2);
  auto material = Material::Create(Shader::Find("Tests/Masked"));
  RenderTests::Clear(target, Color::Black());
  // The left half marks the mask without drawing; then red inside it, blue outside it.
  RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 2, 2, Color::White()), material, 0);
  EXPECT_EQ(Picture(RenderTests::ReadBack(target), 4, 2), "0000\n0000\n");
  RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 4, 2, Color::Red()), material, 1);
  RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 4, 2, Color::Blue()), material, 2);
  std::vector<Color32> pixels = RenderTests::ReadBack(target);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(PixelAt(pixels, 4, x, 1), x < 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
  }
  // Clearing depth clears the mask: nothing is inside any more.
  Engine::CommandBuffer clear;
  clear.SetRenderTarget(target);
  clear.ClearRenderTarget(true, false, Color::Clear());
  Engine::Graphics::ExecuteCommandBuffer(clear);
  RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 4, 2, Color::Green()), material, 2);
  for (const Color32 pixel : RenderTests::ReadBack(target))
    EXPECT_EQ(pixel, Color32(0, 255, 0, 255));
}

TEST_F(RasterizerTest, NonFiniteVerticesDrawNothingAndIndicesOutsideTheMeshAreRefused) {
  auto target = Target(4, 4);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Color red = Color::Red();
  // Triangles touching a NaN or infinite vertex vanish; the last, finite one draws.
  auto mesh =
      RenderTests::MakeMesh({{0, 0, 0}, {4, 0, 0}, {nan, 4, 0}, {4, inf, 0}, {0, 4, 0}, {4, 4, 0}},
                            {0, 1, 2, 0, 1, 3, 4, 0, 5}, std::vector<Color>(6, red));
  RenderTests::DrawPixels(target, mesh, Flat(), Pass(BlendMode::Replace));
  EXPECT_EQ(Picture(RenderTests::ReadBack(target), 4, 4, 255),
            "1110\n"
            "1100\n"
            "1000\n"
            "0000\n");

  // Vertices taken away after the triangles were set: the draw raises and draws nothing.
  RenderTests::Clear(target, Color::Clear());
  auto shrunk = RenderTests::Quad(0, 0, 4, 4, red);
  shrunk->SetVertices({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  shrunk->SetColors({});
  shrunk->SetUv({});
  EXPECT_THROW(RenderTests::DrawPixels(target, shrunk, Flat(), Pass(BlendMode::Replace)),
               Engine::ArgumentError);
  for (const Color32 pixel : RenderTests::ReadBack(target)) EXPECT_EQ(pixel, Color32(0, 0, 0, 0));
  EXPECT_THROW(shrunk->SetTriangles({0, 1, 3}), Engine::ArgumentError);
  EXPECT_THROW(shrunk->SetTriangles({0, 1}), Engine::ArgumentError);
}

TEST_F(RasterizerTest, ATriangleFarBeyondTheTargetStillCoversItExactly) {
  // Vertices millions of pixels out are clipped to the guard band before snapping.
  auto target = Target(4, 4);
  const Color red = Color::Red();
  auto mesh = RenderTests::MakeMesh({{-3.0e7f, -1.0e7f, 0}, {3.0e7f, -1.0e7f, 0}, {0, 5.0e7f, 0}},
                                    {0, 1, 2}, {red, red, red});
  RenderTests::DrawPixels(target, mesh, Flat(), Pass(BlendMode::Replace));
  for (const Color32 pixel : RenderTests::ReadBack(target))
    EXPECT_EQ(pixel, Color32(255, 0, 0, 255));
}

}  // namespace

namespace {
namespace clips {

// A draw within several rectangles at once gives, in each, the bytes of the draw clipped to
// it alone, and nothing outside them: translucent triangles that overlap (each pixel must get
// them in order), turned and reaching past the target; more rectangles than one call takes
// at a time too.
TEST(RasterizerClipsTest, ADrawWithinSeveralRectanglesIsTheDrawWithinEachAlone) {
  constexpr int kWidth = 41;
  constexpr int kHeight = 29;
  std::mt19937 random(23);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const Engine::FragmentProgram colour =
      Engine::PerPixel([](Engine::Fragment& fragment) { return fragment.color; });
  Engine::Raster::RasterState state;
  state.blend = BlendMode::Alpha;
  state.viewport = Engine::Rect(0, 0, kWidth, kHeight);
  for (const int cells : {3, 7}) {
    SCOPED_TRACE(std::to_string(cells) + " cells a side");
    for (int round = 0; round < 20; ++round) {
      std::vector<Engine::Varyings> vertices;
      std::vector<std::int32_t> indices;
      for (int t = 0; t < 8; ++t) {
        const Color tint(unit(random), unit(random), unit(random), 0.3f + 0.6f * unit(random));
        for (int k = 0; k < 3; ++k) {
          Engine::Varyings v;
          v.position = {unit(random) * 2.6f - 1.3f, unit(random) * 2.6f - 1.3f, 0.0f, 1.0f};
          v.color = tint;
          indices.push_back(static_cast<std::int32_t>(vertices.size()));
          vertices.push_back(v);
        }
      }
      // A grid of cells with uneven edges, some of them taken.
      const auto edges = [&](int size) {
        std::vector<std::int32_t> at = {0, size};
        for (int i = 1; i < cells; ++i)
          at.push_back(static_cast<std::int32_t>(unit(random) * size));
        std::sort(at.begin(), at.end());
        return at;
      };
      const std::vector<std::int32_t> xs = edges(kWidth);
      const std::vector<std::int32_t> ys = edges(kHeight);
      std::vector<Engine::Raster::PixelRect> clips;
      for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
          if (cells == 3 && unit(random) < 0.4f) continue;
          clips.push_back({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]});
        }
      }
      Engine::Raster::Target together(kWidth, kHeight);
      Engine::Raster::Target alone(kWidth, kHeight);
      together.Fill(together.Bounds(), Color32(20, 40, 60, 255));
      alone.Fill(alone.Bounds(), Color32(20, 40, 60, 255));
      Engine::Raster::DrawTrianglesIn(together, state, clips, vertices, indices, colour);
      for (const Engine::Raster::PixelRect& clip : clips) {
        Engine::Raster::RasterState one = state;
        one.clip = clip;
        Engine::Raster::DrawTriangles(alone, one, vertices, indices, colour);
      }
      ASSERT_EQ(together.Pixels(), alone.Pixels()) << "round " << round;
    }
  }
}

}  // namespace clips

// A fill writes its colour on exactly the part of the area inside the target, whatever the
// area's width (whole rows, runs of every length around the store's width, a single pixel)
// and whether or not the colour's four bytes are the same.
TEST(TargetFillTest, AFillWritesItsColourOnExactlyTheAreaInsideTheTarget) {
  constexpr int kWidth = 37;
  constexpr int kHeight = 9;
  const std::vector<Engine::Raster::PixelRect> areas = {
      {0, 0, kWidth, kHeight}, {0, 2, kWidth, 3},   {-5, -3, 60, 20}, {1, 1, 1, 1},
      {3, 0, 15, 2},           {2, 4, 16, 1},       {0, 6, 17, 3},    {20, 1, 30, 4},
      {5, 5, 0, 3},            {40, 0, 5, 5},       {-8, 3, 9, 2},    {7, -2, 33, 4}};
  const std::vector<Color32> colours = {Color32(10, 20, 30, 40), Color32(77, 77, 77, 77),
                                        Color32(0, 0, 0, 0), Color32(255, 1, 255, 1)};
  const Color32 ground(200, 150, 100, 50);
  for (const Engine::Raster::PixelRect& area : areas) {
    for (const Color32& colour : colours) {
      SCOPED_TRACE(testing::Message() << "area " << area.x << "," << area.y << " " << area.width
                                      << "x" << area.height << ", colour " << int{colour.r});
      Engine::Raster::Target target(kWidth, kHeight);
      for (Color32& pixel : target.Pixels()) pixel = ground;
      target.Fill(area, colour);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const bool inside =
              x >= area.x && x < area.XMax() && y >= area.y && y < area.YMax();
          const Color32 want = inside ? colour : ground;
          const Color32 got = target.Pixels()[static_cast<std::size_t>(y * kWidth + x)];
          ASSERT_TRUE(got == want)
              << "at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
