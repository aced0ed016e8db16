#include "Tarv.UI/Crafting/IngredientIconView.h"

#include <utility>

#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Cells/RequirementColours.h"

namespace Tarv::UI {

void IngredientIconView::ClearTexts() {
  ownedText_->SetText(std::string());
  amountText_->SetText(std::string());
}

void IngredientIconView::SetDisabled(bool disabled) {
  if (contentObject_) contentObject_->SetActive(!disabled);
}

Engine::Task<void> IngredientIconView::LoadIconAsync(Engine::Ref<IngredientIconView> view,
                                                     std::string id) {
  Engine::Ref<Services::ContentGetters::StackableDefinition> definition =
      co_await Services::ContentGetters::GetStackableDefinitionAsync(std::move(id));
  if (!definition || !view) co_return;
  view->icon_->SetSprite(definition->Icon);
}

Engine::Task<void> IngredientIconView::SetIconAsync(Engine::Ref<IngredientIconView> view,
                                                    std::string id, std::int64_t required,
                                                    std::int64_t owned) {
  co_await LoadIconAsync(view, std::move(id));
  // A row destroyed while its icon loaded (its list rebuilt) has nothing left to write to.
  if (!view) co_return;
  view->amountText_->SetText(std::to_string(required));
  view->ownedText_->SetText(std::to_string(owned));
  if (required == 0) {
    view->amountText_->SetColor(Engine::Color(1.f, 1.f, 1.f, 1.f));
    co_return;
  }
  const Engine::Color colour = RequirementColours::Parse(
      required > owned ? RequirementColours::kShortfall : RequirementColours::kSufficient);
  view->amountText_->SetColor(colour);
  view->ownedText_->SetColor(colour);
}

Engine::Task<void> IngredientIconView::SetFromEntryAsync(Engine::Ref<IngredientIconView> view,
                                                         Managers::InventoryEntry entry) {
  const std::int64_t count = entry.Amount;
  co_await LoadIconAsync(view, entry.Id.value_or(std::string()));
  if (!view) co_return;
  view->amountText_->SetText(std::to_string(count));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::IngredientIconView)
