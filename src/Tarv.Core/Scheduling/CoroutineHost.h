#pragma once
// Runs delayed and next-frame callbacks for code that has no component of its own, on a
// hidden host object that survives scene loads. The host is found by its name, or made, on
// every call. Delays are scaled game time (held while the time scale is 0); a callback runs
// on a later frame, never inside the call that scheduled it, and one that throws ends only
// its own coroutine (the engine logs it).
// Owned by: static state holding Refs; the host object belongs to the surviving scene.
// Thread: main thread.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Core {

// The component on the host object that owns the coroutines; it does nothing else.
class CoroutineHostRunner final : public Engine::Behaviour {
  ENGINE_COMPONENT(CoroutineHostRunner, Engine::Behaviour)
};

class CoroutineHost {
 public:
  CoroutineHost() = delete;

  using Runner = CoroutineHostRunner;

  // After `seconds` of scaled time the callback runs once. Callers may ignore the handle.
  static Engine::CoroutineHandle RunAfter(std::function<void()> callback, float seconds);
  // After `seconds` of unscaled time the callback runs once: UI delays that must run while the
  // game is paused (time scale 0). Callers may ignore the handle.
  static Engine::CoroutineHandle RunAfterUnscaled(std::function<void()> callback, float seconds);
  // The callback runs once on the next frame.
  static Engine::CoroutineHandle RunNextFrame(std::function<void()> callback);

  // Makes sure the host object and its runner exist; answers the runner.
  static Engine::Ref<Runner> EnsureHost();
  static void ResetStatics();
};

}  // namespace Tarv::Core
