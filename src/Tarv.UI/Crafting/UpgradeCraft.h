#pragma once
// What the upgrade crafting screen and the recipe list screen share: reading the recipe lists
// of PlayerDataApi::Get739, keeping the recipes whose product loads, the local checks of a
// recipe before a craft (each failed check one alert), and the craft's local change once the
// backend made it: the ingredients debited, the product unlocked (the owned kind) or added by
// its definition, and, for a recipe with a required item, that item given up and the product
// equipped in its place where the loadout wore it; then the crafted alert.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Models/Records/RecipeRecords.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::UpgradeCraft {

using Recipes = std::vector<Models::UpgradeRecipe>;

// The order the six lists of the answer are read in.
enum class ListOrder {
  SixthBeforeFifth,  // first to fourth, then the sixth, then the fifth
  Declared,          // first to sixth
};
Recipes FromAnswer(const Dto::PlayerDataRecord739& answer, bool variantB, ListOrder order);
// The recipes whose product definition loads, in their order (all loaded together).
Engine::Task<Recipes> CollectRecipesAsync(Recipes recipes);

bool IsCategory(std::string_view key);

// The player's counted entries among the ids, in inventory order.
Managers::InventoryEntries CountedEntries(const std::vector<std::string>& countedIds);

enum class Check { Passed, Owned, Short, MissingRequired };
// The checks in their order: the product not owned yet, every ingredient owned in full (by the
// counted entries), the required item owned. An absent ingredient list needs nothing.
Check CheckRecipe(const Models::UpgradeRecipe& recipe, const std::vector<std::string>& countedIds);
// The alert of a failed check (nothing for Passed).
void ShowCheckAlert(Check check);

// The crafting screens' one confirmation (the registry's message dialog with the craft title and
// message); onConfirm runs on its confirm. Nothing without the dialog.
void AskToCraft(std::function<void()> onConfirm);
// The craft's local change and the crafted alert (see above).
Engine::Task<void> ApplyAsync(Models::UpgradeRecipe recipe);

}  // namespace Tarv::UI::UpgradeCraft
