/*
 * Loads the recipes of one list id, shows those of the selected category as cells, and carries a
 * craft from click to request. Load fills allRecipes_, SelectCategory filters it into
 * filteredRecipes_, and RebuildList replaces the cells. A cell's passed click goes through
 * ConfirmCraft, which parks the recipe in pendingRecipe_, to Craft, which posts it, applies the
 * result and selects the same category again to redraw. The asynchronous steps hold a Ref to the
 * screen and test it before touching members, because the scene may close while they run.
 */
#include "Tarv.UI/Crafting/RecipeListScreen.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Cells/UiHierarchy.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/UpgradeCraft.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI {

// selectedCategory_ starts as the first craft category, so Start has a key for the tab strip and
// the loaded list has a category to filter by.
RecipeListScreen::RecipeListScreen()
    : listId_(CraftingTexts::kRecipeListId),
      countedIds_{std::string(Config::BattleKeys::StackGroupB1),
                  std::string(Config::BattleKeys::StackGroupB2),
                  std::string(Config::BattleKeys::StackGroupB3)},
      selectedCategory_(Config::KeyTexts::kUpgradeCraftCategories.front()) {}

void RecipeListScreen::Start() {
  Core::LoadingOverlay::ShowShared();
  if (tabStrip_) {
    tabStrip_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &RecipeListScreen::SelectCategory));
  }
  if (exitButton_) {
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RecipeListScreen::Exit));
  }
  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RecipeListScreen::Back));
  }
  // Selected after the listener is added, so a selection the strip reports reaches SelectCategory.
  // The recipes are not loaded at this point; Load selects the category again once they are.
  if (tabStrip_) tabStrip_->SelectByKey(selectedCategory_);
  Load();
  LoadEndTime();
}

void RecipeListScreen::Exit() { Core::ScreenNavigator::OpenHomeScene(); }

void RecipeListScreen::Back() {
  if (backSceneName_.empty()) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  Engine::SceneManager::LoadSceneAsync(std::string_view(backSceneName_));
}

// The search from index 8 passes over the hyphens of a ten-character date (indexes 4 and 7) and
// finds the 'T' or blank at index 10; the zone is looked for from there on. A time part of
// 10:00:00 therefore gets a "Z", while 10:00:00+02:00 stays as it is. A text with nothing to find
// from index 8, such as a date alone, has no time part and is returned unchanged.
std::string RecipeListScreen::EndTimeAsInstant(std::string_view text) {
  // The time part starts after the date's 'T' or blank; a zone is 'Z' or a signed offset there.
  const std::size_t time = text.find_first_of("T ", 8);
  if (text.empty() || time == std::string_view::npos) return std::string(text);
  if (text.find_first_of("Zz+-", time) != std::string_view::npos) return std::string(text);
  return std::string(text) + "Z";
}

void RecipeListScreen::Load() {
  Engine::Ref<RecipeListScreen> self(this);
  // The overlay Start raised goes a moment after the list is up; a failure takes it down at once
  // (the runner's own hide would take it down at the end of every load).
  auto loaded = std::make_shared<bool>(false);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(CraftingTexts::kRecipeListLoadAction))
          .NoOverlay()
          .FailWithHandleWithoutLog()
          .AfterExit([loaded] {
            if (!*loaded) Core::LoadingOverlay::HideShared();
          }),
      [key = listId_] { return Http::PlayerDataApi::Get739(key); },
      [self, loaded](std::shared_ptr<Dto::PlayerDataRecord739> answer) -> Engine::Task<void> {
        Engine::Ref<Managers::PlayerStateManager> state =
            Managers::PlayerStateManager::TryGetInstance();
        // Without a state manager or a profile the plain variant is used.
        const bool variantB = state && state->Profile && state->Profile->IsVariantB();
        // A null answer gives an empty list and still counts as loaded, so the overlay goes after
        // the delay and the screen shows no recipes.
        Recipes combined =
            answer ? UpgradeCraft::FromAnswer(*answer, variantB, UpgradeCraft::ListOrder::Declared)
                   : Recipes();
        Recipes loadable = co_await UpgradeCraft::CollectRecipesAsync(std::move(combined));
        // The overlay goes whether or not the screen still lives: it outlives the scene.
        *loaded = true;
        Core::CoroutineHost::RunAfter(&Core::LoadingOverlay::HideShared,
                                      CraftingTexts::kOverlayHideDelay);
        if (!self) co_return;
        self->allRecipes_ = std::move(loadable);
        // Uses the category selected now, which may differ from the one at the start if a tab was
        // pressed during the load.
        self->SelectCategory(self->selectedCategory_);
      })
      .Forget();
}

void RecipeListScreen::LoadEndTime() {
  Engine::Ref<RecipeListScreen> self(this);
  // A missing end time changes nothing on the screen: one plain log line.
  auto run = [](Engine::Ref<RecipeListScreen> screen, std::string key) -> Engine::Task<void> {
    try {
      Engine::Task<void> read = ScreenAction::Run(
          screen,
          ScreenActionOptions()
              .Id(std::string(CraftingTexts::kRecipeListEndTimeAction))
              .NoOverlay()
              .FailUnhandled(),
          [&key] { return Http::PlayerDataApi::Get734(key); },
          [&screen](std::shared_ptr<Dto::PlayerDataRecord734> answer) {
            if (screen && screen->endTimeLabel_ && answer && answer->endTime) {
              screen->endTimeLabel_->SetEndTime(EndTimeAsInstant(*answer->endTime));
            }
          });
      co_await std::move(read);
    } catch (const std::exception& error) {
      Engine::Debug::Log(std::string(CraftingTexts::kEndTimeFailedLog) + ": " + error.what());
    } catch (...) {
      // Together the two handlers keep exceptions from the read inside this coroutine, which is
      // started with Forget and has no awaiter to receive them.
      Engine::Debug::Log(CraftingTexts::kEndTimeFailedLog);
    }
  };
  run(self, listId_).Forget();
}

void RecipeListScreen::SelectCategory(std::string key) {
  // The key is taken by value, so callers can pass selectedCategory_ itself. A key that is no
  // craft category is remembered but leaves the list as it stands.
  selectedCategory_ = std::move(key);
  if (!UpgradeCraft::IsCategory(selectedCategory_)) return;
  filteredRecipes_.clear();
  for (const Models::UpgradeRecipe& recipe : allRecipes_) {
    if (recipe.Category == selectedCategory_) filteredRecipes_.push_back(recipe);
  }
  RebuildList(filteredRecipes_);
}

void RecipeListScreen::RebuildList(const Recipes& recipes) {
  cells_.clear();
  if (emptyNote_) emptyNote_->SetActive(recipes.empty());
  if (!cellContainer_) return;
  Engine::Ref<Engine::Transform> container = cellContainer_->GetTransform();
  // The old cells go at the frame's end; hidden now, so this frame's list shows only the new.
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    container->GetChild(i)->GetGameObject()->SetActive(false);
  }
  UiHierarchy::DestroyChildrenByPrefix(container, "");
  // The prefab is loaded by name if none is set, and then kept for later rebuilds.
  if (!cellPrefab_) {
    cellPrefab_ = Engine::Resources::Load<Engine::GameObject>(CraftingTexts::kRecipeListCellPrefab);
  }
  if (!cellPrefab_) {
    Engine::Debug::LogError("RecipeListScreen: no cell prefab", this);
    return;
  }
  Engine::Ref<RecipeListScreen> self(this);
  for (const Models::UpgradeRecipe& recipe : recipes) {
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(cellPrefab_, container);
    Engine::Ref<RecipeListCell> cell = made->GetComponent<RecipeListCell>();
    if (!cell) continue;
    cells_.push_back(cell);
    // Set before the draw starts, because SetRecipeAsync counts the owned amounts with these ids.
    // The recipe goes in by value, so clearing filteredRecipes_ on the next tab change does not
    // disturb a draw still loading.
    cell->SetCountedIds(countedIds_);
    RecipeListCell::SetRecipeAsync(cell, recipe).Forget();
    cell->SetCraftRequested([self](const Models::UpgradeRecipe& chosen) {
      if (self) self->ConfirmCraft(chosen);
    });
  }
}

void RecipeListScreen::ConfirmCraft(const Models::UpgradeRecipe& recipe) {
  // Copied, because the reference points into the clicked cell, which a rebuild may destroy before
  // the question is answered.
  pendingRecipe_ = recipe;
  Engine::Ref<RecipeListScreen> self(this);
  UpgradeCraft::AskToCraft([self] {
    if (self) self->Craft();
  });
}

void RecipeListScreen::Craft() {
  if (!pendingRecipe_) return;
  Engine::Ref<RecipeListScreen> self(this);
  // The request and the step after it work on this copy, so a later change of pendingRecipe_
  // cannot alter which recipe is applied.
  Models::UpgradeRecipe recipe = *pendingRecipe_;
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(CraftingTexts::kRecipeListCraftAction))
          .Busy(crafting_)
          .FailWithHandleWithoutLog(),
      [key = listId_, id = recipe.Id] { return Http::PlayerDataApi::Post740(key, id); },
      [self, recipe](auto) -> Engine::Task<void> {
        // Applied before the screen is tested, so the craft's result is taken over even if the
        // screen was closed during the request.
        co_await UpgradeCraft::ApplyAsync(recipe);
        if (!self) co_return;
        // Rebuilding the cells redraws ownership and amounts from the inventory as it is after the
        // craft.
        self->SelectCategory(self->selectedCategory_);
        self->pendingRecipe_.reset();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RecipeListScreen)
