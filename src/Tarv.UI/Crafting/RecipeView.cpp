/*
 * Draws a crafting slot and checks its recipe on a click, and provides the inventory lookups that
 * the recipe list's cells use as well. SetRecipeAsync stores the recipe, loads its definition,
 * then draws product, ownership and ingredient rows from the player's inventory. OnCraftClicked
 * reads that inventory again and hands the recipe to the callback if the checks pass. A missing
 * inventory reads as nothing owned throughout.
 */
#include "Tarv.UI/Crafting/RecipeView.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/RecipeProduct.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

std::shared_ptr<Managers::PlayerInventory> CraftingInventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Inventory : nullptr;
}

// Without a registry or a registered alert popup nothing is shown; the caller still stops the
// craft.
void ShowCraftingAlert(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(CraftingTexts::kAlert) : Engine::Ref<AlertPopup>();
  if (alert) alert->Show(std::string(title), std::string(message));
}

}  // namespace

// Returns a copy of the entry list, empty while the stackable entries are not loaded. Callers take
// it once and look up each ingredient in it.
Managers::InventoryEntries CraftingMaterials() {
  std::shared_ptr<Managers::PlayerInventory> inventory = CraftingInventory();
  if (!inventory || !inventory->StackableEntries) return {};
  Managers::InventoryArray found = inventory->GetStackableGroupB();
  return found ? *found : Managers::InventoryEntries();
}

// Null entries are skipped and the first entry with the id decides; amounts are not summed. With
// entries of 3 and 4 for one id, the result is 3.
std::int64_t RecipeView::OwnedCount(const Managers::InventoryEntries& materials,
                                    const std::string& id) {
  const auto entry =
      std::find_if(materials.begin(), materials.end(),
                   [&](const Managers::InventoryEntryPtr& m) { return m && m->Id == id; });
  return entry == materials.end() ? 0 : (*entry)->Amount;
}

// The unlock kind is tested before CategoryEEntries, so unlocks are answered even while that
// category is not loaded. A recipe without an id is never owned.
bool RecipeView::Owns(const std::optional<std::string>& id, std::string_view category) {
  std::shared_ptr<Managers::PlayerInventory> inventory = CraftingInventory();
  if (!inventory || !id) return false;
  // The inventory keeps unlocked ids apart from its categories: the owned kind is owned once
  // unlocked, so a crafted unlock never shows a craft button again.
  if (category == Config::KeyTexts::kCraftOwnedKind) return inventory->GetUnlock(id) != nullptr;
  // An inventory not loaded yet owns nothing (Has refuses to read one).
  if (!inventory->CategoryEEntries) return false;
  return inventory->Has(id, category);
}

void RecipeView::Awake() {
  if (craftButton_) {
    craftButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RecipeView::OnCraftClicked));
  }
}

Engine::Task<void> RecipeView::SetRecipeAsync(Engine::Ref<RecipeView> view,
                                              Models::RecipeEntry recipe) {
  view->recipe_ = std::move(recipe);
  if (!view->recipe_.Id) co_return;
  const std::string category = view->recipe_.Category;
  Services::ContentGetters::Item loaded =
      co_await Services::ContentGetters::GetItemAsync(category, view->recipe_.Id);
  // The view may have been destroyed during the load, so it is tested before any member is
  // touched.
  if (!view) co_return;
  view->definition_ = Engine::Ref<Data::DataDefinition>(loaded.get());
  const Data::DataDefinition* shown =
      view->definition_ && view->definition_->IsAlive() ? view->definition_.Get() : nullptr;

  // A product without a definition keeps an empty cell and empty texts; the rest of the slot
  // (ownership, ingredients) is drawn as for any other, and the page goes on.
  if (view->productCell_ && shown) view->productCell_->Show(view->definition_, category, 1);
  ShowRecipeProduct({view->nameText_, view->valueText_, view->valueObject_, view->descriptionText_,
                     view->ownedMarker_, view->craftButton_},
                    shown, CraftingTexts::kNoValue, Owns(view->recipe_.Id, category));

  std::vector<EntryIconView::Requirement> requirements;
  const std::vector<Models::RecipeIngredient>& ingredients = view->recipe_.Ingredients;
  if (!ingredients.empty()) {
    // Fetched after the load, so the rows show the amounts held at drawing time.
    const Managers::InventoryEntries materials = CraftingMaterials();
    for (const Models::RecipeIngredient& ingredient : ingredients) {
      requirements.push_back(
          {ingredient.Id, ingredient.Count, OwnedCount(materials, ingredient.Id)});
    }
  }
  EntryIconView::ShowRequirements(view->ingredientRows_, requirements);
}

void RecipeView::OnCraftClicked() {
  // Ownership comes first: an owned product gets the owned alert even if materials are short too.
  if (Owns(recipe_.Id, recipe_.Category)) {
    ShowCraftingAlert(CraftingTexts::kOwnedTitle, CraftingTexts::kOwnedMessage);
    return;
  }
  const Managers::InventoryEntries materials = CraftingMaterials();
  for (const Models::RecipeIngredient& ingredient : recipe_.Ingredients) {
    // The exact amount is enough: with 5 needed, owning 5 passes and owning 4 shows the alert. The
    // first short ingredient ends the check, so a click raises one alert at most.
    if (OwnedCount(materials, ingredient.Id) < ingredient.Count) {
      ShowCraftingAlert(CraftingTexts::kShortTitle, CraftingTexts::kShortMessage);
      return;
    }
  }
  if (craftRequested_) craftRequested_(recipe_, CraftingTexts::kCraftRequest);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RecipeView)
