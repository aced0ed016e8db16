// The pointer raycast's hot path: one pointer over an overlay canvas of 5,000 raycast
// targets, beside a bare loop of point-in-rect tests (RectTransformUtility's containment
// test, the one the raycast makes) over the same 5,000 rects. Goal: within 3x of the loop.
// The canvas: a scroll view clipped by a RectMask2D (2,500 cells), one clipped by a Mask
// (2,000 cells, spilling over the first view's area), and a panel of 500 cells under a
// canvas group that lets pointers through, laid over both. Two pointers:
//  - "deep": over a cell of the first view, where a cell of the group and clipped cells of
//    the second view lie above it: the scan passes 2,500 graphics, and the group's, the
//    mask's and the rect mask's tests all run before the hit;
//  - "miss": in a gap between cells, so every graphic is scanned and none contains it.
// Each iteration also times the bare loop (outside the measured time) and the counter gives
// the ratio of the two taken side by side, as the machine is shared.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using Engine::Ref;
using Engine::RectTransform;
using Engine::Vector2;

Ref<RectTransform> Place(const std::string& name, const Ref<RectTransform>& parent,
                         Engine::Rect at) {
  Ref<RectTransform> rect =
      Engine::GameObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(parent, false);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  rect->SetSizeDelta(at.Size());
  rect->SetAnchoredPosition(at.Position());
  return rect;
}

struct Screen {
  std::vector<Ref<RectTransform>> cells;
  Ref<Engine::GameObject> deepTarget;
};

// A grid of 36 x 36 cells (a 4-pixel gap) from the parent's bottom-left.
void Grid(Screen& screen, const Ref<RectTransform>& parent, int count, int columns,
          const std::string& prefix) {
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % columns) * 40.0f;
    const float y = static_cast<float>(i / columns) * 40.0f;
    Ref<RectTransform> cell = Place(prefix + std::to_string(i), parent, {x, y, 36.0f, 36.0f});
    cell->GetGameObject()->AddComponent<Engine::Image>();
    screen.cells.push_back(cell);
  }
}

Screen MakeScreen() {
  Engine::Player::Reset();
  Screen screen;
  Ref<Engine::GameObject> root = Engine::GameObject::Create("Canvas");
  root->AddComponent<Engine::Canvas>();
  root->AddComponent<Engine::GraphicRaycaster>();
  const Ref<RectTransform> canvas = root->GetTransform().As<RectTransform>();

  // The first view: 800 x 800 at the origin, a RectMask2D over 50 x 50 cells.
  Ref<RectTransform> first = Place("First View", canvas, {0, 0, 800, 800});
  first->GetGameObject()->AddComponent<Engine::RectMask2D>();
  Grid(screen, Place("First Content", first, {0, 0, 2000, 2000}), 2500, 50, "A");

  // The second view: 400 x 800 beside it, a Mask whose content starts under the first view.
  Ref<RectTransform> second = Place("Second View", canvas, {800, 0, 400, 800});
  second->GetGameObject()->AddComponent<Engine::Image>();
  second->GetGameObject()->AddComponent<Engine::Mask>();
  Grid(screen, Place("Second Content", second, {-800, 0, 1600, 2000}), 2000, 40, "B");

  // A panel over both whose group lets pointers through.
  Ref<RectTransform> panel = Place("Panel", canvas, {0, 0, 1200, 800});
  Ref<Engine::CanvasGroup> group = panel->GetGameObject()->AddComponent<Engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0.5f);
  Grid(screen, panel, 500, 25, "C");

  screen.deepTarget = screen.cells[5 * 50 + 5]->GetGameObject();  // A255, at (200, 200)
  return screen;
}

void Run(benchmark::State& state, Vector2 point, bool expectHit) {
  Screen screen = MakeScreen();
  const Engine::RaycastResult first = Engine::GraphicRaycaster::Raycast(point);
  if (expectHit ? first.gameObject != screen.deepTarget : first.IsValid()) {
    state.SkipWithError("the raycast did not hit what the layout says");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration bare{}, raycast{};
  int contained = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto bareStart = Clock::now();
    for (const Ref<RectTransform>& cell : screen.cells) {
      contained += Engine::RectTransformUtility::RectangleContainsScreenPoint(*cell, point, nullptr);
    }
    bare += Clock::now() - bareStart;
    state.ResumeTiming();
    const auto start = Clock::now();
    Engine::RaycastResult hit = Engine::GraphicRaycaster::Raycast(point);
    raycast += Clock::now() - start;
    benchmark::DoNotOptimize(hit);
  }
  benchmark::DoNotOptimize(contained);
  state.counters["raycastOverBare"] =
      std::chrono::duration<double>(raycast) / std::chrono::duration<double>(bare);
  state.counters["targets"] = static_cast<double>(screen.cells.size());
}

void BM_RaycastDeep(benchmark::State& state) { Run(state, {218.0f, 218.0f}, true); }
BENCHMARK(BM_RaycastDeep)->Unit(benchmark::kMicrosecond);

void BM_RaycastMiss(benchmark::State& state) { Run(state, {1518.0f, 1038.0f}, false); }
BENCHMARK(BM_RaycastMiss)->Unit(benchmark::kMicrosecond);

// The anchor alone, for its absolute figure.
void BM_BarePointInRectLoop(benchmark::State& state) {
  Screen screen = MakeScreen();
  const Vector2 point{218.0f, 218.0f};
  for (auto _ : state) {
    int contained = 0;
    for (const Ref<RectTransform>& cell : screen.cells) {
      contained += Engine::RectTransformUtility::RectangleContainsScreenPoint(*cell, point, nullptr);
    }
    benchmark::DoNotOptimize(contained);
  }
}
BENCHMARK(BM_BarePointInRectLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
