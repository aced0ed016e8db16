/*
 * Runs a shop page on the main thread: Start raises the loading overlay, wires the tabs and
 * buttons and begins two independent reads, one for the offers and one for the closing time.
 * Loaded offers land in allOffers_, SetCategory narrows them into filteredOffers_, and
 * RebuildCells turns those into cells. A chosen cell parks its offer in pendingOffer_ until the
 * dialog confirms; ExchangeAsync then posts it and ApplyExchangeAsync mirrors the result in the
 * local player state, ending in SetCategory again. Async steps hold a Ref to the screen and test
 * it after waiting, since the screen may be gone by then.
 */
#include "Tarv.UI/Shop/Exchange/ExchangeShopScreen.h"

#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Exchange/ExchangeTexts.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = ExchangeTexts;

// May come back empty, so both callers test the handle before reading the profile, the inventory
// or the loadout.
Engine::Ref<Managers::PlayerStateManager> State() {
  return Managers::PlayerStateManager::TryGetInstance();
}

// A free function that needs no screen, so the delayed call from HideOverlayLater still takes the
// overlay down after the screen has been destroyed.
void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

// The new item of an exchange as one granted entry: looked up by its category and id and
// added once; a definition that does not load is skipped with an error line, as the
// materials were already given up on the backend.
GrantRules ExchangeGrantRules() {
  GrantRules rules = GrantPresets::ScreenLoop(GrantIcons{});
  rules.missing = MissingDefinition::SkipWithError;
  // ApplyExchangeAsync shows its own alert at the end, so the grant must not open a second dialog.
  rules.showDialog = false;
  return rules;
}

}  // namespace

ExchangeShopScreen::ExchangeShopScreen()
    : shopKey_(Texts::kDefaultShopKey),
      shopMaterialIds_(Texts::kShopMaterialIds.begin(), Texts::kShopMaterialIds.end()),
      currentCategory_(Texts::kCategories.front()) {}

void ExchangeShopScreen::Start() {
  // Raised by hand because both reads below run with NoOverlay. LoadItemsAsync alone takes it
  // down, on success and on failure; the end-time read does not touch it.
  Core::LoadingOverlay::ShowShared();
  if (categoryTabs_) {
    categoryTabs_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &ExchangeShopScreen::SetCategory));
  }
  if (mainSceneButton_) {
    mainSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ExchangeShopScreen::OpenMainScene));
  }
  if (secondSceneButton_) {
    secondSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ExchangeShopScreen::OpenSecondScene));
  }
  // Comes after the listeners are attached. Should the strip report this selection, SetCategory
  // only finds an empty allOffers_; the real cells come when LoadItemsAsync calls SetCategory
  // again.
  if (categoryTabs_) categoryTabs_->SelectByKey(currentCategory_);
  LoadItemsAsync();
  LoadEndTimeAsync();
}

void ExchangeShopScreen::OpenMainScene() { Core::ScreenNavigator::OpenHomeScene(); }
void ExchangeShopScreen::OpenSecondScene() { Core::ScreenNavigator::OpenHubLinkScene1(); }

void ExchangeShopScreen::HideOverlayLater() {  // static
  Core::CoroutineHost::RunAfter(&HideOverlay, Texts::kOverlayHideDelay);
}

// Start showed the overlay; the read leaves it up for a moment after the cells are built, and
// takes it down at once on a failure.
void ExchangeShopScreen::LoadItemsAsync() {
  Engine::Ref<ExchangeShopScreen> self(this);
  // The request captures a copy of the shop key, so a later SetShopKey does not alter a read
  // already under way.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kLoadItemsAction))
          .NoOverlay()
          .FailWith([](std::exception_ptr error) {
            Game::ApiErrorHandler::Handle(error);
            HideOverlay();
          }),
      [key = shopKey_] { return Http::PlayerDataApi::Get739(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord739> answer) -> Engine::Task<void> {
        Engine::Ref<Managers::PlayerStateManager> state = State();
        // Without a player state or a profile this is false, and the records are built for the
        // other variant.
        const bool variantB = state && state->Profile && state->Profile->IsVariantB();
        // A null answer becomes an empty list rather than an error, so the screen goes on to show
        // its empty note.
        Offers combined = answer ? ExchangeItemRecord::FromAnswer(*answer, variantB) : Offers();
        Offers loadable = co_await FilterLoadableAsync(std::move(combined));
        if (self) {
          self->allOffers_ = std::move(loadable);
          // Reads the category as it is now, so a tab picked while the offers were loading is the
          // one that gets filled.
          self->SetCategory(self->currentCategory_);
        }
        HideOverlayLater();
      })
      .Forget();
}

void ExchangeShopScreen::LoadEndTimeAsync() {
  Engine::Ref<ExchangeShopScreen> self(this);
  // A missing end time changes nothing on the screen: one plain log line.
  auto run = [](Engine::Ref<ExchangeShopScreen> screen, std::string key) -> Engine::Task<void> {
    // The lambda captures nothing and takes its arguments by value, so they live in the
    // coroutine's frame. The inner lambdas may refer to key and screen because this frame waits
    // for the read to finish; starting the read without awaiting it here would break that.
    try {
      Engine::Task<void> read = ScreenAction::Run(
          screen,
          ScreenActionOptions()
              .Id(std::string(Texts::kLoadEndTimeAction))
              .NoOverlay()
              .FailUnhandled(),
          [&key] { return Http::PlayerDataApi::Get734(key); },
          [&screen](std::shared_ptr<Dto::PlayerDataRecord734> answer) {
            // An answer without an end time leaves the label as it was and throws nothing; the log
            // line in the catch is for a read that failed.
            if (screen && screen->endTimeLabel_ && answer && answer->endTime) {
              screen->endTimeLabel_->SetEndTime(*answer->endTime);
            }
          });
      co_await std::move(read);
    } catch (...) {
      Engine::Debug::Log(Texts::kEndTimeFailedLog);
    }
  };
  run(self, shopKey_).Forget();
}

Engine::Task<ExchangeShopScreen::Offers> ExchangeShopScreen::FilterLoadableAsync(Offers offers) {
  // All definitions are requested first and awaited together, so the wait is not the sum of the
  // single loads.
  std::vector<Engine::Task<Services::ContentGetters::Item>> loads;
  loads.reserve(offers.size());
  for (const ExchangeItemRecord& offer : offers) {
    loads.push_back(Services::ContentGetters::GetItemAsync(offer.Category, offer.Id));
  }
  std::vector<Services::ContentGetters::Item> loaded = co_await Engine::WhenAll(std::move(loads));
  Offers kept;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // Result i belongs to offer i, which is why both lists are walked by one index. With offers A,
    // B, C and no live definition for B, A and C are kept in that order. Moving the offer out is
    // fine here as each index is visited once.
    if (loaded[i] && loaded[i]->IsAlive()) kept.push_back(std::move(offers[i]));
  }
  co_return kept;
}

// The key is taken by value, so callers can pass currentCategory_ itself. This is also the refresh
// path: calling it with the current category filters allOffers_ afresh and builds new cells.
void ExchangeShopScreen::SetCategory(std::string category) {
  currentCategory_ = std::move(category);
  // A key that IsCategory rejects leaves the filtered list and the cells on screen as they were.
  if (!ExchangeItemRecord::IsCategory(currentCategory_)) return;
  filteredOffers_.clear();
  for (const ExchangeItemRecord& offer : allOffers_) {
    if (offer.Category == currentCategory_) filteredOffers_.push_back(offer);
  }
  RebuildCells(filteredOffers_);
}

void ExchangeShopScreen::RebuildCells(const Offers& offers) {
  // The list and the empty note are updated before the early returns below, so Cells() does not
  // hold replaced cells even when the container or the prefab is absent.
  cells_.clear();
  if (emptyObject_) emptyObject_->SetActive(offers.empty());
  if (!cellContainer_) return;
  Engine::Ref<Engine::Transform> container = cellContainer_->GetTransform();
  // The old cells go at the frame's end; hidden now, so this frame's grid shows only the new.
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    Engine::Ref<Engine::GameObject> old = container->GetChild(i)->GetGameObject();
    old->SetActive(false);
    // Destruction waits for the frame's end, so the child count does not shrink during the loop:
    // three old cells are visited as 0, 1 and 2. An immediate destroy would shift the indices and
    // skip children.
    Engine::Object::Destroy(old);
  }
  // A prefab set by the scene wins; otherwise the built-in one is loaded once and kept for later
  // rebuilds.
  if (!cellPrefab_) cellPrefab_ = Engine::Resources::Load<Engine::GameObject>(Texts::kCellPrefab);
  if (!cellPrefab_) {
    Engine::Debug::LogError("ExchangeShopScreen: no cell prefab", this);
    return;
  }
  Engine::Ref<ExchangeShopScreen> self(this);
  for (const ExchangeItemRecord& offer : offers) {
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(cellPrefab_, container);
    Engine::Ref<ExchangeItemCell> cell = made->GetComponent<ExchangeItemCell>();
    if (!cell) continue;
    cells_.push_back(cell);
    // The ids go in before ShowAsync starts, so they are in place when it runs. The show is not
    // awaited, so one slow cell does not hold up the next.
    cell->SetShopMaterialIds(shopMaterialIds_);
    cell->ShowAsync(offer).Forget();
    cell->SetChosen([self](const ExchangeItemRecord& chosen) {
      if (self) self->OnItemChosen(chosen);
    });
  }
}

void ExchangeShopScreen::OnItemChosen(const ExchangeItemRecord& offer) {
  // Stored before the dialog opens, because the confirm callback carries no offer and
  // ExchangeAsync reads it from here. Without a dialog nothing is sent.
  pendingOffer_ = offer;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<MessageDialog> dialog =
      registry ? registry->GetByName<MessageDialog>(Texts::kConfirmDialog)
               : Engine::Ref<MessageDialog>();
  if (!dialog) return;
  Engine::Ref<ExchangeShopScreen> self(this);
  dialog->ShowWithConfirm(std::string(Texts::kConfirmTitle), std::string(Texts::kConfirmMessage),
                          [self] {
                            if (self) self->ExchangeAsync();
                          });
}

void ExchangeShopScreen::ExchangeAsync() {
  if (!pendingOffer_) return;
  Engine::Ref<ExchangeShopScreen> self(this);
  // A copy, so choosing another cell while the request runs cannot change which offer is applied
  // locally.
  ExchangeItemRecord offer = *pendingOffer_;
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kExchangeAction)),
      [key = shopKey_, id = offer.Id] { return Http::PlayerDataApi::Post740(key, id); },
      [self, offer](auto) { return ApplyExchangeAsync(self, offer); })
      .Forget();
}

// What the backend did, done again on the local state so the screen agrees without a reload.
// It runs whether or not the screen still lives: the backend has already made the exchange.
Engine::Task<void> ExchangeShopScreen::ApplyExchangeAsync(Engine::Ref<ExchangeShopScreen> self,
                                                          ExchangeItemRecord offer) {
  Engine::Ref<Managers::PlayerStateManager> state = State();
  std::shared_ptr<Managers::PlayerInventory> inventory = state ? state->Inventory : nullptr;
  if (inventory) {
    for (const ExchangeCostRecord& cost : offer.Costs) {
      // Spending is adding a negative count: a cost of 30 adds -30. The cast comes before the
      // minus sign so that the negation is done in signed 64 bits whatever the type of Amount.
      inventory->AddStackable(cost.MaterialId, -static_cast<std::int64_t>(cost.Amount));
    }
  }
  const std::optional<std::string_view> collection =
      ExchangeItemRecord::CollectionOf(offer.Category);
  // The unlock category adds no item and replaces none, so it skips the whole grant and swap
  // branch.
  if (offer.Category == Texts::kCategoryLevelled) {
    if (inventory) inventory->Unlock(offer.Id);
  } else {
    std::vector<GrantEntry> entries{
        GrantEntry{offer.Category, offer.Id.value_or(std::string()), 1}};
    Engine::Task<std::vector<Services::RewardDisplayEntry>> added =
        GrantApplier::ApplyAsync(ExchangeGrantRules(), std::move(entries));
    // Awaited before the swap, so the grant step has finished by the time the replaced item is
    // removed and the loadout is told to use the new one.
    co_await std::move(added);
    // Only offers that replace an owned item get here, and only when their category maps to a
    // collection, as both the removal and the loadout need that key.
    if (offer.RequiredId && collection) {
      if (inventory) inventory->RemoveById(offer.RequiredId, *collection, 1);
      std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
      if (loadout) co_await loadout->SetEquippedAsync(offer.RequiredId, offer.Id, *collection);
    }
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(Texts::kAlert) : Engine::Ref<AlertPopup>();
  if (alert) alert->ShowAnimated(std::string(Texts::kDoneTitle), std::string(Texts::kDoneMessage));
  // allOffers_ is unchanged by an exchange; the rebuild is what makes new cells read the updated
  // player state.
  if (self) self->SetCategory(self->currentCategory_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ExchangeShopScreen)
