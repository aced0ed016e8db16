// The anchored panel's steady frame beside its anchor, in one run:
//   BM_AnchoredPanelStillFrame: one placement pass of a shown panel whose inputs did not
//     change (the snapshot of safe area, cameras, rects, matrices and layout fields is taken
//     and compared with the stored one; nothing is written);
//   BM_PlainSnapshotCompare: the same fifteen members (six rects, five 4x4 matrices, four
//     floats) compared in a plain struct with the same rules.
// Goal: within 1.5x.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "Tarv.UI/Live/AnchoredPanelPlacer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

// A camera canvas with the panel and its anchor, as the battle screen's quick slots have it.
struct PlacementWorld {
  PlacementWorld() {
    Ref<Engine::Camera> camera = world.CreateWith<Engine::Camera>("Camera");
    camera->GetTransform()->SetPosition(Vector3(0, 0, -10));
    Ref<Engine::GameObject> canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    Ref<Engine::Canvas> canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    const Ref<Engine::RectTransform> root = canvasObject->GetTransform().As<Engine::RectTransform>();
    panel = Make("Panel", root, 200, 100);
    anchor = Make("Anchor", root, 100, 50);
    anchor->SetAnchoredPosition({-300, 100});
    placer = canvasObject->AddComponent<Tarv::UI::AnchoredPanelPlacer>();
    placer->SetPanelRoot(panel->GetGameObject());
    placer->Attach(anchor);
    world.Step();
  }
  Ref<Engine::RectTransform> Make(const char* name, const Ref<Engine::RectTransform>& parent, float w,
                                  float h) {
    Ref<Engine::GameObject> object = world.CreateObject(name);
    Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetSizeDelta({w, h});
    return rect;
  }

  Orlith::Testing::TestWorld world;
  Ref<Engine::RectTransform> panel;
  Ref<Engine::RectTransform> anchor;
  Ref<Tarv::UI::AnchoredPanelPlacer> placer;
};

void BM_AnchoredPanelStillFrame(benchmark::State& state) {
  PlacementWorld world;
  const std::uint64_t before = Engine::SceneChanges::Generation();
  for (auto _ : state) {
    world.placer->UpdatePlacement();
  }
  if (Engine::SceneChanges::Generation() != before) state.SkipWithError("a still frame wrote the panel");
}
BENCHMARK(BM_AnchoredPanelStillFrame);

struct PlainRect {
  float x, y, w, h;
};
struct PlainSnapshot {
  std::array<PlainRect, 6> rects;
  std::array<std::array<float, 16>, 5> matrices;
  std::array<float, 4> values;
};

bool SameRect(const PlainRect& a, const PlainRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Column by column, squared distance below 1e-10, as the engine's matrices compare.
bool SameMatrix(const std::array<float, 16>& a, const std::array<float, 16>& b) {
  for (int c = 0; c < 4; ++c) {
    float sum = 0.0f;
    for (int r = 0; r < 4; ++r) {
      const float d = a[static_cast<std::size_t>(4 * c + r)] - b[static_cast<std::size_t>(4 * c + r)];
      sum += d * d;
    }
    if (!(sum < 1e-10f)) return false;
  }
  return true;
}

bool Same(const PlainSnapshot& a, const PlainSnapshot& b) {
  for (std::size_t i = 0; i < a.rects.size(); ++i) {
    if (!SameRect(a.rects[i], b.rects[i])) return false;
  }
  for (std::size_t i = 0; i < a.matrices.size(); ++i) {
    if (!SameMatrix(a.matrices[i], b.matrices[i])) return false;
  }
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    if (a.values[i] != b.values[i]) return false;
  }
  return true;
}

void BM_PlainSnapshotCompare(benchmark::State& state) {
  PlainSnapshot a{};
  for (std::size_t i = 0; i < a.rects.size(); ++i) a.rects[i] = {1.0f * i, 2.0f, 100.0f, 50.0f};
  for (auto& m : a.matrices) {
    for (std::size_t k = 0; k < 16; ++k) m[k] = 0.25f * static_cast<float>(k);
  }
  a.values = {1.0f, 12.0f, 0.0f, 0.8f};
  PlainSnapshot b = a;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(Same(a, b));
  }
}
BENCHMARK(BM_PlainSnapshotCompare);

}  // namespace

BENCHMARK_MAIN();
