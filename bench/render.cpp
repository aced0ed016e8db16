// The rasteriser's sprite path against its anchors, one thread, in one run:
//  - 2,000 sprites of 128 x 128 (scale 0.5-1.5, bilinear, tinted, alpha blended) into a
//    1920 x 1080 target through the default sprite shader (goal: within 1.25x of pixman);
//  - pixman 0.42 compositing the same quads: premultiplied copies of the textures made
//    outside the timing, a bilinear scale transform, a solid component-alpha mask for the
//    tint, OVER;
//  - a memcpy of the 8 MB frame, the physical floor.
// Each iteration clears the frame first, on both sides. Counters: pixels written per second.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Math/Matrix4x4.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 2000;
constexpr int kSide = 128;
constexpr int kTextures = 8;

struct Placed {
  int texture;
  float x;  // bottom-left corner, pixels
  float y;
  float scale;
  Engine::Color tint;
};

// Soft discs of differing colours: every texel has some alpha, the edges fade out.
std::vector<std::shared_ptr<Engine::Texture2D>> MakeTextures() {
  std::vector<std::shared_ptr<Engine::Texture2D>> textures;
  std::mt19937 random(7);
  for (int t = 0; t < kTextures; ++t) {
    auto texture = Engine::Texture2D::Create(kSide, kSide, "sprite");
    std::vector<Engine::Color32> texels(kSide * kSide);
    const auto r = static_cast<std::uint8_t>(random() & 0xFF);
    const auto g = static_cast<std::uint8_t>(random() & 0xFF);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / 64.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / 64.0f - 1.0f;
        const float edge = std::clamp(1.2f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        texels[static_cast<std::size_t>(y * kSide + x)] =
            Engine::Color32(r, g, static_cast<std::uint8_t>((x * 2) & 0xFF),
                            static_cast<std::uint8_t>(std::lround(edge * 255.0f)));
      }
    }
    texture->SetPixels32(texels);
    textures.push_back(texture);
  }
  return textures;
}

std::vector<Placed> MakeSprites() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Placed> sprites;
  for (int i = 0; i < kSprites; ++i) {
    Placed sprite;
    sprite.texture = i % kTextures;
    sprite.scale = 0.5f + unit(random);
    const float side = kSide * sprite.scale;
    sprite.x = std::floor(unit(random) * (kWidth - side));
    sprite.y = std::floor(unit(random) * (kHeight - side));
    sprite.tint = Engine::Color(0.5f + 0.5f * unit(random), 0.5f + 0.5f * unit(random),
                                0.5f + 0.5f * unit(random), 0.75f + 0.25f * unit(random));
    sprites.push_back(sprite);
  }
  return sprites;
}

double CoveredPixels(const std::vector<Placed>& sprites) {
  double total = 0.0;
  for (const Placed& sprite : sprites) {
    const double side = std::round(kSide * sprite.scale);
    total += side * side;
  }
  return total;
}

struct Fixture {
  std::vector<std::shared_ptr<Engine::Texture2D>> textures = MakeTextures();
  std::vector<Placed> sprites = MakeSprites();
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_SpritesRasteriser(benchmark::State& state) {
  Fixture& fixture = Shared();
  std::vector<std::shared_ptr<Engine::Material>> materials;
  for (const auto& texture : fixture.textures) {
    auto material =
        Engine::Material::Create(Engine::Shader::Find(Engine::BuiltinShaders::kSpriteDefault));
    material->SetTexture(Engine::BuiltinShaders::kMainTex, texture.get());
    materials.push_back(material);
  }
  // Quads in pixels, mapped to clip space by the draw's matrix.
  std::vector<std::vector<Engine::VertexInput>> quads;
  for (const Placed& sprite : fixture.sprites) {
    const float side = std::round(kSide * sprite.scale);
    const float x0 = sprite.x, y0 = sprite.y, x1 = sprite.x + side, y1 = sprite.y + side;
    quads.push_back({{{x0, y0, 0}, sprite.tint, {0, 0}, {}},
                     {{x1, y0, 0}, sprite.tint, {1, 0}, {}},
                     {{x1, y1, 0}, sprite.tint, {1, 1}, {}},
                     {{x0, y1, 0}, sprite.tint, {0, 1}, {}}});
  }
  const std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
  const Engine::Matrix4x4 toClip =
      Engine::Matrix4x4::Translate(Engine::Vector3(-1, -1, 0)) *
      Engine::Matrix4x4::Scale(Engine::Vector3(2.0f / kWidth, 2.0f / kHeight, 1));
  Engine::Raster::Target target(kWidth, kHeight);
  for (auto _ : state) {
    target.Fill(target.Bounds(), Engine::Color32(0, 0, 0, 0));
    for (std::size_t i = 0; i < fixture.sprites.size(); ++i) {
      Engine::Raster::DrawRequest request;
      request.material = materials[static_cast<std::size_t>(fixture.sprites[i].texture)].get();
      request.objectToWorld = toClip;
      request.vertices = quads[i];
      request.indices = indices;
      request.viewport = Engine::Rect(0, 0, kWidth, kHeight);
      Engine::Raster::Draw(target, request);
    }
    benchmark::DoNotOptimize(target.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.counters["px/s"] = benchmark::Counter(CoveredPixels(fixture.sprites),
                                              benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpritesRasteriser)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SpritesPixman(benchmark::State& state) {
  Fixture& fixture = Shared();
  // Premultiplied copies, top row first (pixman's order; it changes nothing here).
  std::vector<std::vector<std::uint32_t>> bits;
  for (const auto& texture : fixture.textures) {
    std::vector<std::uint32_t> premultiplied(kSide * kSide);
    const std::vector<Engine::Color32> texels = texture->GetPixels32();
    for (int i = 0; i < kSide * kSide; ++i) {
      const Engine::Color32 c = texels[static_cast<std::size_t>(i)];
      const auto p = [&](std::uint8_t v) {
        return static_cast<std::uint32_t>((v * c.a + 127) / 255);
      };
      premultiplied[static_cast<std::size_t>(i)] =
          static_cast<std::uint32_t>(c.a) << 24 | p(c.r) << 16 | p(c.g) << 8 | p(c.b);
    }
    bits.push_back(std::move(premultiplied));
  }
  std::vector<pixman_image_t*> sources;
  std::vector<pixman_image_t*> masks;
  std::vector<int> sides;
  for (const Placed& sprite : fixture.sprites) {
    auto& texels = bits[static_cast<std::size_t>(sprite.texture)];
    pixman_image_t* source =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, texels.data(), kSide * 4);
    const int side = static_cast<int>(std::round(kSide * sprite.scale));
    pixman_transform_t transform;
    const pixman_fixed_t inverse = pixman_double_to_fixed(static_cast<double>(kSide) / side);
    pixman_transform_init_scale(&transform, inverse, inverse);
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    const Engine::Color& t = sprite.tint;
    const auto channel = [](float v) {
      return static_cast<std::uint16_t>(std::lround(v * 65535.0f));
    };
    const pixman_color_t colour = {channel(t.r * t.a), channel(t.g * t.a), channel(t.b * t.a),
                                   channel(t.a)};
    pixman_image_t* mask = pixman_image_create_solid_fill(&colour);
    pixman_image_set_component_alpha(mask, 1);
    sources.push_back(source);
    masks.push_back(mask);
    sides.push_back(side);
  }
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  pixman_image_t* destination =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, frame.data(), kWidth * 4);
  for (auto _ : state) {
    std::memset(frame.data(), 0, frame.size() * 4);
    for (std::size_t i = 0; i < fixture.sprites.size(); ++i) {
      const Placed& sprite = fixture.sprites[i];
      pixman_image_composite32(PIXMAN_OP_OVER, sources[i], masks[i], destination, 0, 0, 0, 0,
                               static_cast<int>(sprite.x),
                               kHeight - static_cast<int>(sprite.y) - sides[i], sides[i], sides[i]);
    }
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  state.counters["px/s"] = benchmark::Counter(CoveredPixels(fixture.sprites),
                                              benchmark::Counter::kIsIterationInvariantRate);
  pixman_image_unref(destination);
  for (pixman_image_t* image : sources) pixman_image_unref(image);
  for (pixman_image_t* image : masks) pixman_image_unref(image);
}
BENCHMARK(BM_SpritesPixman)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<std::uint32_t> from(static_cast<std::size_t>(kWidth) * kHeight, 0x01020304u);
  std::vector<std::uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(from.size()) * 4);
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
