#pragma once
// RecipeListCell: one recipe of the recipe list screen, instantiated per shown recipe: the
// product (its item cell, name, description, its value for items that carry one), the name of
// the item the craft consumes when the recipe names one, one ingredient row per counted item,
// and either the owned marker or the craft button. A click runs the upgrade checks
// (UpgradeCraft::CheckRecipe); a failed check shows its alert and sends nothing, a passed one
// hands the recipe to the screen's callback.
// Owned by: its GameObject (made by the screen). Thread: main thread.

#include <functional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Models/Records/RecipeRecords.h"
#include "Tarv.UI/Kit/Cells/EntryIconView.h"
#include "Tarv.UI/Kit/Cells/OfferItemCell.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RecipeListCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(RecipeListCell, Engine::Behaviour)
  ENGINE_FIELDS(productView_, nameText_, valueText_, descriptionText_, valueObject_,
                requiredObject_, requiredNameText_, ingredientRows_, craftButton_, ownedMarker_)

 public:
  using CraftRequest = std::function<void(const Models::UpgradeRecipe&)>;

  RecipeListCell() = default;

  // Draws the recipe; the screen starts it and does not await it.
  static Engine::Task<void> SetRecipeAsync(Engine::Ref<RecipeListCell> cell,
                                           Models::UpgradeRecipe recipe);
  void OnCraftClicked();

  void SetCountedIds(std::vector<std::string> ids) { countedIds_ = std::move(ids); }
  void SetCraftRequested(CraftRequest request) { craftRequested_ = std::move(request); }

  const Models::UpgradeRecipe& Recipe() const { return recipe_; }
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  bool Drawn() const { return drawn_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::GameObject>& RequiredObject() const { return requiredObject_; }
  const Engine::Ref<Engine::Text>& RequiredNameText() const { return requiredNameText_; }
  const std::vector<Engine::Ref<EntryIconView>>& IngredientRows() const { return ingredientRows_; }
  const Engine::Ref<Engine::Button>& CraftButton() const { return craftButton_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<OfferItemCell> productView_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::GameObject> valueObject_;
  Engine::Ref<Engine::GameObject> requiredObject_;
  Engine::Ref<Engine::Text> requiredNameText_;
  std::vector<Engine::Ref<EntryIconView>> ingredientRows_;
  Engine::Ref<Engine::Button> craftButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;

  Engine::Ref<Data::DataDefinition> definition_;
  std::vector<std::string> countedIds_;
  Models::UpgradeRecipe recipe_;
  CraftRequest craftRequested_;
  bool drawn_ = false;
};

}  // namespace Tarv::UI
