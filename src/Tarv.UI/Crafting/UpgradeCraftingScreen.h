#pragma once
// The upgrade crafting screen: the crafting screen's plan over PlayerDataApi's recipe list of a
// list id, in six category tabs, three recipes to a page. A recipe may consume a required
// item: such a recipe takes slot B of its position (slot A otherwise), and its craft gives the
// required item up and equips the product in its place where the loadout wore it
// (UpgradeCraft). Recipes whose product does not load are left out. The overlay stands from
// Awake and goes 0.3 s after a successful load (at once after a failed one); the exit runs the
// exit action when one is set, else leads back to the hub.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Models/Records/RecipeRecords.h"
#include "Tarv.UI/Crafting/UpgradeRecipeView.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class UpgradeCraftingScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(UpgradeCraftingScreen, Engine::Behaviour)
  ENGINE_FIELDS(exitButton_, tabStrip_, pager_, slotsA_, slotsB_, listId_, countedIds_,
                emptyNote_)

 public:
  using Recipes = std::vector<Models::UpgradeRecipe>;

  UpgradeCraftingScreen();

  void Exit();
  void Load(std::function<void()> onLoaded = {});
  void SelectCategory(std::string key);
  // Starts the slot draws of the page and returns.
  void ShowPage(std::int32_t page);
  void ConfirmCraft(const Models::UpgradeRecipe& recipe, std::string_view request);
  void Craft();

  void SetListId(std::string id) { listId_ = std::move(id); }
  void SetCountedIds(std::vector<std::string> ids) { countedIds_ = std::move(ids); }
  void SetExitAction(std::function<void()> action) { exitAction_ = std::move(action); }
  const std::function<void()>& ExitAction() const { return exitAction_; }

  // ---- State (for the scene and tests)
  const std::string& ListId() const { return listId_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  const std::string& SelectedCategory() const { return selectedCategory_; }
  const Recipes& AllRecipes() const { return allRecipes_; }
  const Recipes& FilteredRecipes() const { return filteredRecipes_; }
  const std::optional<Models::UpgradeRecipe>& PendingRecipe() const { return pendingRecipe_; }
  const Engine::Ref<KeyedTabStrip>& TabStrip() const { return tabStrip_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const std::vector<Engine::Ref<UpgradeRecipeView>>& SlotsA() const { return slotsA_; }
  const std::vector<Engine::Ref<UpgradeRecipeView>>& SlotsB() const { return slotsB_; }
  const Engine::Ref<Engine::GameObject>& EmptyNote() const { return emptyNote_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Hide(const Engine::Ref<UpgradeRecipeView>& slot);
  void Draw(const Engine::Ref<UpgradeRecipeView>& slot, const Models::UpgradeRecipe& recipe);

  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<KeyedTabStrip> tabStrip_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<UpgradeRecipeView>> slotsA_;
  std::vector<Engine::Ref<UpgradeRecipeView>> slotsB_;
  std::string listId_;
  std::vector<std::string> countedIds_;
  // Shown while the category shown has no recipes (optional).
  Engine::Ref<Engine::GameObject> emptyNote_;

  std::int32_t currentPage_ = 1;
  std::string selectedCategory_;
  Recipes filteredRecipes_;
  std::optional<Models::UpgradeRecipe> pendingRecipe_;
  Recipes allRecipes_;
  std::function<void()> exitAction_;
  bool crafting_ = false;
};

}  // namespace Tarv::UI
