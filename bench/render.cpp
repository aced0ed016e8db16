// The rasteriser's sprite path against its anchors, one thread, in one run:
//  - 2,000 sprites of 128 x 128 (scale 0.5-1.5, bilinear, tinted, alpha blended) into a
//    1920 x 1080 target through the default sprite shader (goal: within 1.25x of pixman);
//  - pixman 0.42 compositing the same quads: premultiplied copies of the textures made
//    outside the timing, a bilinear scale transform, a solid component-alpha mask for the
//    tint, OVER;
//  - the same sprites turned by random angles, beside pixman compositing each one's bounding
//    box through the inverse transform (it visits more pixels than the quad covers: both
//    counts are reported, "px/s" over the quads' pixels, "box px/s" over the boxes');
//  - the straight and turned frames drawn in bands on 1, 2, 4 and 8 render threads;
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
#include "engine/render/raster/Rasterizer.h"
#include "engine/render/raster/ThreadPool.h"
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
  float angle;  // radians, for the turned frame: about the sprite's centre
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
    sprite.angle = unit(random) * 6.2831853f;
    sprites.push_back(sprite);
  }
  return sprites;
}

double Side(const Placed& sprite) { return std::round(kSide * sprite.scale); }

double CoveredPixels(const std::vector<Placed>& sprites) {
  double total = 0.0;
  for (const Placed& sprite : sprites) total += Side(sprite) * Side(sprite);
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

// The side of the turned sprite's bounding box, in whole pixels (what pixman composites).
int BoxSide(const Placed& sprite) {
  const double side = Side(sprite);
  return static_cast<int>(
      std::ceil(side * (std::fabs(std::cos(sprite.angle)) + std::fabs(std::sin(sprite.angle)))));
}

double BoxPixels(const std::vector<Placed>& sprites) {
  double total = 0.0;
  for (const Placed& sprite : sprites)
    total += static_cast<double>(BoxSide(sprite)) * BoxSide(sprite);
  return total;
}

// The sprites' quads in pixels, straight or turned about their centres, and one material per
// texture; drawn into the frame as a list.
class RasterFrame {
 public:
  RasterFrame(const Fixture& fixture, bool turned) : sprites_(fixture.sprites) {
    for (const auto& texture : fixture.textures) {
      auto material =
          Engine::Material::Create(Engine::Shader::Find(Engine::BuiltinShaders::kSpriteDefault));
      material->SetTexture(Engine::BuiltinShaders::kMainTex, texture.get());
      materials_.push_back(material);
    }
    for (const Placed& sprite : sprites_) {
      const auto side = static_cast<float>(Side(sprite));
      const float cx = sprite.x + side * 0.5f, cy = sprite.y + side * 0.5f;
      const float c = turned ? std::cos(sprite.angle) : 1.0f;
      const float s = turned ? std::sin(sprite.angle) : 0.0f;
      const auto corner = [&](float u, float v) {
        const float dx = (u - 0.5f) * side, dy = (v - 0.5f) * side;
        return Engine::VertexInput{
            {cx + c * dx - s * dy, cy + s * dx + c * dy, 0}, sprite.tint, {u, v}, {}};
      };
      quads_.push_back({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
  }

  void Draw(Engine::Raster::Target& target) const {
    static const std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
    const Engine::Matrix4x4 toClip =
        Engine::Matrix4x4::Translate(Engine::Vector3(-1, -1, 0)) *
        Engine::Matrix4x4::Scale(Engine::Vector3(2.0f / kWidth, 2.0f / kHeight, 1));
    target.Fill(target.Bounds(), Engine::Color32(0, 0, 0, 0));
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
      Engine::Raster::DrawRequest request;
      request.material = materials_[static_cast<std::size_t>(sprites_[i].texture)].get();
      request.objectToWorld = toClip;
      request.vertices = quads_[i];
      request.indices = indices;
      request.viewport = Engine::Rect(0, 0, kWidth, kHeight);
      Engine::Raster::Draw(target, request);
    }
  }

 private:
  const std::vector<Placed>& sprites_;
  std::vector<std::shared_ptr<Engine::Material>> materials_;
  std::vector<std::vector<Engine::VertexInput>> quads_;
};

// One thread, drawing as it goes (no recording).
void SpritesRasteriser(benchmark::State& state, bool turned) {
  Fixture& fixture = Shared();
  const RasterFrame frame(fixture, turned);
  Engine::Raster::Target target(kWidth, kHeight);
  for (auto _ : state) {
    frame.Draw(target);
    benchmark::DoNotOptimize(target.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.counters["px/s"] = benchmark::Counter(CoveredPixels(fixture.sprites),
                                              benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SpritesRasteriser(benchmark::State& state) { SpritesRasteriser(state, false); }
BENCHMARK(BM_SpritesRasteriser)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same in the float pipeline (Raster::SetFixedPoint(false)), the exact reference, beside
// the default fixed-point one above in the same run.
void BM_SpritesRasteriserFloat(benchmark::State& state) {
  const bool was = Engine::Raster::FixedPoint();
  Engine::Raster::SetFixedPoint(false);
  SpritesRasteriser(state, false);
  Engine::Raster::SetFixedPoint(was);
}
BENCHMARK(BM_SpritesRasteriserFloat)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TurnedSpritesRasteriser(benchmark::State& state) { SpritesRasteriser(state, true); }
BENCHMARK(BM_TurnedSpritesRasteriser)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The frame recorded and drawn in bands on range(0) render threads (range(1): turned).
void BM_SpritesRasteriserBands(benchmark::State& state) {
  Fixture& fixture = Shared();
  const RasterFrame frame(fixture, state.range(1) != 0);
  Engine::Raster::SetRenderThreads(static_cast<std::int32_t>(state.range(0)));
  Engine::Raster::Target target(kWidth, kHeight);
  for (auto _ : state) {
    {
      const Engine::Raster::DrawRecording recording(target);
      frame.Draw(target);
    }
    benchmark::DoNotOptimize(target.Pixels().data());
    benchmark::ClobberMemory();
  }
  Engine::Raster::SetRenderThreads(0);
  state.counters["px/s"] = benchmark::Counter(CoveredPixels(fixture.sprites),
                                              benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpritesRasteriserBands)
    ->ArgsProduct({{1, 2, 4, 8}, {0, 1}})
    ->ArgNames({"threads", "turned"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// Straight: each quad composited through a scale; turned: each quad's bounding box through
// the inverse of its turn and scale (outside the texture pixman reads transparent).
void SpritesPixman(benchmark::State& state, bool turned) {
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
  struct Box {
    int x;  // top-left, pixman's rows
    int y;
    int side;
  };
  std::vector<Box> boxes;
  for (const Placed& sprite : fixture.sprites) {
    auto& texels = bits[static_cast<std::size_t>(sprite.texture)];
    pixman_image_t* source =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, texels.data(), kSide * 4);
    const int side = static_cast<int>(Side(sprite));
    pixman_transform_t transform;
    const double inverse = static_cast<double>(kSide) / side;
    if (!turned) {
      pixman_transform_init_scale(&transform, pixman_double_to_fixed(inverse),
                                  pixman_double_to_fixed(inverse));
      boxes.push_back(
          {static_cast<int>(sprite.x), kHeight - static_cast<int>(sprite.y) - side, side});
    } else {
      const int box = BoxSide(sprite);
      const double cx = sprite.x + side * 0.5;
      const double cy = kHeight - (sprite.y + side * 0.5);
      const int bx = static_cast<int>(std::lround(cx - box * 0.5));
      const int by = static_cast<int>(std::lround(cy - box * 0.5));
      const double ox = cx - bx, oy = cy - by;
      const double c = std::cos(sprite.angle) * inverse, s = std::sin(sprite.angle) * inverse;
      const double half = kSide * 0.5;
      const double m[3][3] = {
          {c, s, half - (c * ox + s * oy)}, {-s, c, half - (-s * ox + c * oy)}, {0.0, 0.0, 1.0}};
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
          transform.matrix[row][column] = pixman_double_to_fixed(m[row][column]);
      }
      boxes.push_back({bx, by, box});
    }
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
  }
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  pixman_image_t* destination =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, frame.data(), kWidth * 4);
  for (auto _ : state) {
    std::memset(frame.data(), 0, frame.size() * 4);
    for (std::size_t i = 0; i < fixture.sprites.size(); ++i) {
      const Box& box = boxes[i];
      pixman_image_composite32(PIXMAN_OP_OVER, sources[i], masks[i], destination, 0, 0, 0, 0, box.x,
                               box.y, box.side, box.side);
    }
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  state.counters["px/s"] = benchmark::Counter(CoveredPixels(fixture.sprites),
                                              benchmark::Counter::kIsIterationInvariantRate);
  if (turned) {
    state.counters["box px/s"] = benchmark::Counter(BoxPixels(fixture.sprites),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  }
  pixman_image_unref(destination);
  for (pixman_image_t* image : sources) pixman_image_unref(image);
  for (pixman_image_t* image : masks) pixman_image_unref(image);
}
void BM_SpritesPixman(benchmark::State& state) { SpritesPixman(state, false); }
BENCHMARK(BM_SpritesPixman)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TurnedSpritesPixman(benchmark::State& state) { SpritesPixman(state, true); }
BENCHMARK(BM_TurnedSpritesPixman)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
