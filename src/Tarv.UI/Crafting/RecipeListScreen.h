#pragma once
// The recipe list screen: the upgrade crafting screen's recipes (PlayerDataApi's list of a
// list id, six category tabs, recipes that may consume a required item, the same checks and
// craft) shown as one RecipeListCell per recipe of the selected tab in a container, the list
// rebuilt after every tab change and every craft; a countdown shows when the offer ends. The
// overlay stands from Start and goes 0.3 s after a successful load (at once after a failed
// one). The back button opens the scene the screen names (the hub when it names none); the
// exit button leads to the hub.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Models/Records/RecipeRecords.h"
#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "Tarv.UI/Crafting/RecipeListCell.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class RecipeListScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(RecipeListScreen, Engine::Behaviour)
  ENGINE_FIELDS(listId_, backSceneName_, countedIds_, backButton_, exitButton_, tabStrip_,
                cellContainer_, cellPrefab_, endTimeLabel_, emptyNote_)

 public:
  using Recipes = std::vector<Models::UpgradeRecipe>;

  RecipeListScreen();

  void Load();
  void LoadEndTime();
  void SelectCategory(std::string key);
  void RebuildList(const Recipes& recipes);
  void ConfirmCraft(const Models::UpgradeRecipe& recipe);
  void Craft();
  void Exit();
  void Back();

  // The offer's end time is given in UTC: a text without a zone of its own is marked as UTC
  // ("Z" appended), so the countdown compares it as an instant; other texts pass unchanged.
  static std::string EndTimeAsInstant(std::string_view text);

  // ---- State (for the scene and tests)
  const std::string& ListId() const { return listId_; }
  void SetListId(std::string id) { listId_ = std::move(id); }
  void SetBackSceneName(std::string name) { backSceneName_ = std::move(name); }
  const std::string& SelectedCategory() const { return selectedCategory_; }
  const Recipes& AllRecipes() const { return allRecipes_; }
  const std::optional<Models::UpgradeRecipe>& PendingRecipe() const { return pendingRecipe_; }
  const Engine::Ref<KeyedTabStrip>& TabStrip() const { return tabStrip_; }
  const Engine::Ref<Engine::GameObject>& CellContainer() const { return cellContainer_; }
  const Engine::Ref<EndTimeCountdownLabel>& EndTimeLabel() const { return endTimeLabel_; }
  const Engine::Ref<Engine::GameObject>& EmptyNote() const { return emptyNote_; }
  // The cells of the last rebuild (the replaced ones go at the frame's end).
  const std::vector<Engine::Ref<RecipeListCell>>& Cells() const { return cells_; }

 protected:
  void Start() override;

 private:
  std::string listId_;
  std::string backSceneName_;
  std::vector<std::string> countedIds_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<KeyedTabStrip> tabStrip_;
  Engine::Ref<Engine::GameObject> cellContainer_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  Engine::Ref<EndTimeCountdownLabel> endTimeLabel_;
  // Shown while the category shown has no recipes (optional).
  Engine::Ref<Engine::GameObject> emptyNote_;

  std::string selectedCategory_;
  Recipes filteredRecipes_;
  std::optional<Models::UpgradeRecipe> pendingRecipe_;
  Recipes allRecipes_;
  std::vector<Engine::Ref<RecipeListCell>> cells_;
  bool crafting_ = false;
};

}  // namespace Tarv::UI
