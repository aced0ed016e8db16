#pragma once
// The data crafting screen (registered as DataCraftingScreen): the backend's recipes in five
// groups, one tab and one page object per group, three recipes to a page in RecipeCell slots.
// The recipes load once at start (the scene transition's overlay is up; it goes 0.3 s after the
// recipes are shown, at once when the load fails) and only recipes whose item loads are listed.
// A tab slides the old page out and the new one in from the same side over scaled time. A cell
// whose checks pass asks for confirmation; the confirmed craft is one screen action whose
// success step does the craft again on the local state (materials debited, the item added or
// unlocked, a base item given up and the product equipped where it was worn), then the crafted
// alert and the page redrawn; a failure of that local part is swallowed, as the backend has
// already crafted. Back goes to the hub section the screen belongs to, or Home while that
// scene is not in the build.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.UI/Crafting/PagerTabButton.h"
#include "Tarv.UI/Crafting/RecipeCell.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

// The ordered cell slots of one page object.
class RecipeSlotList final : public Engine::Behaviour {
  ENGINE_COMPONENT(RecipeSlotList, Engine::Behaviour)
  ENGINE_FIELDS(slots_)

 public:
  RecipeSlotList() = default;
  const std::vector<Engine::Ref<RecipeCell>>& Slots() const { return slots_; }

 private:
  std::vector<Engine::Ref<RecipeCell>> slots_;
};

class CraftingScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT_NAMED(CraftingScreen, Engine::Behaviour, "DataCraftingScreen")
  ENGINE_FIELDS(tabs_, slideDuration_, slideDistance_, previousButton_, nextButton_, pageLabel_,
                pages_, backButton_)

 public:
  using Group = std::vector<RecipeEntry>;
  using Groups = std::vector<Group>;

  CraftingScreen();

  // Not awaited; the callback runs after the recipes are shown.
  void Reload(std::function<void()> onLoaded = {});
  void SelectTab(std::int32_t index);
  void ShowPage(std::int32_t group, std::int32_t page);
  void SelectRecipe(const RecipeEntry& recipe);
  void CraftSelected();
  void Back();
  // The entry Back opens: the screen's hub section once its scene is in the build, else Home.
  using Entry = void (*)();
  static Entry BackEntry();
  void SetGroups(Groups groups);
  void ResetPages();
  void BindTabs();
  void WirePageButtons();
  void UpdatePageLabel(std::int32_t pageCount);
  Engine::Coroutine SlidePage(Engine::Ref<Engine::GameObject> page, float targetX);

  // The five recipe lists of the answer, converted for the player's variant, in list order.
  // Throws for a requirement that is not "material:amount".
  static Groups GroupsOf(const Dto::PlayerDataRecord739& answer, bool variantB);
  // Each group keeps, in order, the recipes whose item definition loads (loaded together).
  static Engine::Task<Groups> PreloadDefinitionsAsync(Groups groups);
  static std::int32_t PageCount(std::size_t recipes);

  // The key text and the material ids (a text list preset sets both).
  void SetKeyText(std::string key) { screenKey_ = std::move(key); }
  void SetTexts(std::vector<std::string> texts) { materialIds_ = std::move(texts); }

  // ---- State (for the scene and tests)
  const std::string& ScreenKey() const { return screenKey_; }
  const std::vector<std::string>& MaterialIds() const { return materialIds_; }
  const Groups& ShownGroups() const { return groups_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  std::int32_t CurrentGroup() const { return currentGroup_; }
  const std::optional<RecipeEntry>& SelectedRecipe() const { return selectedRecipe_; }
  const std::vector<Engine::Ref<PagerTabButton>>& Tabs() const { return tabs_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Pages() const { return pages_; }
  const Engine::Ref<Engine::Button>& PreviousButton() const { return previousButton_; }
  const Engine::Ref<Engine::Button>& NextButton() const { return nextButton_; }
  const Engine::Ref<Engine::Text>& PageLabel() const { return pageLabel_; }
  // The cell slots of a group's page (empty for a page without a slot list).
  std::vector<Engine::Ref<RecipeCell>> SlotsOf(std::int32_t group) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Engine::Task<void> ShowLoadedAsync(Engine::Ref<CraftingScreen> self,
                                            std::shared_ptr<Dto::PlayerDataRecord739> answer,
                                            std::function<void()> onLoaded,
                                            std::shared_ptr<bool> shown);
  static Engine::Task<void> ApplyCraftAsync(Engine::Ref<CraftingScreen> self, RecipeEntry recipe);

  std::vector<Engine::Ref<PagerTabButton>> tabs_;
  float slideDuration_;
  float slideDistance_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Text> pageLabel_;
  std::vector<Engine::Ref<Engine::GameObject>> pages_;
  Engine::Ref<Engine::Button> backButton_;

  std::int32_t currentPage_ = 1;
  std::int32_t currentGroup_ = 0;
  std::string screenKey_;
  std::vector<std::string> materialIds_;
  Groups groups_;
  std::optional<RecipeEntry> selectedRecipe_;
};

}  // namespace Tarv::UI::DataScreens
