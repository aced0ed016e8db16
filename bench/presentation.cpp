// The sprite glow renderer, each beside its anchor in the same run:
// - BM_GlowRenderToTexture: a full render of a 4-sprite group into a 256² texture with the
//   blur (draw pass, two blur blits through the shaders, composite set-up), against
//   BM_GlowHandBlur: a plain separable blur of the same 256² RGBA8 buffer with the same taps
//   (bilinear paired taps, the first pass quantised to 8 bits like the render texture).
//   Goal: within 4x.
// - BM_GlowRenderSingleReplace: a moving single renderer whose picture did not change (only
//   the quad moves), against BM_GlowRenderSingleFull: the full render of the same renderer.
//   Goal: at least 50x faster.
// One render thread throughout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Tarv.Core/Rendering/GlowShaderLookup.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/ThreadPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Player.h"

namespace {

using Engine::Ref;
using Tarv::Core::SpriteMeshBuilder;

constexpr int kEdge = 256;

// A soft disc, 64 × 64 texels.
std::shared_ptr<Engine::Texture2D> DiscTexture() {
  auto texture = Engine::Texture2D::Create(64, 64, "disc");
  std::vector<Engine::Color32> texels;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float d = std::hypot(x + 0.5f - 32.0f, y + 0.5f - 32.0f) / 32.0f;
      const auto a = static_cast<std::uint8_t>(std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f) * 255.0f);
      texels.emplace_back(255, 255, 255, a);
    }
  }
  texture->SetPixels32(texels);
  texture->Apply(false);
  return texture;
}

struct Scene {
  std::shared_ptr<Engine::Texture2D> texture;
  std::shared_ptr<Engine::Sprite> sprite;
  std::vector<Ref<Engine::SpriteRenderer>> group;
  Ref<SpriteMeshBuilder> groupBuilder;
  Ref<Engine::SpriteRenderer> single;
  Ref<SpriteMeshBuilder> singleBuilder;
};

Ref<SpriteMeshBuilder> MakeBuilder(const char* name) {
  Ref<SpriteMeshBuilder> builder =
      Engine::GameObject::Create(name)->AddComponent<SpriteMeshBuilder>();
  Tarv::Core::AssignGlowShaders(*builder);
  builder->SetAutoRefresh(false);
  builder->SetStrength(1.0f);
  builder->SetResolution(kEdge);
  return builder;
}

Scene& Shared() {
  static Scene scene = [] {
    Scene s;
    Engine::Player::Reset();
    Engine::Raster::SetRenderThreads(1);
    s.texture = DiscTexture();
    s.sprite = Engine::Sprite::Create(s.texture, Engine::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 64.0f);
    const Engine::Vector3 places[4] = {
        {0, 0, 0}, {0.8f, 0.3f, 0}, {-0.5f, 0.9f, 0}, {0.2f, -0.7f, 0}};
    for (const Engine::Vector3& p : places) {
      Ref<Engine::SpriteRenderer> r =
          Engine::GameObject::Create("Part")->AddComponent<Engine::SpriteRenderer>();
      r->SetSprite(Ref<Engine::Sprite>(s.sprite.get()));
      r->GetTransform()->SetPosition(p);
      s.group.push_back(r);
    }
    s.groupBuilder = MakeBuilder("Group glow");
    s.groupBuilder->SetRenderers(s.group);
    s.single = Engine::GameObject::Create("Single")->AddComponent<Engine::SpriteRenderer>();
    s.single->SetSprite(Ref<Engine::Sprite>(s.sprite.get()));
    s.singleBuilder = MakeBuilder("Single glow");
    s.singleBuilder->SetRenderers({s.single});
    return s;
  }();
  return scene;
}

void BM_GlowRenderToTexture(benchmark::State& state) {
  Scene& scene = Shared();
  for (auto _ : state) {
    scene.groupBuilder->RenderToTexture();
    benchmark::ClobberMemory();
  }
  state.counters["radius"] = scene.groupBuilder->BlurRadius();
}
BENCHMARK(BM_GlowRenderToTexture)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- The anchor: the same blur written by hand ----

struct HandBlur {              // offsets in texels
  std::vector<float> offsets;  // in texels
  std::vector<float> weights;
  float centre = 1.0f;
};

std::uint8_t Quantise(float v) {
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// One axis, written for speed: each line (a row, or a column) is copied once into a float
// buffer padded by its edge texels (the clamp), then every pixel is the centre weight times
// itself plus, per tap, the two bilinear pairs at ± its offset with the weights folded in
// ahead. step: texels between two neighbours of a line; lineStep: between two lines.
void BlurAxis(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out, int step,
              int lineStep, const HandBlur& k) {
  struct Tap {
    int whole;
    float near, far;  // weight × (1 − t), weight × t
  };
  std::vector<Tap> taps;
  int pad = 1;
  for (std::size_t j = 0; j < k.offsets.size(); ++j) {
    const int whole = static_cast<int>(std::floor(k.offsets[j]));
    const float t = k.offsets[j] - static_cast<float>(whole);
    taps.push_back({whole, k.weights[j] * (1.0f - t), k.weights[j] * t});
    pad = std::max(pad, whole + 1);
  }
  std::vector<float> line(static_cast<std::size_t>((kEdge + 2 * pad) * 4));
  for (int l = 0; l < kEdge; ++l) {
    for (int i = -pad; i < kEdge + pad; ++i) {
      const int at = std::clamp(i, 0, kEdge - 1);
      const std::size_t src = static_cast<std::size_t>((l * lineStep + at * step) * 4);
      for (int c = 0; c < 4; ++c) {
        line[static_cast<std::size_t>((i + pad) * 4 + c)] =
            in[src + static_cast<std::size_t>(c)] * (1.0f / 255.0f);
      }
    }
    for (int i = 0; i < kEdge; ++i) {
      const float* p = line.data() + (i + pad) * 4;
      float sum[4];
      for (int c = 0; c < 4; ++c) sum[c] = p[c] * k.centre;
      for (const Tap& tap : taps) {
        const float* a = p + tap.whole * 4;
        const float* b = p - tap.whole * 4;
        for (int c = 0; c < 4; ++c) {
          sum[c] += (a[c] + b[c]) * tap.near + (a[c + 4] + b[c - 4]) * tap.far;
        }
      }
      const std::size_t dst = static_cast<std::size_t>((l * lineStep + i * step) * 4);
      for (int c = 0; c < 4; ++c) out[dst + static_cast<std::size_t>(c)] = Quantise(sum[c]);
    }
  }
}

void BM_GlowHandBlur(benchmark::State& state) {
  Scene& scene = Shared();
  scene.groupBuilder->RenderToTexture();
  // The builder's own taps, in texels of the same step it blurs with.
  const SpriteMeshBuilder& builder = *scene.groupBuilder;
  const float step =
      std::max(builder.Margin(), 0.001f) / (builder.Bounds().Extents().x * 2.0f) * kEdge;
  HandBlur kernel;
  const std::int32_t taps = (builder.BlurRadius() + 1) / 2;
  float sum = 0.0f;
  for (std::int32_t j = 0; j < taps; ++j) {
    kernel.offsets.push_back(builder.Kernel()[static_cast<std::size_t>(j)].x * step);
    kernel.weights.push_back(builder.Kernel()[static_cast<std::size_t>(j)].y);
    sum += 2.0f * kernel.weights.back();
  }
  kernel.centre = 1.0f - sum;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kEdge * kEdge * 4));
  for (std::size_t i = 0; i < buffer.size(); ++i)
    buffer[i] = static_cast<std::uint8_t>((i * 37) & 0xFF);
  std::vector<std::uint8_t> scratch(buffer.size());
  for (auto _ : state) {
    BlurAxis(buffer, scratch, 1, kEdge, kernel);  // rows
    BlurAxis(scratch, buffer, kEdge, 1, kernel);  // columns
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.counters["taps"] = static_cast<double>(taps);
}
BENCHMARK(BM_GlowHandBlur)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- Single-renderer re-placement ----

void BM_GlowRenderSingleReplace(benchmark::State& state) {
  Scene& scene = Shared();
  scene.singleBuilder->RenderSingle(scene.single);
  int i = 0;
  for (auto _ : state) {
    scene.single->GetTransform()->SetPosition(
        Engine::Vector3(0.01f * static_cast<float>(i & 63), 0, 0));
    scene.singleBuilder->RenderSingle(scene.single);
    ++i;
  }
  state.counters["fast"] = scene.singleBuilder->FastRenderCount();
}
BENCHMARK(BM_GlowRenderSingleReplace)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_GlowRenderSingleFull(benchmark::State& state) {
  Scene& scene = Shared();
  int i = 0;
  for (auto _ : state) {
    scene.single->GetTransform()->SetPosition(
        Engine::Vector3(0.01f * static_cast<float>(i & 63), 0, 0));
    scene.singleBuilder->RenderToTexture();
    ++i;
  }
}
BENCHMARK(BM_GlowRenderSingleFull)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
