// The overlay popups' routes of the demo account: the item sale (SingleAttemptApi.PostOnce1043:
// the stackable leaves the entry's inventory, the sale value goes to wallet D), the consumable
// use (OverlayViewApi.Post359: one unit of the consumable), the timed entries
// (OverlayDetailApi.Get551: one running timer and one not started) and the time skip
// (OverlayViewApi.Post360: the boosters leave the inventory and the timer runs shorter or
// finishes and goes), so that a re-read agrees with what the client applied.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRecord551.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord928.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord929.h"
#include "Tarv.Dto/Endpoints/OverlayViewRecord360.h"
#include "Tarv.Dto/Endpoints/OverlayViewRequest359.h"
#include "Tarv.Dto/Endpoints/OverlayViewRequest360.h"
#include "Tarv.Dto/Endpoints/SingleAttemptRequest1043.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "tests/support/demo/DemoAccountFamilies.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;
namespace Panel = Tarv::UI::OverlayPanelTexts;

constexpr std::string_view kUnknownItem = "unknown-item";
constexpr std::string_view kNotOwned = "not-owned";
constexpr std::string_view kUnknownEntry = "unknown-entry";
constexpr std::string_view kBadQuantity = "bad-quantity";

// What the demo buys back, per unit.
struct SalePrice {
  std::string_view id;
  std::int64_t price;
};
constexpr SalePrice kSalePrices[] = {{"shard", 250}, {"ore", 40}};

// The entry's timers: an end time (empty: not started) and the stored duration.
struct Timer {
  std::string id;
  std::string end;
  std::int64_t duration = 0;
};
struct OverlayState {
  bool started = false;
  std::vector<Timer> timers;
};

OverlayState& Overlay(Entry& entry) {
  OverlayState& state = entry.Family<OverlayState>();
  if (!state.started) {
    state.started = true;
    const Engine::DateTime end = Engine::Clock::UtcNow() + Engine::TimeSpan::FromHours(2);
    state.timers.push_back({"forge-upgrade", end.ToString("o"), 0});
    state.timers.push_back({"garden-plot", "", 3600});
  }
  return state;
}

std::int64_t Owned(Entry& entry, const std::string& id) {
  auto& stackables = entry.Inventory().stackables;
  if (!stackables) return 0;
  for (const auto& item : *stackables)
    if (item.id && *item.id == id) return item.amount;
  return 0;
}

SessionAnswer Sell(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::SingleAttemptRequest1043>(request);
  const std::string id = body.text.value_or(std::string());
  if (body.number < 1) return Refused(400, kBadQuantity, "nothing to sell");
  if (std::optional<SessionAnswer> used = DataLoadoutUse(*entry, id)) return *used;
  const SalePrice* price = nullptr;
  for (const SalePrice& each : kSalePrices)
    if (each.id == id) price = &each;
  if (price == nullptr) return NotFound(kUnknownItem, "sellable item");
  if (Owned(*entry, id) < body.number) return Refused(409, kNotOwned, "not that many owned");
  AddItem(entry->Inventory().stackables, id, -body.number);
  entry->Profile().amount4 += price->price * body.number;
  return SessionAnswer::Empty();
}

SessionAnswer UseConsumable(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::OverlayViewRequest359>(request);
  if (!body.text || body.text->empty()) return Refused(400, kBadQuantity, "no part");
  const std::string key(Panel::kConsumableKey);
  if (Owned(*entry, key) < 1) return Refused(409, kNotOwned, "no consumable left");
  AddItem(entry->Inventory().stackables, key, -1);
  return SessionAnswer::Empty();
}

SessionAnswer TimedEntries(Account&, const SessionRequest&, Entry* entry) {
  Dto::OverlayDetailRecord551 answer;
  answer.entries.emplace();
  for (const Timer& timer : Overlay(*entry).timers)
    answer.entries->push_back(Dto::TimedEntryRecord551{timer.end, timer.id, timer.duration});
  return Answer(answer);
}

std::int64_t SkipMinutes(std::string_view key) {
  if (key == Panel::kBoosterKindA) return 30;
  if (key == Panel::kBoosterKindC) return 240;
  return 0;
}

SessionAnswer SkipTime(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::OverlayViewRequest360>(request);
  const std::string id = body.a.value_or(std::string());
  const std::string key = body.b.value_or(std::string());
  const bool single = key == Panel::kBoosterKindB;
  if (!single && SkipMinutes(key) == 0) return NotFound(kUnknownItem, "booster");
  if (body.number < 1 || (single && body.number != 1))
    return Refused(400, kBadQuantity, "bad booster count");
  if (Owned(*entry, key) < body.number) return Refused(409, kNotOwned, "not that many boosters");
  OverlayState& state = Overlay(*entry);
  auto timer = state.timers.begin();
  while (timer != state.timers.end() && timer->id != id) ++timer;
  if (timer == state.timers.end()) return NotFound(kUnknownEntry, "timed entry");

  AddItem(entry->Inventory().stackables, key, -body.number);
  const Engine::DateTime now = Engine::Clock::UtcNow();
  Engine::DateTime end = timer->end.empty()
                             ? now + Engine::TimeSpan::FromSeconds(static_cast<double>(timer->duration))
                             : Engine::DateTime::Parse(timer->end);
  end = end - Engine::TimeSpan::FromMinutes(static_cast<double>(SkipMinutes(key) * body.number));
  Dto::OverlayViewRecord360 answer;
  answer.finished = single || !(now < end);
  if (answer.finished) {
    state.timers.erase(timer);
    answer.text = "finished";
  } else {
    timer->end = end.ToString("o");
    answer.text = "reduced";
  }
  return Answer(answer);
}

// The reward shop (OverlayStateApi.Get928 and PostOnce929): a points balance of its own, a
// featured entry, an owned one, a locked one, one beyond the balance and currency and
// countable rewards that stay buyable. A purchase takes the points, marks a one-off reward
// owned and credits currencies to the account, so the next read agrees.
constexpr std::string_view kLockedEntry = "entry-locked";
constexpr std::string_view kOwnedCode = Tarv::Config::KeyTexts::kOverlayAlreadyOwnedCode;
constexpr std::string_view kFundsCode = Tarv::Config::KeyTexts::kOverlayFundsCode;
constexpr std::string_view kLockedCode = Tarv::Config::KeyTexts::kOverlayLockedCode;

struct RewardShopState {
  bool started = false;
  std::int64_t points = 0;
  Dto::RewardShopProgress928 progress;
  Dto::RewardShopCounts928 counts;
  std::vector<Dto::RewardShopEntry928> entries;
};

Dto::RewardShopEntry928 ShopEntry(std::string id, std::string_view kind, std::int32_t amount,
                                  std::int64_t price) {
  Dto::RewardShopEntry928 entry;
  entry.id = std::move(id);
  entry.kind = std::string(kind);
  entry.amount = amount;
  entry.price = price;
  return entry;
}

RewardShopState& Shop(Entry& entry) {
  namespace Keys = Tarv::Config::KeyTexts;
  RewardShopState& shop = entry.Family<RewardShopState>();
  if (shop.started) return shop;
  shop.started = true;
  shop.points = 500;
  shop.progress.goal = 10;
  shop.progress.current = 3;
  shop.progress.banners = std::vector<std::string>{};
  shop.counts.first = 3;
  shop.counts.second = 1;
  auto featured = ShopEntry("cape-of-dawn", Keys::kOverlayVariantKind1, 1, 300);
  featured.featured = true;
  featured.badge = true;
  shop.entries.push_back(featured);
  shop.entries.push_back(ShopEntry("coin-sack", Keys::kOverlayCurrencyB, 200, 50));
  shop.entries.push_back(ShopEntry("shard", Keys::kOverlayCountable1, 3, 80));
  auto locked = ShopEntry(std::string(kLockedEntry), Keys::kOverlayVariantKind1, 1, 200);
  locked.locked = true;
  locked.requirement = 5;
  shop.entries.push_back(locked);
  auto owned = ShopEntry("hat-of-dusk", Keys::kOverlayVariantKind2, 1, 150);
  owned.owned = true;
  shop.entries.push_back(owned);
  shop.entries.push_back(ShopEntry("crown-of-stars", Keys::kOverlayVariantKind2, 1, 5000));
  return shop;
}

SessionAnswer RewardShop(Account&, const SessionRequest&, Entry* entry) {
  const RewardShopState& shop = Shop(*entry);
  Dto::OverlayStateRecord928 answer;
  answer.balance = shop.points;
  answer.progress = shop.progress;
  answer.counts = shop.counts;
  answer.entries = shop.entries;
  return Answer(answer);
}

SessionAnswer BuyRewardShopEntry(Account& account, const SessionRequest& request, Entry* entry) {
  namespace Keys = Tarv::Config::KeyTexts;
  using Fault = DemoAccountSettings::RewardShopFault;
  if (account.settings.RewardShopFaults == Fault::RateLimited)
    return Refused(429, "rate-limited", "too many purchases");
  if (account.settings.RewardShopFaults == Fault::ServerError)
    return Refused(500, "server-error", "the shop is unavailable");
  const auto body = Body<Dto::MenuListRequest524>(request);
  const std::string id = body.text.value_or(std::string());
  RewardShopState& shop = Shop(*entry);
  Dto::RewardShopEntry928* bought = nullptr;
  for (auto& each : shop.entries)
    if (each.id && *each.id == id) bought = &each;
  if (bought == nullptr) return NotFound(kUnknownEntry, "reward shop entry");
  if (bought->owned) return Refused(409, kOwnedCode, "already owned");
  if (bought->locked) return Refused(409, kLockedCode, "locked");
  if (shop.points < bought->price) return Refused(409, kFundsCode, "not enough points");
  shop.points -= bought->price;
  const std::string kind = bought->kind.value_or(std::string());
  if (kind == Keys::kOverlayCurrencyA || kind == Keys::kOverlayCurrencyB) {
    account.Grant(*entry, kind, bought->amount);
  } else if (kind == Keys::kOverlayCountable1 || kind == Keys::kOverlayCountable2) {
    AddItem(entry->Inventory().stackables, id, bought->amount);
  } else {
    bought->owned = true;
    bought->badge = false;
  }
  Dto::OverlayStateRecord929 answer;
  answer.balance = shop.points;
  answer.grant = Dto::RewardGrant929{id, kind, bought->amount};
  return Answer(answer);
}

}  // namespace

void AddOverlayHoldings(Dto::InventoryPartRecord& inventory) {
  AddItem(inventory.stackables, "shard", 5);
  AddItem(inventory.stackables, "ore", 120);
  AddItem(inventory.stackables, std::string(Panel::kConsumableKey), 2);
  AddItem(inventory.stackables, std::string(Panel::kBoosterKindA), 4);
  AddItem(inventory.stackables, std::string(Panel::kBoosterKindB), 1);
  AddItem(inventory.stackables, std::string(Panel::kBoosterKindC), 3);
}

void AddOverlayRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kSingleAttempt1043), Takes::Entry, Sell);
  routes.On("POST", std::string(Paths::kOverlayView359), Takes::Entry, UseConsumable);
  routes.On("GET", std::string(Paths::kOverlayDetail551), Takes::Entry, TimedEntries);
  routes.On("POST", std::string(Paths::kOverlayView360), Takes::Entry, SkipTime);
  routes.On("GET", std::string(Paths::kOverlayState928), Takes::Entry, RewardShop);
  routes.On("POST", std::string(Paths::kOverlayState929), Takes::Entry, BuyRewardShopEntry);
}

}  // namespace TestSupport::Demo
