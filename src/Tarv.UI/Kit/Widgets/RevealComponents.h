#pragma once
// Two components that tie a backend result to an animation.
//   RevealAnimator       plays the reveal state of the animator on its own object; the reveal
//                        clip's event (OnRevealEvent) runs Revealed, the owner's continuation.
//                        An animator that cannot play the reveal (no controller, or one
//                        without the state) reveals at once, with one warning: a missing
//                        animation must not leave a claimed reward unshown.
//   AnimatorStatePanel   plays its animator's opening, result and closing states; closing
//                        then raises Closed, which the owner listens to for its next step.
// Neither calls the backend or holds data beyond the callback and the event.
// Owned by: their GameObjects. Thread: main thread only.

#include <functional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

class RevealAnimator : public Engine::Behaviour {
  ENGINE_COMPONENT(RevealAnimator, Engine::Behaviour)
  ENGINE_INVOKABLE(OnRevealEvent)

 public:
  static constexpr std::string_view kRevealState = "Reveal";

  RevealAnimator() = default;

  // NullReferenceError when the object has no animator.
  void Play();
  // The reveal clip's event; nothing while Revealed is empty.
  void OnRevealEvent();

  // Set by the owner before Play, emptied by it on reset so that a late event does nothing.
  std::function<void()> Revealed;
};

class AnimatorStatePanel : public Engine::Behaviour {
  ENGINE_COMPONENT(AnimatorStatePanel, Engine::Behaviour)
  ENGINE_FIELDS(animator_, closed_)
  ENGINE_INVOKABLE(PlayOpening, PlayResult, PlayClosing)

 public:
  static constexpr std::string_view kOpeningState = "Opening";
  static constexpr std::string_view kResultState = "Result";
  static constexpr std::string_view kClosingState = "Closing";

  AnimatorStatePanel() = default;

  // Each plays its state on layer 0 from its start; NullReferenceError without an animator
  // (PlayClosing then raises nothing).
  void PlayOpening();
  void PlayResult();
  void PlayClosing();

  Engine::UiEvent& Closed() { return closed_; }
  const Engine::Ref<Engine::Animator>& StateAnimator() const { return animator_; }

 private:
  void PlayState(std::string_view state);

  Engine::Ref<Engine::Animator> animator_;
  Engine::UiEvent closed_;
};

}  // namespace Tarv::UI
