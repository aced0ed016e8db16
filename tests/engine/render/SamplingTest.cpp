// Texture sampling as blits and sprites see it: bilinear with texel centres at (i + 0.5) /
// size, point, clamp and repeat; and the fast paths of the built-in sprite, UI and text
// shaders giving the same bytes as the same look written per pixel, over random quads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/Rasterizer.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/render/Pipelines.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::FilterMode;
using Engine::RenderTexture;
using Engine::Texture2D;
using Engine::TextureWrapMode;
using RenderTests::PixelAt;

// The built-in looks written the plain way: one Sample per pixel.
bool DeclareReference(
    const char* name,
    std::function<Color(const Engine::TextureSampler&, Color tint, Engine::Fragment&)> look) {
  Engine::ShaderDeclaration declaration;
  declaration.properties = {Engine::ShaderProperty::Texture("_MainTex"),
                            Engine::ShaderProperty::Color("_Color")};
  Engine::ShaderPass pass;
  pass.fragment = [look](const Engine::ShaderContext& context) {
    return Engine::PerPixel(
        [look, texture = context.GetTexture(Engine::Shader::PropertyToID("_MainTex")),
         tint = context.GetColor(Engine::Shader::PropertyToID("_Color"))](
            Engine::Fragment& fragment) { return look(texture, tint, fragment); });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(name, std::move(declaration));
}

// The UI's looks leave out fragments of alpha 0 (their masks follow the graphic's shape).
Color DiscardingTransparent(Color colour, Engine::Fragment& fragment) {
  if (!(colour.a > 0.0f)) fragment.discard = true;
  return colour;
}

const bool kReferencesDeclared =
    DeclareReference("Tests/SpriteReference",
                     [](const Engine::TextureSampler& texture, Color tint, Engine::Fragment& f) {
                       return texture.Sample(f.uv) * (f.color * tint);
                     }) &&
    DeclareReference("Tests/UiDefaultReference",
                     [](const Engine::TextureSampler& texture, Color, Engine::Fragment& f) {
                       return DiscardingTransparent(texture.Sample(f.uv) * f.color, f);
                     }) &&
    DeclareReference(
        "Tests/UiTextReference",
        [](const Engine::TextureSampler& texture, Color, Engine::Fragment& f) {
          return DiscardingTransparent(
              Color(f.color.r, f.color.g, f.color.b, f.color.a * texture.Sample(f.uv).a), f);
        }) &&
    // The vertex colour: one colour along a row when the quad's corners agree, which the
    // rasteriser blends as one source. The other two make the same row's colours differ
    // (odd columns recoloured) or leave odd columns out, so its even columns go through the
    // blends of varying sources.
    DeclareReference("Tests/VertexColour", [](const Engine::TextureSampler&, Color,
                                              Engine::Fragment& f) { return f.color; }) &&
    DeclareReference("Tests/VertexColourOddRecoloured",
                     [](const Engine::TextureSampler&, Color, Engine::Fragment& f) {
                       const bool odd = static_cast<int>(f.position.x) % 2 == 1;
                       return odd ? Color(1.0f - f.color.r, f.color.g, f.color.b, f.color.a)
                                  : f.color;
                     }) &&
    DeclareReference("Tests/VertexColourOddLeftOut",
                     [](const Engine::TextureSampler&, Color, Engine::Fragment& f) {
                       if (static_cast<int>(f.position.x) % 2 == 1) f.discard = true;
                       return f.color;
                     });

// Each built-in shader with a fast path beside its look written per pixel.
struct FastPath {
  std::string_view shader;
  const char* reference;
};
const FastPath kFastPaths[] = {
    {Engine::BuiltinShaders::kSpriteDefault, "Tests/SpriteReference"},
    {Engine::BuiltinShaders::kUiDefault, "Tests/UiDefaultReference"},
    {Engine::BuiltinShaders::kUiText, "Tests/UiTextReference"},
};

class SamplingTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

// Red along x (0, 80, 160, 240), green along y (0, 200).
std::shared_ptr<Texture2D> Ramp() {
  auto texture = Texture2D::Create(4, 2, "ramp");
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      texture->SetPixel(
          x, y,
          Color32(static_cast<std::uint8_t>(80 * x), static_cast<std::uint8_t>(200 * y), 0, 255));
    }
  }
  return texture;
}

TEST_F(SamplingTest, BilinearBlendsTheNearestTexelCentresAndTheWrapModeDecidesTheEdges) {
  // Blitted to twice its size, pixel centres fall a quarter texel either side of the texel
  // centres: weights of 3/4 and 1/4. At a size of one it reads the texels themselves.
  struct Case {
    std::string name;
    FilterMode filter;
    TextureWrapMode wrap;
    std::vector<int> reds;    // along the bottom row of the 8 x 4 target
    std::vector<int> greens;  // up the first column
  };
  const std::vector<Case> cases = {
      {"bilinear, clamped",
       FilterMode::Bilinear,
       TextureWrapMode::Clamp,
       {0, 20, 60, 100, 140, 180, 220, 240},
       {0, 50, 150, 200}},
      {"bilinear, repeated",
       FilterMode::Bilinear,
       TextureWrapMode::Repeat,
       {60, 20, 60, 100, 140, 180, 220, 180},
       {50, 50, 150, 150}},
      {"point",
       FilterMode::Point,
       TextureWrapMode::Clamp,
       {0, 0, 80, 80, 160, 160, 240, 240},
       {0, 0, 200, 200}},
  };
  auto texture = Ramp();
  auto target = RenderTexture::Create(8, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    texture->SetFilterMode(c.filter);
    texture->SetWrapMode(c.wrap);
    Engine::Graphics::Blit(texture.get(), target);
    const std::vector<Color32> pixels = RenderTests::ReadBack(target);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(PixelAt(pixels, 8, x, 0).r, c.reds[x]) << "x " << x;
    for (int y = 0; y < 4; ++y) EXPECT_EQ(PixelAt(pixels, 8, 0, y).g, c.greens[y]) << "y " << y;
  }

  texture->SetFilterMode(FilterMode::Bilinear);
  auto same = RenderTexture::Create(4, 2);
  Engine::Graphics::Blit(texture.get(), same);
  EXPECT_EQ(RenderTests::ReadBack(same), texture->GetPixels32());
}

// Noise, or blocks of 9 x 6 equal texels (some clear) whose magnified insides read as flat
// runs of one colour.
std::shared_ptr<Texture2D> NoiseTexture(std::mt19937& random, bool blocks) {
  std::uniform_int_distribution<int> byte(0, 255);
  auto texture = Texture2D::Create(37, 23, "noise");
  std::vector<Color32> texels(37 * 23);
  for (Color32& texel : texels) {
    texel =
        Color32(static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)));
  }
  if (blocks) {
    const std::vector<Color32> noise = texels;
    for (int y = 0; y < 23; ++y) {
      for (int x = 0; x < 37; ++x) {
        Color32 block = noise[static_cast<std::size_t>((y / 6) * 37 + x / 9)];
        if ((x / 9 + y / 6) % 3 == 2) block.a = 0;
        texels[static_cast<std::size_t>(y * 37 + x)] = block;
      }
    }
  }
  texture->SetPixels32(texels);
  return texture;
}

// Sixty quads on a 64 x 64 target: axis-aligned ones (v constant along rows, the span path's
// shortcut) and turned ones, magnified and minified, uvs reaching beyond 0..1, constant and
// varying colours; then eight at the 37 x 23 texture's own size on whole pixels (each pixel
// centre on a texel centre), some reaching past its edges, and eight at its own size off
// whole pixels.
std::vector<std::shared_ptr<Engine::Mesh>> RandomQuads(std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<std::shared_ptr<Engine::Mesh>> quads;
  for (int quad = 0; quad < 60; ++quad) {
    const float angle = quad % 3 == 0 ? unit(random) * 6.2831853f : 0.0f;
    const float sx = 2.0f + unit(random) * 60.0f;
    const float sy = 2.0f + unit(random) * 60.0f;
    const float cx = unit(random) * 64.0f;
    const float cy = unit(random) * 64.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    std::vector<Engine::Vector3> corners;
    for (const auto& [u, v] : std::vector<std::pair<float, float>>{
             {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
      corners.push_back({cx + c * u * sx - s * v * sy, cy + s * u * sx + c * v * sy, 0.0f});
    }
    const float u0 = unit(random) * 2.0f - 0.5f, v0 = unit(random) * 2.0f - 0.5f;
    const float u1 = u0 + (unit(random) - 0.3f) * 2.0f, v1 = v0 + unit(random) * 1.5f;
    std::vector<Color> colours(4, Color(unit(random), unit(random), unit(random), unit(random)));
    if (quad % 4 == 1) colours[2] = Color(unit(random), unit(random), unit(random), unit(random));
    quads.push_back(RenderTests::MakeMesh(corners, {0, 1, 2, 0, 2, 3}, colours,
                                          {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}));
  }
  std::uniform_int_distribution<int> whole(-4, 40);
  // A w x h quad at (x0, y0) over as many texels from (u0, v0): the texture's own size, in
  // one random colour.
  const auto ownSize = [&](float x0, float y0, float w, float h, float u0, float v0) {
    const float u1 = u0 + w / 37.0f, v1 = v0 + h / 23.0f;
    const std::vector<Engine::Vector3> corners = {
        {x0, y0, 0.0f}, {x0 + w, y0, 0.0f}, {x0 + w, y0 + h, 0.0f}, {x0, y0 + h, 0.0f}};
    std::vector<Color> colours(4, Color(unit(random), unit(random), unit(random), unit(random)));
    quads.push_back(RenderTests::MakeMesh(corners, {0, 1, 2, 0, 2, 3}, colours,
                                          {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}));
  };
  for (int quad = 0; quad < 8; ++quad) {
    const auto x0 = static_cast<float>(whole(random)), y0 = static_cast<float>(whole(random));
    const auto w = static_cast<float>(2 + whole(random) % 30);
    const auto h = static_cast<float>(2 + whole(random) % 20);
    // Texel columns and rows from a whole texel on (a few before the first).
    const float u0 = static_cast<float>(whole(random) % 12 - 2) / 37.0f;
    const float v0 = static_cast<float>(whole(random) % 8 - 1) / 23.0f;
    ownSize(x0, y0, w, h, u0, v0);
  }
  // And eight more at its own size a fraction of a pixel off whole pixels (one texel a pixel,
  // each pixel between two texel columns), some reaching to and past its right edge.
  for (int quad = 0; quad < 8; ++quad) {
    const float x0 = static_cast<float>(whole(random)) + 0.2f + 0.6f * unit(random);
    const auto y0 = static_cast<float>(whole(random));
    const auto w = static_cast<float>(2 + whole(random) % 30);
    const auto h = static_cast<float>(2 + whole(random) % 20);
    const float u0 = static_cast<float>(quad % 2 == 0 ? 37 - static_cast<int>(w) + quad % 3
                                                      : whole(random) % 12) /
                     37.0f;
    const float v0 = static_cast<float>(whole(random) % 8) / 23.0f;
    ownSize(x0, y0, w, h, u0, v0);
  }
  return quads;
}

// A round's wrap and filter: clamp and repeat in turn, the last round point-sampled.
void SetRound(Texture2D& texture, int round) {
  texture.SetWrapMode(round % 2 == 0 ? TextureWrapMode::Clamp : TextureWrapMode::Repeat);
  texture.SetFilterMode(round < 3 ? FilterMode::Bilinear : FilterMode::Point);
}

std::shared_ptr<Engine::Material> NoiseMaterial(std::string_view shader,
                                                const std::shared_ptr<Texture2D>& texture) {
  auto material = Engine::Material::Create(Engine::Shader::Find(shader));
  material->SetTexture("_MainTex", texture.get());
  material->SetColor(Color(0.9f, 0.7f, 1.0f, 0.8f));
  return material;
}

// The quads drawn with the material over a translucent clear, read back.
std::vector<Color32> DrawQuads(const std::shared_ptr<RenderTexture>& target,
                               const std::vector<std::shared_ptr<Engine::Mesh>>& quads,
                               const std::shared_ptr<Engine::Material>& material) {
  RenderTests::Clear(target, Color(0.2f, 0.3f, 0.4f, 0.5f));
  for (const auto& quad : quads) RenderTests::DrawPixels(target, quad, material);
  return RenderTests::ReadBack(target);
}

TEST_F(SamplingTest, TheBuiltInShadersFastPathsGiveTheSameBytesAsOneSamplePerPixel) {
  ASSERT_TRUE(kReferencesDeclared);
  // The float pipeline's fast paths, bit for bit its plain reads and blends.
  const Orlith::Testing::PipelineScope floats(false);
  // The eight-lane paths where the processor has them, and the four-lane ones.
  for (const bool wide : {true, false}) {
    Engine::Raster::AllowWideBlend(wide);
    for (const FastPath& path : kFastPaths) {
      for (const bool blocks : {false, true}) {
        SCOPED_TRACE(std::string(path.shader) + (blocks ? ", blocks" : ", noise") +
                     (wide ? ", wide" : ", narrow"));
        std::mt19937 random(20240611u);
        auto texture = NoiseTexture(random, blocks);
        auto fast = NoiseMaterial(path.shader, texture);
        auto plain = NoiseMaterial(path.reference, texture);
        auto first = RenderTexture::Create(64, 64);
        auto second = RenderTexture::Create(64, 64);
        for (int round = 0; round < 4; ++round) {
          SCOPED_TRACE("round " + std::to_string(round));
          SetRound(*texture, round);
          const std::vector<std::shared_ptr<Engine::Mesh>> quads = RandomQuads(random);
          const std::vector<Color32> a = DrawQuads(first, quads, fast);
          const std::vector<Color32> b = DrawQuads(second, quads, plain);
          int differing = 0;
          for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
          EXPECT_EQ(differing, 0);
          EXPECT_NE(a, std::vector<Color32>(a.size(), a.front()));  // something was drawn
        }
      }
    }
  }
  Engine::Raster::AllowWideBlend(true);
}

TEST_F(SamplingTest, TheFixedPointPipelineStaysWithinTwoLevelsOfTheFloatOne) {
  ASSERT_TRUE(kReferencesDeclared);
  // The built-in shaders' fixed-point forms (sampled spans, flat runs, one-colour spans, a
  // label's alphas) and their float reference over the same quads; the plain per-pixel looks
  // blend as floats in both pipelines. The eight-lane and the scalar fixed-point code give one
  // picture between them, bit for bit.
  for (const FastPath& path : kFastPaths) {
    for (const bool blocks : {false, true}) {
      SCOPED_TRACE(std::string(path.shader) + (blocks ? ", blocks" : ", noise"));
      std::mt19937 random(20240611u);
      auto texture = NoiseTexture(random, blocks);
      auto material = NoiseMaterial(path.shader, texture);
      auto target = RenderTexture::Create(64, 64);
      std::int64_t differing = 0;
      for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SetRound(*texture, round);
        const std::vector<std::shared_ptr<Engine::Mesh>> quads = RandomQuads(random);
        std::vector<Color32> reference;
        {
          const Orlith::Testing::PipelineScope floats(false);
          reference = DrawQuads(target, quads, material);
        }
        const Orlith::Testing::PipelineScope fixed(true);
        const std::vector<Color32> wide = DrawQuads(target, quads, material);
        Engine::Raster::AllowWideBlend(false);
        const std::vector<Color32> narrow = DrawQuads(target, quads, material);
        Engine::Raster::AllowWideBlend(true);
        EXPECT_EQ(Orlith::Testing::Difference(wide, narrow).differing, 0);
        const Orlith::Testing::PixelDifference d = Orlith::Testing::Difference(wide, reference);
        EXPECT_LE(d.largest, 2);
        EXPECT_LE(d.mean, 0.5);
        differing += d.differing;
      }
      // The fixed-point code ran: its roundings differ from the float ones somewhere.
      EXPECT_GT(differing, 0);
    }
  }
}

// Quads of pixel coordinates drawn over a filled target of the given size, whole (strip 0) or in
// strips of `strip` rows (`rows`) or columns cut by the scissor: the pixels a span's cuts must
// not change.
std::vector<Color32> DrawQuadsInStrips(const Engine::Material& material,
                                       const std::vector<std::vector<Engine::VertexInput>>& quads,
                                       int width, int height, int strip, bool rows) {
  const std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
  const Engine::Matrix4x4 toClip = RenderTests::PixelsToClip(width, height);
  Engine::Raster::Target target(width, height);
  target.Fill(target.Bounds(), Color32(40, 90, 160, 200));
  const int step = strip == 0 ? std::max(width, height) : strip;
  for (int at = 0; at < (rows ? height : width); at += step) {
    for (const auto& quad : quads) {
      Engine::Raster::DrawRequest request;
      request.material = &material;
      request.objectToWorld = toClip;
      request.vertices = quad;
      request.indices = indices;
      request.viewport = Engine::Rect(0, 0, width, height);
      if (strip != 0) {
        request.scissor = rows ? Engine::Raster::PixelRect{0, at, width, step}
                               : Engine::Raster::PixelRect{at, 0, step, height};
      }
      Engine::Raster::Draw(target, request);
    }
  }
  return target.Pixels();
}

TEST_F(SamplingTest, AFixedPointPixelHasTheSameBytesWhereverItsSpanIsCut) {
  // A partial redraw cuts rows elsewhere than a whole one, so a pixel's bytes may depend on
  // its row's planes and its column only. The built-in shaders' quads (magnified, minified,
  // mirrored, reaching beyond 0..1, a few turned), drawn whole and again in strips of 1, 3,
  // 7 and 13 columns (a scissor each), in the eight-lane and the scalar code. And in strips of
  // as many rows: a rectangle's rows may share one answer of the program (a flat run that
  // stays flat down them, a one-texel image's colour), which strips of one row never offer;
  // the texture is also a single texel there (a plain UI rectangle).
  constexpr int kWidth = 97, kHeight = 40;
  std::mt19937 random(20270101u);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<std::vector<Engine::VertexInput>> quads;
  for (int quad = 0; quad < 40; ++quad) {
    const float x0 = unit(random) * 80.0f - 8.0f, y0 = unit(random) * 36.0f - 4.0f;
    const float w = 1.0f + unit(random) * (quad % 2 == 0 ? 90.0f : 12.0f);
    const float h = 1.0f + unit(random) * 30.0f;
    const float u0 = unit(random) * 2.0f - 0.5f, v0 = unit(random) * 2.0f - 0.5f;
    // Some 40 times magnified, some minified up to 3 texels a pixel, some mirrored.
    const float u1 = u0 + (unit(random) - 0.35f) * (quad % 3 == 0 ? 0.1f : 3.0f);
    const float v1 = v0 + unit(random);
    const float turn = quad % 7 == 6 ? 0.4f * unit(random) : 0.0f;
    const Color tint(0.5f + 0.5f * unit(random), unit(random), 1.0f, 0.3f + 0.7f * unit(random));
    // Every fifth fades upwards: one colour along each row, another on the next.
    const Color top = quad % 5 == 4 ? Color(tint.r, 0.5f * tint.g, 1.0f, 0.5f * tint.a) : tint;
    const auto corner = [&](float px, float py, float u, float v, const Color& colour) {
      const float dx = px - x0, dy = py - y0;
      return Engine::VertexInput{
          {x0 + dx - turn * dy, y0 + dy + turn * dx, 0.0f}, colour, {u, v}, {}};
    };
    quads.push_back({corner(x0, y0, u0, v0, tint), corner(x0 + w, y0, u1, v0, tint),
                     corner(x0 + w, y0 + h, u1, v1, top), corner(x0, y0 + h, u0, v1, top)});
  }
  const auto draw = [&](const Engine::Material& material, int strip, bool rows) {
    return DrawQuadsInStrips(material, quads, kWidth, kHeight, strip, rows);
  };
  const Orlith::Testing::PipelineScope fixed(true);
  for (const bool wide : {true, false}) {
    Engine::Raster::AllowWideBlend(wide);
    for (const FastPath& path : kFastPaths) {
      for (const std::string_view texels : {"noise", "blocks", "one texel"}) {
        for (const TextureWrapMode wrap : {TextureWrapMode::Clamp, TextureWrapMode::Repeat}) {
          SCOPED_TRACE(std::string(path.shader) + ", " + std::string(texels) +
                       (wrap == TextureWrapMode::Clamp ? ", clamp" : ", repeat") +
                       (wide ? ", wide" : ", narrow"));
          std::mt19937 random(20240611u);
          std::shared_ptr<Texture2D> texture;
          if (texels == "one texel") {
            texture = Texture2D::Create(1, 1, "one");
            texture->SetPixel(0, 0, Color32(200, 120, 60, 255));
          } else {
            texture = NoiseTexture(random, texels == "blocks");
          }
          texture->SetWrapMode(wrap);
          auto material = NoiseMaterial(path.shader, texture);
          const std::vector<Color32> whole = draw(*material, 0, false);
          EXPECT_NE(whole, std::vector<Color32>(whole.size(), whole.front()));
          for (const bool rows : {false, true}) {
            for (const int strip : {1, 3, 7, 13}) {
              EXPECT_EQ(Orlith::Testing::Difference(draw(*material, strip, rows), whole).differing,
                        0)
                  << "strips of " << strip << (rows ? " rows" : " columns");
            }
          }
        }
      }
    }
  }
  Engine::Raster::AllowWideBlend(true);
}

TEST_F(SamplingTest, ARowWiderThanTheRasterisersPieceOfARowHasTheBytesOfItsPartsDrawnApart) {
  // The rasteriser hands a program a row's columns in pieces of a few hundred, and the
  // sampler keeps what the rows of a quad share (the columns a pixel reads, its weight) for
  // up to as many; rows wider than either are drawn whole and in column strips narrower than
  // a piece (a scissor each), over a texture as wide as the rows, so that every pixel reads
  // inside it: magnified, at its own size, minified by up to two texels a pixel (the steps
  // the shared table has a form for), beyond that, mirrored, a few turned. Both pipelines, the
  // eight-lane and the scalar code.
  constexpr int kWidth = 640, kHeight = 20, kTexels = 700;
  std::mt19937 random(20270102u);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::uniform_int_distribution<int> byte(0, 255);
  auto texture = Texture2D::Create(kTexels, 8, "wide noise");
  std::vector<Color32> texels(static_cast<std::size_t>(kTexels) * 8);
  for (Color32& texel : texels) {
    texel =
        Color32(static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)));
  }
  texture->SetPixels32(texels);
  // Texels a pixel.
  const float kSteps[] = {0.3f, 0.9f, 1.0f, 1.3f, 1.7f, 2.0f, 2.6f, -0.8f};
  std::vector<std::vector<Engine::VertexInput>> quads;
  for (int quad = 0; quad < 32; ++quad) {
    const float step = kSteps[quad % 8];
    const float x0 = std::floor(unit(random) * 60.0f) - 10.0f + (quad % 4 == 3 ? 0.4f : 0.0f);
    const float y0 = unit(random) * 16.0f - 2.0f;
    const float w = 130.0f + unit(random) * 500.0f;
    const float h = 1.0f + unit(random) * 12.0f;
    // Every pixel's columns inside the texture (the last quads reach past it).
    const float span = std::fabs(step) * w;
    const float start = quad >= 28 ? unit(random) * kTexels
                                   : 1.0f + unit(random) * std::max(0.0f, kTexels - span - 2.0f);
    const float u0 = (step < 0.0f ? start + span : start) / kTexels;
    const float u1 = u0 + step * w / kTexels;
    const float v0 = unit(random), v1 = v0 + 0.5f * unit(random);
    const float turn = quad % 9 == 8 ? 0.05f * unit(random) : 0.0f;
    const Color tint(0.5f + 0.5f * unit(random), unit(random), 1.0f, 0.3f + 0.7f * unit(random));
    const auto corner = [&](float px, float py, float u, float v) {
      const float dx = px - x0, dy = py - y0;
      return Engine::VertexInput{{x0 + dx - turn * dy, y0 + dy + turn * dx, 0.0f}, tint, {u, v}, {}};
    };
    quads.push_back({corner(x0, y0, u0, v0), corner(x0 + w, y0, u1, v0),
                     corner(x0 + w, y0 + h, u1, v1), corner(x0, y0 + h, u0, v1)});
  }
  const auto draw = [&](const Engine::Material& material, int strip) {
    return DrawQuadsInStrips(material, quads, kWidth, kHeight, strip, false);
  };
  for (const bool fixedPoint : {true, false}) {
    const Orlith::Testing::PipelineScope pipeline(fixedPoint);
    for (const bool wide : {true, false}) {
      Engine::Raster::AllowWideBlend(wide);
      for (const TextureWrapMode wrap : {TextureWrapMode::Clamp, TextureWrapMode::Repeat}) {
        SCOPED_TRACE(std::string(fixedPoint ? "fixed" : "float") +
                     (wrap == TextureWrapMode::Clamp ? ", clamp" : ", repeat") +
                     (wide ? ", wide" : ", narrow"));
        texture->SetWrapMode(wrap);
        auto material = NoiseMaterial(Engine::BuiltinShaders::kSpriteDefault, texture);
        const std::vector<Color32> whole = draw(*material, 0);
        EXPECT_NE(whole, std::vector<Color32>(whole.size(), whole.front()));
        for (const int strip : {64, 100, 127}) {
          EXPECT_EQ(Orlith::Testing::Difference(draw(*material, strip), whole).differing, 0)
              << "strips of " << strip << " columns";
        }
      }
    }
  }
  Engine::Raster::AllowWideBlend(true);
}

TEST_F(SamplingTest, OneColourAlongARowBlendsAsTheSameColourVaryingWouldOnEveryPixel) {
  // Quads of one colour (opaque and translucent, over what earlier quads left) drawn with
  // a program whose rows are uniform, beside the same quads whose odd columns differ: the
  // even columns must agree byte for byte.
  for (const char* other : {"Tests/VertexColourOddRecoloured", "Tests/VertexColourOddLeftOut"}) {
    SCOPED_TRACE(other);
    std::mt19937 random(20261227u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto uniform = Engine::Material::Create(Engine::Shader::Find("Tests/VertexColour"));
    auto varying = Engine::Material::Create(Engine::Shader::Find(other));
    auto first = RenderTexture::Create(160, 64);
    auto second = RenderTexture::Create(160, 64);
    RenderTests::Clear(first, Color(0.2f, 0.3f, 0.4f, 0.5f));
    RenderTests::Clear(second, Color(0.2f, 0.3f, 0.4f, 0.5f));
    for (int quad = 0; quad < 80; ++quad) {
      const float x0 = unit(random) * 150.0f, y0 = unit(random) * 60.0f;
      const float x1 = x0 + 4.0f + unit(random) * 150.0f, y1 = y0 + 2.0f + unit(random) * 40.0f;
      const float alpha = quad % 3 == 0 ? 1.0f : unit(random);
      std::vector<Color> colours(
          4, Color(unit(random) * 1.2f - 0.1f, unit(random), unit(random), alpha));
      // Every fifth quad's colours vary, so the targets hold varied bytes to blend over.
      if (quad % 5 == 4) colours[2] = Color(unit(random), unit(random), unit(random), 1.0f);
      auto mesh =
          RenderTests::MakeMesh({{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}},
                                {0, 1, 2, 0, 2, 3}, colours, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
      RenderTests::DrawPixels(first, mesh, uniform);
      RenderTests::DrawPixels(second, mesh, quad % 5 == 4 ? uniform : varying);
    }
    const std::vector<Color32> a = RenderTests::ReadBack(first);
    const std::vector<Color32> b = RenderTests::ReadBack(second);
    int differing = 0;
    int compared = 0;
    for (std::size_t i = 0; i < a.size(); i += 2) {
      differing += a[i] != b[i] ? 1 : 0;
      ++compared;
    }
    EXPECT_EQ(differing, 0) << "of " << compared;
    EXPECT_NE(a, std::vector<Color32>(a.size(), a.front()));
  }
}

TEST_F(SamplingTest, OneColourOverEveryTargetByteBlendsAsVaryingColoursDoAtTheRangesEdges) {
  // The one-colour blend leaves its clamp out for colours within 0..1, where every result
  // rounds as the clamped one: alphas and channels at and next to 0 and 1 (and colours beyond
  // them, which keep the clamp), over targets holding every byte value in every channel.
  const float below1 = std::nextafter(1.0f, 0.0f);
  const float above0 = std::nextafter(0.0f, 1.0f);
  const std::vector<float> alphas = {above0, 5.96e-8f, 1.0f / 255.0f, 0.25f, 0.5f,
                                     0.999f, below1};
  const std::vector<Color> colours = {Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f),
                                      Color(below1, 0.5f, above0, 1.0f),
                                      Color(1.2f, -0.1f, 0.75f, 1.0f)};
  // Even column 2k holds byte k in red and alpha, 255 - k in green, (k * 7) % 256 in blue.
  constexpr int kWidth = 512;
  auto pattern = Texture2D::Create(kWidth, 1, "bytes");
  pattern->SetFilterMode(FilterMode::Point);
  std::vector<Color32> texels(kWidth);
  for (int x = 0; x < kWidth; ++x) {
    const int k = x / 2;
    texels[static_cast<std::size_t>(x)] =
        Color32(static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k),
                static_cast<std::uint8_t>((k * 7) % 256), static_cast<std::uint8_t>(k));
  }
  pattern->SetPixels32(texels);
  auto uniform = Engine::Material::Create(Engine::Shader::Find("Tests/VertexColour"));
  auto varying = Engine::Material::Create(Engine::Shader::Find("Tests/VertexColourOddRecoloured"));
  for (const Color& colour : colours) {
    for (const float alpha : alphas) {
      SCOPED_TRACE(testing::Message() << "colour " << colour.r << " " << colour.g << " "
                                      << colour.b << ", alpha " << alpha);
      auto first = RenderTexture::Create(kWidth, 1);
      auto second = RenderTexture::Create(kWidth, 1);
      Engine::Graphics::Blit(pattern.get(), first);
      Engine::Graphics::Blit(pattern.get(), second);
      ASSERT_EQ(RenderTests::ReadBack(first), texels);
      const Color source(colour.r, colour.g, colour.b, alpha);
      auto mesh = RenderTests::MakeMesh(
          {{0.0f, 0.0f, 0.0f}, {kWidth, 0.0f, 0.0f}, {kWidth, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
          {0, 1, 2, 0, 2, 3}, std::vector<Color>(4, source), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
      RenderTests::DrawPixels(first, mesh, uniform);
      RenderTests::DrawPixels(second, mesh, varying);
      const std::vector<Color32> a = RenderTests::ReadBack(first);
      const std::vector<Color32> b = RenderTests::ReadBack(second);
      int differing = 0;
      for (std::size_t i = 0; i < a.size(); i += 2) differing += a[i] != b[i] ? 1 : 0;
      EXPECT_EQ(differing, 0);
    }
  }
}

// A one-colour span over runs of equal pixels, where a run breaks at a single pixel: each
// pixel's bytes are its own blend, whatever the pixels beside it held (the blend reuses the
// result of eight pixels equal to the last eight). The single pixels fall at every place of
// an eight-pixel step across the two starts of the span.
TEST_F(SamplingTest, OneColourOverRunsOfEqualPixelsBlendsEachPixelAsItsOwn) {
  constexpr int kWidth = 336;
  const Color32 run(40, 90, 200, 160);
  const Color32 single(200, 90, 20, 255);
  std::vector<Color32> texels(kWidth, run);
  for (int block = 1; block < kWidth / 8 - 1; block += 3)
    texels[static_cast<std::size_t>(8 * block + (block / 3) % 8)] = single;
  auto pattern = Texture2D::Create(kWidth, 1, "runs");
  pattern->SetFilterMode(FilterMode::Point);
  pattern->SetPixels32(texels);
  auto uniform = Engine::Material::Create(Engine::Shader::Find("Tests/VertexColour"));
  auto varying = Engine::Material::Create(Engine::Shader::Find("Tests/VertexColourOddRecoloured"));
  for (const float start : {0.0f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "from column " << start);
    auto first = RenderTexture::Create(kWidth, 1);
    auto second = RenderTexture::Create(kWidth, 1);
    Engine::Graphics::Blit(pattern.get(), first);
    Engine::Graphics::Blit(pattern.get(), second);
    auto mesh = RenderTests::MakeMesh(
        {{start, 0.0f, 0.0f}, {kWidth, 0.0f, 0.0f}, {kWidth, 1.0f, 0.0f}, {start, 1.0f, 0.0f}},
        {0, 1, 2, 0, 2, 3}, std::vector<Color>(4, Color(0.8f, 0.3f, 0.1f, 0.45f)),
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    RenderTests::DrawPixels(first, mesh, uniform);
    RenderTests::DrawPixels(second, mesh, varying);
    const std::vector<Color32> a = RenderTests::ReadBack(first);
    const std::vector<Color32> b = RenderTests::ReadBack(second);
    for (std::size_t i = 0; i < a.size(); i += 2) EXPECT_EQ(a[i], b[i]) << "column " << i;
    EXPECT_NE(a[8], a[10]);  // a single pixel's blend differs from its run's
  }
}

}  // namespace
