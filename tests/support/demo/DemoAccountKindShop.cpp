// The demo account's kind shop, goal board and share code: the catalogue of seven kinds (a
// timed item, an owned one and one that needs status A in kind 3), the unlocks and counters a
// purchase changes (AccountApi.PostBuyItem of a kind shop id goes here first), two goal groups
// with one goal to claim, and a share code with three pages of entries and a few codes to
// submit. Each read after a purchase, claim or submit agrees with what the client computed.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord398.h"
#include "Tarv.Dto/Endpoints/ItemTradeRequest.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord925.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord926.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord927.h"
#include "Tarv.Dto/Endpoints/OverlayStateRequest927.h"
#include "Tarv.Dto/Endpoints/OverlayViewRecord358.h"
#include "Tarv.Dto/Endpoints/SessionViewRecord377.h"
#include "Tarv.Dto/Endpoints/SessionViewRecord378.h"
#include "Tarv.Dto/Endpoints/SessionViewRequest379.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountKindShop.h"

namespace TestSupport::Demo {
// Named rather than anonymous: the demo account's files may share a unity batch.
namespace KindShopDemo {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Keys = Tarv::Config::KeyTexts;

// ---- the kind shop's table (the content's item definitions under UI/KindShop/Items carry the
// same prices)
struct KindItem {
  // Must be unique in kKindItems, because FindKindItem stops at the first match and the owned set
  // and the counters are keyed by it.
  std::string_view id;
  // Zero-based, so 2 here is listed as kind3 by Catalogue.
  std::size_t kind;         // 0 to 6: kinds 1 to 7
  // Picks the wallet a purchase is paid from: account.balance when true, the entry profile's
  // amount1 when false.
  bool fromBalance;         // else wallet B
  std::int64_t price;
  // 0 means the purchase is kept as an unlock; a positive value makes it a counter of hours * 3600
  // seconds.
  std::int32_t hours;       // a timed item
};

// The array size must equal the number of rows. A larger size would add a zeroed row with an empty
// id, which IdsOfKind(0) would then list. No row has kind 4, so the catalogue sends an empty list
// for kind5.
constexpr std::array<KindItem, 11> kKindItems{{
    {"ks_w_01", 0, false, 120, 0},  {"ks_w_02", 0, true, 30, 0},  {"ks_a_01", 1, false, 150, 0},
    {"ks_c_01", 2, false, 100, 0},  {"ks_c_02", 2, false, 80, 0}, {"ks_c_03", 2, false, 60, 2},
    {"ks_c_04", 2, true, 40, 0},    {"ks_c_05", 2, false, 250, 0}, {"ks_u_01", 3, false, 40, 1},
    {"ks_e_01", 5, false, 80, 0},   {"ks_b_01", 6, false, 90, 0},
}};
// What the first read shows: one owned, one on a timer (1.5 h left), one flagged.
constexpr std::string_view kStartOwned = "ks_c_02";
// Has to name a row with hours above 0 and differ from kStartOwned, since an id is meant to be
// either owned or on a counter.
constexpr std::string_view kStartTimed = "ks_c_03";
// Less than the 7200 s a purchase of this two-hour item would set, so the first read looks like a
// timer already part way through.
constexpr std::int64_t kStartTimedSeconds = 5400;
constexpr std::string_view kFlagged = "ks_b_01";

// Returns a pointer into the constexpr table, so it stays valid for the whole run. Null means the
// id belongs to no kind shop item, which KindShopBuy turns into a pass to the account's own shop.
const KindItem* FindKindItem(std::string_view id) {
  for (const KindItem& item : kKindItems) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// ---- the goal board's table
struct GoalSeed {
  std::int32_t id;
  // Joins the goal to a GroupSeed by id. ClaimGoal relies on each group named here having a row in
  // kGroups, because it uses the row it finds without testing for the end.
  std::string_view group;
  std::string_view name;
  std::string_view description;
  // Compared with the value of the whole group; a goal has no progress of its own.
  std::int32_t target;
  std::string_view rewardKind;
  std::string_view rewardId;
  std::int32_t amount;
};

// Rows go out in table order, so the first group lists goals 1, 3, 2. The ids are not sorted and a
// client can't take the order from them.
constexpr std::array<GoalSeed, 5> kGoals{{
    {1, "wins", "First Victory", "Win one battle.", 1, Tarv::Config::ProtocolTexts::kGrantKindA, "", 20},
    {3, "wins", "Ten Victories", "Win ten battles.", 10, Tarv::Config::ProtocolTexts::kGrantKindB, "", 200},
    {2, "wins", "Five Victories", "Win five battles.", 5, Tarv::Config::ProtocolTexts::kGrantKindB, "", 100},
    {4, "collect", "Collector", "Own four items.", 4, Tarv::Config::ProtocolTexts::kGrantKindC, "", 3},
    {5, "collect", "Hoarder", "Own ten items.", 10, Tarv::Config::ProtocolTexts::kGrantKindA, "", 50},
}};
struct GroupSeed {
  std::string_view id;
  std::string_view title;
  std::int32_t category;
  // The progress shared by all goals of the group: a goal is reached when its target is not above
  // this.
  std::int32_t value;
};
// With 3 for "wins" only goal 1 (target 1) is reached, as 5 and 10 are above it. With 1 for
// "collect" neither 4 nor 10 is reached. Raising a value makes more goals claimable.
constexpr std::array<GroupSeed, 2> kGroups{{{"wins", "Victories", 1, 3}, {"collect", "Collector", 2, 1}}};
constexpr std::int32_t kGoalCounter = 7;

// ---- the share code
constexpr std::string_view kOwnCode = "DEMO7K2Q";
// One more code than kShareRemaining allows, so the limit can be hit with a code that is valid and
// not yet used.
constexpr std::array<std::string_view, 3> kFriendCodes = {"FRIEND01", "FRIEND02", "FRIEND03"};
constexpr std::int32_t kShareFirst = 1500;
constexpr std::int32_t kShareSecond = 12345;
constexpr std::int32_t kShareRemaining = 2;
// Ten entries at four a page give pages of 4, 4 and 2. The two codes that can be submitted raise
// the total to 12, which still fits three pages.
constexpr std::int32_t kSharePageSize = 4;
constexpr std::int32_t kShareEntries = 10;

// What one entry has changed since the start. It is kept through Entry::Family, so a purchase,
// claim or submit shows in the entry's next read. Handlers should reach it through State, or the
// starting items may be absent.
struct KindShopFamily {
  bool seeded = false;
  // Holds only permanent items; timed ones go to counters. KindShopBuy looks in both before it
  // sells.
  std::set<std::string> owned;
  // Seconds per timed item id. The number is stored once and not counted down here, so repeated
  // reads agree.
  std::map<std::string, std::int64_t> counters;
  std::set<std::int32_t> claimed;
  std::int32_t shareRemaining = kShareRemaining;
  std::int32_t shareFirst = kShareFirst;
  // Newest first. Holds only codes found in kFriendCodes, which SharePage relies on when it cuts
  // off the last two characters.
  std::vector<std::string> submitted;

  // The flag makes this run once per family. Without it each State call would set the starting
  // timer again.
  void Seed() {
    if (seeded) return;
    seeded = true;
    owned.insert(std::string(kStartOwned));
    counters[std::string(kStartTimed)] = kStartTimedSeconds;
  }
};

// Seeds on first use, whichever route comes first. A purchase of kStartOwned is therefore refused
// even when no read came before it.
KindShopFamily& State(Entry& entry) {
  KindShopFamily& family = entry.Family<KindShopFamily>();
  family.Seed();
  return family;
}

// Keeps table order and returns an empty list for a kind without rows.
std::vector<std::string> IdsOfKind(std::size_t kind) {
  std::vector<std::string> ids;
  for (const KindItem& item : kKindItems) {
    if (item.kind == kind) ids.emplace_back(item.id);
  }
  return ids;
}

// The lists come straight from the table and don't depend on the entry, so a purchase leaves this
// answer as it was; what is owned is told by Unlocks.
SessionAnswer Catalogue(Account& account, Entry&) {
  if (account.settings.KindShopCatalogueFails) {
    return Refused(500, "CATALOGUE_UNAVAILABLE", "the catalogue is not available");
  }
  Tarv::Dto::OverlayViewRecord358 record;
  Tarv::Dto::OverlayViewKindIds358 ids;
  ids.kind1 = IdsOfKind(0);
  ids.kind2 = IdsOfKind(1);
  ids.kind3 = IdsOfKind(2);
  ids.kind4 = IdsOfKind(3);
  ids.kind5 = IdsOfKind(4);
  ids.kind6 = IdsOfKind(5);
  ids.kind7 = IdsOfKind(6);
  record.kindIds = std::move(ids);
  record.flaggedIds = std::vector<std::string>{std::string(kFlagged)};
  return Answer(record);
}

// Merges two sources into one list: the ids in the entry's inventory first, then the owned kind
// shop items. Timed items are sent apart as counters and do not appear among the family's unlocks.
SessionAnswer Unlocks(Entry& entry) {
  KindShopFamily& family = State(entry);
  Tarv::Dto::AccountRecord398 record;
  std::vector<std::string> ids;
  // The entry's own unlocks stay: the client replaces its unlock list with this one.
  if (entry.Inventory().unlocks) {
    for (const auto& held : *entry.Inventory().unlocks) {
      // Inventory ids are optional; a record without one is skipped.
      if (held.id) ids.push_back(*held.id);
    }
  }
  for (const std::string& id : family.owned) {
    // An id may be in both the inventory and the family, so the search keeps it from being sent
    // twice.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  record.unlockIds = std::move(ids);
  std::vector<Tarv::Dto::AccountCounterEntry398> counters;
  for (const auto& [id, seconds] : family.counters) {
    counters.push_back({std::string("timer"), 1, id, seconds, std::nullopt, std::nullopt});
  }
  record.counters = std::move(counters);
  return Answer(record);
}

// Builds the fixed part of the board, the same for each entry. Group values and claimed flags come
// from GoalSummary, which the client joins by group and goal id.
std::vector<Tarv::Dto::SessionViewRecord377> GoalGroups() {
  std::vector<Tarv::Dto::SessionViewRecord377> groups;
  for (const GroupSeed& seed : kGroups) {
    Tarv::Dto::SessionViewRecord377 group;
    group.groupId = std::string(seed.id);
    group.title = std::string(seed.title);
    group.category = seed.category;
    std::vector<Tarv::Dto::Goal377> goals;
    for (const GoalSeed& g : kGoals) {
      if (g.group != seed.id) continue;
      Tarv::Dto::GoalReward377 reward{std::string(g.rewardKind), std::string(g.rewardId), g.amount};
      goals.push_back({g.id, std::string(g.name), std::string(g.description), 0, g.target,
                       std::vector<Tarv::Dto::GoalReward377>{reward}});
    }
    group.goals = std::move(goals);
    groups.push_back(std::move(group));
  }
  return groups;
}

// Walks the same two tables as GoalGroups, so both answers name the same groups and goals in the
// same order. Only the claimed flags depend on the entry.
SessionAnswer GoalSummary(Entry& entry) {
  KindShopFamily& family = State(entry);
  Tarv::Dto::SessionViewRecord378 summary;
  summary.counter = kGoalCounter;
  std::vector<Tarv::Dto::GoalProgress378> progress;
  for (const GroupSeed& seed : kGroups) {
    Tarv::Dto::GoalProgress378 record;
    record.groupId = std::string(seed.id);
    record.value = seed.value;
    std::vector<Tarv::Dto::GoalProgressEntry378> entries;
    for (const GoalSeed& g : kGoals) {
      if (g.group == seed.id) entries.push_back({g.id, family.claimed.contains(g.id)});
    }
    record.entries = std::move(entries);
    progress.push_back(std::move(record));
  }
  summary.progress = std::move(progress);
  // Goal ids, one from each group; both must exist in kGoals.
  summary.pinned = std::vector<Tarv::Dto::PinnedGoal378>{{1}, {4}};
  return Answer(summary);
}

// All checks come before the grant, so a refused claim changes neither the claimed set nor a
// wallet. Claiming goal 1 in "wins" passes (3 is not below 1) and grants 20; goal 2 is refused
// because 3 is below 5.
SessionAnswer ClaimGoal(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Tarv::Dto::SessionViewRequest379>(request);
  const std::string group = body.text.value_or(std::string());
  const GoalSeed* goal = nullptr;
  for (const GoalSeed& g : kGoals) {
    // Id and group must both match: goal 4 sent with "wins" is not found. A body without a number
    // matches no goal.
    if (g.id == body.number && g.group == group) goal = &g;
  }
  if (!goal) return NotFound("GOAL_NOT_FOUND", "goal");
  const auto seed = std::find_if(kGroups.begin(), kGroups.end(),
                                 [&](const GroupSeed& s) { return s.id == group; });
  if (seed->value < goal->target) return Refused(400, "GOAL_NOT_REACHED", "the goal is not reached");
  KindShopFamily& family = State(entry);
  // The insert tests and records the claim in one step, ahead of Grant, so a second claim gets 409
  // and pays nothing.
  if (!family.claimed.insert(goal->id).second) {
    return Refused(409, "GOAL_CLAIMED", "the goal was claimed before");
  }
  account.Grant(entry, goal->rewardKind, goal->amount);
  return SessionAnswer::Json("{}");
}

SessionAnswer ShareSummary(Entry& entry) {
  KindShopFamily& family = State(entry);
  Tarv::Dto::OverlayStateRecord925 record;
  record.ownCode = std::string(kOwnCode);
  record.firstCount = family.shareFirst;
  record.secondCount = kShareSecond;
  return Answer(record);
}

// Joins the submitted codes and the ten generated entries into one list, then cuts the page out of
// it. The list is rebuilt on each read, so a new code shows at once at the top of page 1.
SessionAnswer SharePage(const SessionRequest& request, Entry& entry) {
  KindShopFamily& family = State(entry);
  const std::string tail = request.Path.substr(request.Path.rfind('/') + 1);
  std::int32_t page = 1;
  try {
    // stoi throws for text without a leading number and for a number too large for int; both end
    // in the 400 below.
    page = std::stoi(tail);
  } catch (const std::exception&) {
    return Refused(400, "BAD_PAGE", "the page is not a number");
  }
  std::vector<Tarv::Dto::ShareCodeEntry926> all;
  for (const std::string& code : family.submitted) {
    // "FRIEND02" becomes "Friend 02".
    all.push_back({std::string("Friend ") + code.substr(code.size() - 2), std::string(),
                   std::string("active"),
                   std::string("2026-12-20T09:30:00Z")});
  }
  for (std::int32_t i = 1; i <= kShareEntries; ++i) {
    // Every third entry's date carries no zone (read as universal time).
    const std::string day = (i < 10 ? "0" : "") + std::to_string(i);
    all.push_back({std::string("Invited ") + std::to_string(i), std::string(),
                   std::string(i % 2 == 0 ? "active" : "idle"),
                   "2026-12-" + day + (i % 3 == 0 ? "T08:00:00" : "T08:00:00Z")});
  }
  const auto count = static_cast<std::int32_t>(all.size());
  // Rounds up: 10 entries give (10 + 3) / 4 = 3.
  const std::int32_t pages = (count + kSharePageSize - 1) / kSharePageSize;
  Tarv::Dto::OverlayStateRecord926 record;
  record.page = page;
  record.pageCount = pages;
  std::vector<Tarv::Dto::ShareCodeEntry926> shown;
  // A page outside the range is answered with no entries and the true page count, not refused.
  // Testing before the multiplication also keeps a huge page number from overflowing it.
  if (page >= 1 && page <= pages) {
    // Page 3 of 10 entries starts at index 8 and stops at min(10, 12), so it shows two.
    const std::int32_t first = (page - 1) * kSharePageSize;
    for (std::int32_t i = first; i < std::min(count, first + kSharePageSize); ++i) shown.push_back(all[i]);
  }
  record.entries = std::move(shown);
  return Answer(record);
}

SessionAnswer SubmitCode(const SessionRequest& request, Entry& entry) {
  KindShopFamily& family = State(entry);
  const std::string code = Body<Tarv::Dto::OverlayStateRequest927>(request).text.value_or(std::string());
  // Tested before the friend list, which doesn't hold this code; otherwise the player's own code
  // would be answered as unknown.
  if (code == kOwnCode) return Refused(400, Keys::kShareCodeOwnCode, "that is the player's own code");
  if (std::find(kFriendCodes.begin(), kFriendCodes.end(), code) == kFriendCodes.end()) {
    return Refused(404, Keys::kShareCodeUnknownCode, "no player has that code");
  }
  // Comes before the repeat test, so once both submissions are spent, a code entered earlier gets
  // the limit answer and not SHARE_CODE_USED.
  if (family.shareRemaining < 1) return Refused(409, Keys::kShareCodeLimitCode, "no submissions left");
  if (std::find(family.submitted.begin(), family.submitted.end(), code) != family.submitted.end()) {
    return Refused(409, "SHARE_CODE_USED", "that code was entered before");
  }
  // The list, the remaining count and the first count change together, so the summary, the pages
  // and this answer agree. After one accepted code 1 submission remains and the first count is
  // 1501.
  family.submitted.insert(family.submitted.begin(), code);
  --family.shareRemaining;
  ++family.shareFirst;
  Tarv::Dto::OverlayStateRecord927 result;
  result.remaining = family.shareRemaining;
  return Answer(result);
}

}  // namespace KindShopDemo

// An empty optional passes the request on to the account's own shop, while a refusal is a final
// answer. Both kinds of pass come before any state is touched.
std::optional<SessionAnswer> KindShopBuy(Account& account, const SessionRequest& request,
                                         Entry& entry) {
  using namespace KindShopDemo;
  Tarv::Dto::ItemTradeRequest body;
  try {
    body = Body<Tarv::Dto::ItemTradeRequest>(request);
  } catch (const BadBody&) {
    // An unreadable body is left to the account's own shop, so it is that shop which answers it.
    return std::nullopt;
  }
  const KindItem* item = FindKindItem(body.itemId.value_or(std::string()));
  if (!item) return std::nullopt;
  // Tested only after the id was recognised, so this setting does not disturb purchases from the
  // account's own shop.
  if (account.settings.KindShopBuyFails) return Refused(500, "SHOP_UNAVAILABLE", "the shop failed");
  KindShopFamily& family = State(entry);
  const std::string id(item->id);
  if (account.settings.KindShopAlreadyOwned || family.owned.contains(id) ||
      family.counters.contains(id)) {
    return Refused(409, Keys::kOverlayAlreadyOwnedCode, "the item is owned already");
  }
  // A reference, so the subtraction below writes to the real wallet. "ks_w_02" takes 30 from
  // account.balance, "ks_w_01" takes 120 from amount1.
  std::int64_t& wallet = item->fromBalance ? account.balance : entry.Profile().amount1;
  // The last check that can refuse; up to here nothing was paid or unlocked.
  if (!CanPay(wallet, item->price, 1)) return Refused(409, Keys::kOverlayFundsCode, "not enough to pay");
  wallet -= item->price;
  // A timed item runs on a counter (the demo account has no status A); any other is owned.
  if (item->hours > 0) {
    // "ks_u_01" with 1 hour stores 3600. The cast widens before the multiplication, so the product
    // is computed in 64 bits.
    family.counters[id] = static_cast<std::int64_t>(item->hours) * 3600;
  } else {
    family.owned.insert(id);
  }
  return SessionAnswer::Json("true");
}

// The lambdas adapt each handler to one common signature and dereference the entry, so each route
// here must be registered with Takes::Entry.
void AddKindShopRoutes(Routes& routes) {
  using namespace KindShopDemo;
  routes.On("GET", std::string(Paths::kOverlayView358), Takes::Entry,
            [](Account& a, const SessionRequest&, Entry* e) { return Catalogue(a, *e); });
  routes.On("GET", std::string(Paths::kAccount398), Takes::Entry,
            [](Account&, const SessionRequest&, Entry* e) { return Unlocks(*e); });
  routes.On("GET", std::string(Paths::kSessionView377), Takes::Entry,
            [](Account&, const SessionRequest&, Entry*) { return Answer(GoalGroups()); });
  routes.On("GET", std::string(Paths::kSessionView378), Takes::Entry,
            [](Account&, const SessionRequest&, Entry* e) { return GoalSummary(*e); });
  routes.On("POST", std::string(Paths::kSessionView379), Takes::Entry,
            [](Account& a, const SessionRequest& r, Entry* e) { return ClaimGoal(a, r, *e); });
  routes.On("GET", std::string(Paths::kOverlayState925), Takes::Entry,
            [](Account&, const SessionRequest&, Entry* e) { return ShareSummary(*e); });
  const std::string pagePath(Paths::kOverlayState926);
  // The path has a placeholder in braces for the page. It is cut at the brace and replaced by a
  // wildcard, and SharePage then reads the number from the request's last segment.
  routes.On("GET", pagePath.substr(0, pagePath.find('{')) + "*", Takes::Entry,
            [](Account&, const SessionRequest& r, Entry* e) { return SharePage(r, *e); });
  routes.On("POST", std::string(Paths::kOverlayState927), Takes::Entry,
            [](Account&, const SessionRequest& r, Entry* e) { return SubmitCode(r, *e); });
  // The kind shop's notice popup counts the entry's reward records (ActionPopupApiD::Get1190),
  // which the hub's choice family answers (DemoAccountHubChoices.cpp, kSectionNoticeCount of them).
}

}  // namespace TestSupport::Demo
