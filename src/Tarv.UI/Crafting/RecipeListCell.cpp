#include "Tarv.UI/Crafting/RecipeListCell.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/RecipeView.h"
#include "Tarv.UI/Crafting/UpgradeCraft.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

void RecipeListCell::Awake() {
  if (craftButton_) {
    craftButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RecipeListCell::OnCraftClicked));
  }
}

Engine::Task<void> RecipeListCell::SetRecipeAsync(Engine::Ref<RecipeListCell> cell,
                                                  Models::UpgradeRecipe recipe) {
  cell->recipe_ = std::move(recipe);
  if (!cell->recipe_.Id) co_return;
  const std::string category = cell->recipe_.Category;
  Services::ContentGetters::Item loaded =
      co_await Services::ContentGetters::GetItemAsync(category, cell->recipe_.Id);
  // A cell destroyed while it loaded (its list rebuilt) is left alone.
  if (!cell) co_return;
  cell->definition_ = Engine::Ref<Data::DataDefinition>(loaded.get());
  const Data::DataDefinition* shown =
      cell->definition_ && cell->definition_->IsAlive() ? cell->definition_.Get() : nullptr;
  if (cell->productView_ && shown) cell->productView_->SetDefinition(cell->definition_);
  if (cell->nameText_) cell->nameText_->SetText(shown ? shown->Name.value_or(std::string()) : "");
  const bool hasValue = shown && typeid(*shown) == typeid(Managers::OwnedIdItemDefinition);
  if (cell->valueText_) cell->valueText_->SetText(hasValue ? std::to_string(shown->Value) : "");
  if (cell->valueObject_) cell->valueObject_->SetActive(hasValue);
  if (cell->descriptionText_) {
    cell->descriptionText_->SetText(shown ? shown->Description.value_or(std::string()) : "");
  }
  const bool owned = RecipeView::Owns(cell->recipe_.Id, category);
  if (cell->ownedMarker_) cell->ownedMarker_->SetActive(owned);
  if (cell->craftButton_) cell->craftButton_->GetGameObject()->SetActive(!owned);

  if (!cell->recipe_.HasRequiredItem()) {
    if (cell->requiredObject_) cell->requiredObject_->SetActive(false);
  } else {
    Services::ContentGetters::Item required =
        co_await Services::ContentGetters::GetItemAsync(category, cell->recipe_.RequiredId);
    if (!cell) co_return;
    const bool show = required && required->IsAlive() && cell->requiredObject_;
    if (cell->requiredObject_) cell->requiredObject_->SetActive(show);
    if (show && cell->requiredNameText_) {
      cell->requiredNameText_->SetText(required->Name.value_or(std::string()));
    }
  }

  for (const Engine::Ref<EntryIconView>& row : cell->ingredientRows_) {
    if (!row) continue;
    row->ClearTexts();
    row->SetDisabled(true);
  }
  cell->drawn_ = true;
  if (!cell->recipe_.Ingredients || cell->recipe_.Ingredients->empty()) co_return;
  const Managers::InventoryEntries counted = UpgradeCraft::CountedEntries(cell->countedIds_);
  const std::vector<Models::UpgradeIngredient>& ingredients = *cell->recipe_.Ingredients;
  const std::size_t rows = std::min(ingredients.size(), cell->ingredientRows_.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const Engine::Ref<EntryIconView>& row = cell->ingredientRows_[i];
    if (!row) continue;
    EntryIconView::SetIconAsync(row, ingredients[i].Id, ingredients[i].Count,
                                RecipeView::OwnedCount(counted, ingredients[i].Id))
        .Forget();
    row->SetDisabled(false);
  }
}

void RecipeListCell::OnCraftClicked() {
  const UpgradeCraft::Check check = UpgradeCraft::CheckRecipe(recipe_, countedIds_);
  if (check != UpgradeCraft::Check::Passed) {
    UpgradeCraft::ShowCheckAlert(check);
    return;
  }
  if (craftRequested_) craftRequested_(recipe_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RecipeListCell)
