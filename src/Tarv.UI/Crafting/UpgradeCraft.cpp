/*
 * Carries an upgrade craft from the backend's answer to the changed inventory. FromAnswer flattens
 * the answer's lists into recipes, and CollectRecipesAsync drops those whose product gives no live
 * definition. Before a craft, CheckRecipe names the first failed condition, ShowCheckAlert turns
 * it into an alert, and AskToCraft puts the question to the player. ApplyAsync belongs after the
 * backend has accepted the craft, because it changes the local state without checking again. The
 * functions keep no state here; they work on the inventory and loadout of the shared
 * PlayerStateManager, which may be absent.
 */
#include "Tarv.UI/Crafting/UpgradeCraft.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/RecipeView.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI::UpgradeCraft {
namespace {

namespace CraftKeys = Config::KeyTexts;

// Gives an empty reference when there is no popup registry, so callers test the result before
// showing anything.
Engine::Ref<AlertPopup> UpgradeAlert() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<AlertPopup>(CraftingTexts::kAlert)
                  : Engine::Ref<AlertPopup>();
}

// The product as one granted item: looked up by its category and id and added once; a
// definition that no longer loads is skipped with an error line, as the backend already made
// the craft.
GrantRules ProductRules() {
  GrantRules rules = GrantPresets::ScreenLoop(GrantIcons{});
  rules.missing = MissingDefinition::SkipWithError;
  // ApplyAsync closes with its own crafted alert, so the grant shows no dialog.
  rules.showDialog = false;
  return rules;
}

}  // namespace

Recipes FromAnswer(const Dto::PlayerDataRecord739& answer, bool variantB, ListOrder order) {
  using List = std::optional<std::vector<Dto::ExchangeOfferRecord739>>;
  // Pointers into the answer, so no list is copied. The two tables differ only in their last two
  // places, and the order chosen here becomes the order of the recipes on the pages.
  const List* declared[] = {&answer.offersA, &answer.offersB, &answer.offersC,
                            &answer.offersD, &answer.offersE, &answer.offersF};
  const List* sixthFirst[] = {&answer.offersA, &answer.offersB, &answer.offersC,
                              &answer.offersD, &answer.offersF, &answer.offersE};
  const List* const* lists = order == ListOrder::Declared ? declared : sixthFirst;
  Recipes recipes;
  for (std::size_t i = 0; i < 6; ++i) {
    // A list missing from the answer is skipped. The first star reads the pointer and the second
    // opens the optional.
    if (!*lists[i]) continue;
    for (const Dto::ExchangeOfferRecord739& record : **lists[i]) {
      recipes.emplace_back(record, variantB);
    }
  }
  return recipes;
}

Engine::Task<Recipes> CollectRecipesAsync(Recipes recipes) {
  std::vector<Engine::Task<Services::ContentGetters::Item>> loads;
  loads.reserve(recipes.size());
  for (const Models::UpgradeRecipe& recipe : recipes) {
    loads.push_back(Services::ContentGetters::GetItemAsync(recipe.Category, recipe.Id));
  }
  // The results are matched to the recipes by index, so loads must be filled in recipe order and
  // recipes must stay unchanged until the loop below.
  std::vector<Services::ContentGetters::Item> loaded = co_await Engine::WhenAll(std::move(loads));
  Recipes kept;
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    if (loaded[i] && loaded[i]->IsAlive()) kept.push_back(std::move(recipes[i]));
  }
  co_return kept;
}

bool IsCategory(std::string_view key) {
  return std::find(CraftKeys::kUpgradeCraftCategories.begin(),
                   CraftKeys::kUpgradeCraftCategories.end(),
                   key) != CraftKeys::kUpgradeCraftCategories.end();
}

Managers::InventoryEntries CountedEntries(const std::vector<std::string>& countedIds) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  std::shared_ptr<Managers::PlayerInventory> inventory = state ? state->Inventory : nullptr;
  // Without a player state, an inventory or stackable entries the result is empty, and OwnedCount
  // then reads 0 for any ingredient.
  if (!inventory || !inventory->StackableEntries) return {};
  std::vector<Managers::PlayerInventory::Text> ids(countedIds.begin(), countedIds.end());
  Managers::InventoryArray found = inventory->FindStackablesIn(&ids);
  return found ? *found : Managers::InventoryEntries();
}

// The first failure decides the alert, so a product already owned is reported as Owned even when
// ingredients are short too.
Check CheckRecipe(const Models::UpgradeRecipe& recipe, const std::vector<std::string>& countedIds) {
  if (RecipeView::Owns(recipe.Id, recipe.Category)) return Check::Owned;
  if (recipe.Ingredients) {
    const Managers::InventoryEntries counted = CountedEntries(countedIds);
    for (const Models::UpgradeIngredient& ingredient : *recipe.Ingredients) {
      // Needing 5 and owning 5 passes, while owning 4 gives Short. An ingredient whose id is not
      // among countedIds reads as 0 owned, so the ids must cover what the recipes consume.
      if (RecipeView::OwnedCount(counted, ingredient.Id) < ingredient.Count) return Check::Short;
    }
  }
  // The required item is looked up in the product's own category, since the recipe carries one
  // category for both.
  if (recipe.HasRequiredItem() && !RecipeView::Owns(recipe.RequiredId, recipe.Category)) {
    return Check::MissingRequired;
  }
  return Check::Passed;
}

void ShowCheckAlert(Check check) {
  Engine::Ref<AlertPopup> alert = UpgradeAlert();
  if (!alert) return;
  switch (check) {
    case Check::Passed:
      return;
    case Check::Owned:
      alert->Show(std::string(CraftingTexts::kOwnedTitle),
                  std::string(CraftingTexts::kOwnedMessage));
      return;
    case Check::Short:
      alert->Show(std::string(CraftingTexts::kShortTitle),
                  std::string(CraftingTexts::kShortMessage));
      return;
    case Check::MissingRequired:
      alert->Show(std::string(CraftingTexts::kMissingRequiredTitle),
                  std::string(CraftingTexts::kMissingRequiredMessage));
      return;
  }
}

// The recipe is taken by value because the coroutine suspends and must not depend on the caller's
// copy.
Engine::Task<void> ApplyAsync(Models::UpgradeRecipe recipe) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  std::shared_ptr<Managers::PlayerInventory> inventory = state ? state->Inventory : nullptr;
  if (inventory && recipe.Ingredients) {
    for (const Models::UpgradeIngredient& ingredient : *recipe.Ingredients) {
      // A debit is an addition of a negative amount: a Count of 3 adds -3. Widening comes first so
      // that the negation is done in 64 bits.
      inventory->AddStackable(ingredient.Id, -static_cast<std::int64_t>(ingredient.Count));
    }
  }
  if (recipe.Category == CraftKeys::kCraftOwnedKind) {
    if (inventory) inventory->Unlock(recipe.Id);
  } else {
    std::vector<GrantEntry> entries{
        GrantEntry{recipe.Category, recipe.Id.value_or(std::string()), 1}};
    Engine::Task<std::vector<Services::RewardDisplayEntry>> added =
        GrantApplier::ApplyAsync(ProductRules(), std::move(entries));
    // The grant is awaited here so that it has finished before the required item is removed and
    // the loadout is pointed at the product.
    co_await std::move(added);
  }
  if (recipe.HasRequiredItem()) {
    if (inventory) inventory->RemoveById(recipe.RequiredId, recipe.Category, 1);
    std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
    if (loadout) co_await loadout->SetEquippedAsync(recipe.RequiredId, recipe.Id, recipe.Category);
  }
  if (Engine::Ref<AlertPopup> alert = UpgradeAlert()) {
    alert->ShowAnimated(std::string(CraftingTexts::kCraftedTitle),
                        std::string(CraftingTexts::kCraftedMessage));
  }
}

void AskToCraft(std::function<void()> onConfirm) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<MessageDialog> dialog =
      registry ? registry->GetByName<MessageDialog>(CraftingTexts::kConfirmDialog)
               : Engine::Ref<MessageDialog>();
  if (!dialog) return;
  dialog->ShowWithConfirm(std::string(CraftingTexts::kConfirmTitle),
                          std::string(CraftingTexts::kConfirmMessage), std::move(onConfirm));
}

}  // namespace Tarv::UI::UpgradeCraft
