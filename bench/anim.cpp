// The animation layer's hot paths against their anchors:
//  - one Tweens phase over 10,000 float tweens (OutQuad, through a getter and setter) against
//    a bare loop that advances the same clocks, evaluates the same ease and calls the same
//    setters (goal: <= 3x);
//  - making 10,000 transform tweens on 10,000 transforms and killing them by target (reported).

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace {

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

void FreshEngine() {
  Engine::StaticReset::ResetAll();
  Engine::Dispatcher::SetMainThread();
}

// The values the tweens drive, and setters as a caller would write them.
struct Values {
  std::vector<float> value = std::vector<float>(kTweens, 0.0f);
  std::vector<std::function<float()>> getters;
  std::vector<std::function<void(float)>> setters;

  Values() {
    for (int i = 0; i < kTweens; ++i) {
      float* slot = &value[i];
      getters.emplace_back([slot] { return *slot; });
      setters.emplace_back([slot](float v) { *slot = v; });
    }
  }
};

// ---- One Tweens phase ----

void BM_TweensPhaseFloatOutQuad(benchmark::State& state) {
  FreshEngine();
  Values values;
  for (int i = 0; i < kTweens; ++i) {
    // Durations spread so the loops end on different frames; endless, so none leaves.
    Engine::Tweens::To(values.getters[i], values.setters[i], 1.0f, 1.0f + 0.0001f * i)
        .SetEase(Engine::Ease::OutQuad)
        .SetLoops(-1);
  }
  for (auto _ : state) {
    Engine::Time::BeginFrame(kFrame);
    Engine::Tweens::Tick();
    benchmark::DoNotOptimize(values.value.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  Engine::Tweens::Reset();
}
BENCHMARK(BM_TweensPhaseFloatOutQuad);

// The anchor: what a tween must do at least, per value and frame, written out flat.
void BM_BareLoopFloatOutQuad(benchmark::State& state) {
  FreshEngine();
  Values values;
  std::vector<double> elapsed(kTweens, 0.0);
  std::vector<double> duration(kTweens);
  std::vector<float> start(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    duration[i] = 1.0 + 0.0001 * i;
    start[i] = values.getters[i]();
  }
  const float end = 1.0f;
  for (auto _ : state) {
    Engine::Time::BeginFrame(kFrame);
    const double delta = Engine::Time::DeltaTime();
    for (int i = 0; i < kTweens; ++i) {
      elapsed[i] += delta;
      if (elapsed[i] >= duration[i]) {
        elapsed[i] -= duration[i];
        values.setters[i](end);
        continue;
      }
      const float eased = Engine::EvaluateEase(Engine::Ease::OutQuad,
                                               static_cast<float>(elapsed[i] / duration[i]));
      values.setters[i](start[i] + (end - start[i]) * eased);
    }
    benchmark::DoNotOptimize(values.value.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_BareLoopFloatOutQuad);

// ---- Making and killing by target ----

void BM_MakeAndKillTransformTweensByTarget(benchmark::State& state) {
  FreshEngine();
  std::vector<Engine::Ref<Engine::Transform>> transforms;
  transforms.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    transforms.push_back(Engine::GameObject::Create("Row")->GetTransform());
  }
  std::int64_t killed = 0;
  for (auto _ : state) {
    for (const auto& transform : transforms) {
      Engine::TransformTweens::LocalScaleTo(transform, Engine::Vector3::One(), 0.4f)
          .SetEase(Engine::Ease::OutBack);
    }
    for (const auto& transform : transforms) killed += Engine::Tweens::Kill(transform);
    // The next phase drops the dead tweens; part of their cost.
    Engine::Tweens::Tick();
  }
  if (killed != state.iterations() * kTweens) state.SkipWithError("not every tween was killed");
  state.SetItemsProcessed(state.iterations() * kTweens);
  Engine::StaticReset::ResetAll();
}
BENCHMARK(BM_MakeAndKillTransformTweensByTarget)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
