#pragma once
// UpgradeRecipeView: one recipe slot of the upgrade crafting screen: the product (cell, name,
// description, its value for items that carry one), the item the craft consumes when the
// recipe names one, one ingredient row per counted item with the number needed and the number
// owned, and either the owned marker or the craft button. A click runs the upgrade checks
// (UpgradeCraft::CheckRecipe); a failed check shows its alert and sends nothing, a passed one
// hands the recipe to the screen's callback.
// Owned by: its GameObject (a slot of the screen's document). Thread: main thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Models/Records/RecipeRecords.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Cells/EntryIconView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class UpgradeRecipeView final : public Engine::Behaviour {
  ENGINE_COMPONENT(UpgradeRecipeView, Engine::Behaviour)
  ENGINE_FIELDS(productCell_, nameText_, valueText_, valueObject_, descriptionText_, ownedMarker_,
                requiredCell_, ingredientRows_, craftButton_)

 public:
  using CraftRequest = std::function<void(const Models::UpgradeRecipe&, std::string_view)>;

  UpgradeRecipeView() = default;

  // Draws the recipe; completes when the slot is drawn (the rows load their icons on their own).
  static Engine::Task<void> SetRecipeAsync(Engine::Ref<UpgradeRecipeView> view,
                                           Models::UpgradeRecipe recipe);
  void OnCraftClicked();

  void SetCountedIds(std::vector<std::string> ids) { countedIds_ = std::move(ids); }
  void SetCraftRequested(CraftRequest request) { craftRequested_ = std::move(request); }
  bool HasCraftRequested() const { return static_cast<bool>(craftRequested_); }

  const Models::UpgradeRecipe& Recipe() const { return recipe_; }
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& ValueText() const { return valueText_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const Engine::Ref<RewardCellView>& RequiredCell() const { return requiredCell_; }
  const std::vector<Engine::Ref<EntryIconView>>& IngredientRows() const { return ingredientRows_; }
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
  Engine::Ref<RewardCellView> requiredCell_;
  std::vector<Engine::Ref<EntryIconView>> ingredientRows_;
  Engine::Ref<Engine::Button> craftButton_;

  Engine::Ref<Data::DataDefinition> definition_;
  std::vector<std::string> countedIds_;
  Models::UpgradeRecipe recipe_;
  CraftRequest craftRequested_;
};

}  // namespace Tarv::UI
