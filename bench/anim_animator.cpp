// The animator's hot path against its anchor: one Animators phase over 1,000 animators, each
// playing a looping clip of four float curves (three keys each) on its Transform, against a
// bare loop that advances the same state times, evaluates the same curves and writes the same
// fields through pointers found once (goal: <= 3x).
//  - BM_AnimatorsFrame / BM_BareCurvesFrame: a whole player frame, the animators' phase
//    against the bare loop run as a loop system of the same phase; BM_EmptyFrame is the
//    frame's own cost with the same objects, to take off both.
//  - BM_AnimatorsUpdateByHand / BM_BareCurvesLoop: the same work outside a frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int kAnimators = 1000;
constexpr double kFrame = 1.0 / 60.0;

void FreshEngine() {
  Engine::StaticReset::ResetAll();
  Engine::Dispatcher::SetMainThread();
}

struct Curves {
  std::shared_ptr<Engine::AnimationClip> clip = Engine::AnimationClip::Create("bob");
  std::shared_ptr<Engine::AnimatorController> controller =
      Engine::AnimatorController::Create("Bobber");
  Curves() {
    clip->SetLength(1.0f);
    clip->SetLooping(true);
    clip->SetCurve("", "Transform", "localPosition.x",
                   Engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
    clip->SetCurve("", "Transform", "localPosition.y",
                   Engine::AnimationCurve({{0, 0, 0, 2}, {0.5f, 1}, {1, 0, -2, 0}}));
    clip->SetCurve("", "Transform", "localScale.x",
                   Engine::AnimationCurve({{0, 1}, {0.3f, 1.2f}, {1, 1}}));
    clip->SetCurve("", "Transform", "localScale.y",
                   Engine::AnimationCurve({{0, 1}, {0.7f, 0.8f}, {1, 1}}));
    controller->AddState("Bob", clip);
  }
};

// 1,000 objects; with animators, each starts at its own point of the loop.
std::vector<Engine::Ref<Engine::GameObject>> MakeObjects(const Curves* animated) {
  std::vector<Engine::Ref<Engine::GameObject>> objects;
  for (int i = 0; i < kAnimators; ++i) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Bobber");
    if (animated != nullptr) {
      Engine::Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
      animator->SetRuntimeAnimatorController(
          Engine::Ref<Engine::RuntimeAnimatorController>(animated->controller.get()));
      animator->Play("Bob", 0, static_cast<float>(i) / kAnimators);
      animator->Update(0.0f);
    }
    objects.push_back(object);
  }
  return objects;
}

// The anchor's state: per object the state time and the four fields, found once.
struct Bare {
  const Curves& curves;
  std::vector<double> time;
  std::vector<float*> fields;  // four per object

  Bare(const Curves& c, const std::vector<Engine::Ref<Engine::GameObject>>& objects) : curves(c) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      time.push_back(static_cast<double>(i) / kAnimators);
      Engine::Transform& transform = *objects[i]->GetTransform();
      auto* position = transform.FindField<Engine::Vector3>("localPosition");
      auto* scale = transform.FindField<Engine::Vector3>("localScale");
      fields.insert(fields.end(), {&position->x, &position->y, &scale->x, &scale->y});
    }
  }
  void Run(double delta) {
    const auto& list = curves.clip->FloatCurves();
    const double length = curves.clip->Length();
    for (std::size_t i = 0; i < time.size(); ++i) {
      time[i] += delta;
      const auto at = static_cast<float>(std::fmod(time[i], length));
      float* const* out = &fields[i * 4];
      for (std::size_t c = 0; c < 4; ++c) *out[c] = list[c].curve.Evaluate(at);
    }
  }
};

// ---- Whole frames ----

void BM_AnimatorsFrame(benchmark::State& state) {
  FreshEngine();
  Curves curves;
  auto objects = MakeObjects(&curves);
  Engine::Player::RunFrame(kFrame);  // every behaviour started
  for (auto _ : state) Engine::Player::RunFrame(kFrame);
  benchmark::DoNotOptimize(objects.back()->GetTransform()->LocalPosition());
  state.SetItemsProcessed(state.iterations() * kAnimators);
  Engine::Player::Reset();
}
BENCHMARK(BM_AnimatorsFrame);

void BM_BareCurvesFrame(benchmark::State& state) {
  FreshEngine();
  Curves curves;
  auto objects = MakeObjects(nullptr);
  Bare bare(curves, objects);
  Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::Animators, "bare curves",
                                [&bare] { bare.Run(Engine::Time::DeltaTime()); });
  Engine::Player::RunFrame(kFrame);
  for (auto _ : state) Engine::Player::RunFrame(kFrame);
  benchmark::DoNotOptimize(objects.back()->GetTransform()->LocalPosition());
  state.SetItemsProcessed(state.iterations() * kAnimators);
  Engine::Player::Reset();
}
BENCHMARK(BM_BareCurvesFrame);

void BM_EmptyFrame(benchmark::State& state) {
  FreshEngine();
  auto objects = MakeObjects(nullptr);
  Engine::Player::RunFrame(kFrame);
  for (auto _ : state) Engine::Player::RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * kAnimators);
  Engine::Player::Reset();
}
BENCHMARK(BM_EmptyFrame);

// ---- The same work outside a frame ----

void BM_AnimatorsUpdateByHand(benchmark::State& state) {
  FreshEngine();
  Curves curves;
  auto objects = MakeObjects(&curves);
  std::vector<Engine::Animator*> animators;
  for (const auto& object : objects)
    animators.push_back(object->GetComponent<Engine::Animator>().Get());
  for (auto _ : state) {
    for (Engine::Animator* animator : animators) animator->Update(static_cast<float>(kFrame));
  }
  benchmark::DoNotOptimize(objects.back()->GetTransform()->LocalPosition());
  state.SetItemsProcessed(state.iterations() * kAnimators);
  Engine::Player::Reset();
}
BENCHMARK(BM_AnimatorsUpdateByHand);

void BM_BareCurvesLoop(benchmark::State& state) {
  FreshEngine();
  Curves curves;
  auto objects = MakeObjects(nullptr);
  Bare bare(curves, objects);
  for (auto _ : state) bare.Run(kFrame);
  benchmark::DoNotOptimize(objects.back()->GetTransform()->LocalPosition());
  state.SetItemsProcessed(state.iterations() * kAnimators);
  Engine::Player::Reset();
}
BENCHMARK(BM_BareCurvesLoop);

}  // namespace
