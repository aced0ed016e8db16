#pragma once
// The crafting screens' recipes, converted from the backend's transfer records:
//   RecipeEntry     a recipe of the crafting screen (PlayerScreenApi::Get1004): the product's id
//                   and category and the stackable materials it takes
//   UpgradeRecipe   a recipe of the upgrade and recipe list screens (PlayerDataApi::Get739):
//                   the same, and the item the craft consumes when it has one
// Ids of the two variant categories name the player's variant: a player of variant B gets them
// as sent, any other player with the crafting variant suffix appended (required ids alike).
// A negative count reads as 0, so a craft never credits materials locally.
// Owned by: plain values (the screens' lists, each slot's copy). Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1004.h"

namespace Tarv::Models {

struct RecipeIngredient {
  std::string Id;
  std::int32_t Count = 0;
};

struct RecipeEntry {
  std::optional<std::string> Id;
  std::string Category;
  std::vector<RecipeIngredient> Ingredients;

  RecipeEntry() = default;
  RecipeEntry(const Dto::RecipeRecord1004& record, bool variantB);
  // Every recipe of the answer's five lists, list after list (absent lists skipped).
  static std::vector<RecipeEntry> AllOf(const Dto::PlayerScreenRecord1004& answer, bool variantB);
};

struct UpgradeIngredient {
  std::string Id;
  std::int32_t Count = 0;
};

struct UpgradeRecipe {
  std::optional<std::string> Id;
  std::string Category;
  std::optional<std::string> RequiredId;
  std::optional<std::vector<UpgradeIngredient>> Ingredients;

  UpgradeRecipe() = default;
  UpgradeRecipe(const Dto::ExchangeOfferRecord739& record, bool variantB);
  bool HasRequiredItem() const { return RequiredId.has_value() && !RequiredId->empty(); }
};

// The id as a recipe of the category names it for the player's variant.
std::optional<std::string> RecipeVariantId(std::string_view category,
                                           const std::optional<std::string>& id, bool variantB);

}  // namespace Tarv::Models
