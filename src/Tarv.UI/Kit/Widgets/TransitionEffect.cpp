#include "Tarv.UI/Kit/Widgets/TransitionEffect.h"

#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {

void TransitionEffect::OnRegistered() { Core::SceneReferenceRegistry::SetSlot13(this); }

void TransitionEffect::Start() { animator_ = GetComponent<Engine::Animator>(); }

void TransitionEffect::OnDestroy() {
  if (Core::SceneReferenceRegistry::GetSlot13().Holds(this)) {
    Core::SceneReferenceRegistry::SetSlot13(nullptr);
  }
  Core::SingletonBehaviour<TransitionEffect>::OnDestroy();
}

void TransitionEffect::Play(std::function<void()> onDone) {
  if (!animator_) {
    throw Engine::NullReferenceError("TransitionEffect: Play before the animator was cached");
  }
  animator_->Play(kStateName, 0, 0.0f);
  onDone_ = std::move(onDone);
}

void TransitionEffect::OnFinished() {
  if (effectObject_) effectObject_->SetActive(false);
  // Kept after the call: the callback belongs to the latest Play, not to one end event. Called
  // through a copy, as a callback that plays the next transition replaces onDone_.
  if (std::function<void()> done = onDone_) done();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TransitionEffect)
