#include "Tarv.UI/Kit/Widgets/RevealComponents.h"

#include <string>

#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void RevealAnimator::Play() {
  Engine::Ref<Engine::Animator> animator = GetComponent<Engine::Animator>();
  if (!animator) {
    throw Engine::NullReferenceError("RevealAnimator: '" + GetGameObject()->Name() +
                                     "' has no animator");
  }
  if (!animator->RuntimeAnimatorController() ||
      !animator->HasState(0, Engine::Animator::StringToHash(kRevealState))) {
    // Nothing would ever raise the reveal event: the reward the owner waits to show would
    // stay unshown although the backend has granted it.
    Engine::Debug::LogWarning("RevealAnimator: the animator of '" + GetGameObject()->Name() +
                                  "' has no state '" + std::string(kRevealState) +
                                  "'; revealed without an animation",
                              this);
    OnRevealEvent();
    return;
  }
  animator->Play(kRevealState);
}

void RevealAnimator::OnRevealEvent() {
  // Through a copy: the continuation may reset the owner, which empties Revealed.
  if (std::function<void()> revealed = Revealed) revealed();
}

void AnimatorStatePanel::PlayState(std::string_view state) {
  if (!animator_) {
    throw Engine::NullReferenceError("AnimatorStatePanel: '" + GetGameObject()->Name() +
                                     "' has no animator");
  }
  animator_->Play(state, 0, 0.0f);
}

void AnimatorStatePanel::PlayOpening() { PlayState(kOpeningState); }

void AnimatorStatePanel::PlayResult() { PlayState(kResultState); }

void AnimatorStatePanel::PlayClosing() {
  PlayState(kClosingState);
  closed_.Invoke();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AnimatorStatePanel)
