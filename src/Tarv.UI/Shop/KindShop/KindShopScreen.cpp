/*
 * Runs the shop screen: it loads the catalogue and the player's unlocks and timers, sends
 * purchases and applies their result to the local state. Start begins the first load, and a change
 * in the kind slot popup begins another. Both network paths go through ScreenAction, whose
 * callbacks hold a Ref to the screen and test it, because the screen may be gone when an answer
 * arrives. When the scene loader opened the screen, the load also reports its progress, and the
 * loader is released once after the first load has ended. The slot bar at the top is redrawn from
 * the profile after loads and purchases.
 */
#include "Tarv.UI/Shop/KindShop/KindShopScreen.h"

#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/KindShop/KindSlotPopup.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Shop/KindShop/KindShopCatalogue.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDetail.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemList.h"
#include "Tarv.UI/Shop/KindShop/KindShopRules.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "Tarv.UI/Shop/KindShop/RewardShop.h"
#include "Tarv.UI/Shop/KindShop/ShareCodePopup.h"
#include "Tarv.UI/Shop/KindShop/TimeSkipPanel.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Gives 5 for a key outside the five slot kinds; SetKind tests for that before it uses the index.
std::size_t KindIndex(std::string_view key) {
  for (std::size_t i = 0; i < 5; ++i) {
    if (Keys::kKindKeys[i] == key) return i;
  }
  return 5;
}

Engine::Ref<KindSlotPopup> FindKindSlotPopup() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  return registry ? registry->GetByName<KindSlotPopup>(PopupNames::kKindSlotPopup)
                  : Engine::Ref<KindSlotPopup>();
}

// Without a popup the message goes unseen, so its absence is logged as an error.
void ShowAlert(const std::string& title, const std::string& message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>();
  if (!alert) {
    Engine::Debug::LogError(std::string(KindShopTexts::kNoAlertLog));
    return;
  }
  alert->ShowAnimated(title, message);
}

// A refusal is the backend's answer of a 4xx status with an error code (already owned, not
// enough to pay, ...); anything else is a failure of the request.
std::optional<Http::ApiException> AsRefusal(std::exception_ptr error) {
  // An exception_ptr cannot be inspected directly, so it is rethrown here to sort it by type.
  // Other exception types end in the catch-all and give nullopt.
  try {
    std::rethrow_exception(Game::ApiErrorHandler::Unwrap(error));
  } catch (const Http::ApiException& exception) {
    const std::int32_t status = exception.StatusCode();
    // 401 and 429 concern the session and the request rate, not the purchase, so they go to the
    // general handler. A 409 with an error code is a refusal; a 409 without one, or a 500, is not.
    const bool refused = status >= 400 && status < 500 && status != 401 && status != 429;
    if (refused && exception.ErrorBody() && exception.ErrorBody()->Code) return exception;
  } catch (...) {
  }
  return std::nullopt;
}

}  // namespace

// ---- KindSlotView and KindSlotBar

void KindSlotView::SetKind(std::string_view key) {
  const std::size_t kind = KindIndex(key);
  if (kind < 5) {
    // Frame and icon are guarded separately, so a missing image or a short sprite list for one
    // does not stop the other.
    if (Engine::Ref<Engine::Image> frame = GetComponent<Engine::Image>();
        frame && kind < frameSprites_.size()) {
      frame->SetSprite(frameSprites_[kind]);
    }
    if (iconObject_) {
      Engine::Ref<Engine::Image> icon = iconObject_->GetComponent<Engine::Image>();
      if (icon && kind < iconSprites_.size()) icon->SetSprite(iconSprites_[kind]);
    }
  }
  if (iconObject_) iconObject_->SetActive(true);
}

void KindSlotView::Clear() {
  if (Engine::Ref<Engine::Image> frame = GetComponent<Engine::Image>()) frame->SetSprite(emptyFrame_);
  if (iconObject_) {
    if (Engine::Ref<Engine::Image> icon = iconObject_->GetComponent<Engine::Image>()) {
      // Empties the sprite as well as hiding the object, so the previous kind's icon cannot
      // reappear when the object is next activated.
      icon->SetSprite({});
    }
    iconObject_->SetActive(false);
  }
}

void KindSlotView::HideIcon() {
  if (iconObject_) iconObject_->SetActive(false);
}

void KindSlotBar::SetWalletText(std::int64_t value) {
  if (walletText_) walletText_->SetText(std::to_string(static_cast<std::int32_t>(value)));
}

void KindSlotBar::Show(const std::optional<std::string>& k1, const std::optional<std::string>& k2,
                       const std::optional<std::string>& k3, bool thirdAvailable) {
  // Clears the slots first, because the code below touches a slot only when it has a key; a kind
  // that was deselected would otherwise stay on display.
  for (std::size_t i = 0; i < 3 && i < slots_.size(); ++i) {
    if (slots_[i]) slots_[i]->Clear();
  }
  // Gives an empty Ref for a slot that is not wired in, so a bar with fewer than three slots works
  // too.
  auto slot = [&](std::size_t i) { return i < slots_.size() ? slots_[i] : Engine::Ref<KindSlotView>(); };
  auto set = [](const std::optional<std::string>& key) { return key && !key->empty(); };
  if (set(k1) && slot(0)) {
    slot(0)->GetGameObject()->SetActive(true);
    slot(0)->SetKind(*k1);
  }
  if (set(k2) && slot(1)) slot(1)->SetKind(*k2);
  if (Engine::Ref<KindSlotView> third = slot(2)) {
    // The third slot is hidden as a whole when it is not available, even if a key is still stored
    // for it.
    third->GetGameObject()->SetActive(thirdAvailable);
    if (thirdAvailable && set(k3)) third->SetKind(*k3);
  }
}

// ---- KindShopScreen

void KindShopScreen::Awake() {
  // This override replaces the base's Awake, so the singleton's own part runs only because it is
  // called here.
  Core::SingletonBehaviour<KindShopScreen>::Awake();
  if (kindSlotButton_) {
    kindSlotButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &KindShopScreen::OpenKindSlots));
  }
  if (exitButton_) exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &KindShopScreen::Exit));
}

void KindShopScreen::Start() {
  slotBar_ = GetComponent<KindSlotBar>();
  openedByLoader_ = false;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    // The request id is kept because the later status and ready reports have to name the same
    // request.
    const Core::LoaderRequest request = loader->IsCurrentRequest(KindShopTexts::kScreenName);
    openedByLoader_ = request.isCurrent;
    loaderRequestId_ = request.requestId;
  }
  // Set before the load starts, since the end of the load calls BeginReleaseLoader, which reads
  // this flag and openedByLoader_.
  releaseStarted_ = false;
  LoadAsync(nullptr).Forget();
  PresenceHelper::SetTexts(KindShopTexts::kPresenceDetails, KindShopTexts::kPresenceState);
}

void KindShopScreen::OnEnable() { SubscribeKindSlots(); }

// The popup may come after the screen (the scene's registry fills its entries when it wakes):
// the first opening subscribes then.
void KindShopScreen::SubscribeKindSlots() {
  // Both OnEnable and OpenKindSlots come here. A second subscription would start two reloads for
  // one change of the slots.
  if (kindSlotsSubscribed_) return;
  Engine::Ref<KindSlotPopup> popup = FindKindSlotPopup();
  if (!popup) return;
  Engine::Ref<KindShopScreen> self(this);
  kindSlotsToken_ = popup->Changed.Add([self] {
    if (self) self->OnKindSlotsChanged();
  });
  kindSlotsSubscribed_ = true;
}

void KindShopScreen::OnDisable() {
  if (!kindSlotsSubscribed_) return;
  // Cleared before the popup is looked up, so the next OnEnable subscribes again even when the
  // popup cannot be found now.
  kindSlotsSubscribed_ = false;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  if (!registry) return;
  if (Engine::Ref<KindSlotPopup> popup = FindKindSlotPopup()) popup->Changed.Remove(kindSlotsToken_);
}

void KindShopScreen::ReportLoaderStatus(bool ready) {
  if (!openedByLoader_) return;
  Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance();
  if (!loader) return;
  DebugLog(ready ? "loader status: ready" : "loader status: not ready");
  loader->ReportStatus(KindShopTexts::kScreenName, loaderRequestId_, ready);
}

void KindShopScreen::BeginReleaseLoader() {
  // Lets the release start once: openedByLoader_ stays true until the routine has run, so a second
  // load ending in between is held back by releaseStarted_.
  if (!openedByLoader_ || releaseStarted_) return;
  releaseStarted_ = true;
  StartCoroutine(ReleaseLoaderRoutine());
}

Engine::Coroutine KindShopScreen::ReleaseLoaderRoutine() {
  // Yields twice before the report, so the loader is not released inside the call that ended the
  // load.
  co_yield nullptr;
  co_yield nullptr;
  if (!openedByLoader_) co_return;
  // From here on the screen counts as opened on its own, so later reloads neither report a status
  // nor release the loader again.
  openedByLoader_ = false;
  DebugLog("loader released");
  // Ends the loader's wait for this scene; the shop stays, also after a failed first load (its
  // notice was shown and the exit button leads home).
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    loader->ReportReady(KindShopTexts::kScreenName, loaderRequestId_);
  }
}

void KindShopScreen::DebugLog(std::string_view message) const {
  if (!debugLog_) return;
  Engine::Debug::LogFormat(KindShopTexts::kDebugFormat, Engine::Time::FrameCount(),
                           Engine::Time::RealtimeSinceStartup(), std::string(message));
}

// A plain function that returns the action's task, so the count and the "not ready" report happen
// at the call itself, before anything is awaited. The caller is expected to have the loading
// overlay up already. onLoaded runs as the last step of a load whose reads succeeded.
Engine::Task<void> KindShopScreen::LoadAsync(std::function<void()> onLoaded) {
  ++loads_;
  Engine::Ref<KindShopScreen> self(this);
  ReportLoaderStatus(false);
  // The catalogue, then the unlocks and counters: one action whose call awaits both reads.
  auto call = []() -> Engine::Task<std::shared_ptr<Dto::AccountRecord398>> {
    Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::Instance();
    // Refreshed before the account is read, because the list filled at the end takes its items
    // from the catalogue.
    if (catalogue) co_await catalogue->RefreshAsync();
    co_return co_await Http::AccountApi::Get398();
  };
  // The captures of a coroutine lambda live in the lambda object, not in the coroutine's frame.
  // The object is therefore moved into the action and must exist until its task has finished.
  auto loaded = [self, onLoaded = std::move(onLoaded)](
                    std::shared_ptr<Dto::AccountRecord398> read) -> Engine::Task<void> {
    if (!self) co_return;
    // A null answer is treated as an empty record, so the steps below need no further test for it.
    const Dto::AccountRecord398 answer = read ? *read : Dto::AccountRecord398();
    Managers::PlayerInventory::TimerValues counters;
    if (answer.counters) {
      for (const Dto::AccountCounterEntry398& entry : *answer.counters) {
        if (!entry.itemId) continue;
        // The first entry of an id wins.
        if (!counters.contains(*entry.itemId)) counters.insert_or_assign(*entry.itemId, entry.remainingSeconds);
      }
    }
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    std::shared_ptr<Managers::PlayerInventory> inventory = state ? state->Inventory : nullptr;
    if (inventory) {
      // An absent or empty list leaves the inventory's present unlocks untouched. The timers, by
      // contrast, are handed over even when the map is empty.
      if (answer.unlockIds && !answer.unlockIds->empty()) {
        // SetUnlocks takes a vector of optional strings, so the ids are copied into one.
        std::vector<std::optional<std::string>> ids(answer.unlockIds->begin(), answer.unlockIds->end());
        inventory->SetUnlocks(&ids);
      }
      co_await inventory->SetTimersAsync(std::move(counters));
    }
    // Tested again because the screen can be destroyed while the timers are being set.
    if (!self) co_return;
    self->ReportLoaderStatus(true);
    if (self->itemList_) {
      const std::string first(Keys::kKindKey1);
      // Each completed load returns to the first kind and its first page. SelectKind is called as
      // well, so the list is filled even without a tab strip, and it hides the detail panel.
      if (self->itemList_->KindTabs()) self->itemList_->KindTabs()->SelectByKey(first);
      self->itemList_->SelectKind(first);
    }
    self->RefreshWalletText();
    if (onLoaded) onLoaded();
  };
  // Handed back, not awaited here: the action's task owns the steps.
  return ScreenAction::Run(this,
                             ScreenActionOptions()
                                 .Id(std::string(KindShopTexts::kLoadAction))
                                 .OverlayShownByCaller()
                                 .HideIfOwnerLives()
                                 .FailWithHandle()
                                 .AfterExit([self] {
                                   // A destroyed or disabled screen must not start the release
                                   // coroutine.
                                   if (!self || !self->IsActiveAndEnabled()) return;
                                   if (self->openedByLoader_) self->DebugLog("load ended");
                                   self->BeginReleaseLoader();
                                 }),
                             std::move(call), std::move(loaded));
}

// Completes at once without a request for an empty item or one without Id. buying_ is handed to
// the action as its busy flag, shared by all purchases of this screen. Nothing is deducted before
// the backend has answered; the local changes are made in ApplyPurchase.
Engine::Task<void> KindShopScreen::PurchaseAsync(Engine::Ref<KindShopItemDefinition> item) {
  if (!item || !item->Id) return Engine::CompletedTask();
  Engine::Ref<KindShopScreen> self(this);
  const std::string id = *item->Id;
  return ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(KindShopTexts::kBuyAction))
          .Busy(buying_)
          .FailWith([self](std::exception_ptr error) {
            if (self) self->ShowRefusal(error);
          }),
      [id] { return Http::AccountApi::PostBuyItem(id, 1); },
      [self, item](auto) {
        if (self && item) self->ApplyPurchase(item);
      });
}

void KindShopScreen::ShowRefusal(std::exception_ptr error) {
  std::optional<Http::ApiException> refusal = AsRefusal(error);
  if (!refusal) {
    // Failures of the request get the general treatment; the shop's own alert is kept for
    // refusals.
    Game::ApiErrorHandler::Handle(error);
    return;
  }
  const std::string code = refusal->ErrorBody()->Code.value_or(std::string());
  std::string message;
  // A code with a known text shows that text; another code shows the shop's general refusal
  // message.
  if (std::optional<std::string_view> mapped = OverlayUiUtil::FindErrorMessage(code)) {
    message = std::string(*mapped);
  } else {
    message = std::string(KindShopTexts::kRefusedMessage);
  }
  ShowAlert(std::string(KindShopTexts::kRefusedTitle), message);
}

// Repeats the purchase on the local state instead of loading the account again. Payment,
// ownership, kind slot and timer come first and the views last, because the list and the detail
// panel read that state when they are redrawn.
void KindShopScreen::ApplyPurchase(const Engine::Ref<KindShopItemDefinition>& bought) {
  ++purchases_;
  const KindShopItemDefinition& item = *bought;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  // Charges the source that Evaluate tested for the category: wallet B for A, the balance for B.
  // The price is added as a negative amount, so a price of 300 adds -300.
  if (Data::DataDefinition::IsCategoryA(item)) {
    if (state) state->AddWalletValueB(-item.WalletPrice);
  } else if (Data::DataDefinition::IsCategoryB(item)) {
    if (account) account->AddBalance(-item.BalancePrice);
  }
  const std::string id = item.Id.value_or(std::string());
  if (state) state->MarkOwned(id);
  const std::string kind = item.KindKey.value_or(std::string());
  std::shared_ptr<Managers::PlayerProfile> profile = state ? state->Profile : nullptr;
  // Selects the kind of the new item when it needs a slot and has none yet. A kind that is already
  // selected must not take a second slot.
  if (profile && !KindShopRules::IsSlotFreeKind(kind) && !profile->IsSelected(kind)) {
    profile->SelectIntoFreeSlot(kind);
    RefreshKindSlots();
  }
  const bool statusA = account && account->HasStatusA();
  std::string title(KindShopTexts::kPurchaseTitle);
  // With status A, a timed item gets no countdown and the ordinary title.
  if (item.DurationHours > 0 && !statusA && state && state->Inventory) {
    state->Inventory->AddTimerLink(kind);
    // The inventory counts in seconds: 48 hours become 172800. The cast comes before the product,
    // so the multiplication is done in 64 bits.
    state->Inventory->StartTimer(id, static_cast<std::int64_t>(item.DurationHours) * 3600);
    title = std::string(KindShopTexts::kTimedPurchaseTitle);
  }
  if (resultDialog_) resultDialog_->Show(title, std::string());
  // Redraws the current page, so the player stays where the item was bought. The cells get fresh
  // figures, and the lower wallet can block other items on the page.
  if (itemList_) itemList_->Refresh();
  if (Engine::Ref<KindShopItemDetail> detail = KindShopItemDetail::TryGetInstance()) {
    detail->Show(bought);
  }
}

void KindShopScreen::RefreshWalletText() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // The bar shows the profile's value E and not wallet B, which purchases draw on. That is why
  // ApplyPurchase redraws the slots alone.
  if (slotBar_ && state && state->Profile) slotBar_->SetWalletText(state->Profile->WalletE);
  RefreshKindSlots();
}

void KindShopScreen::RefreshKindSlots() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // Without a bar, a player state or a profile the last drawn slots stay as they are.
  if (!slotBar_ || !state || !state->Profile) return;
  const Managers::PlayerProfile& profile = *state->Profile;
  // Status A opens the third slot, in line with SelectionLimit, which allows three kinds with it
  // and two without.
  slotBar_->Show(profile.SelectedA, profile.SelectedB, profile.SelectedC,
                 account && account->HasStatusA());
}

void KindShopScreen::OpenKindSlots() {
  // Done before the popup opens, so that the first change made in it already reaches
  // OnKindSlotsChanged.
  SubscribeKindSlots();
  Engine::Ref<KindSlotPopup> popup = FindKindSlotPopup();
  if (!popup) {
    Engine::Debug::LogError(std::string(KindShopTexts::kNoKindSlotPopupLog));
    return;
  }
  popup->Open();
}

void KindShopScreen::OpenShareCode() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<ShareCodePopup> popup = registry ? registry->Get<ShareCodePopup>() : Engine::Ref<ShareCodePopup>();
  if (!popup) {
    Engine::Debug::LogError(std::string(KindShopTexts::kNoShareCodePopupLog));
    return;
  }
  popup->Show();
}

void KindShopScreen::OpenTimeSkip() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<TimeSkipPanel> panel = registry ? registry->Get<TimeSkipPanel>() : Engine::Ref<TimeSkipPanel>();
  if (!panel) return;  // the registry logged it
  // The reference has to be set before RaiseAboveReference, which places the panel relative to it.
  // Without a button the panel keeps the reference it had.
  if (timeSkipButton_) panel->SetReference(timeSkipButton_->GetTransform());
  panel->RaiseAboveReference();
  panel->Open();
}

void KindShopScreen::OpenRewardShop() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<RewardShopPanel> panel =
      registry ? registry->GetByName<RewardShopPanel>(PopupNames::kRewardShopPanel)
               : Engine::Ref<RewardShopPanel>();
  if (!panel) return;  // the registry logged it
  panel->Show();
}

void KindShopScreen::OnKindSlotsChanged() {
  // The load action is told that its caller shows the overlay, so it has to be up before LoadAsync
  // is called.
  Core::LoadingOverlay::ShowShared();
  // The alert is passed as the load's last step, so it appears over a list that is already up to
  // date and not after a failed read.
  LoadAsync([] {
    ShowAlert(std::string(KindShopTexts::kKindsChangedTitle),
              std::string(KindShopTexts::kKindsChangedMessage));
  }).Forget();
}

void KindShopScreen::Exit() {
  // Shown before the scene change is requested, so the overlay is already up while the home scene
  // opens.
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KindSlotView)
ENGINE_DEFINE_FIELDS(Tarv::UI::KindSlotBar)
ENGINE_DEFINE_FIELDS(Tarv::UI::KindShopScreen)
