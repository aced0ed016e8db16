// The guide spotlight's frame beside its anchor, in one run:
//   BM_GuideSpotlightRelayout: one whole layout of the shipped overlay for a two-target step
//     with 16 hard and 8 soft avoid entries (holes, blockers, outlines, the bubble search and
//     the description box), as it runs every frame while the guide shows;
//   BM_PlainOverlapSums: as many candidate boxes as the bubble search may try, each summing its
//     overlap areas with the same 26 rectangles (two holes, 16 hard, 8 soft) in a plain loop.
// Goals: within 2x; no heap allocation per frame (the allocs_per_frame counter, counted by the
// global operator new of this program).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Tarv.UI/Battle/Guide/GuideSpotlightGeometry.h"
#include "Tarv.UI/Battle/Guide/GuideSpotlightOverlay.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// The counting operators hand malloc's blocks to free: a matched pair gcc cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Engine::Rect;
using Tarv::UI::Panels::GuideSpotlightGeometry;
using Tarv::UI::Panels::GuideSpotlightOverlay;
using Tarv::UI::Panels::GuideStep;
using Tarv::UI::Panels::RectProvider;

// The same rectangles for both: the screen pixels of the targets and avoid entries.
const Rect kTarget(880, 200, 160, 70);
const Rect kSecond(1300, 420, 220, 40);

Rect HardPixels(int i) { return Rect(60.0f + 110.0f * static_cast<float>(i), 40, 96, 72); }
Rect SoftPixels(int i) { return Rect(200.0f + 190.0f * static_cast<float>(i), 620, 120, 160); }

struct SpotlightWorld {
  SpotlightWorld() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Panels/Guide/BattleGuide");
    guide = Engine::Object::Instantiate(prefab);
    overlay = guide->GetComponentInChildren<GuideSpotlightOverlay>(true);
    std::string json = R"({"objects": [{"name": "Hud", "transform": {"type": "RectTransform"},
      "components": [{"type": "Canvas"}], "children": [)";
    const auto element = [](const std::string& name, const Rect& r) {
      return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
             std::to_string(r.X()) + "," + std::to_string(r.Y()) + R"(], "sizeDelta": [)" +
             std::to_string(r.Width()) + "," + std::to_string(r.Height()) + "]}}}";
    };
    json += element("Target", kTarget) + "," + element("Second", kSecond);
    for (int i = 0; i < 16; ++i) json += "," + element("Hard" + std::to_string(i), HardPixels(i));
    json += "]}]}";
    auto hud = world.InstantiateJson(json);
    target = hud->GetTransform()->Find("Target").As<Engine::RectTransform>();
    second = hud->GetTransform()->Find("Second").As<Engine::RectTransform>();
    for (int i = 0; i < 16; ++i) {
      hard.push_back(hud->GetTransform()->Find("Hard" + std::to_string(i)).As<Engine::RectTransform>());
    }
    for (int i = 0; i < 8; ++i) {
      const Rect r = SoftPixels(i);
      soft.push_back([r] { return r; });
    }
    overlay->SetAvoidTargets(nullptr, &soft, &hard, 16);
    overlay->Show(GuideStep(3, "Guard", "Press Guard to brace for the opponent's next hit.", 0, 2, 0),
                  target, second, "Guarding lowers the damage of the next hit.", 1, nullptr);
    world.Step();
  }

  Orlith::Testing::TestWorld world;
  Engine::Ref<Engine::GameObject> guide;
  Engine::Ref<GuideSpotlightOverlay> overlay;
  Engine::Ref<Engine::RectTransform> target;
  Engine::Ref<Engine::RectTransform> second;
  std::vector<Engine::Ref<Engine::RectTransform>> hard;
  std::vector<RectProvider> soft;
};

void BM_GuideSpotlightRelayout(benchmark::State& state) {
  SpotlightWorld world;
  if (!world.overlay || !world.overlay->IsShowing()) state.SkipWithError("the overlay did not show");
  if (world.overlay->HardCount() != 16 || world.overlay->SoftCount() != 8) {
    state.SkipWithError("the avoid lists are not 16 and 8");
  }
  long frames = 0;
  const long before = gAllocations.load();
  for (auto _ : state) {
    world.overlay->Relayout();
    ++frames;
  }
  const long allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  benchmark::DoNotOptimize(world.overlay->PlacedRects());
}
BENCHMARK(BM_GuideSpotlightRelayout);

// The bubble search's candidate count for a 560 x 124 bubble: every pointer side and gap, every
// bubble side but the opposite one, the extras of the perpendicular sides, every sweep step.
int CandidateCount() {
  using G = GuideSpotlightGeometry;
  int count = 0;
  for (int s = 0; s < 4; ++s) {
    for (std::size_t g = 0; g < G::GapTable.size(); ++g) {
      for (int k = 0; k < 4; ++k) {
        if (k == G::OppositeSide(s)) continue;
        const int extras = k != s ? static_cast<int>(G::ExtraTable.size()) : 1;
        const float range = (k < 2 ? 560.0f : 124.0f) * 0.5f + 30.0f;
        int steps = 0;
        for (float t = -range; t <= range + 0.01f; t += 20.0f) ++steps;
        count += extras * steps;
      }
    }
  }
  return count;
}

void BM_PlainOverlapSums(benchmark::State& state) {
  std::array<Rect, 26> rects;
  rects[0] = kTarget;
  rects[1] = kSecond;
  for (int i = 0; i < 16; ++i) rects[static_cast<std::size_t>(2 + i)] = HardPixels(i);
  for (int i = 0; i < 8; ++i) rects[static_cast<std::size_t>(18 + i)] = SoftPixels(i);
  const int candidates = CandidateCount();
  float sink = 0.0f;
  for (auto _ : state) {
    for (int c = 0; c < candidates; ++c) {
      const Rect box(static_cast<float>(c % 97) * 13.0f, static_cast<float>(c % 61) * 11.0f, 560, 124);
      float sum = 0.0f;
      for (const Rect& r : rects) {
        const float w = std::min(box.XMax(), r.XMax()) - std::max(box.XMin(), r.XMin());
        const float h = std::min(box.YMax(), r.YMax()) - std::max(box.YMin(), r.YMin());
        if (w > 0.0f && h > 0.0f) sum += w * h;
      }
      sink += sum;
    }
    benchmark::DoNotOptimize(sink);
  }
  state.counters["candidates"] = candidates;
}
BENCHMARK(BM_PlainOverlapSums);

}  // namespace

BENCHMARK_MAIN();
