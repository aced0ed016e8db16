/*
 * Fetches recipes, filters them and draws them page by page, then carries a chosen recipe through
 * confirmation, the backend call and the local inventory update. Data runs from Reload through
 * ShowLoadedAsync, GroupsOf and PreloadDefinitionsAsync into groups_, which ShowPage reads to fill
 * the cells. Tabs, pages_ and groups_ are matched by position alone, so their order must agree.
 * currentGroup_ and currentPage_ say what is on view; the page buttons and the redraw after a
 * craft start from them. Work that outlives a call holds a Ref to the screen and tests it again
 * before use, because the screen can be destroyed in between.
 */
#include "Tarv.UI/Crafting/DataCraftingScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Dto/NamedPairsRecord.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Crafting/CraftTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI::DataScreens {

namespace CraftKeys = Config::KeyTexts;

namespace {

Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<Engine::GameObject>& page) {
  // A null page gives a null rect, so callers have one result to test for both a missing page and
  // a missing component.
  return page ? page->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
}

void SetAnchoredX(const Engine::Ref<Engine::GameObject>& page, float x) {
  if (Engine::Ref<Engine::RectTransform> rect = RectOf(page)) {
    // The y position is read back and kept, so the layout's vertical placement survives a
    // horizontal move.
    rect->SetAnchoredPosition(Engine::Vector2(x, rect->AnchoredPosition().y));
  }
}

// Whether the scene an entry opens is among the built-in scenes of the build.
bool EntrySceneBuilt(void (*open)()) {
  for (const Core::ScreenNavigator::EntryPoint& entry : Core::ScreenNavigator::EntryPoints()) {
    // Entries are matched by function address. An entry point that is not in the table falls
    // through to the final false, the same answer as for a scene left out of the build.
    if (entry.open != open) continue;
    for (std::int32_t i = 0; i < Engine::SceneManager::SceneCountInBuildSettings(); ++i) {
      if (Engine::SceneManager::BuiltInSceneName(i) == entry.scene) return true;
    }
  }
  return false;
}

std::vector<Engine::Ref<RecipeCell>> RecipeSlotListOf(const Engine::Ref<Engine::GameObject>& page) {
  Engine::Ref<RecipeSlotList> list =
      page ? page->GetComponent<RecipeSlotList>() : Engine::Ref<RecipeSlotList>();
  return list ? list->Slots() : std::vector<Engine::Ref<RecipeCell>>();
}

}  // namespace

// The key and the material ids are defaults that SetKeyText and SetTexts replace. Reload copies
// the key when it is called, so a new key takes effect with the next Reload or craft.
CraftingScreen::CraftingScreen()
    : slideDuration_(CraftTexts::kSlideSeconds),
      slideDistance_(CraftTexts::kSlideDistance),
      screenKey_(CraftKeys::kDataCraftScreenKey),
      materialIds_(CraftKeys::kDataCraftMaterialIds.begin(), CraftKeys::kDataCraftMaterialIds.end()) {}

void CraftingScreen::Awake() {
  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &CraftingScreen::Back));
  }
}

// The recipes are asked for first; the pages are laid out while the answer is on its way.
void CraftingScreen::Start() {
  Reload();
  ResetPages();
  // A tab's click goes through the owner set here; until then the tab has no owner and ignores
  // clicks.
  BindTabs();
  WirePageButtons();
}

// Rounds up so that a last, partly filled page counts: with three recipes to a page, 7 recipes
// give ceil(7 / 3) = 3 pages and 0 recipes give 0 pages. The casts to double keep the division
// from dropping the fraction before ceil sees it.
std::int32_t CraftingScreen::PageCount(std::size_t recipes) {
  return static_cast<std::int32_t>(
      std::ceil(static_cast<double>(recipes) / static_cast<double>(CraftTexts::kPageSize)));
}

CraftingScreen::Groups CraftingScreen::GroupsOf(const Dto::PlayerDataRecord739& answer,
                                                bool variantB) {
  using List = std::optional<std::vector<Dto::ExchangeOfferRecord739>>;
  const List* lists[] = {&answer.offersA, &answer.offersB, &answer.offersC, &answer.offersD,
                         &answer.offersE};
  // Sized up front so that an absent list leaves an empty group in its place. If offersC is
  // missing, groups[2] stays empty and offersD still lands in groups[3], under its own tab.
  Groups groups(std::size(lists));
  for (std::size_t g = 0; g < std::size(lists); ++g) {
    if (!*lists[g]) continue;
    for (const Dto::ExchangeOfferRecord739& offer : **lists[g]) {
      Dto::NamedPairsRecord record;
      record.name = offer.id;
      record.kind = offer.category;
      record.altName = offer.requiredId;
      // A recipe sent without requirements needs no materials.
      record.pairs = offer.requirements.value_or(std::vector<std::optional<std::string>>());
      groups[g].emplace_back(record, variantB);
    }
  }
  return groups;
}

// Takes the groups by value, so they live in the coroutine frame while the loads are awaited.
// Groups are handled one after another; only the loads inside one group run together.
Engine::Task<CraftingScreen::Groups> CraftingScreen::PreloadDefinitionsAsync(Groups groups) {
  Groups kept;
  for (Group& group : groups) {
    if (group.empty()) {
      // An empty group is still added, since dropping it would shift later groups under the wrong
      // tabs.
      kept.emplace_back();
      continue;
    }
    std::vector<Engine::Task<Services::ContentGetters::Item>> loads;
    loads.reserve(group.size());
    for (const RecipeEntry& recipe : group) {
      loads.push_back(Services::ContentGetters::GetItemAsync(recipe.kind, recipe.name));
    }
    Engine::Task<std::vector<Services::ContentGetters::Item>> all = Engine::WhenAll(std::move(loads));
    std::vector<Services::ContentGetters::Item> items = co_await std::move(all);
    Group present;
    // Results are paired with recipes by position, in the order the loads were started. For
    // recipes A, B, C with no item for B, the group becomes A, C, and paging later counts two
    // recipes.
    for (std::size_t i = 0; i < group.size() && i < items.size(); ++i) {
      if (items[i]) present.push_back(std::move(group[i]));
    }
    kept.push_back(std::move(present));
  }
  co_return kept;
}

void CraftingScreen::Reload(std::function<void()> onLoaded) {
  Engine::Ref<CraftingScreen> self(this);
  // Shared between the success step, which sets it, and the exit step, which reads it. It stays
  // false when the request fails, when showing throws or when the screen is gone, and the exit
  // step then hides the overlay without the delay. Each Reload makes its own flag.
  auto shown = std::make_shared<bool>(false);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(CraftTexts::kLoadAction))
          .NoOverlay()
          .FailWithHandle()
          // The overlay the transition left up goes at once when the recipes could not be shown.
          .AfterExit([shown] {
            if (!*shown) Core::LoadingOverlay::HideShared();
          }),
      [key = screenKey_] { return Http::PlayerDataApi::Get739(key); },
      [self, onLoaded = std::move(onLoaded), shown](
          std::shared_ptr<Dto::PlayerDataRecord739> answer) mutable {
        return ShowLoadedAsync(self, std::move(answer), std::move(onLoaded), shown);
      })
      .Forget();
}

Engine::Task<void> CraftingScreen::ShowLoadedAsync(Engine::Ref<CraftingScreen> self,
                                                   std::shared_ptr<Dto::PlayerDataRecord739> answer,
                                                   std::function<void()> onLoaded,
                                                   std::shared_ptr<bool> shown) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // Without a loaded player state or profile the recipes are converted as for a player who is not
  // on variant B.
  const bool variantB = state && state->Profile && state->Profile->IsVariantB();
  // A null answer becomes five empty groups, matching the number of lists GroupsOf produces.
  Groups groups = answer ? GroupsOf(*answer, variantB) : Groups(5);
  Engine::Task<Groups> preload = PreloadDefinitionsAsync(std::move(groups));
  Groups present = co_await std::move(preload);
  // The screen may have been destroyed while the items loaded; leaving here keeps the flag false,
  // so the overlay is still taken down.
  if (!self) co_return;
  self->SetGroups(std::move(present));
  if (onLoaded) onLoaded();
  *shown = true;
  Core::CoroutineHost::RunAfter([] { Core::LoadingOverlay::HideShared(); },
                                CraftTexts::kOverlayHideDelay);
}

void CraftingScreen::SetGroups(Groups groups) {
  groups_ = std::move(groups);
  // Drawn directly because SelectTab returns early when tab 0 is already current, as it is on the
  // first load. If another tab is current after a reload, SelectTab(0) slides back to the first
  // one.
  if (!groups_.empty() && !groups_.front().empty()) ShowPage(0, 1);
  SelectTab(0);
}

std::vector<Engine::Ref<RecipeCell>> CraftingScreen::SlotsOf(std::int32_t group) const {
  // The sign is tested before the cast; a negative number cast to size_t would turn into a huge
  // index.
  if (group < 0 || static_cast<std::size_t>(group) >= pages_.size()) return {};
  return RecipeSlotListOf(pages_[static_cast<std::size_t>(group)]);
}

// Fills the group's cells with one page, counted from 1, and records it as current. It does not
// change currentGroup_, so callers keep that in step themselves.
void CraftingScreen::ShowPage(std::int32_t group, std::int32_t page) {
  if (group < 0 || static_cast<std::size_t>(group) >= groups_.size()) return;
  const Group& recipes = groups_[static_cast<std::size_t>(group)];
  const std::int32_t pageCount = PageCount(recipes.size());
  // Pages outside 1 to pageCount are ignored, which lets the page buttons ask for the neighbouring
  // page without checking. An empty group has 0 pages, so any request for it ends here.
  if (page < 1 || page > pageCount) return;
  currentPage_ = page;
  Engine::Ref<CraftingScreen> self(this);
  const std::vector<Engine::Ref<RecipeCell>> slots = SlotsOf(group);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Engine::Ref<RecipeCell>& cell = slots[i];
    if (!cell) continue;
    // Turns slot and page into a recipe index: with three to a page, slot 1 of page 2 is 1 + 3 * 1
    // = 4, the fifth recipe. With 7 recipes, page 3 covers indexes 6, 7 and 8, so its last two
    // cells are hidden below.
    const std::size_t index =
        i + static_cast<std::size_t>(CraftTexts::kPageSize) * static_cast<std::size_t>(page - 1);
    if (index >= recipes.size()) {
      cell->GetGameObject()->SetActive(false);
      continue;
    }
    cell->GetGameObject()->SetActive(true);
    // Must come before BindAsync, which counts owned materials through these ids.
    cell->SetMaterialIds(materialIds_);
    RecipeCell::BindAsync(cell, recipes[index]).Forget();
    // The cell calls this only after its own checks pass. Redrawing replaces the callback, and the
    // captured Ref is tested in case the screen has gone.
    cell->SetSelected([self](const RecipeEntry& recipe) {
      if (self) self->SelectRecipe(recipe);
    });
  }
  UpdatePageLabel(pageCount);
}

void CraftingScreen::UpdatePageLabel(std::int32_t pageCount) {
  if (pageLabel_) pageLabel_->SetText(Engine::Format(CraftTexts::kPageFormat, currentPage_, pageCount));
  // The buttons are hidden at the ends: on page 1 of 3 only the next button shows, and on a single
  // page neither does.
  if (previousButton_) previousButton_->GetGameObject()->SetActive(currentPage_ > 1);
  if (nextButton_) nextButton_->GetGameObject()->SetActive(currentPage_ < pageCount);
}

void CraftingScreen::WirePageButtons() {
  Engine::Ref<CraftingScreen> self(this);
  if (previousButton_) {
    // Group and page are read at the click, so one listener serves all tabs and pages.
    previousButton_->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self) self->ShowPage(self->currentGroup_, self->currentPage_ - 1);
    }));
  }
  if (nextButton_) {
    nextButton_->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self) self->ShowPage(self->currentGroup_, self->currentPage_ + 1);
    }));
  }
}

// Moves the selection, slides both pages and opens the new group at page 1. Selecting the current
// tab again does nothing, so it neither restarts the slide nor resets the page.
void CraftingScreen::SelectTab(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= tabs_.size() || index == currentGroup_) return;
  const auto current = static_cast<std::size_t>(currentGroup_);
  const auto next = static_cast<std::size_t>(index);
  if (current < tabs_.size() && tabs_[current]) tabs_[current]->SetSelected(false);
  if (tabs_[next]) tabs_[next]->SetSelected(true);
  if (current < pages_.size()) StartCoroutine(SlidePage(pages_[current], -slideDistance_));
  if (next < pages_.size() && RectOf(pages_[next])) {
    // Placed off to the side before its coroutine starts, because SlidePage takes the position it
    // finds as its starting point.
    SetAnchoredX(pages_[next], -slideDistance_);
    StartCoroutine(SlidePage(pages_[next], 0.0f));
  }
  // Set here as well because ShowPage leaves currentPage_ alone when the group is empty, and the
  // previous tab's page number would carry over.
  currentPage_ = 1;
  ShowPage(index, 1);
  // Updated last, as the code above still needs the old group to deselect its tab and slide its
  // page out.
  currentGroup_ = index;
}

// Interpolates linearly from the position at the start to targetX, one step a frame. Going from 0
// to -100, a quarter of the way through the duration gives x = -25.
Engine::Coroutine CraftingScreen::SlidePage(Engine::Ref<Engine::GameObject> page, float targetX) {
  Engine::Ref<Engine::RectTransform> rect = RectOf(page);
  if (!rect) co_return;
  const Engine::Vector2 start = rect->AnchoredPosition();
  const Engine::Vector2 end(targetX, start.y);
  float elapsed = 0.0f;
  // A duration of 0 or less skips the loop, so there is no division by zero and the page jumps to
  // its end position below.
  while (slideDuration_ > elapsed) {
    elapsed += Engine::Time::DeltaTime();
    const float t = std::clamp(elapsed / slideDuration_, 0.0f, 1.0f);
    // Tested on each step because the page can be destroyed between frames.
    if (!rect) co_return;
    rect->SetAnchoredPosition(Engine::Vector2(start.x + (end.x - start.x) * t,
                                              start.y + (end.y - start.y) * t));
    co_yield nullptr;
  }
  if (rect) rect->SetAnchoredPosition(end);
}

void CraftingScreen::ResetPages() {
  // Tabs and pages are paired by index, so differing counts cannot be laid out; the scene's own
  // layout is then left as it is.
  if (tabs_.empty() || tabs_.size() != pages_.size()) {
    Engine::Debug::LogWarning(CraftTexts::kPagesMismatch, this);
    return;
  }
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i]) tabs_[i]->SetSelected(i == 0);
  }
  // Set directly, not through SelectTab, so the opening layout appears without a slide.
  currentGroup_ = 0;
  for (std::size_t j = 0; j < pages_.size(); ++j) SetAnchoredX(pages_[j], j == 0 ? 0.0f : -slideDistance_);
}

void CraftingScreen::BindTabs() {
  Engine::Ref<CraftingScreen> self(this);
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i]) tabs_[i]->Init(self, static_cast<std::int32_t>(i));
  }
}

void CraftingScreen::SelectRecipe(const RecipeEntry& recipe) {
  // Stored as a copy before the dialog opens, because CraftSelected reads it once the player
  // confirms.
  selectedRecipe_ = recipe;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<MessageDialog> dialog = registry
                                          ? registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)
                                          : Engine::Ref<MessageDialog>();
  if (!dialog) return;
  Engine::Ref<CraftingScreen> self(this);
  dialog->ShowWithConfirm(std::string(CraftTexts::kConfirmTitle),
                          std::string(CraftTexts::kConfirmMessage), [self] {
                            if (self) self->CraftSelected();
                          });
}

void CraftingScreen::CraftSelected() {
  if (!selectedRecipe_) return;
  Engine::Ref<CraftingScreen> self(this);
  // A copy taken now, so choosing another recipe while the request runs cannot change what is
  // applied locally.
  RecipeEntry recipe = *selectedRecipe_;
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(CraftTexts::kCraftAction)).FailWithHandle(),
      [key = screenKey_, id = recipe.name] { return Http::PlayerDataApi::Post740(key, id); },
      [self, recipe](auto) { return ApplyCraftAsync(self, recipe); })
      .Forget();
}

// The backend has crafted: the local state follows it. A failure here is not the player's to
// see (the next state load agrees with the backend), and what was applied stays.
Engine::Task<void> CraftingScreen::ApplyCraftAsync(Engine::Ref<CraftingScreen> self,
                                                   RecipeEntry recipe) {
  try {
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
    // Thrown before anything is debited; the handler at the end of this method absorbs it.
    if (!state || !state->Inventory) throw Engine::NullReferenceError("crafting: no player state");
    std::shared_ptr<Managers::PlayerInventory> inventory = state->Inventory;
    for (const Models::KeyValue& need : recipe.pairs) {
      // Debits by adding a negative amount: a need of 50 adds -50. The value is widened before it
      // is negated.
      inventory->AddStackable(need.key, -static_cast<std::int64_t>(need.value));
    }
    const std::string kind = recipe.kind.value_or(std::string());
    // An unlock is recorded by name alone, with no item added and no base item exchanged.
    if (kind == CraftKeys::kDataCraftUnlockKind) {
      inventory->Unlock(recipe.name);
    } else {
      Engine::Task<Services::ContentGetters::Item> load =
          Services::ContentGetters::GetItemAsync(recipe.kind, recipe.name);
      Services::ContentGetters::Item item = co_await std::move(load);
      if (item) inventory->Add(item, 1);
      if (recipe.altName) {
        // The product has been added by this point, before the base is removed and the loadout is
        // told to swap one for the other.
        inventory->RemoveById(recipe.altName, kind, 1);
        std::shared_ptr<Managers::UnitLoadout> loadout = state->Loadout();
        if (!loadout) throw Engine::NullReferenceError("crafting: no loadout");
        Engine::Task<void> equip = loadout->SetEquippedAsync(recipe.altName, recipe.name, kind);
        co_await std::move(equip);
      }
    }
    Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
    Engine::Ref<AlertPopup> alert = registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                                             : Engine::Ref<AlertPopup>();
    if (!alert) throw Engine::NullReferenceError("crafting: no alert popup");
    alert->ShowAnimated(std::string(CraftTexts::kCraftedTitle),
                        std::string(CraftTexts::kCraftedMessage));
    // Drawn after the inventory changes, so the cells pick up the reduced material counts and the
    // new ownership.
    if (self) self->ShowPage(self->currentGroup_, self->currentPage_);
  } catch (...) {
  }
}

// The hub section this screen belongs to is not built yet; until it is, Back leads Home, so the
// player is never left on the screen with no way out.
CraftingScreen::Entry CraftingScreen::BackEntry() {
  if (EntrySceneBuilt(&Core::ScreenNavigator::OpenHubSectionScene5)) {
    return &Core::ScreenNavigator::OpenHubSectionScene5;
  }
  return &Core::ScreenNavigator::OpenHomeScene;
}

// The target is looked up at each click, then the returned function is called.
void CraftingScreen::Back() { BackEntry()(); }

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::RecipeSlotList)
ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::CraftingScreen)
