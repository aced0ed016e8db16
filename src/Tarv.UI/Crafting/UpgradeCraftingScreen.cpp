/*
 * Loads a list of upgrade recipes, filters it by category and pages it into pairs of slots. Start
 * begins the load; its result fills allRecipes_, SelectCategory narrows that to filteredRecipes_,
 * and ShowPage draws a window of it. A slot's craft request goes through ConfirmCraft, which keeps
 * the recipe in pendingRecipe_, and then to Craft once the player confirms. After the request,
 * UpgradeCraft::ApplyAsync changes the local state and the current page is drawn again. Callbacks
 * hold a reference to the screen and test it, since the screen can be gone by the time they run.
 */
#include "Tarv.UI/Crafting/UpgradeCraftingScreen.h"

#include <memory>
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
#include "Tarv.UI/Crafting/CraftingScreen.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/UpgradeCraft.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

// These are defaults: listId_ and countedIds_ can be replaced through their setters, which must
// happen before Start to affect the first load and draw. The first category is preselected so that
// Start has a tab to choose.
UpgradeCraftingScreen::UpgradeCraftingScreen()
    : listId_(CraftingTexts::kUpgradeListId),
      countedIds_{std::string(Config::BattleKeys::StackGroupB1),
                  std::string(Config::BattleKeys::StackGroupB2),
                  std::string(Config::BattleKeys::StackGroupB3)},
      selectedCategory_(Config::KeyTexts::kUpgradeCraftCategories.front()) {}

// The listeners are attached here, ahead of Start, so that a selection reported by the tab strip
// in Start already finds SelectCategory bound.
void UpgradeCraftingScreen::Awake() {
  if (exitButton_) {
    exitButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &UpgradeCraftingScreen::Exit));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &UpgradeCraftingScreen::ShowPage));
  }
  if (tabStrip_) {
    tabStrip_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &UpgradeCraftingScreen::SelectCategory));
  }
  Core::LoadingOverlay::ShowShared();
}

void UpgradeCraftingScreen::Start() {
  // The recipes have not arrived at this point, so this only sets the tab; Load applies the
  // category again once it has them.
  if (tabStrip_) tabStrip_->SelectByKey(selectedCategory_);
  Load();
}

void UpgradeCraftingScreen::Exit() {
  if (exitAction_) {
    exitAction_();
    return;
  }
  Core::ScreenNavigator::OpenHomeScene();
}

void UpgradeCraftingScreen::Load(std::function<void()> onLoaded) {
  Engine::Ref<UpgradeCraftingScreen> self(this);
  // The overlay Awake raised goes a moment after the page is up; a failure takes it down at once
  // (the runner's own hide would take it down at the end of every load).
  auto loaded = std::make_shared<bool>(false);
  // Held by shared pointer because both callbacks below need the same flag and may run after Load
  // has returned.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(CraftingTexts::kUpgradeLoadAction))
          .NoOverlay()
          .FailWithHandleWithoutLog()
          .AfterExit([loaded] {
            if (!*loaded) Core::LoadingOverlay::HideShared();
          }),
      [key = listId_] { return Http::PlayerDataApi::Get739(key); },
      [self, loaded, onLoaded = std::move(onLoaded)](
          std::shared_ptr<Dto::PlayerDataRecord739> answer) -> Engine::Task<void> {
        Engine::Ref<Managers::PlayerStateManager> state =
            Managers::PlayerStateManager::TryGetInstance();
        // Without a player state or profile the recipes are built as not variant B.
        const bool variantB = state && state->Profile && state->Profile->IsVariantB();
        Recipes combined = answer
                               ? UpgradeCraft::FromAnswer(*answer, variantB,
                                                          UpgradeCraft::ListOrder::SixthBeforeFifth)
                               : Recipes();
        Recipes loadable = co_await UpgradeCraft::CollectRecipesAsync(std::move(combined));
        // The overlay goes whether or not the screen still lives: it outlives the scene.
        *loaded = true;
        Core::CoroutineHost::RunAfter(&Core::LoadingOverlay::HideShared,
                                      CraftingTexts::kOverlayHideDelay);
        // The screen may have been destroyed while the definitions loaded, so it is tested before
        // its members are touched.
        if (!self) co_return;
        self->allRecipes_ = std::move(loadable);
        // Uses the category selected now, which may have changed during the load, and returns to
        // page 1.
        self->SelectCategory(self->selectedCategory_);
        if (onLoaded) onLoaded();
      })
      .Forget();
}

void UpgradeCraftingScreen::SelectCategory(std::string key) {
  selectedCategory_ = std::move(key);
  // A key that is not an upgrade category is remembered, but the recipes and page shown stay as
  // they are.
  if (!UpgradeCraft::IsCategory(selectedCategory_)) return;
  filteredRecipes_.clear();
  for (const Models::UpgradeRecipe& recipe : allRecipes_) {
    if (recipe.Category == selectedCategory_) filteredRecipes_.push_back(recipe);
  }
  if (emptyNote_) emptyNote_->SetActive(filteredRecipes_.empty());
  if (pager_) pager_->SetPage(1, CraftingScreen::PageCount(filteredRecipes_.size()));
  // Called directly so that the page is drawn even when the screen has no pager.
  ShowPage(1);
}

void UpgradeCraftingScreen::Hide(const Engine::Ref<UpgradeRecipeView>& slot) {
  if (!slot) return;
  slot->GetGameObject()->SetActive(false);
  // Dropping the callback also releases the screen reference it holds.
  slot->SetCraftRequested({});
}

void UpgradeCraftingScreen::Draw(const Engine::Ref<UpgradeRecipeView>& slot,
                                 const Models::UpgradeRecipe& recipe) {
  if (!slot) return;
  slot->GetGameObject()->SetActive(true);
  // The ids must be set before SetRecipeAsync, which counts the owned ingredients with them.
  slot->SetCountedIds(countedIds_);
  UpgradeRecipeView::SetRecipeAsync(slot, recipe).Forget();
  Engine::Ref<UpgradeCraftingScreen> self(this);
  slot->SetCraftRequested([self](const Models::UpgradeRecipe& chosen, std::string_view request) {
    if (self) self->ConfirmCraft(chosen, request);
  });
}

void UpgradeCraftingScreen::ShowPage(std::int32_t page) {
  currentPage_ = page;
  for (std::size_t i = 0; i < slotsA_.size(); ++i) {
    // slotsA_ sets the number of positions. Where slotsB_ is shorter the B slot is null, which
    // Hide and Draw ignore.
    const Engine::Ref<UpgradeRecipeView> slotB = i < slotsB_.size() ? slotsB_[i] : nullptr;
    // With three recipes to a page, page 2 and i = 1 give index 4, the fifth recipe. Signed
    // arithmetic lets page 0 give -3, which the range check below turns into a hidden position.
    const std::int64_t index = static_cast<std::int64_t>(page - 1) * CraftingTexts::kPageSize +
                               static_cast<std::int64_t>(i);
    if (index < 0 || index >= static_cast<std::int64_t>(filteredRecipes_.size())) {
      Hide(slotsA_[i]);
      Hide(slotB);
      continue;
    }
    const Models::UpgradeRecipe& recipe = filteredRecipes_[static_cast<std::size_t>(index)];
    // A recipe takes one slot of its position: B when it consumes a required item.
    if (recipe.HasRequiredItem()) {
      Hide(slotsA_[i]);
      Draw(slotB, recipe);
    } else {
      Hide(slotB);
      Draw(slotsA_[i], recipe);
    }
  }
}

void UpgradeCraftingScreen::ConfirmCraft(const Models::UpgradeRecipe& recipe, std::string_view) {
  // A copy is kept because the reference points into the slot, which may show another recipe
  // before the player answers.
  pendingRecipe_ = recipe;
  Engine::Ref<UpgradeCraftingScreen> self(this);
  UpgradeCraft::AskToCraft([self] {
    if (self) self->Craft();
  });
}

void UpgradeCraftingScreen::Craft() {
  if (!pendingRecipe_) return;
  Engine::Ref<UpgradeCraftingScreen> self(this);
  // The callbacks work on this copy, so a later ConfirmCraft cannot swap the recipe of a craft
  // under way.
  Models::UpgradeRecipe recipe = *pendingRecipe_;
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(CraftingTexts::kUpgradeCraftAction))
          .Busy(crafting_)
          .FailWithHandleWithoutLog(),
      [key = listId_, id = recipe.Id] { return Http::PlayerDataApi::Post740(key, id); },
      [self, recipe](auto) -> Engine::Task<void> {
        // The local change does not depend on the screen still being there; only the redraw does.
        // It uses the page current at that moment and refreshes the owned markers and counts.
        co_await UpgradeCraft::ApplyAsync(recipe);
        if (self) self->ShowPage(self->currentPage_);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UpgradeCraftingScreen)
