#include "Tarv.Models/Records/RecipeRecords.h"

#include <algorithm>

#include "Tarv.Config/KeyTexts.h"

namespace Tarv::Models {

std::optional<std::string> RecipeVariantId(std::string_view category,
                                           const std::optional<std::string>& id, bool variantB) {
  namespace Keys = Config::KeyTexts;
  if (!id || variantB) return id;
  if (category != Keys::kCraftCategory2 && category != Keys::kCraftCategory4) return id;
  return *id + std::string(Keys::kCraftVariantSuffix);
}

RecipeEntry::RecipeEntry(const Dto::RecipeRecord1004& record, bool variantB)
    : Category(record.category.value_or(std::string())) {
  Id = RecipeVariantId(Category, record.id, variantB);
  if (!record.ingredients) return;
  Ingredients.reserve(record.ingredients->size());
  for (const Dto::RecipeIngredientRecord1004& ingredient : *record.ingredients) {
    Ingredients.push_back(RecipeIngredient{ingredient.id.value_or(std::string()), std::max(ingredient.count, 0)});
  }
}

std::vector<RecipeEntry> RecipeEntry::AllOf(const Dto::PlayerScreenRecord1004& answer,
                                            bool variantB) {
  const std::optional<std::vector<Dto::RecipeRecord1004>>* lists[] = {
      &answer.recipesA, &answer.recipesB, &answer.recipesC, &answer.recipesD, &answer.recipesE};
  std::vector<RecipeEntry> recipes;
  for (const auto* list : lists) {
    if (!*list) continue;
    for (const Dto::RecipeRecord1004& record : **list) recipes.emplace_back(record, variantB);
  }
  return recipes;
}

UpgradeRecipe::UpgradeRecipe(const Dto::ExchangeOfferRecord739& record, bool variantB)
    : Category(record.category.value_or(std::string())) {
  Id = RecipeVariantId(Category, record.id, variantB);
  RequiredId = RecipeVariantId(Category, record.requiredId, variantB);
  if (!record.costs) return;
  std::vector<UpgradeIngredient> ingredients;
  ingredients.reserve(record.costs->size());
  for (const Dto::ExchangeCostRecord739& cost : *record.costs) {
    ingredients.push_back(UpgradeIngredient{cost.materialId.value_or(std::string()), std::max(cost.amount, 0)});
  }
  Ingredients = std::move(ingredients);
}

}  // namespace Tarv::Models
