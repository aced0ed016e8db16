#pragma once
// The one full-screen effect screens play before they change state. Play starts the
// animator's transition state from its beginning and keeps the callback; the clip's end
// event (OnFinished) hides the effect object and calls the callback of the latest Play, so of
// two Plays before the end only the second callback runs. Exists once, and holds scene slot
// 13, through which code without a dependency on the UI plays it.
// Owned by: its GameObject (single instance). Thread: main thread only.

#include <functional>
#include <string_view>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class TransitionEffect final : public Core::SingletonBehaviour<TransitionEffect>,
                               public Core::ITransitionEffectSlot {
  ENGINE_COMPONENT(TransitionEffect, Core::SingletonBehaviour<TransitionEffect>)
  ENGINE_FIELDS(effectObject_)
  ENGINE_INVOKABLE(OnFinished)

 public:
  // The animator state every transition plays (layer 0, from its start).
  static constexpr std::string_view kStateName = "Transition";

  TransitionEffect() = default;

  // NullReferenceError before Start has cached the animator.
  void Play(std::function<void()> onDone) override;
  // The animation's end event.
  void OnFinished();

  const Engine::Ref<Engine::GameObject>& EffectObject() const { return effectObject_; }
  const Engine::Ref<Engine::Animator>& CachedAnimator() const { return animator_; }

 protected:
  void OnRegistered() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::GameObject> effectObject_;
  Engine::Ref<Engine::Animator> animator_;
  std::function<void()> onDone_;
};

}  // namespace Tarv::UI
