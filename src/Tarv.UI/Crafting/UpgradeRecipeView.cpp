#include "Tarv.UI/Crafting/UpgradeRecipeView.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/RecipeView.h"
#include "Tarv.UI/Crafting/UpgradeCraft.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

void UpgradeRecipeView::Awake() {
  if (craftButton_) {
    craftButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &UpgradeRecipeView::OnCraftClicked));
  }
}

Engine::Task<void> UpgradeRecipeView::SetRecipeAsync(Engine::Ref<UpgradeRecipeView> view,
                                                     Models::UpgradeRecipe recipe) {
  view->recipe_ = std::move(recipe);
  if (!view->recipe_.Id) co_return;
  const std::string category = view->recipe_.Category;
  Services::ContentGetters::Item loaded =
      co_await Services::ContentGetters::GetItemAsync(category, view->recipe_.Id);
  if (!view) co_return;
  view->definition_ = Engine::Ref<Data::DataDefinition>(loaded.get());
  const Data::DataDefinition* shown =
      view->definition_ && view->definition_->IsAlive() ? view->definition_.Get() : nullptr;
  // The screen keeps only recipes whose product loaded; one that stopped loading since is drawn
  // with an empty cell and empty texts rather than stopping the page.
  if (view->productCell_ && shown) view->productCell_->Show(view->definition_, category, 1);
  if (view->nameText_) view->nameText_->SetText(shown ? shown->Name.value_or(std::string()) : "");
  const bool hasValue = shown && typeid(*shown) == typeid(Managers::OwnedIdItemDefinition);
  if (view->valueText_) view->valueText_->SetText(hasValue ? std::to_string(shown->Value) : "");
  if (view->valueObject_) view->valueObject_->SetActive(hasValue);
  if (view->descriptionText_) {
    view->descriptionText_->SetText(shown ? shown->Description.value_or(std::string()) : "");
  }
  const bool owned = RecipeView::Owns(view->recipe_.Id, category);
  if (view->ownedMarker_) view->ownedMarker_->SetActive(owned);
  if (view->craftButton_) view->craftButton_->GetGameObject()->SetActive(!owned);

  if (view->recipe_.HasRequiredItem()) {
    Services::ContentGetters::Item required =
        co_await Services::ContentGetters::GetItemAsync(category, view->recipe_.RequiredId);
    if (!view) co_return;
    if (required && required->IsAlive() && view->requiredCell_) {
      view->requiredCell_->Show(Engine::Ref<Data::DataDefinition>(required.get()), category, 1);
    }
  }

  for (const Engine::Ref<EntryIconView>& row : view->ingredientRows_) {
    if (!row) continue;
    row->ClearTexts();
    row->SetDisabled(true);
  }
  if (!view->recipe_.Ingredients || view->recipe_.Ingredients->empty()) co_return;
  const Managers::InventoryEntries counted = UpgradeCraft::CountedEntries(view->countedIds_);
  const std::vector<Models::UpgradeIngredient>& ingredients = *view->recipe_.Ingredients;
  const std::size_t rows = std::min(ingredients.size(), view->ingredientRows_.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const Engine::Ref<EntryIconView>& row = view->ingredientRows_[i];
    if (!row) continue;
    EntryIconView::SetIconAsync(row, ingredients[i].Id, ingredients[i].Count,
                                RecipeView::OwnedCount(counted, ingredients[i].Id))
        .Forget();
    row->SetDisabled(false);
  }
}

void UpgradeRecipeView::OnCraftClicked() {
  const UpgradeCraft::Check check = UpgradeCraft::CheckRecipe(recipe_, countedIds_);
  if (check != UpgradeCraft::Check::Passed) {
    UpgradeCraft::ShowCheckAlert(check);
    return;
  }
  if (craftRequested_) craftRequested_(recipe_, CraftingTexts::kCraftRequest);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UpgradeRecipeView)
