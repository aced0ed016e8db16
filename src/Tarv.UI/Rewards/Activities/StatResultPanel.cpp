/*
 * Shows four numbers on a single-instance panel and keeps that panel registered in scene slot 6
 * while it lives. Awake must run before Show or SetSortingOrder has its full effect, because it
 * finds the animator and canvas that both skip when absent.
 */
#include "Tarv.UI/Rewards/Activities/StatResultPanel.h"

#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.UI/Rewards/Activities/StatResultStandins.h"
#include "Tarv.UI/Rewards/Activities/StepRewardTexts.h"

namespace Tarv::UI {

void StatResultPanel::Awake() {
  Core::SingletonBehaviour<StatResultPanel>::Awake();
  canvas_ = GetComponent<Engine::Canvas>();
  animator_ = GetComponent<Engine::Animator>();
  Core::SceneReferenceRegistry::SetSlot6(this);
}

void StatResultPanel::OnDestroy() {
  // Clears the slot only while it still holds this panel, so a newer panel that has taken it stays
  // registered.
  if (Core::SceneReferenceRegistry::GetSlot6().Holds(this)) {
    Core::SceneReferenceRegistry::SetSlot6(nullptr);
  }
  Core::SingletonBehaviour<StatResultPanel>::OnDestroy();
}

void StatResultPanel::Show(std::int64_t value1, std::int64_t value2, std::int64_t value3,
                           std::int64_t value4) {
  const std::int64_t values[] = {value1, value2, value3, value4};
  for (int i = 0; i < 4; ++i) {
    // std::to_string: plain digits, no grouping, whatever the locale.
    if (const Engine::Ref<Engine::Text>& text = ValueText(i)) {
      text->SetText(std::to_string(values[i]));
    }
  }
  // Starting at time 0 replays the state from its beginning on each call.
  if (animator_) animator_->Play(DataScreens::StepRewardTexts::kStatResultState, 0, 0.0f);
}

void StatResultPanel::SetSortingOrder(std::int32_t order) {
  if (canvas_) canvas_->SetSortingOrder(order);
}

void StatResultPanel::Continue() {
  if (root_) root_->SetActive(false);
  Standins::ResultSceneOpener::Open();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::StatResultPanel)
