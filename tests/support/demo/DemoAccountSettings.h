#pragma once
// The demo account's options: who signs in, what the account starts with, and the failures
// a run can switch on (the local backend's --demo-... options set them).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport {

struct DemoAccountSettings {
  // The key exchange's notice statuses: A answers NOTICE_D, B answers NOTICE_B (no session).
  enum class Notice { None, StatusA, StatusB };

  std::string UserName = std::string(DemoTexts::kUserName);
  std::string Password = std::string(DemoTexts::kPassword);
  std::string DisplayName = std::string(DemoTexts::kDisplayName);
  std::int64_t StartingBalance = DemoTexts::kStartingBalance;
  // The store ticket check: the shared secret (empty: every ticket is refused) and the store
  // user id a ticket must name (0: any).
  std::string StoreTicketSecret;
  std::uint64_t StoreUserId = 0;
  // The name-and-password sign-in answers 423.
  bool Locked = false;
  // Failure options. The notice answers the first key exchange only, so a restart gets
  // through; the failing prefetch answers 500 every time.
  Notice KeyExchangeNotice = Notice::None;
  bool FailingPrefetch = false;
  // The account starts without entries (a new player: entry select leaves for creation).
  bool NoEntries = false;
  // The content version the key exchange answers; none keeps the session backend's.
  std::optional<std::string> ContentVersion;
  // The group scenes' failures (the local backend's --demo-group-fault NAME): the group
  // state's read answers 400 with home code 2 (home-gone), 400 with a code no screen knows
  // (home-unknown), 500 (home-500) or a sealed body that is not JSON (home-not-json); the
  // creation answers 400 with creation code 1 (create-funds) or 2 (create-refused) whatever
  // the name; every join request answers 400 with join code 1 (join-refused).
  enum class GroupFault {
    None,
    HomeGone,
    HomeUnknownCode,
    HomeServerError,
    HomeNotJson,
    CreateFunds,
    CreateRefused,
    JoinRefused
  };
  GroupFault GroupFaults = GroupFault::None;
  // The fault of a --demo-group-fault name; none for a name that is not one.
  static std::optional<GroupFault> GroupFaultNamed(std::string_view name) {
    constexpr std::pair<std::string_view, GroupFault> kNames[] = {
        {"home-gone", GroupFault::HomeGone},        {"home-unknown", GroupFault::HomeUnknownCode},
        {"home-500", GroupFault::HomeServerError},   {"home-not-json", GroupFault::HomeNotJson},
        {"create-funds", GroupFault::CreateFunds},   {"create-refused", GroupFault::CreateRefused},
        {"join-refused", GroupFault::JoinRefused}};
    for (const auto& [text, fault] : kNames) {
      if (text == name) return fault;
    }
    return std::nullopt;
  }
  // Every entry starts as the owner of a group, as if it had founded one (--demo-in-group).
  bool StartInGroup = false;
  // The event status announces one grant notice per entry, a rename ticket the backend grants
  // as it first answers (--demo-grant-notice).
  bool GrantNotice = false;
  // The live session family's server failures: the slot selection's read and save answer
  // 500 (slots-500), or every session result answers 503 (result-503), not only the first
  // two of a ticket.
  enum class LiveFault { None, SlotsServerError, ResultAlwaysUnavailable };
  LiveFault LiveFaults = LiveFault::None;
  // The kind shop's failures: every purchase refused as already owned (409 with the
  // already-owned code), the catalogue's read answering 500, every purchase answering 500.
  bool KindShopAlreadyOwned = false;
  bool KindShopCatalogueFails = false;
  bool KindShopBuyFails = false;
  // The reward shop's purchase answers 429 (rate-limited) or 500 every time; its state read
  // still answers, so the shop can reload.
  enum class RewardShopFault { None, RateLimited, ServerError };
  RewardShopFault RewardShopFaults = RewardShopFault::None;
  // The hub mail family's failures: every mail claim refused (400 with the nothing-to-claim
  // code) or answering 500.
  enum class HubMailFault { None, Refused, ServerError };
  HubMailFault HubMailFaults = HubMailFault::None;
  // The shop popups' failures: the balance offer's and the appearance offer's reads answer 500
  // (read-500), or the appearance offer's purchase answers 500 (buy-500) or 409 with the
  // already-owned code (buy-owned).
  enum class PooledShopFault { None, ReadServerError, BuyServerError, BuyAlreadyOwned };
  PooledShopFault PooledShopFaults = PooledShopFault::None;
  // The fault of a --demo-shop-fault name; none for a name that is not one.
  static std::optional<PooledShopFault> PooledShopFaultNamed(std::string_view name) {
    constexpr std::pair<std::string_view, PooledShopFault> kNames[] = {
        {"read-500", PooledShopFault::ReadServerError},
        {"buy-500", PooledShopFault::BuyServerError},
        {"buy-owned", PooledShopFault::BuyAlreadyOwned}};
    for (const auto& [text, fault] : kNames) {
      if (text == name) return fault;
    }
    return std::nullopt;
  }
  // The hub's prize popups: every draw of the draw board answers 500.
  bool HubDrawFails = false;
  // The hub's session entry read: refused with the no-entry code (400), or a server failure.
  enum class HubEntryFault { None, NoEntry, ServerError };
  HubEntryFault HubEntryFaults = HubEntryFault::None;
  // The roster's failures: every roster call answers 500 (the list read included), or making
  // an entry active answers another entry's record.
  bool RosterFails = false;
  bool RosterAnswersOtherKey = false;
  // The first entry also holds the roster's rename tickets and skill materials. Off by default:
  // the skill materials are the exchange's and the crafting's own, whose screens and tests count
  // the entry's starting amounts.
  bool RosterMaterials = false;
  // Series A and C start in progress at their last step, one enter away from their special
  // battles (the finale of A, the reward and result view of C).
  bool SeriesFinals = false;

  // The pooled list families' failures by hand (the local backend's --demo-pooled-fault
  // FAMILY:CODE, the family one of kPooledFaultFamilies): "500" makes every route of the family
  // answer a server failure; a code of the screens' two error tables makes every action (POST)
  // of the family refuse with it (409); "reentry" makes the family's first action answer the
  // lobby's re-entry code and the later ones go through.
  struct PooledFault {
    std::string family;
    std::string code;
  };
  std::optional<PooledFault> PooledFaults;
  static constexpr std::string_view kPooledFaultServerError = "500";
  static constexpr std::string_view kPooledFaultReentry = "reentry";
  static constexpr std::array<std::string_view, 5> kPooledFaultFamilies = {"screens", "ranking", "events",
                                                                           "lobby", "spots"};
  // None when the text names no family or no code of either table.
  static std::optional<PooledFault> PooledFaultNamed(std::string_view text);
  // The step reward track's failures: its read or its claim answers 500, or the read reports
  // step 6, which the track does not have.
  enum class StepRewardFault { None, ReadServerError, ClaimServerError, StepOutOfRange };
  StepRewardFault StepRewardFaults = StepRewardFault::None;
  // The step the track stands at when the run starts (1 to 5).
  std::int64_t StepRewardStartStep = 2;
  // The hub's choice screens (part change, titles, name colours, paid choice): every change
  // refused with its fixed 400 code, or answering 500. With StatusA their prices are the
  // status-A ones (the client sets its own status to match).
  enum class HubChoiceFault { None, Refused, ServerError };
  HubChoiceFault HubChoiceFaults = HubChoiceFault::None;
  bool HubChoiceStatusA = false;
  // The character sheet's save (Patch394) answers 500.
  bool SheetSaveFails = false;
  // The player detail (ActionPanelApi.Post941) answers 500.
  bool PlayerDetailFails = false;
  // The data crafting screen's failures: its recipe read or its craft answers 500, or the read
  // sends a requirement without a colon.
  enum class DataCraftFault { None, ReadServerError, CraftServerError, RequirementWithoutColon };
  DataCraftFault DataCraftFaults = DataCraftFault::None;
  // The stage battle: its battle data (PlayerDataApi.Post770) or its win report (Post771)
  // answers 500.
  enum class StageBattleFault { None, DataServerError, ReportServerError };
  StageBattleFault StageBattleFaults = StageBattleFault::None;
};

}  // namespace TestSupport
