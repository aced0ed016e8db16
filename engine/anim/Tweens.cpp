#include "engine/anim/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

struct DriverState {
  // Free tweens and sequences in creation order. Dead and nested entries leave after a tick.
  std::vector<std::shared_ptr<detail::TweenBody>> tweens;
  // Free tweens and sequences by their target's identity, for Kill(target).
  std::unordered_map<const void*, std::vector<detail::TweenBody*>> byTarget;
  bool ticking = false;
  bool initialized = false;
};

DriverState& State() {
  static auto* state = new DriverState;  // never destroyed: tweens may outlive static teardown
  return *state;
}

// Drops dead and nested entries, keeping the order of the rest, then what the dead captured.
// The captures go last: their destructors may make or kill tweens, which must find the list
// whole.
void Compact() {
  auto& tweens = State().tweens;
  std::vector<std::shared_ptr<detail::TweenBody>> dead;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    std::shared_ptr<detail::TweenBody>& tween = tweens[i];
    if (tween->IsDead() || tween->IsNested()) {
      detail::UnindexTarget(*tween);
      if (tween->IsDead()) dead.push_back(std::move(tween));
      continue;
    }
    if (kept != i) tweens[kept] = std::move(tween);
    ++kept;
  }
  tweens.resize(kept);
  for (const auto& tween : dead) tween->ReleaseCaptures();
}

}  // namespace

// ---- The driver's list ----

void detail::RegisterTween(const std::shared_ptr<TweenBody>& tween) {
  DriverState& state = State();
  state.initialized = true;
  state.tweens.push_back(tween);
  IndexTarget(*tween);
}

void detail::IndexTarget(TweenBody& tween) {
  if (tween.indexed || !tween.target.IsAssigned()) return;
  State().byTarget[tween.target.Identity()].push_back(&tween);
  tween.indexed = true;
}

void detail::UnindexTarget(TweenBody& tween) {
  if (!tween.indexed) return;
  tween.indexed = false;
  auto& byTarget = State().byTarget;
  auto found = byTarget.find(tween.target.Identity());
  if (found == byTarget.end()) return;
  auto& list = found->second;
  list.erase(std::remove(list.begin(), list.end(), &tween), list.end());
  if (list.empty()) byTarget.erase(found);
}

// ---- Tweens ----

void Tweens::Init() { State().initialized = true; }

bool Tweens::IsInitialized() { return State().initialized; }

void Tweens::CheckNewTween(bool hasGetter, bool hasSetter, float duration) {
  if (!hasGetter) throw ArgumentNullError("Tweens::To: the getter is empty");
  if (!hasSetter) throw ArgumentNullError("Tweens::To: the setter is empty");
  if (!(duration >= 0.0f)) {
    throw ArgumentOutOfRangeError("Tweens::To: duration " + std::to_string(duration) +
                                  " is not a number of seconds >= 0");
  }
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter,
                 float endValue, float duration) {
  return To(TweenBinding<float>{nullptr, std::move(getter), std::move(setter)}, endValue, duration);
}

std::int32_t Tweens::Kill(const Ref<Object>& target) {
  if (!target.IsAssigned()) return 0;
  auto& byTarget = State().byTarget;
  auto found = byTarget.find(target.Identity());
  if (found == byTarget.end()) return 0;
  const std::vector<detail::TweenBody*> listed = std::move(found->second);
  byTarget.erase(found);
  std::int32_t killed = 0;
  for (detail::TweenBody* tween : listed) {
    tween->indexed = false;
    if (!tween->IsActive()) continue;
    tween->Die();
    ++killed;
  }
  return killed;
}

void Tweens::Tick() {
  DriverState& state = State();
  if (state.ticking) return;  // a callback that runs the loop itself
  state.ticking = true;
  const double scaledDelta = Time::DeltaTime();
  const double unscaledDelta = Time::UnscaledDeltaTime();
  // Only those made before this tick: a tween made by a callback starts in the next one.
  // By index and raw pointer, since callbacks may add tweens (the list may reallocate; the
  // entries, and so the bodies, stay until Compact).
  const std::size_t count = state.tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenBody* tween = state.tweens[i].get();
    if (tween->IsDead() || tween->IsNested()) continue;
    try {
      tween->Tick(scaledDelta, unscaledDelta);
    } catch (const std::exception& error) {
      Debug::LogError(std::string("tween: a getter, setter or callback failed, the tween is "
                                  "killed: ") +
                      error.what());
      tween->Die();
    } catch (...) {
      Debug::LogException(std::current_exception());
      tween->Die();
    }
  }
  state.ticking = false;
  Compact();
}

void Tweens::Reset() {
  DriverState& state = State();
  state.initialized = false;
  for (const auto& tween : state.tweens) tween->Die();
  if (state.ticking) return;  // the tick in progress drops them when it ends
  const auto tweens = std::move(state.tweens);
  state.tweens.clear();
  state.byTarget.clear();
  for (const auto& tween : tweens) {
    tween->indexed = false;
    tween->ReleaseCaptures();
  }
}

}  // namespace Engine

ENGINE_PLAYER_LOOP_SYSTEM(Engine::PlayerLoopPhase::Tweens, &Engine::Tweens::Tick)
ENGINE_STATIC_RESET("Tweens", { Engine::Tweens::Reset(); })
