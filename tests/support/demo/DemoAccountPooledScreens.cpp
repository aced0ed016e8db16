// The pooled list screens' demo routes: the offer shop (PooledListApi.Get1206/Post1207), the
// token exchange (Get1204/Post1205, paid from the entry's event tokens, a stackable), the
// points shop (Get1202/Post1203, paid from the entry's points or the account's balance) and the
// event status with the points (Get1198). Every sale changes the entry (balance, tokens,
// points, stackables, owned unlocks), so a re-read agrees with what the client applied; a
// bought offer or exchanged owned entry is sold once.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest744.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1198.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1202.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1204.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1206.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1203.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Hub/LinkRouterTexts.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = Tarv::UI::ListShopTexts;

// An offer has two ids: id names the offer in the request and in the sold set, owned names the
// unlock the entry receives. They are not interchangeable.
struct Offer {
  std::string_view id, title;
  std::int32_t price;
  std::string_view owned;
};
constexpr std::array<Offer, 3> kOffers = {{{"offer-frame", "Golden frame", 300, "frame_gold"},
                                           {"offer-title", "Champion title", 500, "title_champion"},
                                           {"offer-emote", "Cheer emote", 200, "emote_cheer"}}};
// Here one id does both jobs: it names the exchange in the request and the unlock that is
// received. The price is in tokens, not balance.
struct Exchange {
  std::string_view id;
  std::int32_t price;
};
constexpr std::array<Exchange, 3> kExchanges = {{{"frame_blue", 5}, {"frame_red", 8}, {"emote_wave", 12}}};
struct PointsItem {
  // Filled by position in the table below. The first row reads as 3 pieces for 50 points or 20 of
  // the balance in style 1, the second as 1 piece for 200 points or 80 of the balance in style 2.
  std::int32_t number;
  std::string_view purchase, inventory;
  std::int32_t count, points, balance, style;
};
constexpr std::array<PointsItem, 2> kPointsItems = {{{1, "points-ticket", Keys::kPointsItemA, 3, 50, 20, 1},
                                                     {2, "points-chest", Keys::kPointsItemB, 1, 200, 80, 2}}};
// Not enough for all three exchanges, which cost 25 together. The entries at 8 and 12 use the 20
// up exactly; after those at 5 and 8, the 7 left do not pay for the one at 12.
constexpr std::int64_t kStartingTokens = 20;
// Pays for the first points item twice, 120 to 70 to 20, before a refusal. The second item, at 200
// points, is refused from the start and can only be had for balance.
constexpr std::int32_t kStartingPoints = 120;

// The grant notice's item (--demo-grant-notice): a stackable the content defines.
constexpr std::string_view kGrantNoticeKind = "item";
constexpr std::string_view kGrantNoticeItem = "rename_ticket";

struct PooledScreensState {
  std::int32_t points = kStartingPoints;
  // Holds offer ids and exchange ids together, so the two tables must not share an id: selling one
  // would close the other as well.
  std::set<std::string> sold;
  // Keeps the notice and its ticket to a single time for each entry, however often the status is
  // read.
  bool noticeSent = false;
};

// Fills the optional when it is empty and returns the optional, not the list, since that is what
// AddItem takes.
Dto::InventoryPartRecord::Entries& Stackables(Entry& entry) {
  auto& stackables = entry.Inventory().stackables;
  if (!stackables) stackables.emplace();
  return stackables;
}

std::int64_t StackCount(Entry& entry, std::string_view id) {
  for (const auto& item : *Stackables(entry)) {
    // An item may come without an id, so that is tested before the comparison. The first match
    // decides.
    if (item.id && *item.id == id) return item.amount;
  }
  return 0;
}

PooledScreensState& StateOf(Entry& entry) { return entry.Family<PooledScreensState>(); }

// Appends without looking for an entry already there. Its callers refuse an id in the sold set
// beforehand, and that keeps an unlock from being added twice by the same sale.
void MarkOwned(Entry& entry, std::string_view id) {
  auto& unlocks = entry.Inventory().unlocks;
  if (!unlocks) unlocks.emplace();
  unlocks->push_back({std::string(id), 1, std::nullopt});
}

SessionAnswer Offers(Account&, const SessionRequest&, Entry* entry) {
  PooledScreensState& state = StateOf(*entry);
  std::vector<std::shared_ptr<Dto::PooledListRecord1206>> list;
  for (const Offer& offer : kOffers) {
    auto record = std::make_shared<Dto::PooledListRecord1206>();
    record->Id = std::string(offer.id);
    record->Title = std::string(offer.title);
    record->Price = offer.price;
    // A sold offer stays in the list and is only marked as not purchasable, while a sold exchange
    // is left out of its list. The id is turned into a std::string because the set looks up by its
    // own key type.
    record->Purchasable = !state.sold.contains(std::string(offer.id));
    auto content = std::make_shared<Dto::PlayerDataRecord751>();
    content->Kind = std::string(Keys::kGrantOwned);
    content->Id = std::string(offer.owned);
    content->Amount = 1;
    record->Contents.emplace().push_back(content);
    list.push_back(record);
  }
  return Answer(list);
}

SessionAnswer BuyOffer(Account& account, const SessionRequest& request, Entry* entry) {
  PooledScreensState& state = StateOf(*entry);
  const std::string id = Body<Dto::PlayerDataRequest744>(request).text.value_or(std::string());
  const auto offer = std::find_if(kOffers.begin(), kOffers.end(), [&id](const Offer& o) { return o.id == id; });
  if (offer == kOffers.end()) return NotFound(DemoTexts::kUnknownOffer, "offer");
  // Asked before the payment, so a repeated purchase is refused without costing anything.
  if (state.sold.contains(id)) return Refused(409, DemoTexts::kAlreadyOwned, "bought already");
  // The last step that can refuse. Marking the offer as sold and adding the unlock follow
  // together, so a failed payment leaves the offer open for another try.
  if (!account.Pay(offer->price)) return Refused(409, DemoTexts::kInsufficientFunds, "not enough gems");
  state.sold.insert(id);
  MarkOwned(*entry, offer->owned);
  return SessionAnswer::Empty();
}

SessionAnswer ExchangeList(Account&, const SessionRequest&, Entry* entry) {
  PooledScreensState& state = StateOf(*entry);
  Dto::PooledListRecord1204 record;
  record.EndTime = TimeFromNow(DemoTexts::kPooledExchangeEndSeconds);
  auto& entries = record.Entries.emplace();
  for (const Exchange& exchange : kExchanges) {
    // What was exchanged disappears from the next read, so the list can be empty once all the
    // entries are sold.
    if (state.sold.contains(std::string(exchange.id))) continue;
    auto item = std::make_shared<Dto::PooledListRecord1204Entry>();
    item->Kind = std::string(Keys::kGrantOwned);
    item->Id = std::string(exchange.id);
    item->Amount = 1;
    item->Price = exchange.price;
    entries.push_back(item);
  }
  return Answer(record);
}

SessionAnswer ExchangeEntry(Account&, const SessionRequest& request, Entry* entry) {
  PooledScreensState& state = StateOf(*entry);
  const std::string id = Body<Dto::AccountRequest408>(request).text.value_or(std::string());
  const auto exchange =
      std::find_if(kExchanges.begin(), kExchanges.end(), [&id](const Exchange& e) { return e.id == id; });
  if (exchange == kExchanges.end()) return NotFound(DemoTexts::kUnknownOffer, "exchange entry");
  if (state.sold.contains(id)) return Refused(409, DemoTexts::kAlreadyOwned, "exchanged already");
  // Tokens are a stackable of the entry, so the account's payment plays no part and the stock has
  // to be checked here before it is reduced. Exactly the price is enough.
  if (StackCount(*entry, Texts::kTokenItemId) < exchange->price) {
    return Refused(409, DemoTexts::kInsufficientFunds, "not enough tokens");
  }
  // A negative amount takes the tokens away; the check above keeps the stack from going below
  // zero.
  AddItem(Stackables(*entry), std::string(Texts::kTokenItemId), -exchange->price);
  state.sold.insert(id);
  MarkOwned(*entry, exchange->id);
  return SessionAnswer::Empty();
}

SessionAnswer PointsItems(Account&, const SessionRequest&, Entry* entry) {
  StateOf(*entry);
  std::vector<std::shared_ptr<Dto::PooledListRecord1202>> list;
  for (const PointsItem& item : kPointsItems) {
    auto record = std::make_shared<Dto::PooledListRecord1202>();
    record->Number = item.number;
    record->PurchaseId = std::string(item.purchase);
    record->InventoryId = std::string(item.inventory);
    record->Count = item.count;
    record->PointsPrice = item.points;
    record->BalancePrice = item.balance;
    record->Style = item.style;
    list.push_back(record);
  }
  return Answer(list);
}

// Either payment ends in the same grant, and nothing is entered in the sold set, so a points item
// can be bought as often as it can be paid for.
SessionAnswer BuyPointsItem(Account& account, const SessionRequest& request, Entry* entry) {
  PooledScreensState& state = StateOf(*entry);
  const Dto::PooledListRequest1203 body = Body<Dto::PooledListRequest1203>(request);
  const std::string id = body.first.value_or(std::string());
  const std::string mode = body.second.value_or(std::string());
  const auto item = std::find_if(kPointsItems.begin(), kPointsItems.end(),
                                 [&id](const PointsItem& i) { return i.purchase == id; });
  if (item == kPointsItems.end()) return NotFound(DemoTexts::kUnknownOffer, "points item");
  // Each branch pays or returns, so the item below is added only after a successful payment. An
  // unknown or missing pay mode is refused with nothing taken.
  if (mode == Keys::kPointsPayPoints) {
    if (state.points < item->points) return Refused(409, DemoTexts::kInsufficientFunds, "not enough points");
    state.points -= item->points;
  } else if (mode == Keys::kPointsPayBalance) {
    if (!account.Pay(item->balance)) return Refused(409, DemoTexts::kInsufficientFunds, "not enough gems");
  } else {
    return Refused(400, DemoTexts::kBadRequest, "no such pay mode");
  }
  // Adds the row's count, not one piece: a purchase of the first item gives 3.
  AddItem(Stackables(*entry), std::string(item->inventory), item->count);
  return SessionAnswer::Empty();
}

// A read that may also change the entry: with the grant notice switched on, the first one adds a
// ticket. A server failure set by hand answers ahead of this handler, so the notice then waits for
// the first read that gets through.
SessionAnswer EventStatus(Account& account, const SessionRequest&, Entry* entry) {
  Dto::PooledListRecord1198 record;
  PooledScreensState& state = StateOf(*entry);
  record.Points = state.points;
  record.Status = std::make_shared<Dto::EventStatus1198>();
  record.Status->Number = DemoTexts::kPooledEventNumber;
  // The grant is the backend's as it announces it: the ticket is on the entry at once, the
  // notice only tells the player, once.
  if (account.settings.GrantNotice && !state.noticeSent) {
    state.noticeSent = true;
    record.Status->Notice = true;
    record.GrantNotice = std::make_shared<Dto::GrantNotice1198>();
    record.GrantNotice->Key = std::string(Keys::kGrantNoticeKeyB);
    record.GrantNotice->Granted = std::make_shared<Dto::GrantedItem1198>();
    record.GrantNotice->Granted->Kind = std::string(kGrantNoticeKind);
    record.GrantNotice->Granted->Id = std::string(kGrantNoticeItem);
    record.GrantNotice->Granted->Amount = 1;
    // Added in the same step as the notice, so an inventory read after this answer already holds
    // the ticket.
    AddItem(Stackables(*entry), std::string(kGrantNoticeItem), 1);
  }
  record.Event = std::make_shared<Dto::EventInfo1198>();
  record.Event->Name = std::string(DemoTexts::kPooledEventName);
  record.Event->Key = std::string(Tarv::UI::LinkRouterTexts::kRouterEventKey);
  record.Event->EndTime = TimeFromNow(DemoTexts::kPooledExchangeEndSeconds);
  record.Event->Number = DemoTexts::kPooledEventNumber;
  return Answer(record);
}

}  // namespace

// Gives the tokens under the same item id that ExchangeEntry counts and takes; with another id
// each exchange would be refused.
void AddPooledScreenHoldings(Dto::InventoryPartRecord& inventory) {
  AddItem(inventory.stackables, std::string(Texts::kTokenItemId), kStartingTokens);
}

// Lists and purchases share a path here and differ only in the method, so a GET and a POST on the
// same constant belong together. The method also decides which faults apply, as the refusal codes
// are answered to POST only.
void AddPooledScreensRoutes(Routes& outer) {
  PooledFaultRoutes routes(outer, "screens");
  routes.On("GET", std::string(Paths::kPooledList1198), Takes::Entry, EventStatus);
  routes.On("GET", std::string(Paths::kPooledList1202), Takes::Entry, PointsItems);
  routes.On("POST", std::string(Paths::kPooledList1202), Takes::Entry, BuyPointsItem);
  routes.On("GET", std::string(Paths::kPooledList1204), Takes::Entry, ExchangeList);
  routes.On("POST", std::string(Paths::kPooledList1204), Takes::Entry, ExchangeEntry);
  routes.On("GET", std::string(Paths::kPooledList1206), Takes::Entry, Offers);
  routes.On("POST", std::string(Paths::kPooledList1206), Takes::Entry, BuyOffer);
}

}  // namespace TestSupport::Demo
