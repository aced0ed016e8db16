// The headless battle: the harness's 3 v 3 scenario (tests/data/battle/long-3v3.json: enemies
// on their timed fallbacks, the leader scripted, HP high enough to outlast the minute) for
// 3,600 frames of 1/60 s, set-up outside the timed region. Anchors in the same run: a bare
// loop over the same frames with six units doing the gauge's arithmetic, and the engine's frame
// pump over the same scene with no battle started. Goal: well under 50 ms of CPU a battle.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/runtime/StaticReset.h"
#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Orlith::Testing::BattleHarness;
using Orlith::Testing::BattleScenario;
using Orlith::Testing::TestWorld;

constexpr int kFrames = 3600;

const BattleScenario& Scenario() {
  static const BattleScenario scenario =
      BattleScenario::Load(std::string(ORLITH_BATTLE_DATA) + "/long-3v3.json");
  return scenario;
}

// A fresh engine, the scene built and (when asked) the battle started: what a test does before
// its first frame.
struct Scene {
  explicit Scene(bool start) {
    Engine::StaticReset::ResetAll();
    world = std::make_unique<TestWorld>();
    harness = std::make_unique<BattleHarness>(*world, Scenario());
    harness->Build();
    if (start) harness->Start();
  }
  ~Scene() {
    harness.reset();
    world.reset();
  }
  std::unique_ptr<TestWorld> world;
  std::unique_ptr<BattleHarness> harness;
};

void BM_HeadlessBattle60s(benchmark::State& state) {
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(true);
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) {
      if (!scene->harness->StepFrame()) break;
    }
    state.PauseTiming();
    frames += scene->harness->Result().Frames;
    if (scene->harness->Result().Finished)
      state.SkipWithError("the battle ended inside the minute");
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessBattle60s)->Unit(benchmark::kMillisecond);

// The gauge alone: six float entries filled at their rates, restarted at the start value.
void BM_BareFrameLoop(benchmark::State& state) {
  constexpr float kEnd = 1230.0f;
  constexpr float kRestart = 50.0f;
  const std::array<float, 6> rates = {1680.0f, 1421.5f, 1163.1f, 1292.3f, 1098.5f, 1809.2f};
  for (auto _ : state) {
    std::array<float, 6> values{};
    std::int32_t ready = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const float dt = 1.0f / 60.0f;
      for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] += dt * rates[i];
        if (values[i] >= kEnd) {
          values[i] = kRestart;
          ++ready;
        }
      }
      benchmark::DoNotOptimize(values);
    }
    benchmark::DoNotOptimize(ready);
  }
}
BENCHMARK(BM_BareFrameLoop)->Unit(benchmark::kMillisecond);

// The same scene's objects stepped by the player for the same frames, no battle started.
void BM_EngineFramePump(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(false);
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) scene->world->Step(TestWorld::kFrame);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EngineFramePump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
