#pragma once
// RecipeCell: one recipe of the data crafting screen's page: the item it makes (icon, name,
// value badge, description), whether the player owns it, the base item it upgrades, and one
// material slot per requirement (required and owned amounts). The craft button runs the checks
// (owned, materials, base item; each failure one alert, nothing sent) and hands a recipe that
// passes to the screen through the selection callback. A bind overwrites what it touches; two
// overlapping binds of one cell write in the order they finish.
// Owned by: its GameObject (a slot of a page). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Models/Records/NamedPairs.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Cells/EntryIconView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

// A recipe: name = the product's id, kind = its inventory category (or the unlock kind),
// altName = the base item's id (none for a plain recipe), pairs = material id and amount.
using RecipeEntry = Models::NamedPairs;

class RecipeCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(RecipeCell, Engine::Behaviour)
  ENGINE_FIELDS(itemView_, nameText_, valueText_, descriptionText_, valueBadge_, baseItemRow_,
                baseItemNameText_, materialSlots_, craftButton_, ownedMarker_)

 public:
  enum class Check { Passed, Owned, Short, MissingBase };

  RecipeCell() = default;

  static Engine::Task<void> BindAsync(Engine::Ref<RecipeCell> cell, RecipeEntry recipe);
  void OnCraftClicked();
  // The checks in their order, stopping at the first that fails.
  Check RunChecks() const;

  void SetMaterialIds(std::vector<std::string> ids) { materialIds_ = std::move(ids); }
  void SetSelected(std::function<void(const RecipeEntry&)> callback) {
    selected_ = std::move(callback);
  }
  // The owned count of a material among the listed material ids (0 for any other id).
  static std::int64_t OwnedCount(const std::vector<std::string>& materialIds,
                                 const std::string& materialId);

  // ---- State (for the screen and tests)
  const RecipeEntry& Recipe() const { return recipe_; }
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const std::vector<std::string>& MaterialIds() const { return materialIds_; }
  bool HasSelectionCallback() const { return static_cast<bool>(selected_); }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& ValueText() const { return valueText_; }
  const Engine::Ref<Engine::GameObject>& BaseItemRow() const { return baseItemRow_; }
  const Engine::Ref<Engine::Text>& BaseItemNameText() const { return baseItemNameText_; }
  const std::vector<Engine::Ref<EntryIconView>>& MaterialSlots() const { return materialSlots_; }
  const Engine::Ref<Engine::Button>& CraftButton() const { return craftButton_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<RewardCellView> itemView_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::GameObject> valueBadge_;
  Engine::Ref<Engine::GameObject> baseItemRow_;
  Engine::Ref<Engine::Text> baseItemNameText_;
  std::vector<Engine::Ref<EntryIconView>> materialSlots_;
  Engine::Ref<Engine::Button> craftButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;

  Engine::Ref<Data::DataDefinition> definition_;
  std::vector<std::string> materialIds_;
  RecipeEntry recipe_;
  std::function<void(const RecipeEntry&)> selected_;
};

}  // namespace Tarv::UI::DataScreens
