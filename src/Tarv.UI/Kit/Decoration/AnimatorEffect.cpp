/*
 * Play measures the length and resets the time, Update adds up frame time until the length is
 * reached, and Finish reports the end. Enabling the object starts a run by itself, which
 * PlayDetached relies on for an inactive effect. Awake looks up the animator that every run needs.
 */
#include "Tarv.UI/Kit/Decoration/AnimatorEffect.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

void AnimatorEffect::Awake() { animator_ = GetComponent<Engine::Animator>(); }

void AnimatorEffect::OnEnable() { Play(restartOnEnable_); }

void AnimatorEffect::Play(bool restart) {
  if (!animator_) return;
  const Engine::Ref<Engine::RuntimeAnimatorController> controller =
      animator_->RuntimeAnimatorController();
  // Clips of 0.5 and 1.2 seconds give 1.2. No controller or no clips leaves 0, so the run finishes
  // within this call.
  duration_ = 0.0f;
  if (controller) {
    for (const Engine::Ref<Engine::AnimationClip>& clip : controller->AnimationClips()) {
      if (clip) duration_ = std::max(duration_, clip->Length());
    }
  }
  elapsed_ = 0.0f;
  // A finished run leaves the speed at 0, so it is restored before the next one.
  animator_->SetSpeed(1.0f);
  if (restart && controller) {
    animator_->Rebind();
    animator_->Update(0.0f);
  }
  running_ = true;
  if (duration_ <= 0.0f) Finish();
}

void AnimatorEffect::Update() {
  if (!running_) return;
  elapsed_ += Engine::Time::DeltaTime();
  if (elapsed_ < duration_) return;
  if (animator_) animator_->SetSpeed(0.0f);
  Finish();
}

void AnimatorEffect::Finish() {
  // Cleared before the events, so a listener that calls Play again does not have its new run
  // switched off here.
  running_ = false;
  Finished.Invoke();
  onFinished_.Invoke();
  if (deactivateWhenFinished_) GetGameObject()->SetActive(false);
}

void AnimatorEffect::PlayDetached(Engine::Ref<AnimatorEffect> effect,
                                  std::function<void()> onDone) {
  if (!effect) {
    if (onDone) onDone();
    return;
  }
  const Engine::Ref<Engine::Transform> transform = effect->GetTransform();
  const Engine::Ref<Engine::Transform> parent = transform->Parent();
  const Engine::Vector3 position = transform->LocalPosition();
  transform->SetParent(Engine::Ref<Engine::Transform>(), false);
  transform->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  // The handler removes itself by its token, so it must know the token it was added under.
  auto token = std::make_shared<Engine::EventToken>();
  *token = effect->Finished.Add([effect, parent, position, token, onDone] {
    if (!effect) return;
    // Removed first, so a later run, even one started from onDone, does not call this handler
    // again.
    effect->Finished.Remove(*token);
    const Engine::Ref<Engine::Transform> own = effect->GetTransform();
    if (parent) {
      own->SetParent(parent, false);
      own->SetLocalPosition(position);
    }
    effect->GetGameObject()->SetActive(false);
    if (onDone) onDone();
  });
  // Activating the object plays it through OnEnable, so calling Play as well would start it twice.
  // That path follows restartOnEnable_, while an object already active is restarted regardless.
  if (effect->GetGameObject()->ActiveSelf()) {
    effect->Play(true);
  } else {
    effect->GetGameObject()->SetActive(true);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AnimatorEffect)
