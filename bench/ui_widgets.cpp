// The interface widgets' per-frame paths beside their anchors, in one run:
//   BM_EmberEmitterFrame / BM_PlainEmberLoopFrame: one frame of a world whose EmberEmitter
//     steps its 40 pooled embers, against the same world with a plain loop moving 40 rect
//     transforms by the same formula (goal: within 1.5x).
//   BM_NodeMapApplyCounts / BM_PlainNodeUpdateLoop: NodeMapScreen applying a 200-entry node
//     count list in which half the counts changed, against a plain loop updating the same 100
//     node views directly (goal: within 1.5x).

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Tarv.UI/Kit/Decoration/UiParticles.h"
#include "Tarv.UI/Maps/NodeMapScreen.h"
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
// Sizes the plain loop only. The emitter's own pool decides how many embers it steps, and the
// "embers" counter reports that number for comparison.
constexpr int kEmbers = 40;

// The anchor: forty images moved, sized, turned and tinted by the ember formula, with the
// emitter's default settings, in one loop.
class PlainEmberLoop final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlainEmberLoop, Engine::Behaviour)

 public:
  struct Item {
    Ref<Engine::RectTransform> rect;
    Ref<Engine::Image> image;
    // With a lifetime of 1e9 seconds the age fraction f in Update stays near zero: after 1,000
    // frames of 1/60 s the age is 16.7 and f about 1.7e-8. Size and rise thus hold their starting
    // values while the whole formula is still computed.
    float x = 0, y = 0, rise = 60, age = 0, lifetime = 1e9f, seed = 0, size = 5, stretch = 14;
  };
  std::vector<Item> items;

 protected:
  void Update() override {
    const float dt = Engine::Time::DeltaTime();
    // Depends on time alone, so it is worked out once per frame for all items. Noise of 0, 0.5 and
    // 1 gives a wind of -10, 12 and 34.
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
      // Falls in a straight line from the full rise at f = 0 to 0.35 of it at f = 1, here from 60
      // to 21.
      const float vy = ((0.35f - 1.0f) * f + 1.0f) * item.rise;
      item.x += vx * dt;
      item.y += vy * dt;
      // Speed stretches the ember along its height. With vx = 12 and vy = 60 the speed is 61.2, k
      // is 0.68 and the height 0.68 * 14 = 9.5. Below k = 0.36 the size of 5 wins and the image is
      // square; from speed 90 on, k stays at 1.
      const float k = Engine::Mathf::Clamp01(std::sqrt(vx * vx + vy * vy) / 90.0f);
      const float shrink = 1.0f - 0.5f * f;
      item.rect->SetSizeDelta(
          {item.size * shrink, Engine::Mathf::Max(item.size, k * item.stretch) * shrink});
      item.rect->SetAnchoredPosition({item.x, item.y});
      // The long side is the height, so 90 degrees are taken off the heading: straight up (atan2
      // gives 90) needs no turn, and straight right (0) turns by -90.
      item.rect->SetLocalRotation(Engine::Quaternion::Euler(
          0.0f, 0.0f, std::atan2(vy, vx) * (180.0f / std::numbers::pi_v<float>)-90.0f));
      Engine::Color colour = Engine::Color::Lerp(start, mid, Engine::Mathf::Clamp01(4.0f * f));
      // Multiplies a flicker between 0.6 and 1, a fade-in over the first 0.15 s and a ceiling of
      // 0.9. At age 0.075 with noise 0.5 that is 0.8 * 0.5 * 0.9 = 0.36.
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
  // The object stays inactive until its fields are set, so that the emitter does not start without
  // its template and area. NodeWorld wires its nodes the same way.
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
  // The template is switched off so that it does not add an image to the forty copies; each copy
  // is switched on explicitly below.
  setup.templateImage->GetGameObject()->SetActive(false);
  Ref<PlainEmberLoop> loop = setup.world.CreateWith<PlainEmberLoop>("Loop");
  for (int i = 0; i < kEmbers; ++i) {
    Ref<Engine::Image> copy = Engine::Object::Instantiate(setup.templateImage, setup.parent, false);
    copy->GetGameObject()->SetActive(true);
    loop->items.push_back({copy->GetGameObject()->GetComponent<Engine::RectTransform>(), copy});
    // The other fields keep their defaults. The seed picks a separate stretch of noise for each
    // item, so they do not sway and flicker in step.
    loop->items.back().seed = Engine::Random::Value() * 100.0f;
  }
  setup.world.Step();
  for (auto _ : state) setup.world.Step();
}
BENCHMARK(BM_PlainEmberLoopFrame);

// ---- node map counts

constexpr int kNodes = 200;

// Two hundred node views with their state switch and progress bars, indexes 0..199.
struct NodeWorld {
  NodeWorld() {
    for (int i = 0; i < kNodes; ++i) {
      Ref<Engine::GameObject> object = world.CreateObject("Node");
      object->SetActive(false);
      Ref<Tarv::UI::MapNodeView> node = object->AddComponent<Tarv::UI::MapNodeView>();
      // The index equals the node's position in nodes, and BM_PlainNodeUpdateLoop looks nodes up
      // by it.
      node->index_ = i;
      Ref<Tarv::UI::NodeStateSwitch> states = object->AddComponent<Tarv::UI::NodeStateSwitch>();
      // These keys must cover what Round puts in stateKey.
      for (const char* key : {"open", "live"}) {
        Ref<Engine::GameObject> target = world.CreateObject(key);
        target->GetTransform()->SetParent(object->GetTransform(), false);
        states->entries_.push_back({key, target});
      }
      node->stateSwitch_ = states;
      Ref<Engine::GameObject> barsObject = world.CreateObject("Bars");
      barsObject->GetTransform()->SetParent(object->GetTransform(), false);
      Ref<Tarv::UI::DualProgressBars> bars = barsObject->AddComponent<Tarv::UI::DualProgressBars>();
      bars->fillA_ = barsObject->AddComponent<Engine::Image>();
      node->progressBars_ = bars;
      object->SetActive(true);
      nodes.push_back(node);
    }
  }
  // The list of one round: every entry, the even indexes with a count new to this round.
  Tarv::Dto::NodeCountList Round(std::int64_t round) const {
    Tarv::Dto::NodeCountList list;
    list.entries.emplace();
    for (int i = 0; i < kNodes; ++i) {
      auto entry = std::make_shared<Tarv::Dto::NodeCount>();
      entry->index = i;
      // Round 0 gives every entry a count of 1 and round 5 gives the even indexes 6, while the odd
      // ones stay at 1. Consecutive rounds therefore differ in 100 counts.
      entry->count = i % 2 == 0 ? round + 1 : 1;
      entry->text = "same";
      entry->stateKey = round % 2 == 0 ? "open" : "live";
      entry->a = static_cast<std::int32_t>(round % 4);
      entry->b = 4;
      entry->c = 1;
      entry->d = 2;
      list.entries->push_back(entry);
    }
    return list;
  }
  Orlith::Testing::TestWorld world;
  std::vector<Ref<Tarv::UI::MapNodeView>> nodes;
};

void BM_NodeMapApplyCounts(benchmark::State& state) {
  NodeWorld setup;
  Ref<Engine::GameObject> object = setup.world.CreateObject("NodeMap");
  object->SetActive(false);  // never started: no board load
  Ref<Tarv::UI::NodeMapScreen> screen = object->AddComponent<Tarv::UI::NodeMapScreen>();
  screen->nodes_ = setup.nodes;
  std::vector<Tarv::Dto::NodeCountList> rounds;
  for (int r = 0; r < 64; ++r) rounds.push_back(setup.Round(r));
  // Round 0 is applied untimed, so the first timed call already finds earlier counts to differ
  // from.
  screen->ApplyCounts(rounds[0]);
  std::size_t r = 1;
  for (auto _ : state) {
    screen->ApplyCounts(rounds[r]);
    // Cycles through rounds 1 to 63. At the wrap from 63 to 1 the even counts go from 64 to 2, so
    // they change there as well.
    r = r + 1 == rounds.size() ? 1 : r + 1;
  }
  state.counters["updated"] = kNodes / 2;
}
BENCHMARK(BM_NodeMapApplyCounts);

// Skips the odd entries by their parity, without comparing counts, so this is the cost of the 100
// updates when it is known beforehand what changed. The lists are built before the loop, as in the
// NodeMapScreen benchmark.
void BM_PlainNodeUpdateLoop(benchmark::State& state) {
  NodeWorld setup;
  std::vector<Tarv::Dto::NodeCountList> rounds;
  for (int r = 0; r < 64; ++r) rounds.push_back(setup.Round(r));
  std::size_t r = 1;
  for (auto _ : state) {
    for (const auto& entry : *rounds[r].entries) {
      if (entry->index % 2 != 0) continue;
      const Ref<Tarv::UI::MapNodeView>& node = setup.nodes[static_cast<std::size_t>(entry->index)];
      node->SetStateKey(entry->stateKey);
      node->SetProgress(entry->a, entry->b, entry->c, entry->d);
    }
    r = r + 1 == rounds.size() ? 1 : r + 1;
  }
}
BENCHMARK(BM_PlainNodeUpdateLoop);

}  // namespace

BENCHMARK_MAIN();
