/*
 * Routes the banner's ways of showing through ShowAt, which Show enters at the start of the
 * animator state and ShowTimed near its held pose. Registration claims scene slot 5, and
 * destruction gives it back.
 */
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {
bool AnimatedPanel::ShouldReplace(const Engine::Ref<AnimatedPanel>& existing) {
  // A panel living in another scene is left alone, and without an existing panel there is nothing
  // to replace.
  return existing && existing->GetGameObject()->GetScene() == GetGameObject()->GetScene();
}

void AnimatedPanel::OnRegistered() { Core::SceneReferenceRegistry::SetSlot5(this); }

void AnimatedPanel::OnEnable() {
  Core::GameEventHub::Event5().Add(
      Core::GameEventHub::UnitHandler::Bind(this, &AnimatedPanel::OnTurnStart));
}

void AnimatedPanel::OnDisable() {
  Core::GameEventHub::Event5().Remove(
      Core::GameEventHub::UnitHandler::Bind(this, &AnimatedPanel::OnTurnStart));
}

void AnimatedPanel::OnDestroy() {
  // A newer panel may already hold the slot, so only this panel's own entry is cleared.
  if (Core::SceneReferenceRegistry::GetSlot5().Holds(this)) {
    Core::SceneReferenceRegistry::SetSlot5(nullptr);
  }
  Core::SingletonBehaviour<AnimatedPanel>::OnDestroy();
}

void AnimatedPanel::ShowAt(const std::string& text, float normalizedTime) {
  GetGameObject()->SetActive(true);
  shown_ = true;
  if (text_) text_->SetText(text);
  if (animator_) animator_->Play(kShowState, 0, normalizedTime);
}

void AnimatedPanel::Show(const std::string& text) { ShowAt(text, 0.0f); }

void AnimatedPanel::ShowTimed(const std::string& text, float seconds) {
  ShowAt(text, kTimedStartTime);
  Invoke("Hide", seconds);
}

void AnimatedPanel::Hide() {
  shown_ = false;
  GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AnimatedPanel)
