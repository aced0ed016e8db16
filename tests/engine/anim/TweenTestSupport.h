#pragma once
// What the tween tests drive: a plain float that records every write (a getter and setter
// pair without a target), a component holding a float (a target that can be destroyed,
// bound through the extension point), a behaviour that runs a test's code in its Update or
// LateUpdate, and a transform that counts its change notifications.
// Owned by: the tests. Thread: main thread.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenBinding.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Engine::TweenTests {

// A value with a tween's view of it: every write is kept.
struct Probe {
  explicit Probe(float start = 0.0f) : value(start) {}

  float value;
  std::vector<float> writes;

  std::function<float()> Getter() {
    return [this] { return value; };
  }
  std::function<void(float)> Setter() {
    return [this](float v) {
      value = v;
      writes.push_back(v);
    };
  }
  Tween To(float end, float duration) { return Tweens::To(Getter(), Setter(), end, duration); }
};

// A float on a component: a tween target with a life of its own.
class TweenValueHolder final : public Behaviour {
  ENGINE_COMPONENT(TweenValueHolder, Behaviour)

 public:
  float Value() const { return value_; }
  void SetValue(float value) {
    value_ = value;
    ++writes;
  }
  int writes = 0;

 private:
  float value_ = 0.0f;
};

// The way a new kind of target joins the facility: a binding with the target's identity.
inline Tween HolderTo(const Ref<TweenValueHolder>& holder, float end, float duration) {
  return Tweens::To(TweenBinding<float>{holder, [holder] { return holder->Value(); },
                                        [holder](float v) { holder->SetValue(v); }},
                    end, duration);
}

// Runs a test's code once, in its next Update or LateUpdate.
class TweenFrameHook final : public Behaviour {
  ENGINE_COMPONENT(TweenFrameHook, Behaviour)

 public:
  std::function<void()> inUpdate;
  std::function<void()> inLateUpdate;

 protected:
  void Update() override { RunOnce(inUpdate); }
  void LateUpdate() override { RunOnce(inLateUpdate); }

 private:
  static void RunOnce(std::function<void()>& code) {
    if (!code) return;
    auto run = std::move(code);
    code = nullptr;
    run();
  }
};

// A transform that counts the notifications its setters send (a RectTransform recomputes on
// the same hook).
class TweenCountingTransform final : public Transform {
  ENGINE_COMPONENT(TweenCountingTransform, Transform)

 public:
  int changes = 0;

 protected:
  void OnLocalValuesChanged() override { ++changes; }
};

}  // namespace Engine::TweenTests
