// The event screens' demo routes: the item spend screen (PooledListApi.Get1211, Post1213, paid
// in the entry's spend keys, a stackable) with its reward preview (Get1212), the entry counter
// (Get1208, and the refill PlayerDataApi.Post732 for 30 of the balance, the counter set to 8),
// the timed summary (MessageLinkApi.Get884) and the cell claims (Get1214/Post1215, each cell
// claimed once). Every action changes the entry (balance, wallets, spend keys, the counter, the
// claimed cells), so a re-read agrees with what the client applied.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord884.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord745.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest747.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1208.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1211.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1213.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Hub/LinkRouterTexts.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = Tarv::UI::EventTexts;

// One row per entry of the spend screen. SpendEntries lists the rows, and SpendPreview and Spend
// look the requested id up in the same table, so a new row is listed, previewed and payable
// without touching a handler.
struct SpendText {
  std::string_view id, name, notice;
};
constexpr std::array<SpendText, 3> kSpendEntries = {{{"spend-forge", "forge chest", Keys::kGrantNoticeKeyB},
                                                     {"spend-vault", "star vault", Keys::kGrantNoticeKeyA},
                                                     {"spend-moon", "moon box", Keys::kGrantNoticeKeyC}}};
// What one key spent on any entry grants.
constexpr std::int32_t kSpendBalancePerKey = 10;
constexpr std::int32_t kSpendWalletBPerKey = 5;
// Twelve keys allow a few spends before the refusal shows: spending 5 and then 7 leaves none, and
// a further spend of 1 is answered with 409.
constexpr std::int64_t kStartingSpendKeys = 12;

struct CardText {
  std::string_view title, id;
  // The declaration order is first, third, second, and the rows below are filled by position, so
  // 1, 300, 2 means first 1, third 300 and second 2. Reordering the fields would silently swap the
  // numbers, since all three share a type.
  std::int32_t first, third, second;
};
// The first card is the account's challenge: entering it fights the challenge's battle.
constexpr std::array<CardText, 3> kCards = {{{"Forest trial", DemoTexts::kChallengeEntry, 1, 300, 2},
                                             {"Cave trial", "trial_cave", 2, 450, 3},
                                             {"Peak trial", "trial_peak", 3, 600, 5}}};
constexpr std::int32_t kRefillPrice = Texts::kCounterRefillPrice;
constexpr std::int32_t kRefillValue = Texts::kCounterRefillValue;

// A cell's fixed part. The two flags are its starting position and never change; what the entry
// claims later is kept in PooledEventsState, and ClaimCells and ClaimCell combine the two.
struct ClaimCellText {
  std::int32_t number;
  std::string_view kind, itemId;
  std::int32_t amount;
  bool claimed, claimable;
};
// The rows cover the states a cell can show: 1 is claimed from the start, 2 and 3 can be claimed,
// 4 is neither claimed nor claimable yet.
constexpr std::array<ClaimCellText, 4> kClaimCells = {{{1, Keys::kGrantBalance, "gems", 50, true, false},
                                                      {2, Keys::kGrantWalletB, "coins", 200, false, true},
                                                      {3, Keys::kGrantBalance, "gems", 100, false, true},
                                                      {4, Keys::kGrantWalletB, "coins", 500, false, false}}};

struct PooledEventsState {
  std::int32_t counter = Tarv::UI::LinkRouterTexts::kRouterCounter;
  // Numbers of the cells this entry claimed through ClaimCell. Cell 1 is claimed by its table row
  // and does not appear here.
  std::set<std::int32_t> claimed;
};

PooledEventsState& StateOf(Entry& entry) { return entry.Family<PooledEventsState>(); }

// Hands back the optional itself rather than the list inside, because AddItem takes the optional.
// It is filled first, so StackCount may dereference the result at once even for an entry without
// stackables.
Dto::InventoryPartRecord::Entries& Stackables(Entry& entry) {
  auto& stackables = entry.Inventory().stackables;
  if (!stackables) stackables.emplace();
  return stackables;
}

// The amount of the first item with this id. Items without an id are passed over, and an id that
// is not held counts as 0, so a missing stack and an empty one are refused alike.
std::int64_t StackCount(Entry& entry, std::string_view id) {
  for (const auto& item : *Stackables(entry)) {
    if (item.id && *item.id == id) return item.amount;
  }
  return 0;
}

// Only describes a grant for the answer; the entry itself is changed by the account's Grant. A
// handler that pays out has to do both with the same amount. The callers here pass an empty id,
// since their grants are told apart by kind.
Dto::PlayerDataRecord751 Granted(std::string_view kind, std::string_view id, std::int32_t amount) {
  Dto::PlayerDataRecord751 record;
  record.Kind = std::string(kind);
  record.Id = std::string(id);
  record.Amount = amount;
  return record;
}

SessionAnswer SpendEntries(Account&, const SessionRequest&, Entry*) {
  std::vector<std::shared_ptr<Dto::PooledListRecord1211>> list;
  for (const SpendText& text : kSpendEntries) {
    auto record = std::make_shared<Dto::PooledListRecord1211>();
    record->Id = std::string(text.id);
    record->Name = std::string(text.name);
    record->NoticeKey = std::string(text.notice);
    list.push_back(record);
  }
  return Answer(list);
}

// Seven rewards in the first list (two pages of four), two in the second.
SessionAnswer SpendPreview(Account&, const SessionRequest& request, Entry*) {
  // The entry's id is whatever follows the route's fixed prefix, which is why this route is
  // registered with a trailing star. A path that ends in spend-vault after the prefix gives the id
  // spend-vault.
  const std::string id = request.Path.substr(Paths::kPooledList1212.size());
  const auto found = std::find_if(kSpendEntries.begin(), kSpendEntries.end(), [&id](const SpendText& t) { return t.id == id; });
  if (found == kSpendEntries.end()) return NotFound(DemoTexts::kUnknownOffer, "spend entry");
  Dto::PlayerDataRecord750 lists;
  auto& first = lists.listA.emplace();
  // Odd steps give balance and even ones wallet B, each a hundred times its step: 100, 200, 300
  // and so on up to 700, so no two rewards in the list share an amount.
  for (std::int32_t i = 1; i <= 7; ++i) {
    first.push_back(Granted(i % 2 == 1 ? Keys::kGrantBalance : Keys::kGrantWalletB, {}, i * 100));
  }
  auto& second = lists.listB.emplace();
  second.push_back(Granted(Keys::kGrantStatusA, {}, 1));
  second.push_back(Granted(Keys::kGrantBalance, {}, 1000));
  return Answer(lists);
}

SessionAnswer Spend(Account& account, const SessionRequest& request, Entry* entry) {
  const Dto::PooledListRequest1213 body = Body<Dto::PooledListRequest1213>(request);
  // A body without the text becomes an empty id, which matches no row and ends in the not-found
  // answer below.
  const std::string id = body.text.value_or(std::string());
  const auto found = std::find_if(kSpendEntries.begin(), kSpendEntries.end(), [&id](const SpendText& t) { return t.id == id; });
  if (found == kSpendEntries.end()) return NotFound(DemoTexts::kUnknownOffer, "spend entry");
  // Has to come before the stock check: with -1, a count of 12 is not below the number, and the
  // subtraction further down would add a key.
  if (body.number < 1) return Refused(400, DemoTexts::kBadRequest, "nothing to spend");
  if (StackCount(*entry, Texts::kSpendItemId) < body.number) {
    return Refused(409, DemoTexts::kNotEnoughItems, "not enough keys");
  }
  // The keys are taken only after all the checks have passed, so a refused spend leaves the entry
  // as it was.
  AddItem(Stackables(*entry), std::string(Texts::kSpendItemId), -body.number);
  // Three keys give 30 balance and 15 of wallet B.
  const std::int32_t balance = body.number * kSpendBalancePerKey;
  const std::int32_t walletB = body.number * kSpendWalletBPerKey;
  account.Grant(*entry, Keys::kGrantBalance, balance);
  account.Grant(*entry, Keys::kGrantWalletB, walletB);
  // The same two amounts that were just granted, so what the client adds up from the answer
  // matches a re-read of the entry.
  std::vector<Dto::PlayerDataRecord751> granted = {Granted(Keys::kGrantBalance, {}, balance),
                                                   Granted(Keys::kGrantWalletB, {}, walletB)};
  return Answer(granted);
}

SessionAnswer EntryCards(Account&, const SessionRequest&, Entry*) {
  std::vector<std::shared_ptr<Dto::PooledListRecord1208>> list;
  for (const CardText& card : kCards) {
    auto record = std::make_shared<Dto::PooledListRecord1208>();
    record->Title = std::string(card.title);
    record->Id = std::string(card.id);
    record->First = card.first;
    record->Third = card.third;
    record->Second = card.second;
    list.push_back(record);
  }
  return Answer(list);
}

SessionAnswer Refill(Account& account, const SessionRequest&, Entry* entry) {
  // A refused payment returns before the state is touched.
  if (!account.Pay(kRefillPrice)) return Refused(409, DemoTexts::kInsufficientFunds, "not enough gems");
  StateOf(*entry).counter = kRefillValue;
  return SessionAnswer::Empty();
}

SessionAnswer TimedSummary(Account&, const SessionRequest&, Entry*) {
  Dto::MessageLinkRecord884 record;
  record.EndTime = TimeFromNow(DemoTexts::kPooledExchangeEndSeconds);
  record.ImageKey = std::string(DemoTexts::kPooledSummaryImage);
  record.Title = std::string(DemoTexts::kPooledSummaryTitle);
  record.NumberA = 12;
  record.NumberB = 3400;
  record.NumberC = 7;
  auto& entries = record.Entries.emplace();
  for (std::size_t i = 0; i < DemoTexts::kPooledSummaryRows.size(); ++i) {
    auto row = std::make_shared<Dto::MessageLinkRecord884Entry>();
    row->Name = std::string(DemoTexts::kPooledSummaryRows[i]);
    // Falls by 300 a row: 1200, 900, 600. The sum runs in the unsigned type of the index, so the
    // cast brings it back to a signed 32-bit number.
    row->Value = static_cast<std::int32_t>(1200 - 300 * i);
    row->Extra = static_cast<std::int32_t>(i + 1);
    row->Marker = i == 0;
    entries.push_back(row);
  }
  return Answer(record);
}

SessionAnswer ClaimCells(Account&, const SessionRequest&, Entry* entry) {
  PooledEventsState& state = StateOf(*entry);
  std::vector<std::shared_ptr<Dto::PlayerDataRecord745>> list;
  for (const ClaimCellText& cell : kClaimCells) {
    auto record = std::make_shared<Dto::PlayerDataRecord745>();
    record->number = cell.number;
    record->kind = std::string(cell.kind);
    record->itemId = std::string(cell.itemId);
    record->amount = cell.amount;
    // Either source is enough: the row's own flag or this entry's earlier claim.
    const bool claimed = cell.claimed || state.claimed.contains(cell.number);
    // The claim cells' answer: the first flag is the claimed one, the second the claimable one.
    record->flagA = claimed;
    // The table still calls cell 2 claimable after it was claimed, so the claimed state has to
    // mask it; otherwise the screen would offer a claim that ClaimCell answers with 409.
    record->flagB = cell.claimable && !claimed;
    list.push_back(record);
  }
  return Answer(list);
}

SessionAnswer ClaimCell(Account& account, const SessionRequest& request, Entry* entry) {
  PooledEventsState& state = StateOf(*entry);
  const std::int32_t number = Body<Dto::PlayerDataRequest747>(request).number;
  const auto cell = std::find_if(kClaimCells.begin(), kClaimCells.end(), [number](const ClaimCellText& c) { return c.number == number; });
  if (cell == kClaimCells.end()) return NotFound(DemoTexts::kUnknownOffer, "claim cell");
  // Asked before the claimable check, because cell 1 is both claimed and not claimable and is to
  // be refused as claimed already.
  if (cell->claimed || state.claimed.contains(number)) return Refused(409, DemoTexts::kAlreadyClaimed, "claimed already");
  if (!cell->claimable) return Refused(409, DemoTexts::kPooledNotClaimable, "not claimable yet");
  // Recorded together with the grant, so a second claim of cell 2 stops at the check above and its
  // 200 is granted once.
  state.claimed.insert(number);
  account.Grant(*entry, cell->kind, cell->amount);
  return SessionAnswer::Empty();
}

}  // namespace

// Works on a bare inventory rather than an Entry, so it passes the optional straight to AddItem.
// The item id has to be the one Spend counts and takes.
void AddPooledEventHoldings(Dto::InventoryPartRecord& inventory) {
  AddItem(inventory.stackables, std::string(Texts::kSpendItemId), kStartingSpendKeys);
}

// The name "events" is the family a run's fault has to carry to reach these routes. Handlers that
// dereference the entry do so without a check and rely on being registered with Takes::Entry.
void AddPooledEventsRoutes(Routes& outer) {
  PooledFaultRoutes routes(outer, "events");
  routes.On("GET", std::string(Paths::kPooledList1211), Takes::Entry, SpendEntries);
  routes.On("GET", std::string(Paths::kPooledList1212) + "*", Takes::Entry, SpendPreview);
  routes.On("POST", std::string(Paths::kPooledList1213), Takes::Entry, Spend);
  routes.On("GET", std::string(Paths::kPooledList1208), Takes::Entry, EntryCards);
  // The refill's path carries the event's key where other player paths carry the player's.
  routes.On("POST",
            std::string(Paths::kPlayerDataPrefix) +
                std::string(Tarv::UI::LinkRouterTexts::kRouterEventKey) +
                std::string(Paths::kPlayerData732Suffix),
            Takes::Entry, Refill);
  routes.On("GET", std::string(Paths::kMessageLink884), Takes::Entry, TimedSummary);
  routes.On("GET", std::string(Paths::kPooledList1214), Takes::Entry, ClaimCells);
  routes.On("POST", std::string(Paths::kPooledList1215), Takes::Entry, ClaimCell);
}

}  // namespace TestSupport::Demo
