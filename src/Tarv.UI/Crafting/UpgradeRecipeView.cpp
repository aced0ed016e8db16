/*
 * Draws an upgrade recipe into its slot and checks it again when the player clicks. SetRecipeAsync
 * stores the recipe, then loads and shows the product, the required item and the ingredient counts
 * in that order. OnCraftClicked works on the stored recipe and the same counted ids, so
 * SetCountedIds must come before both.
 */
#include "Tarv.UI/Crafting/UpgradeRecipeView.h"

#include <utility>

#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/RecipeProduct.h"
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

// Static and given a reference instead of using this, because the view can be destroyed during a
// load; it is tested after each await.
Engine::Task<void> UpgradeRecipeView::SetRecipeAsync(Engine::Ref<UpgradeRecipeView> view,
                                                     Models::UpgradeRecipe recipe) {
  view->recipe_ = std::move(recipe);
  if (!view->recipe_.Id) co_return;
  const std::string category = view->recipe_.Category;
  Services::ContentGetters::Item loaded =
      co_await Services::ContentGetters::GetItemAsync(category, view->recipe_.Id);
  if (!view) co_return;
  view->definition_ = Engine::Ref<Data::DataDefinition>(loaded.get());
  // Stays null for a missing or dead definition, which leaves the cell undrawn and is passed on to
  // ShowRecipeProduct.
  const Data::DataDefinition* shown =
      view->definition_ && view->definition_->IsAlive() ? view->definition_.Get() : nullptr;
  // The screen keeps only recipes whose product loaded; one that stopped loading since is drawn
  // with an empty cell and empty texts rather than stopping the page.
  if (view->productCell_ && shown) view->productCell_->Show(view->definition_, category, 1);
  ShowRecipeProduct({view->nameText_, view->valueText_, view->valueObject_, view->descriptionText_,
                     view->ownedMarker_, view->craftButton_},
                    shown, "", RecipeView::Owns(view->recipe_.Id, category));

  if (view->recipe_.HasRequiredItem()) {
    Services::ContentGetters::Item required =
        co_await Services::ContentGetters::GetItemAsync(category, view->recipe_.RequiredId);
    if (!view) co_return;
    if (required && required->IsAlive() && view->requiredCell_) {
      view->requiredCell_->Show(Engine::Ref<Data::DataDefinition>(required.get()), category, 1);
    }
  }

  std::vector<EntryIconView::Requirement> requirements;
  if (view->recipe_.Ingredients && !view->recipe_.Ingredients->empty()) {
    // Counted after the loads, so the rows show the inventory as it is now. A recipe needing 10
    // with 7 owned gives a row of 10 and 7.
    const Managers::InventoryEntries counted = UpgradeCraft::CountedEntries(view->countedIds_);
    for (const Models::UpgradeIngredient& ingredient : *view->recipe_.Ingredients) {
      requirements.push_back(
          {ingredient.Id, ingredient.Count, RecipeView::OwnedCount(counted, ingredient.Id)});
    }
  }
  EntryIconView::ShowRequirements(view->ingredientRows_, requirements);
}

void UpgradeRecipeView::OnCraftClicked() {
  // The inventory is read again here, so the outcome follows the current amounts even if the drawn
  // numbers are older.
  const UpgradeCraft::Check check = UpgradeCraft::CheckRecipe(recipe_, countedIds_);
  if (check != UpgradeCraft::Check::Passed) {
    UpgradeCraft::ShowCheckAlert(check);
    return;
  }
  if (craftRequested_) craftRequested_(recipe_, CraftingTexts::kCraftRequest);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UpgradeRecipeView)
