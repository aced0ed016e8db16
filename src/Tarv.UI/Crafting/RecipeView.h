#pragma once
// RecipeView: one recipe slot of the crafting screen: the product (cell, name, description,
// its value for items that carry one), one ingredient row per material with the number needed
// and the number owned, and either the owned marker or the craft button. A click checks
// locally, in this order, that the product is not owned yet and that every material suffices
// (an exact amount does); a failed check shows its alert and sends nothing, a passed one hands
// the recipe to the screen's callback. A product whose definition does not load is drawn with
// empty texts and an empty cell, and its craft still works (the backend knows the recipe).
// Owned by: its GameObject (a slot of the screen's document). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Models/Records/RecipeRecords.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Crafting/IngredientIconView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RecipeView final : public Engine::Behaviour {
  ENGINE_COMPONENT(RecipeView, Engine::Behaviour)
  ENGINE_FIELDS(productCell_, nameText_, valueText_, valueObject_, descriptionText_, ownedMarker_,
                ingredientRows_, craftButton_)

 public:
  using CraftRequest = std::function<void(const Models::RecipeEntry&, std::string_view)>;

  RecipeView() = default;

  // Draws the recipe; completes when the slot is drawn (the rows load their icons on their own).
  static Engine::Task<void> SetRecipeAsync(Engine::Ref<RecipeView> view, Models::RecipeEntry recipe);
  void OnCraftClicked();

  void SetCraftRequested(CraftRequest request) { craftRequested_ = std::move(request); }
  bool HasCraftRequested() const { return static_cast<bool>(craftRequested_); }

  // The number of the material the player owns among the crafting materials: the first entry of
  // its id, 0 when there is none (or the id is not a crafting material).
  static std::int64_t OwnedCount(const Managers::InventoryEntries& materials, const std::string& id);
  // Whether the player owns the product: the owned kind by its unlock, any other by category.
  static bool Owns(const std::optional<std::string>& id, std::string_view category);

  const Models::RecipeEntry& Recipe() const { return recipe_; }
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const Engine::Ref<RewardCellView>& ProductCell() const { return productCell_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& ValueText() const { return valueText_; }
  const Engine::Ref<Engine::GameObject>& ValueObject() const { return valueObject_; }
  const Engine::Ref<Engine::Text>& DescriptionText() const { return descriptionText_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const std::vector<Engine::Ref<IngredientIconView>>& IngredientRows() const {
    return ingredientRows_;
  }
  const Engine::Ref<Engine::Button>& CraftButton() const { return craftButton_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<RewardCellView> productCell_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::GameObject> valueObject_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  std::vector<Engine::Ref<IngredientIconView>> ingredientRows_;
  Engine::Ref<Engine::Button> craftButton_;

  Engine::Ref<Data::DataDefinition> definition_;
  Models::RecipeEntry recipe_;
  CraftRequest craftRequested_;
};

// The crafting materials the player owns (the inventory's three material stacks).
Managers::InventoryEntries CraftingMaterials();

}  // namespace Tarv::UI
