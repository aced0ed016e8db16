#pragma once
// AnimatorEffect: plays the animator of its object once and reports the end. Its length is
// the longest clip of the animator's controller; when that time has passed (scaled time)
// the animator's speed goes to 0 so the last frame stays, then Finished and the prefab-wired
// onFinished are raised, and the object is deactivated when asked. PlayDetached plays an
// effect off its parent (at the scene root) and puts it back, deactivated, when it ends.
// Owned by: its GameObject. Thread: main thread only.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

class AnimatorEffect final : public Engine::Behaviour {
  ENGINE_COMPONENT(AnimatorEffect, Engine::Behaviour)
  ENGINE_FIELDS(restartOnEnable_, deactivateWhenFinished_, onFinished_)
  ENGINE_INVOKABLE(Restart)

 public:
  AnimatorEffect() = default;

  // Nothing without an animator. A restart rebinds the animator and updates it by 0 so it
  // starts from its first frame; a length of 0 or less finishes in this call.
  void Play(bool restart);
  void Play() { Play(true); }
  // The prefab-wired form of Play(true).
  void Restart() { Play(true); }
  // Without an effect, onDone runs at once.
  static void PlayDetached(Engine::Ref<AnimatorEffect> effect, std::function<void()> onDone);

  bool Running() const { return running_; }
  float Elapsed() const { return elapsed_; }
  float Duration() const { return duration_; }
  const Engine::Ref<Engine::Animator>& Animator() const { return animator_; }

  bool restartOnEnable_ = true;
  bool deactivateWhenFinished_ = false;
  Engine::UiEvent onFinished_;
  Engine::Event<> Finished;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Finish();

  Engine::Ref<Engine::Animator> animator_;
  bool running_ = false;
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
};

}  // namespace Tarv::UI
