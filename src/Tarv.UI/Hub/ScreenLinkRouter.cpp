/*
 * Opens a screen or popup from a link key. OpenLink finds the key in kRoutes, gets the placed
 * object for the route's address when it has one, and lets the route's opener fetch the component
 * and show it. Some openers first need backend data: the points shop and the hub results fetch the
 * event status, keep it in status_ and call EnsureEvent, which derives the event records that
 * several screens share. Start wires the callbacks of the placed screens, and ScreenLinkButton
 * forwards its key here. Answers arrive later, so their callbacks hold a Ref to the router and
 * test it before use.
 */
#include "Tarv.UI/Hub/ScreenLinkRouter.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.UI/Hub/LinkRouterTexts.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Shop/Lists/OfferShopScreen.h"
#include "Tarv.UI/Rewards/Events/OwnStatusScreen.h"
#include "Tarv.UI/Shop/Lists/PointsShopScreen.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Social/Ranking/RankRewardTable.h"
#include "Tarv.UI/Social/Ranking/RankingScreen.h"
#include "Tarv.UI/Shop/Lists/TokenExchangeScreen.h"
#include "Tarv.UI/Rewards/Events/ClaimScreens.h"
#include "Tarv.UI/Rewards/Events/EntryCounterScreen.h"
#include "Tarv.UI/Rewards/Events/ItemSpendScreen.h"
#include "Tarv.UI/Rewards/Events/EventNoticePopups.h"
#include "Tarv.UI/Rewards/Events/SummaryPanels.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.UI/Rewards/Events/MessageListScreens.h"
#include "Tarv.UI/Live/OpponentLobby.h"
#include "Tarv.UI/Rewards/Events/OwnStatusScreen.h"
#include "Tarv.UI/Shop/Lists/AppearanceOfferPopup.h"
#include "Tarv.UI/Shop/Lists/AppearanceShopScreen.h"
#include "Tarv.UI/Shop/Lists/BalancePurchasePopup.h"
#include "Tarv.UI/Shop/Lists/PayConfirmPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Social/Chat/PolledChatPanel.h"
#include "Tarv.UI/Character/Profile/PaidChoicePopup.h"
#include "Tarv.UI/Character/Profile/PartChangePopup.h"
#include "Tarv.UI/Social/Mail/RewardRecordListScreen.h"
#include "Tarv.UI/Rewards/Prizes/CheckInCalendarPopup.h"
#include "Tarv.UI/Character/Profile/EntryPopups.h"
#include "Tarv.UI/Character/Sheet/SheetNoticePopups.h"
#include "Tarv.UI/Shop/Bundles/PackPurchasePopup.h"
#include "Tarv.UI/Rewards/Prizes/SpinWheelPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Hub/ActionPopupLinks.h"
#include "Tarv.UI/Rewards/Activities/ClaimTrackScreens.h"
#include "Tarv.UI/Rewards/Activities/GiftClaimPanels.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {
namespace Keys = Config::KeyTexts;
namespace Texts = LinkRouterTexts;
using Placed = Engine::Ref<Engine::GameObject>;

// These addresses are compared as exact text with each slot's Address(), so a changed one finds no
// placed object. The grant claim, the cell claim, the styled entries and the grant notice have no
// route of their own: the code further down opens them after a choice or an answer.
constexpr std::string_view kClaimChoiceAddress = "UI/PooledLists/TwoChoicePrompt";
constexpr std::string_view kGrantClaimAddress = "UI/PooledLists/GrantClaimScreen";
constexpr std::string_view kCellClaimAddress = "UI/PooledLists/CellClaimScreen";
constexpr std::string_view kTimedRowsAddress = "UI/PooledLists/TimedRowListScreen";
constexpr std::string_view kStyledEntriesAddress = "UI/PooledLists/StyledEntryListScreen";
constexpr std::string_view kOpponentLobbyAddress = "UI/PooledLists/OpponentLobbyScreen";
constexpr std::string_view kGrantNoticeAddress = "UI/PooledLists/GrantNoticePopup";

// The registry's popup of the name, shown; a warning line when there is none.
template <class T, class ShowFn>
bool ShowByName(std::string_view name, ShowFn show) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<T> popup = registry ? registry->GetByName<T>(name) : Engine::Ref<T>();
  if (!popup) {
    Engine::Debug::LogWarning(std::string(Texts::kRouterNoScreenLog) + std::string(name));
    return false;
  }
  // The callback gets a reference to a popup that was just tested, so the callers' lambdas need no
  // null check of their own.
  show(*popup);
  return true;
}

// Each row is a key, a slot address and an opener. An empty address marks an opener that does not
// use a placed object. The lambdas capture nothing, which lets the table be constexpr, so whatever
// they need comes in through the router argument. The ranking row, for example, gets the object
// placed from its address, takes its RankingScreen, calls Open and returns true; with no such
// component it returns false.
constexpr ScreenLinkRouter::Route kRoutes[] = {
    {Keys::kLinkOfferShop, "UI/PooledLists/OfferShopScreen",
     [](ScreenLinkRouter& router, std::string_view key, const Placed& placed) {
       Engine::Ref<OfferShopScreen> screen = router.ScreenOn<OfferShopScreen>(placed);
       // The one opener that passes its key on to the screen; the others ignore the parameter.
       if (screen) screen->Open(std::string(key));
       return static_cast<bool>(screen);
     }},
    {Keys::kLinkTokenExchange, "UI/PooledLists/TokenExchangeScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<TokenExchangeScreen> screen = router.ScreenOn<TokenExchangeScreen>(placed);
       if (screen) screen->Show(std::string(Texts::kExchangeEventKey));
       return static_cast<bool>(screen);
     }},
    {Keys::kLinkPointsShop, "UI/PooledLists/PointsShopScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<PointsShopScreen> screen = router.ScreenOn<PointsShopScreen>(placed);
       // Only starts the status request; the shop itself opens when the answer arrives, so the
       // true returned below means that the screen was found, not that it is showing.
       if (screen) router.OpenPointsShop(screen);
       return static_cast<bool>(screen);
     }},
    {Keys::kLinkRankRewards, "UI/PooledLists/RankRewardTable",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<RankRewardTable> table = router.ScreenOn<RankRewardTable>(placed);
       if (table) table->Open();
       return static_cast<bool>(table);
     }},
    {Keys::kLinkRanking, "UI/PooledLists/RankingScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<RankingScreen> screen = router.ScreenOn<RankingScreen>(placed);
       if (screen) screen->Open();
       return static_cast<bool>(screen);
     }},
    // The event screens, opened with the router's current event.
    {Keys::kLinkNoticeKind, "UI/PooledLists/NoticeKindPanel",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<NoticeKindPanel> panel = router.ScreenOn<NoticeKindPanel>(placed);
       if (panel) panel->Show(std::string(Texts::kRouterNoticeKey));
       return static_cast<bool>(panel);
     }},
    {Keys::kLinkTimedSummary, "UI/PooledLists/TimedSummaryPanel",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<TimedSummaryPanel> panel = router.ScreenOn<TimedSummaryPanel>(placed);
       // Forget lets the task run on without a waiter: the returned value says that the panel
       // exists and nothing about how its loading ends.
       if (panel) panel->Open().Forget();
       return static_cast<bool>(panel);
     }},
    {Keys::kLinkItemSpend, "UI/PooledLists/ItemSpendScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<ItemSpendScreen> screen = router.ScreenOn<ItemSpendScreen>(placed);
       if (screen) screen->Show(std::string(Texts::kRouterNoticeKey));
       return static_cast<bool>(screen);
     }},
    {Keys::kLinkEntryCounter, "UI/PooledLists/EntryCounterScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<EntryCounterScreen> screen = router.ScreenOn<EntryCounterScreen>(placed);
       if (screen) {
         // Must come before the next line, which hands the event records to the screen: on a first
         // opening nothing may have created them yet.
         router.EnsureEvent();
         screen->Open(router.Event(), router.EventStatus(), router.ModeFlag());
       }
       return static_cast<bool>(screen);
     }},
    {Keys::kLinkClaimChoice, kClaimChoiceAddress,
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<TwoChoicePrompt> prompt = router.ScreenOn<TwoChoicePrompt>(placed);
       if (prompt) prompt->Show();
       return static_cast<bool>(prompt);
     }},
    // The message list screens and the opponent lobby.
    {Keys::kLinkTimedRows, kTimedRowsAddress,
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<TimedRowListScreen> screen = router.ScreenOn<TimedRowListScreen>(placed);
       if (screen) screen->Open(std::nullopt);
       return static_cast<bool>(screen);
     }},
    // The hub's results open the screen their mode names, once they are fetched.
    {Keys::kLinkHubResults, {},
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       router.OpenHubResults();
       // True as soon as the requests are started. A failed fetch or a mode without a screen shows
       // up later in a report or the log, not in this result.
       return true;
     }},
    {Keys::kLinkOpponentLobby, kOpponentLobbyAddress,
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<OpponentLobbyScreen> lobby = router.ScreenOn<OpponentLobbyScreen>(placed);
       if (lobby) lobby->Open();
       return static_cast<bool>(lobby);
     }},
    {Keys::kLinkOwnStatus, "UI/PooledLists/OwnStatusScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<OwnStatusScreen> screen = router.ScreenOn<OwnStatusScreen>(placed);
       if (screen) screen->Open();
       return static_cast<bool>(screen);
     }},
    // The shop popups, fetched from the popup registry by type.
    {Keys::kLinkBalancePurchase, {},
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       Engine::Ref<BalancePurchasePopup> popup = router.Popup<BalancePurchasePopup>();
       if (popup) popup->Show();
       return static_cast<bool>(popup);
     }},
    {Keys::kLinkAppearanceOffer, {},
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       Engine::Ref<AppearanceOfferPopup> popup = router.Popup<AppearanceOfferPopup>();
       if (popup) popup->Open();
       return static_cast<bool>(popup);
     }},
    // The pay confirm popup asks for a sample cost in the balance; its owner here does nothing
    // more, as the popup itself sends nothing.
    {Keys::kLinkPayConfirm, {},
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       Engine::Ref<PayConfirmPopup> popup = router.Popup<PayConfirmPopup>();
       if (popup) popup->Show(std::string(PooledListTexts::kPayKindSecond), Texts::kPayDemoCost);
       return static_cast<bool>(popup);
     }},
    {Keys::kLinkAppearanceShop, "UI/PooledLists/AppearanceShopScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<AppearanceShopScreen> screen = router.ScreenOn<AppearanceShopScreen>(placed);
       if (screen) screen->Show();
       return static_cast<bool>(screen);
     }},
    // The action popups, from the registry.
    {ActionPopupLinks::kPolledChat, "",
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       Engine::Ref<PolledChatPanel> panel = router.Popup<PolledChatPanel>();
       if (panel) PolledChatPanel::Open(panel).Forget();
       return static_cast<bool>(panel);
     }},
    {ActionPopupLinks::kPartChange, "",
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       Engine::Ref<PartChangePopup> popup = router.Popup<PartChangePopup>();
       if (popup) popup->Show();
       return static_cast<bool>(popup);
     }},
    {ActionPopupLinks::kRewardRecords, "",
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       Engine::Ref<RewardRecordListScreen> screen = router.Popup<RewardRecordListScreen>();
       if (screen) screen->Show();
       return static_cast<bool>(screen);
     }},
    // The paid choice starts from the profile's current choice code; the popup itself stores
    // the new one.
    {ActionPopupLinks::kPaidChoice, "",
     [](ScreenLinkRouter& router, std::string_view, const Placed&) {
       Engine::Ref<PaidChoicePopup> popup = router.Popup<PaidChoicePopup>();
       // Leaves before the profile is read, since the code is of use only to a popup that exists.
       if (!popup) return false;
       Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
       // The && binds tighter than the ?:, so a missing manager and a missing profile both end in
       // nullopt, and the popup opens without a current code.
       std::optional<std::string> code = state && state->Profile ? state->Profile->TextC : std::nullopt;
       popup->Show(std::move(code), [](std::string) {});
       return true;
     }},
    // The one-action popups, fetched by name as their callers fetch them. The popups are
    // shared: a callback an earlier opener left must not run when this opening closes.
    {ActionPopupLinks::kRename, "",
     [](ScreenLinkRouter&, std::string_view, const Placed&) {
       return ShowByName<RenamePopup>(PopupNames::kRenamePopup, [](RenamePopup& popup) { popup.Show(); });
     }},
    {ActionPopupLinks::kLinkNotice, "",
     [](ScreenLinkRouter&, std::string_view, const Placed&) {
       return ShowByName<LinkNoticePopup>(PopupNames::kLinkNoticePopup, [](LinkNoticePopup& popup) {
         popup.onClosed = nullptr;
         popup.Show();
       });
     }},
    {ActionPopupLinks::kCheckInCalendar, "",
     [](ScreenLinkRouter&, std::string_view, const Placed&) {
       return ShowByName<CheckInCalendarPopup>(PopupNames::kCheckInCalendarPopup, [](CheckInCalendarPopup& popup) {
         popup.closed = nullptr;
         popup.Open();
       });
     }},
    {ActionPopupLinks::kSpinWheel, "",
     [](ScreenLinkRouter&, std::string_view, const Placed&) {
       return ShowByName<SpinWheelPopup>(PopupNames::kSpinWheelPopup, [](SpinWheelPopup& popup) {
         popup.onClosed = nullptr;
         popup.Show();
       });
     }},
    {ActionPopupLinks::kCodeEntry, "",
     [](ScreenLinkRouter&, std::string_view, const Placed&) {
       return ShowByName<CodeEntryPopup>(PopupNames::kCodeEntryPopup, [](CodeEntryPopup& popup) { popup.Open(); });
     }},
    {ActionPopupLinks::kPackPurchase, "",
     [](ScreenLinkRouter&, std::string_view, const Placed&) {
       return ShowByName<PackPurchasePopup>(PopupNames::kPackPurchasePopup, [](PackPurchasePopup& popup) { popup.Show(); });
     }},
    // The claim screens start (and load) as their placed object first shows; leaving them opens
    // Home again, so every opening loads anew.
    {ActionPopupLinks::kClaimTrackScreen, "UI/Menus/ClaimTrackScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<ClaimTrackScreen> screen = router.ScreenOn<ClaimTrackScreen>(placed);
       // Activating the object is the whole opening here; no Show or Open is called on the screen.
       if (screen) screen->GetGameObject()->SetActive(true);
       return static_cast<bool>(screen);
     }},
    {ActionPopupLinks::kGiftClaimScreen, "UI/Menus/GiftClaimScreen",
     [](ScreenLinkRouter& router, std::string_view, const Placed& placed) {
       Engine::Ref<GiftClaimScreen> screen = router.ScreenOn<GiftClaimScreen>(placed);
       if (screen) screen->GetGameObject()->SetActive(true);
       return static_cast<bool>(screen);
     }},
};

}  // namespace

std::span<const ScreenLinkRouter::Route> ScreenLinkRouter::Routes() { return kRoutes; }

Engine::Ref<Engine::GameObject> ScreenLinkRouter::PlacedFrom(std::string_view address) const {
  // The first slot with the address wins and empty entries in the list are skipped. The result can
  // be empty either because no slot has the address or because the slot found has nothing placed,
  // so callers must test it.
  for (const Engine::Ref<BuiltinPrefabSlot>& slot : slots_) {
    if (slot && slot->Address() == address) return slot->Placed();
  }
  return {};
}

template <class T>
Engine::Ref<T> ScreenLinkRouter::ScreenOn(const Engine::Ref<Engine::GameObject>& placed) const {
  // Two different failures end in the same warning: no object was placed, or the object lacks a T.
  // The log names the type, not the address, so check both the slot and the prefab when it
  // appears. Callers get an empty Ref and need not log again.
  Engine::Ref<T> screen = placed ? placed->GetComponent<T>() : Engine::Ref<T>();
  if (!screen) Engine::Debug::LogWarning(std::string(Texts::kRouterNoScreenLog) + std::string(T::StaticTypeName()), this);
  return screen;
}

template <class T>
Engine::Ref<T> ScreenLinkRouter::Popup() const {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  // Looks the popup up by its type, where ShowByName goes by a registry name. A missing registry
  // is treated like a missing popup: one warning and an empty Ref.
  Engine::Ref<T> popup = registry ? registry->Get<T>() : Engine::Ref<T>();
  if (!popup) Engine::Debug::LogWarning(std::string(Texts::kRouterNoScreenLog) + std::string(T::StaticTypeName()), this);
  return popup;
}

bool ScreenLinkRouter::OpenLink(std::string_view key) {
  for (const Route& route : kRoutes) {
    // Keys are compared exactly and the first match ends the search, so a second row with the same
    // key would never be reached.
    if (route.key != key) continue;
    // A route without an address skips the slot search and its opener receives an empty object.
    // The distinction matters because an address that is set but not found also gives an empty
    // object, and there ScreenOn warns and the opener returns false.
    const Placed placed = route.address.empty() ? Placed() : PlacedFrom(route.address);
    return route.open(*this, key, placed);
  }
  Engine::Debug::LogWarning(std::string(Texts::kRouterUnknownKeyLog) + std::string(key), this);
  return false;
}

// The status is fetched each time the shop opens, so its points are the backend's.
void ScreenLinkRouter::OpenPointsShop(Engine::Ref<PointsShopScreen> screen) {
  // The request outlives this call, so the callback captures Refs and not this; both the router
  // and the shop can be gone when the answer comes, and each is tested on its own.
  Engine::Ref<ScreenLinkRouter> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kRouterStatusAction)).FailWithReport(),
      [] { return Http::PooledListApi::Get1198(); },
      [self, screen](std::shared_ptr<Dto::PooledListRecord1198> status) {
        if (!self) return;
        // A null answer becomes a default record, so status_ can be read without a test in the
        // lines below.
        self->status_ = status ? std::move(status) : std::make_shared<Dto::PooledListRecord1198>();
        // Runs after status_ is replaced because it reads the event out of it; the other way round
        // it would work from the previous status.
        self->EnsureEvent();
        // Published before the screen is tested, so listeners learn the new points even when the
        // shop has gone in the meantime.
        Core::TypeEventBus::Publish(PointsChanged{self->status_->Points});
        if (screen) {
          // A new record for each opening, so the shop gets an object of its own and not a part of
          // the kept status.
          auto points = std::make_shared<PointsRecord>();
          points->Points = self->status_->Points;
          screen->Open(std::move(points));
        }
      })
      .Forget();
}

// ---- the event screens: the event they are opened with, and the two-choice prompt before the
// two claim screens

void ScreenLinkRouter::EnsureEvent() {
  // The event the kept status carries replaces the stand-in (the counter, which the status does
  // not carry, stays what the entry counter screen last wrote).
  const Dto::EventInfo1198* carried = status_ ? status_->Event.get() : nullptr;
  if (carried && !carried->Key.value_or(std::string()).empty()) {
    if (!event_ || event_->Key != *carried->Key) {
      event_ = std::make_shared<PooledEventRecord>(
          PooledEventRecord{*carried->Key, carried->Name.value_or(std::string()), true});
    }
    if (!eventStatus_) {
      eventStatus_ = std::make_shared<PooledEventStatus>(
          PooledEventStatus{Texts::kRouterCounter, Texts::kRouterCounterMaximum, carried->Number});
    }
    // Written on each pass, also when the status record already existed, so the number follows the
    // latest backend status while the counter is left alone.
    eventStatus_->EventNumber = carried->Number;
    if (!modeFlag_) modeFlag_ = std::make_shared<PooledModeFlag>();
    return;
  }
  if (event_) return;
  event_ = std::make_shared<PooledEventRecord>(
      PooledEventRecord{std::string(Texts::kRouterEventKey), std::string(), true});
  eventStatus_ = std::make_shared<PooledEventStatus>(
      PooledEventStatus{Texts::kRouterCounter, Texts::kRouterCounterMaximum, Texts::kRouterEventNumber});
  modeFlag_ = std::make_shared<PooledModeFlag>();
}

namespace {

// The quiet counterpart of ScreenOn: Start uses it to wire whichever screens the scene has, and
// one that is absent is skipped without a warning.
template <class T>
Engine::Ref<T> PlacedScreen(const Engine::Ref<Engine::GameObject>& placed) {
  return placed ? placed->GetComponent<T>() : Engine::Ref<T>();
}

}  // namespace

void ScreenLinkRouter::Start() {
  if (Engine::Ref<TwoChoicePrompt> prompt = PlacedScreen<TwoChoicePrompt>(PlacedFrom(kClaimChoiceAddress))) {
    Engine::Ref<ScreenLinkRouter> self(this);
    // The prompt only reports a number; the router decides what it opens. The Ref is tested since
    // the prompt may call back after the router is gone.
    prompt->chosen = [self](std::int32_t choice) {
      if (self) self->OnClaimChosen(choice);
    };
  }
  // The styled list's close goes back to the hub; the lobby's close hides it.
  if (Engine::Ref<StyledEntryListScreen> styled = PlacedScreen<StyledEntryListScreen>(PlacedFrom(kStyledEntriesAddress))) {
    styled->closed = [styled] {
      if (styled) styled->Hide();
    };
  }
  // Wired before the end of Start, where the lobby may be opened at once after a mode session; its
  // close then already has a handler.
  if (Engine::Ref<OpponentLobbyScreen> lobby = PlacedScreen<OpponentLobbyScreen>(PlacedFrom(kOpponentLobbyAddress))) {
    lobby->closed = [lobby] {
      if (lobby) lobby->Hide();
    };
  }
  // A mode session ends by leaving for the hub; the player entered it from the lobby and lands
  // there again (the lobby takes the session's ended value and message itself). Here, not in
  // Awake: the slots place the screens as the scene wakes.
  if (ModeStore::TakeEndedFlag()) OpenLink(Keys::kLinkOpponentLobby);
}

void ScreenLinkRouter::OnClaimChosen(std::int32_t choice) {
  // Makes event_ and eventStatus_ exist before they are used below, since the prompt can be
  // answered before a status was ever fetched.
  EnsureEvent();
  // Choice 1 leads to the grant claim and choice 2 to the cell claim; another value opens nothing.
  if (choice == 1) {
    if (Engine::Ref<GrantClaimScreen> screen = ScreenOn<GrantClaimScreen>(PlacedFrom(kGrantClaimAddress))) {
      screen->Show(event_->Key);
    }
  } else if (choice == 2) {
    if (Engine::Ref<CellClaimScreen> screen = ScreenOn<CellClaimScreen>(PlacedFrom(kCellClaimAddress))) {
      // Passes the shared status record itself, so this screen and the entry counter work on the
      // same object, whereas the grant claim gets just the key.
      screen->Show(event_->Key, eventStatus_);
    }
  }
}

// The hub action reads the event status first: when its notice flag is set the grant notice
// comes up with the notice record, over the results that open next. A failed status read is
// reported and the results open all the same.
void ScreenLinkRouter::OpenHubResults() { OpenHubResultsAsync(Engine::Ref<ScreenLinkRouter>(this)).Forget(); }

// Works through the self parameter, which the coroutine frame keeps as its own copy, and not
// through this: after the wait the router may no longer exist.
Engine::Task<void> ScreenLinkRouter::OpenHubResultsAsync(Engine::Ref<ScreenLinkRouter> self) {
  Engine::Task<void> status = ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kRouterStatusAction)).FailWithReport(),
      [] { return Http::PooledListApi::Get1198(); },
      [self](std::shared_ptr<Dto::PooledListRecord1198> answer) {
        if (!self) return;
        self->status_ = answer ? std::move(answer) : std::make_shared<Dto::PooledListRecord1198>();
        self->EnsureEvent();
        // Comes after EnsureEvent in the same callback, so the shared event records already match
        // the new status when the notice appears.
        self->ShowGrantNotice();
      });
  // Waiting here keeps the order: the status callback, and with it the grant notice, is done
  // before the results are requested. Starting both at once would let the results arrive first.
  co_await std::move(status);
  if (self) self->OpenHubResultsList();
}

void ScreenLinkRouter::ShowGrantNotice() {
  // All four must hold: a kept status, its inner Status, the notice flag in it and a notice
  // record. A flag without a record, or a record without the flag, shows nothing.
  if (!status_ || !status_->Status || !status_->Status->Notice || !status_->GrantNotice) return;
  const Dto::GrantNotice1198& notice = *status_->GrantNotice;
  GrantNoticeRecord record;
  record.Key = notice.Key.value_or(std::string());
  // The grant is optional: without it the popup still opens, with a record that holds only the
  // key. With it, a missing kind or id becomes an empty string and the amount is widened to 64
  // bits.
  if (notice.Granted) {
    record.Granted = GrantEntry{notice.Granted->Kind.value_or(std::string()), notice.Granted->Id.value_or(std::string()),
                                static_cast<std::int64_t>(notice.Granted->Amount)};
  }
  if (Engine::Ref<GrantNoticePopup> popup = ScreenOn<GrantNoticePopup>(PlacedFrom(kGrantNoticeAddress))) {
    popup->Show(record);
  }
}

void ScreenLinkRouter::OpenHubResultsList() {
  // The callback below keeps this Ref because the answer comes after the method has returned.
  Engine::Ref<ScreenLinkRouter> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kHubResultsAction)).FailWithReport(),
      [] { return Http::MessageLinkApi::Get883(); },
      [self](std::shared_ptr<Dto::MessageLinkRecord883> record) {
        if (!self) return;
        if (!record) record = std::make_shared<Dto::MessageLinkRecord883>();
        // The mode picks the screen: 1 and 2 share the styled list, which gets the whole record,
        // and 3 goes to the timed rows. Any other value, 4 for instance, falls through both tests
        // to the warning at the end and opens no screen.
        if (record->Mode == 1 || record->Mode == 2) {
          if (Engine::Ref<StyledEntryListScreen> styled =
                  self->ScreenOn<StyledEntryListScreen>(self->PlacedFrom(kStyledEntriesAddress))) {
            styled->Show(*record);
          }
          return;
        }
        if (record->Mode == 3) {
          if (Engine::Ref<TimedRowListScreen> timed =
                  self->ScreenOn<TimedRowListScreen>(self->PlacedFrom(kTimedRowsAddress))) {
            // Hands over rows already fetched, with the two headers and the end time, whereas the
            // timed rows' own link key opens the same screen through Open with no value.
            timed->Show(TimedRowsOf(*record), record->HeaderFirst, record->HeaderSecond, record->EndTime);
          }
          return;
        }
        Engine::Debug::LogWarningFormat(Texts::kHubResultsModeLog, static_cast<std::int64_t>(record->Mode));
      })
      .Forget();
}

void ScreenLinkButton::Open() {
  // A button without a router logs its key, which tells which button in the scene needs the
  // reference.
  if (!router_) {
    Engine::Debug::LogWarning(std::string(LinkRouterTexts::kRouterMissingLog) + key_, this);
    return;
  }
  // The result is dropped because OpenLink and its helpers already log an unknown key or a screen
  // that cannot be found.
  router_->OpenLink(key_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ScreenLinkRouter)
ENGINE_DEFINE_FIELDS(Tarv::UI::ScreenLinkButton)
