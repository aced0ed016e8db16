// The layout system's hot paths (in bench_ui): a scroll content of 500 rows (a vertical group and a
// content size fitter; each row a horizontal group of two layout elements, as an icon and a
// label), laid out by the canvas update.
//  - one row's preferred size changed, then the canvas update (goal: under 1 ms);
//  - a full rebuild: the list's width changed, so that every row and every cell is resized;
//  - an update with nothing marked, for reference.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

constexpr int kRows = 500;

// A layout element of fixed sizes that marks its layout when they change (as texts do).
class LayoutBenchCell final : public Engine::Behaviour, public Engine::ILayoutElement {
  ENGINE_COMPONENT(LayoutBenchCell, Engine::Behaviour)

 public:
  Engine::Vector2 preferred{60.0f, 20.0f};
  float flexibleWidth = -1.0f;

  void SetPreferred(Engine::Vector2 value) {
    preferred = value;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(GetTransform().As<Engine::RectTransform>());
  }

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override { return preferred.x; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override { return preferred.y; }
  float FlexibleHeight() const override { return -1.0f; }
  std::int32_t LayoutPriority() const override { return 0; }
};

Engine::Ref<Engine::RectTransform> MakeRect(const std::string& name,
                                            const Engine::Ref<Engine::RectTransform>& parent) {
  Engine::Ref<Engine::RectTransform> rect =
      Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

struct List {
  Engine::Ref<Engine::RectTransform> root;
  std::vector<Engine::Ref<LayoutBenchCell>> labels;
};

// Built fresh (the engine's statics reset) and settled by one update.
List MakeList() {
  Engine::Player::Reset();
  List list;
  list.root = MakeRect("List", nullptr);
  list.root->SetSizeDelta({400.0f, 0.0f});
  // A scroll content: it grows with its rows.
  list.root->GetGameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  auto column = list.root->GetGameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(2.0f);
  column->SetChildForceExpandHeight(false);
  for (int i = 0; i < kRows; ++i) {
    Engine::Ref<Engine::RectTransform> row = MakeRect("Row" + std::to_string(i), list.root);
    auto group = row->GetGameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetPadding({4, 4, 2, 2});
    group->SetSpacing(6.0f);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    MakeRect("Icon", row)->GetGameObject()->AddComponent<LayoutBenchCell>()->preferred = {20.0f,
                                                                                          20.0f};
    Engine::Ref<LayoutBenchCell> label =
        MakeRect("Label", row)->GetGameObject()->AddComponent<LayoutBenchCell>();
    label->flexibleWidth = 1.0f;
    list.labels.push_back(label);
  }
  Engine::CanvasUpdateRegistry::PerformUpdate();
  return list;
}

void BM_LayoutOneRowChanged(benchmark::State& state) {
  List list = MakeList();
  Engine::Ref<LayoutBenchCell> label = list.labels[kRows / 2];
  bool tall = false;
  const std::int64_t before = Engine::LayoutRebuilder::RebuildCount();
  for (auto _ : state) {
    tall = !tall;
    label->SetPreferred({60.0f, tall ? 34.0f : 20.0f});  // the rows below move
    Engine::CanvasUpdateRegistry::PerformUpdate();
  }
  if (Engine::LayoutRebuilder::RebuildCount() - before != state.iterations()) {
    state.SkipWithError("the update did not rebuild the list once per change");
  }
}
BENCHMARK(BM_LayoutOneRowChanged)->Unit(benchmark::kMicrosecond);

void BM_LayoutFullRebuild(benchmark::State& state) {
  List list = MakeList();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    list.root->SetSizeDelta(
        {wide ? 420.0f : 400.0f, list.root->SizeDelta().y});  // every row and label resizes
    Engine::CanvasUpdateRegistry::PerformUpdate();
  }
  const float width =
      list.labels.back()->GetTransform().As<Engine::RectTransform>()->Rect().Width();
  if (width != (wide ? 420.0f : 400.0f) - 8.0f - 6.0f - 20.0f) {
    state.SkipWithError("the labels were not resized with the list");
  }
}
BENCHMARK(BM_LayoutFullRebuild)->Unit(benchmark::kMicrosecond);

void BM_LayoutIdleUpdate(benchmark::State& state) {
  List list = MakeList();
  for (auto _ : state) Engine::CanvasUpdateRegistry::PerformUpdate();
}
BENCHMARK(BM_LayoutIdleUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

// BENCHMARK_MAIN is in ui.cpp, the other source of bench_ui.
