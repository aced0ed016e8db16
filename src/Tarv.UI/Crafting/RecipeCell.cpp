/*
 * Shows one recipe in a cell and decides on a click whether it may be crafted. BindAsync stores
 * the recipe and fills the cell as its items load; OnCraftClicked runs the checks and either shows
 * an alert or hands the recipe to the callback set by the screen. Ownership and amounts are read
 * from the live inventory each time, so a click is judged by the current state and not by the
 * numbers on display.
 */
#include "Tarv.UI/Crafting/RecipeCell.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/CraftTexts.h"
#include "Tarv.UI/Crafting/RecipeProduct.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI::DataScreens {

namespace {

std::shared_ptr<Managers::PlayerInventory> CraftInventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Inventory : nullptr;
}

bool Owns(const std::optional<std::string>& id, const std::optional<std::string>& kind) {
  std::shared_ptr<Managers::PlayerInventory> inventory = CraftInventory();
  // With no inventory the answer is false; a recipe without a kind is looked up with an empty one.
  return inventory && inventory->Has(id, kind ? std::string_view(*kind) : std::string_view());
}

void ShowAlert(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert = registry
                                      ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                                      : Engine::Ref<AlertPopup>();
  if (alert) alert->Show(std::string(title), std::string(message));
}

}  // namespace

void RecipeCell::Awake() {
  if (craftButton_) {
    craftButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RecipeCell::OnCraftClicked));
  }
}

// Looks for the material among the entries found through the given ids and returns the first
// match's amount. A missing inventory, an empty result or no match counts as 0, so a positive
// requirement then reads as unmet.
std::int64_t RecipeCell::OwnedCount(const std::vector<std::string>& materialIds,
                                    const std::string& materialId) {
  std::shared_ptr<Managers::PlayerInventory> inventory = CraftInventory();
  if (!inventory || !inventory->StackableEntries) return 0;
  std::vector<Managers::PlayerInventory::Text> ids(materialIds.begin(), materialIds.end());
  const Managers::InventoryArray listed = inventory->FindStackablesIn(&ids);
  if (!listed) return 0;
  for (const auto& entry : *listed) {
    if (entry && entry->Id == materialId) return entry->Amount;
  }
  return 0;
}

Engine::Task<void> RecipeCell::BindAsync(Engine::Ref<RecipeCell> cell, RecipeEntry recipe) {
  if (!cell) co_return;
  // Stored before the first wait, so a click during loading is already checked against this
  // recipe.
  cell->recipe_ = recipe;
  if (!recipe.name) co_return;
  Engine::Task<Services::ContentGetters::Item> load =
      Services::ContentGetters::GetItemAsync(recipe.kind, recipe.name);
  Services::ContentGetters::Item item = co_await std::move(load);
  // The cell can be destroyed during the wait, so the Ref is tested again before it is touched.
  if (!cell) co_return;
  cell->definition_ = Engine::Ref<Data::DataDefinition>(item.get());
  // The screen lists only recipes whose item loads; one that stopped loading shows nothing new.
  if (!item) co_return;
  if (cell->itemView_) {
    cell->itemView_->Show(cell->definition_, recipe.kind.value_or(std::string()), 1);
  }
  ShowRecipeProduct({cell->nameText_, cell->valueText_, cell->valueBadge_, cell->descriptionText_,
                     cell->ownedMarker_, cell->craftButton_},
                    item.get(), "", Owns(recipe.name, recipe.kind));

  if (!recipe.altName) {
    if (cell->baseItemRow_) cell->baseItemRow_->SetActive(false);
  } else {
    Engine::Task<Services::ContentGetters::Item> loadBase =
        Services::ContentGetters::GetItemAsync(recipe.kind, recipe.altName);
    Services::ContentGetters::Item base = co_await std::move(loadBase);
    if (!cell) co_return;
    // The row appears only when the base item's definition loaded, so it does not show without an
    // item behind it.
    if (cell->baseItemRow_) cell->baseItemRow_->SetActive(base != nullptr);
    if (base && cell->baseItemNameText_) {
      cell->baseItemNameText_->SetText(base->Name.value_or(std::string()));
    }
  }

  // The slots show the requirements that fit (the checks still count all).
  std::vector<EntryIconView::Requirement> requirements;
  for (const Models::KeyValue& need : recipe.pairs) {
    requirements.push_back({need.key, need.value, OwnedCount(cell->materialIds_, need.key)});
  }
  EntryIconView::ShowRequirements(cell->materialSlots_, requirements);
}

// The first failing check decides the alert. Ownership comes first, so a player who has the
// product is told that even when materials are short too. An amount equal to the need is enough:
// for a need of 10, owning 10 passes and owning 7 gives Short. The base item is checked last, and
// only for recipes that name one.
RecipeCell::Check RecipeCell::RunChecks() const {
  if (Owns(recipe_.name, recipe_.kind)) return Check::Owned;
  for (const Models::KeyValue& need : recipe_.pairs) {
    if (OwnedCount(materialIds_, need.key) < need.value) return Check::Short;
  }
  if (recipe_.altName && !Owns(recipe_.altName, recipe_.kind)) return Check::MissingBase;
  return Check::Passed;
}

void RecipeCell::OnCraftClicked() {
  switch (RunChecks()) {
    case Check::Owned:
      ShowAlert(CraftTexts::kOwnedTitle, CraftTexts::kOwnedMessage);
      return;
    case Check::Short:
      ShowAlert(CraftTexts::kShortTitle, CraftTexts::kShortMessage);
      return;
    case Check::MissingBase:
      ShowAlert(CraftTexts::kMissingBaseTitle, CraftTexts::kMissingBaseMessage);
      return;
    case Check::Passed:
      break;
  }
  // Reached only when the checks pass. Without a callback the click ends here; nothing is debited
  // by the cell itself.
  if (selected_) selected_(recipe_);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::RecipeCell)
