/*
 * Fills one material cost cell: the amounts and their colour are written at once, and the icon
 * follows when the material's definition has loaded. A load counter decides which answer may still
 * write it.
 */
#include "Tarv.UI/Exchange/EntryIconView.h"

#include <utility>

#include "Tarv.Services/ContentGetters.h"

namespace Tarv::UI {

void EntryIconView::ClearTexts() {
  if (requiredText_) requiredText_->SetText(std::string());
  if (ownedText_) ownedText_->SetText(std::string());
}

void EntryIconView::SetDisabled(bool disabled) {
  disabled_ = disabled;
  GetGameObject()->SetActive(!disabled);
}

Engine::Task<void> EntryIconView::SetIconAsync(std::string materialId, std::int32_t required,
                                               std::int64_t owned) {
  Engine::Ref<EntryIconView> self(this);
  materialId_ = materialId;
  if (requiredText_) requiredText_->SetText(std::to_string(required));
  if (ownedText_) {
    ownedText_->SetText(std::to_string(owned));
    ownedText_->SetColor(owned >= required ? coveredColour_ : shortColour_);
  }
  // With two calls in flight, loads 1 and 2, the answer to 1 finds loads_ at 2 and stops.
  const std::int64_t load = ++loads_;
  Engine::Ref<Services::ContentGetters::StackableDefinition> definition =
      co_await Services::ContentGetters::GetStackableDefinitionAsync(std::move(materialId));
  // self comes first: the view may be gone after the wait.
  if (!self || load != loads_ || !iconImage_) co_return;
  iconImage_->SetSprite(definition ? definition->Icon : Engine::Ref<Engine::Sprite>());
}

}  // namespace Tarv::UI
