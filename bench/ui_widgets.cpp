// The interface widgets' per-frame paths beside their anchors, in one run:
//   BM_EmberEmitterFrame / BM_PlainEmberLoopFrame: one frame of a world whose EmberEmitter
//     steps its 40 pooled embers, against the same world with a plain loop moving 40 rect
//     transforms by the same formula (goal: within 1.5x).

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Tarv.UI/Decoration/UiParticles.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
constexpr int kEmbers = 40;

// The anchor: forty images moved, sized, turned and tinted by the ember formula, with the
// emitter's default settings, in one loop.
class PlainEmberLoop final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlainEmberLoop, Engine::Behaviour)

 public:
  struct Item {
    Ref<Engine::RectTransform> rect;
    Ref<Engine::Image> image;
    float x = 0, y = 0, rise = 60, age = 0, lifetime = 1e9f, seed = 0, size = 5, stretch = 14;
  };
  std::vector<Item> items;

 protected:
  void Update() override {
    const float dt = Engine::Time::DeltaTime();
    const float wind =
        (Engine::Mathf::PerlinNoise(3.0f, Engine::Time::ScaledTime() * 0.15f) * 2.0f - 1.0f) *
            22.0f +
        12.0f;
    const Engine::Color start{1.0f, 0.92f, 0.62f, 1.0f};
    const Engine::Color mid{1.0f, 0.52f, 0.16f, 1.0f};
    for (Item& item : items) {
      item.age += dt;
      const float f = item.age / item.lifetime;
      const float vx =
          (Engine::Mathf::PerlinNoise(item.seed, 0.9f * item.age) * 2.0f - 1.0f) * 18.0f + wind;
      const float vy = ((0.35f - 1.0f) * f + 1.0f) * item.rise;
      item.x += vx * dt;
      item.y += vy * dt;
      const float k = Engine::Mathf::Clamp01(std::sqrt(vx * vx + vy * vy) / 90.0f);
      const float shrink = 1.0f - 0.5f * f;
      item.rect->SetSizeDelta(
          {item.size * shrink, Engine::Mathf::Max(item.size, k * item.stretch) * shrink});
      item.rect->SetAnchoredPosition({item.x, item.y});
      item.rect->SetLocalRotation(Engine::Quaternion::Euler(
          0.0f, 0.0f, std::atan2(vy, vx) * (180.0f / std::numbers::pi_v<float>)-90.0f));
      Engine::Color colour = Engine::Color::Lerp(start, mid, Engine::Mathf::Clamp01(4.0f * f));
      colour.a = (Engine::Mathf::PerlinNoise(item.seed + 50.0f, 7.0f * item.age) * 0.4f + 0.6f) *
                 Engine::Mathf::Clamp01(item.age / 0.15f) * 0.9f;
      item.image->SetColor(colour);
    }
  }
};

struct EmberWorld {
  EmberWorld() {
    Ref<Engine::GameObject> canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    parent = canvas->GetComponent<Engine::RectTransform>();
    Ref<Engine::GameObject> area = world.CreateObject("Area");
    areaRect = area->AddComponent<Engine::RectTransform>();
    areaRect->SetParent(parent, false);
    areaRect->SetSizeDelta({800.0f, 400.0f});
    Ref<Engine::GameObject> image = world.CreateObject("Template");
    image->AddComponent<Engine::RectTransform>()->SetParent(parent, false);
    templateImage = image->AddComponent<Engine::Image>();
  }
  Orlith::Testing::TestWorld world;
  Ref<Engine::RectTransform> parent;
  Ref<Engine::RectTransform> areaRect;
  Ref<Engine::Image> templateImage;
};

void BM_EmberEmitterFrame(benchmark::State& state) {
  EmberWorld setup;
  Ref<Engine::GameObject> object = setup.world.CreateObject("Emitter");
  object->SetActive(false);
  Ref<Tarv::UI::EmberEmitter> emitter = object->AddComponent<Tarv::UI::EmberEmitter>();
  emitter->template_ = setup.templateImage;
  emitter->area_ = setup.areaRect;
  emitter->lifeMin_ = emitter->lifeMax_ = 1e9f;  // every ember lives through the run
  emitter->clusterMin_ = emitter->clusterMax_ = 4;
  object->SetActive(true);
  setup.world.Step();
  emitter->Boost(10, 1.0f, 0.0f);  // a full pool
  for (auto _ : state) setup.world.Step();
  state.counters["embers"] = static_cast<double>(emitter->ActiveCount());
}
BENCHMARK(BM_EmberEmitterFrame);

void BM_PlainEmberLoopFrame(benchmark::State& state) {
  EmberWorld setup;
  setup.templateImage->GetGameObject()->SetActive(false);
  Ref<PlainEmberLoop> loop = setup.world.CreateWith<PlainEmberLoop>("Loop");
  for (int i = 0; i < kEmbers; ++i) {
    Ref<Engine::Image> copy = Engine::Object::Instantiate(setup.templateImage, setup.parent, false);
    copy->GetGameObject()->SetActive(true);
    loop->items.push_back({copy->GetGameObject()->GetComponent<Engine::RectTransform>(), copy});
    loop->items.back().seed = Engine::Random::Value() * 100.0f;
  }
  setup.world.Step();
  for (auto _ : state) setup.world.Step();
}
BENCHMARK(BM_PlainEmberLoopFrame);

}  // namespace

BENCHMARK_MAIN();
