/*
 * Draws one upgrade recipe into a list cell and passes a click that clears the checks on to the
 * screen. The screen sets the counted ids first and then starts SetRecipeAsync, which loads and
 * draws the product, loads the required item if the recipe names one, and fills the ingredient
 * rows last. The recipe and counted ids stored here are also what the click handler checks later.
 */
#include "Tarv.UI/Crafting/RecipeListCell.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/RecipeProduct.h"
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
  // A recipe without an id stays stored but nothing is drawn for it, and drawn_ keeps its value.
  if (!cell->recipe_.Id) co_return;
  const std::string category = cell->recipe_.Category;
  Services::ContentGetters::Item loaded =
      co_await Services::ContentGetters::GetItemAsync(category, cell->recipe_.Id);
  // A cell destroyed while it loaded (its list rebuilt) is left alone.
  if (!cell) co_return;
  cell->definition_ = Engine::Ref<Data::DataDefinition>(loaded.get());
  // A definition that did not load or is no longer alive counts as null; the product then gets
  // empty texts.
  const Data::DataDefinition* shown =
      cell->definition_ && cell->definition_->IsAlive() ? cell->definition_.Get() : nullptr;
  if (cell->productView_ && shown) cell->productView_->SetDefinition(cell->definition_);
  ShowRecipeProduct({cell->nameText_, cell->valueText_, cell->valueObject_, cell->descriptionText_,
                     cell->ownedMarker_, cell->craftButton_},
                    shown, "", RecipeView::Owns(cell->recipe_.Id, category));

  if (!cell->recipe_.HasRequiredItem()) {
    if (cell->requiredObject_) cell->requiredObject_->SetActive(false);
  } else {
    // The required item is looked up in the product's own category. If it does not load, its row
    // is hidden, as for a recipe that needs none.
    Services::ContentGetters::Item required =
        co_await Services::ContentGetters::GetItemAsync(category, cell->recipe_.RequiredId);
    if (!cell) co_return;
    const bool show = required && required->IsAlive() && cell->requiredObject_;
    if (cell->requiredObject_) cell->requiredObject_->SetActive(show);
    if (show && cell->requiredNameText_) {
      cell->requiredNameText_->SetText(required->Name.value_or(std::string()));
    }
  }

  std::vector<EntryIconView::Requirement> requirements;
  if (cell->recipe_.Ingredients && !cell->recipe_.Ingredients->empty()) {
    // The amounts are read once, after the awaits, so the rows of one draw compare against the
    // same inventory state.
    const Managers::InventoryEntries counted = UpgradeCraft::CountedEntries(cell->countedIds_);
    for (const Models::UpgradeIngredient& ingredient : *cell->recipe_.Ingredients) {
      requirements.push_back(
          {ingredient.Id, ingredient.Count, RecipeView::OwnedCount(counted, ingredient.Id)});
    }
  }
  cell->drawn_ = true;
  EntryIconView::ShowRequirements(cell->ingredientRows_, requirements);
}

void RecipeListCell::OnCraftClicked() {
  // Checked anew at the click, since the amounts may have changed after the cell was drawn.
  const UpgradeCraft::Check check = UpgradeCraft::CheckRecipe(recipe_, countedIds_);
  if (check != UpgradeCraft::Check::Passed) {
    UpgradeCraft::ShowCheckAlert(check);
    return;
  }
  if (craftRequested_) craftRequested_(recipe_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RecipeListCell)
