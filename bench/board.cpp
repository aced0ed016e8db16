// The board's presentation costs, side by side in one run.
//  1. One whole board frame against two bare glow renders: not written yet (it needs the
//     board presenter and its scene); it goes here as BM_BoardFrame / BM_BareGlowRenders.
//  2. BM_FloatingTextLanesTick: one FloatingTextLanes::Tick over six anchors with six texts
//     up on each (36 plain texts rising and fading; per anchor three in its unflagged lane and
//     three in its flagged one, as damage texts and numbers come), against BM_PlainTextLoop: the
//     same arithmetic (elapsed, rise, fade, the lane's cooldown) on 36 plain structs, writing a
//     position and a colour each (goal: the lanes within 3x of the loop).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextLanes.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/BattleView/FloatingTextSettings.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Tarv::Game::BattleView::FloatingText;
using Tarv::Game::BattleView::FloatingTextLanes;
using Tarv::Game::BattleView::FloatingTextPool;
using Tarv::Game::BattleView::FloatingTextSettings;

constexpr int kAnchors = 6;
constexpr int kTextsPerAnchor = 6;
// Texts live long enough that none ends while the benchmark runs; each tick moves them a
// little (enough to move every text), so each does its full rise-and-fade work every
// iteration.
constexpr float kDuration = 1000.0f;
constexpr float kTickSeconds = 1e-4f;

void FreshEngine() {
  Engine::StaticReset::ResetAll();
  Engine::Dispatcher::SetMainThread();
}

Engine::Ref<Engine::GameObject> MakeTextPrefab(const std::string& name) {
  Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
  object->SetActive(false);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(200.0f, 80.0f));
  Engine::Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
  object->AddComponent<FloatingText>()->SetMainText(text);
  return object;
}

// Six anchors, each with three texts shown in its unflagged lane and three in its flagged one.
struct LaneScene {
  Engine::Ref<FloatingTextPool> pool;
  std::vector<Engine::Ref<Engine::GameObject>> anchors;
  std::unique_ptr<FloatingTextLanes> lanes;

  LaneScene() {
    Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Pool");
    holder->SetActive(false);
    pool = holder->AddComponent<FloatingTextPool>();
    pool->SetPrefabs(MakeTextPrefab("TextA"), MakeTextPrefab("TextB"));
    pool->SetSize(kAnchors * kTextsPerAnchor);
    holder->SetActive(true);
    FloatingTextSettings settings;
    settings.duration = kDuration;
    settings.laneGap = 0.0f;
    lanes = std::make_unique<FloatingTextLanes>(pool, &settings);
    for (int a = 0; a < kAnchors; ++a) {
      anchors.push_back(Engine::GameObject::Create("Anchor"));
      for (int t = 0; t < kTextsPerAnchor; ++t)
        lanes->Enqueue(anchors.back()->GetTransform(), std::to_string(100 + t), "#ffcc00",
                       t % 2 == 1, false);
    }
    // One start per lane per tick, one spacing apart (all six up well within their life).
    for (int t = 0; t < kTextsPerAnchor / 2; ++t) lanes->Tick(lanes->Spacing());
  }
};

void BM_FloatingTextLanesTick(benchmark::State& state) {
  FreshEngine();
  LaneScene scene;
  if (scene.lanes->Pending() != kAnchors * kTextsPerAnchor) {
    state.SkipWithError("the lanes did not start every text");
    return;
  }
  for (auto _ : state) {
    scene.lanes->Tick(kTickSeconds);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kAnchors * kTextsPerAnchor);
}
BENCHMARK(BM_FloatingTextLanesTick);

// What one text's tick computes, held in a plain struct.
struct PlainText {
  Engine::Vector2 start;
  Engine::Vector2 position;
  Engine::Color base;
  Engine::Color colour;
  float elapsed = 0.0f;
  float duration = kDuration;
  bool active = true;
};

struct PlainLane {
  float cooldown = 0.0f;
  std::array<PlainText, kTextsPerAnchor / 2> texts;
};

void BM_PlainTextLoop(benchmark::State& state) {
  std::array<PlainLane, 2 * kAnchors> lanes;
  for (auto& lane : lanes) {
    for (int t = 0; t < kTextsPerAnchor / 2; ++t) {
      lane.texts[t].start = Engine::Vector2(0.0f, 60.0f);
      lane.texts[t].elapsed = static_cast<float>(kTextsPerAnchor / 2 - t) * 233.3f;
      lane.texts[t].base = Engine::Color(1.0f, 0.8f, 0.0f, 1.0f);
    }
  }
  for (auto _ : state) {
    for (auto& lane : lanes) {
      for (int i = kTextsPerAnchor / 2 - 1; i >= 0; --i) {
        PlainText& text = lane.texts[i];
        if (!text.active) continue;
        text.elapsed += kTickSeconds;
        if (text.duration <= text.elapsed) {
          text.active = false;
          continue;
        }
        const float t = text.elapsed / text.duration;
        text.position = Engine::Vector2(text.start.x, text.start.y + t * 120.0f);
        const float fade =
            std::min(Engine::Mathf::Clamp01(t / 0.08f), Engine::Mathf::Clamp01((1.0f - t) / 0.22f));
        text.colour = Engine::Color(text.base.r, text.base.g, text.base.b, text.base.a * fade);
      }
      lane.cooldown = std::max(0.0f, lane.cooldown - kTickSeconds);
    }
    benchmark::DoNotOptimize(lanes);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kAnchors * kTextsPerAnchor);
}
BENCHMARK(BM_PlainTextLoop);

}  // namespace

BENCHMARK_MAIN();
