/*
 * Shows craftable recipes by category and page, and carries a craft from the slot's request to the
 * local inventory. Load fills allRecipes_, SelectCategory copies the matching ones to
 * filteredRecipes_, and ShowPage draws a slice of those into the slots. A slot's request goes
 * through ConfirmCraft, which keeps the recipe in pendingRecipe_, then Craft, which posts its id,
 * then ApplyCraft. Callbacks and coroutines hold a reference to the screen and test it before use,
 * because the screen may be gone when they run.
 */
#include "Tarv.UI/Crafting/CraftingScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/UpgradeCraft.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

namespace CraftKeys = Config::KeyTexts;

CraftingScreen::CraftingScreen() : selectedCategory_(CraftKeys::kCraftCategories.front()) {}

void CraftingScreen::Awake() {
  if (exitButton_) {
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &CraftingScreen::Exit));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &CraftingScreen::ShowPage));
  }
  if (tabStrip_) {
    tabStrip_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &CraftingScreen::SelectCategory));
  }
  // Up until the first load ends, so the empty slots are never pressed.
  Core::LoadingOverlay::ShowShared();
}

void CraftingScreen::Start() {
  // No recipes are loaded yet at this point; Load's success step selects the category again once
  // they are.
  if (tabStrip_) tabStrip_->SelectByKey(selectedCategory_);
  Load();
}

// The hub is the screen's way out: the scene the crafting screen was described to leave for is
// the encounter battle's, which a player leaving a menu does not expect.
void CraftingScreen::Exit() { Core::ScreenNavigator::OpenHomeScene(); }

bool CraftingScreen::IsCategory(std::string_view key) {
  return std::find(CraftKeys::kCraftCategories.begin(), CraftKeys::kCraftCategories.end(), key) !=
         CraftKeys::kCraftCategories.end();
}

// Only the third category is recorded under another key. Otherwise the result views the argument's
// own text, so the caller must keep that string alive.
std::string_view CraftingScreen::GrantCategoryOf(std::string_view category) {
  return category == CraftKeys::kCraftCategory3 ? CraftKeys::kCraftGrantCategory3 : category;
}

// The division is done in float so that a part-filled page counts: 7 recipes give 7 / 3 = 2.33,
// rounded up to 3 pages, where integer division would give 2. Six recipes give 2.
std::int32_t CraftingScreen::PageCount(std::size_t recipes) {
  return static_cast<std::int32_t>(
      std::ceil(static_cast<float>(recipes) / static_cast<float>(CraftingTexts::kPageSize)));
}

void CraftingScreen::Load(std::function<void()> onLoaded) {
  Engine::Ref<CraftingScreen> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(CraftingTexts::kLoadAction))
          .OverlayShownByCaller()
          .FailWithHandleWithoutLog(),
      [] { return Http::PlayerScreenApi::Get1004(); },
      [self, onLoaded = std::move(onLoaded)](std::shared_ptr<Dto::PlayerScreenRecord1004> answer) {
        Engine::Ref<Managers::PlayerStateManager> state =
            Managers::PlayerStateManager::TryGetInstance();
        // Without a player state or profile the recipes are read as for a player who is not
        // variant B.
        const bool variantB = state && state->Profile && state->Profile->IsVariantB();
        Recipes combined = answer ? Models::RecipeEntry::AllOf(*answer, variantB) : Recipes();
        if (!self) return;
        self->allRecipes_ = CollectRecipes(combined);
        // Reads the selection now and not when the load began, so a tab chosen during the load is
        // kept.
        self->SelectCategory(self->selectedCategory_);
        if (onLoaded) onLoaded();
      })
      .Forget();
}

CraftingScreen::Recipes CraftingScreen::CollectRecipes(const Recipes& recipes) {
  for (const Models::RecipeEntry& recipe : recipes) {
    Services::ContentGetters::GetItemAsync(recipe.Category, recipe.Id).Forget();
  }
  return recipes;
}

void CraftingScreen::SelectCategory(std::string key) {
  selectedCategory_ = std::move(key);
  // The key is already stored here, but an unknown one leaves the filtered recipes and the page as
  // they were.
  if (!IsCategory(selectedCategory_)) return;
  filteredRecipes_.clear();
  for (const Models::RecipeEntry& recipe : allRecipes_) {
    if (recipe.Category == selectedCategory_) filteredRecipes_.push_back(recipe);
  }
  if (emptyNote_) emptyNote_->SetActive(filteredRecipes_.empty());
  if (pager_) pager_->SetPage(1, PageCount(filteredRecipes_.size()));
  // Called directly, so the first page is drawn even when no pager is wired.
  ShowPage(1);
}

void CraftingScreen::ShowPage(std::int32_t page) {
  currentPage_ = page;
  DrawPageAsync(Engine::Ref<CraftingScreen>(this), page).Forget();
}

// Slots are drawn one after the other; a draw started meanwhile (a quick pager click) runs
// beside this one and the slot filled last wins.
Engine::Task<void> CraftingScreen::DrawPageAsync(Engine::Ref<CraftingScreen> self,
                                                 std::int32_t page) {
  ++self->drawsRunning_;
  // Lowers the count on every way out of the coroutine, the early co_return and exceptions
  // included; PageDrawn relies on it reaching 0.
  struct Count {
    Engine::Ref<CraftingScreen> screen;
    ~Count() {
      if (screen) --screen->drawsRunning_;
    }
  } count{self};
  // The screen and the slot count are read again each round because the await below may have let
  // either change.
  for (std::size_t i = 0; self && i < self->slots_.size(); ++i) {
    Engine::Ref<RecipeView> slot = self->slots_[i];
    if (!slot) continue;
    // Pages count from 1 and slots from 0: page 2, slot 1 gives (2 - 1) * 3 + 1 = 4, the fifth
    // recipe. The index is signed so that a page below 1 shows up as negative.
    const std::int64_t index = static_cast<std::int64_t>(page - 1) * CraftingTexts::kPageSize +
                               static_cast<std::int64_t>(i);
    // With 4 recipes, page 2 fills slot 0 with index 3 and hides the slots for 4 and 5, dropping
    // their handlers as well.
    if (index < 0 || index >= static_cast<std::int64_t>(self->filteredRecipes_.size())) {
      slot->GetGameObject()->SetActive(false);
      slot->SetCraftRequested({});
      continue;
    }
    slot->GetGameObject()->SetActive(true);
    co_await RecipeView::SetRecipeAsync(slot,
                                        self->filteredRecipes_[static_cast<std::size_t>(index)]);
    if (!self || !slot) co_return;
    slot->SetCraftRequested([self](const Models::RecipeEntry& recipe, std::string_view request) {
      if (self) self->ConfirmCraft(recipe, request);
    });
  }
}

void CraftingScreen::ConfirmCraft(const Models::RecipeEntry& recipe, std::string_view) {
  // A copy, since the player answers the dialog later and the page may have been redrawn by then.
  pendingRecipe_ = recipe;
  Engine::Ref<CraftingScreen> self(this);
  UpgradeCraft::AskToCraft([self] {
    if (self) self->Craft();
  });
}

void CraftingScreen::Craft() {
  if (!pendingRecipe_) return;
  Engine::Ref<CraftingScreen> self(this);
  // The success step captures this copy, so confirming another recipe while the request runs does
  // not change what is applied.
  Models::RecipeEntry recipe = *pendingRecipe_;
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(CraftingTexts::kCraftAction))
          .Busy(crafting_)
          .FailWithHandleWithoutLog(),
      [id = recipe.Id] { return Http::PlayerScreenApi::Post1005(id); },
      [self, recipe](auto) { ApplyCraft(self, recipe); })
      .Forget();
}

// What the backend did, done again on the local state so the page agrees without a reload. It
// runs whether or not the screen still lives: the backend has already made the craft.
void CraftingScreen::ApplyCraft(Engine::Ref<CraftingScreen> self,
                                const Models::RecipeEntry& recipe) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  std::shared_ptr<Managers::PlayerInventory> inventory = state ? state->Inventory : nullptr;
  if (inventory) {
    for (const Models::RecipeIngredient& ingredient : recipe.Ingredients) {
      // A debit is a negative addition, widened to 64 bits before the sign changes: a count of 5
      // is added as -5.
      inventory->AddStackable(ingredient.Id, -static_cast<std::int64_t>(ingredient.Count));
    }
    const std::string_view grantCategory = GrantCategoryOf(recipe.Category);
    // The owned kind is unlocked and has no amount; products of the other categories are added one
    // at a time.
    if (grantCategory == CraftKeys::kCraftOwnedKind) {
      inventory->Unlock(recipe.Id);
    } else {
      inventory->AddById(recipe.Id, grantCategory, 1);
    }
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(CraftingTexts::kAlert) : Engine::Ref<AlertPopup>();
  if (alert) {
    alert->ShowAnimated(std::string(CraftingTexts::kCraftedTitle),
                        std::string(CraftingTexts::kCraftedMessage));
  }
  // Redraws the page the player is on now, which need not be the one the craft was started from.
  if (self) self->ShowPage(self->currentPage_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CraftingScreen)
