#pragma once
// The crafting screen: recipes that turn the player's stackable materials into a new item, read
// from one backend list, sorted into five category tabs and shown three to a page in
// RecipeView slots. A slot whose local checks pass asks for confirmation; the confirmed craft is
// one screen action whose success step applies the result locally (each ingredient debited by
// its count, the product added, or unlocked for the owned kind), confirms with an alert and
// redraws the page from the new inventory. The overlay stands from Awake until the first load
// ends; the exit leads back to the hub.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Models/Records/RecipeRecords.h"
#include "Tarv.UI/Crafting/RecipeView.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class CraftingScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(CraftingScreen, Engine::Behaviour)
  ENGINE_FIELDS(exitButton_, tabStrip_, pager_, slots_, emptyNote_)

 public:
  using Recipes = std::vector<Models::RecipeEntry>;

  CraftingScreen();

  void Exit();
  // Reads the recipes (the overlay is already up) and shows the selected category; the
  // callback runs after a successful load.
  void Load(std::function<void()> onLoaded = {});
  void SelectCategory(std::string key);
  void ShowPage(std::int32_t page);
  // A copy of the recipes; each product's definition starts loading (not awaited).
  static Recipes CollectRecipes(const Recipes& recipes);
  void ConfirmCraft(const Models::RecipeEntry& recipe, std::string_view request);
  void Craft();

  // The page count of a category of this many recipes (0 for none).
  static std::int32_t PageCount(std::size_t recipes);
  static bool IsCategory(std::string_view key);
  // The category the inventory records a product of this recipe category under.
  static std::string_view GrantCategoryOf(std::string_view category);

  // ---- State (for the scene and tests)
  std::int32_t CurrentPage() const { return currentPage_; }
  const std::string& SelectedCategory() const { return selectedCategory_; }
  const Recipes& AllRecipes() const { return allRecipes_; }
  const Recipes& FilteredRecipes() const { return filteredRecipes_; }
  const std::optional<Models::RecipeEntry>& PendingRecipe() const { return pendingRecipe_; }
  const Engine::Ref<KeyedTabStrip>& TabStrip() const { return tabStrip_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const std::vector<Engine::Ref<RecipeView>>& Slots() const { return slots_; }
  const Engine::Ref<Engine::GameObject>& EmptyNote() const { return emptyNote_; }
  // True when no page draw is running (every slot a draw shows is drawn).
  bool PageDrawn() const { return drawsRunning_ == 0; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Engine::Task<void> DrawPageAsync(Engine::Ref<CraftingScreen> self, std::int32_t page);
  static void ApplyCraft(Engine::Ref<CraftingScreen> self, const Models::RecipeEntry& recipe);

  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<KeyedTabStrip> tabStrip_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<RecipeView>> slots_;
  // Shown while the category shown has no recipes (optional), so an empty tab reads as such.
  Engine::Ref<Engine::GameObject> emptyNote_;

  std::int32_t currentPage_ = 1;
  std::string selectedCategory_;
  Recipes filteredRecipes_;
  std::optional<Models::RecipeEntry> pendingRecipe_;
  Recipes allRecipes_;
  bool crafting_ = false;
  std::int32_t drawsRunning_ = 0;
};

}  // namespace Tarv::UI
