// The shop screens' routes of the demo account: the collection shop's catalogue (Get370) and
// its purchase (Post371), and the ticket shop's tickets (Get752) and purchase (Post751), per
// entry, with what each entry bought and the tickets it holds; and the reward table (Get750).

#include <set>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/CollectionPanelRecord370.h"
#include "Tarv.Dto/Endpoints/CollectionPanelRecord371.h"
#include "Tarv.Dto/Endpoints/CollectionPanelRequest371.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest751.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;

struct ShopsState {
  std::set<std::int32_t> boughtRows;
  std::int32_t tickets = DemoTexts::kStartingTickets;
};

bool Owned(Entry& entry, const DemoTexts::CollectionRow& row) {
  return row.owned || entry.Family<ShopsState>().boughtRows.contains(row.id);
}

SessionAnswer Catalogue(Account&, const SessionRequest&, Entry* entry) {
  Dto::CollectionPanelRecord370 answer;
  auto& entries = answer.entries.emplace();
  for (const DemoTexts::CollectionRow& row : DemoTexts::kCollectionRows) {
    Dto::CollectionEntryRecord record;
    record.id = row.id;
    record.open = row.available;
    record.done = Owned(*entry, row);
    record.tag = Dto::EntryTagRecord{std::string(row.item), 0};
    record.progress = Dto::EntryProgressRecord{record.done ? row.goal : row.progress, row.goal};
    if (!row.offer.empty()) {
      record.grant =
          Dto::EntryGrantRecord{std::string(row.offer), 1, std::string(row.kind), row.price};
    }
    entries.push_back(std::move(record));
  }
  return Answer(answer);
}

// A purchase the shop does not make answers success false and changes nothing; an offer id no
// row has is not found.
SessionAnswer Purchase(Account& account, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::CollectionPanelRequest371>(request);
  const DemoTexts::CollectionRow* row = nullptr;
  for (const DemoTexts::CollectionRow& candidate : DemoTexts::kCollectionRows) {
    if (!candidate.offer.empty() && body.value == candidate.offer) row = &candidate;
  }
  if (!row) return NotFound("NO_OFFER", "offer");
  Dto::CollectionPanelRecord371 answer;
  const bool balanceKind = row->kind == Tarv::Config::ProtocolTexts::kGrantKindA;
  const std::int64_t funds = balanceKind ? account.balance : entry->Profile().amount1;
  if (!row->available || Owned(*entry, *row) || entry->Profile().value1 < row->level ||
      !CanPay(funds, row->price, 1)) {
    return Answer(answer);
  }
  if (balanceKind) {
    account.balance -= row->price;
  } else {
    entry->Profile().amount1 -= row->price;
  }
  entry->Family<ShopsState>().boughtRows.insert(row->id);
  answer.success = true;
  return Answer(answer);
}

SessionAnswer Tickets(Account&, const SessionRequest&, Entry* entry) {
  return SessionAnswer::Json(std::to_string(entry->Family<ShopsState>().tickets));
}

// A purchase of count items paid with the balance (grant kind A, at the unit price) or with
// tickets (one each); it gives count of the grant item, and a bonus ticket from three items on.
SessionAnswer BuyWithTickets(Account& account, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::PlayerDataRequest751>(request);
  const std::int32_t count = body.number;
  if (count < 1) return Refused(400, "BAD_QUANTITY", "the count must be at least 1");
  ShopsState& shops = entry->Family<ShopsState>();
  if (body.text == Tarv::Config::ProtocolTexts::kGrantKindA) {
    if (!account.Pay(DemoTexts::kTicketUnitPrice, count)) {
      return Refused(409, "INSUFFICIENT_FUNDS", "the balance does not pay for it");
    }
  } else if (body.text == "ticket") {
    if (shops.tickets < count) return Refused(409, "NOT_ENOUGH_ITEMS", "not enough tickets");
    shops.tickets -= count;
  } else {
    return Refused(400, "BAD_KIND", "no such payment");
  }
  const std::string item(Tarv::Config::BattleKeys::StackableCategory);
  std::vector<Dto::PlayerDataRecord751> granted;
  granted.push_back({item, std::string(DemoTexts::kTicketGrantId), count});
  AddItem(entry->Inventory().stackables, std::string(DemoTexts::kTicketGrantId), count);
  if (count >= DemoTexts::kTicketBonusFrom) {
    granted.push_back({item, std::string(DemoTexts::kTicketItemId), 1});
    shops.tickets += 1;
  }
  return Answer(granted);
}

// The reward table (any table key): the top list (the balance kind at 1000, wallet B, an
// item), twelve entries in the first list and 25 in the second, each a balance amount or an
// item in turn.
SessionAnswer RewardTable(Account&, const SessionRequest&, Entry*) {
  const std::string item(Tarv::Config::BattleKeys::StackableCategory);
  const std::string coin(Tarv::Config::ProtocolTexts::kGrantKindA);
  Dto::PlayerDataRecord750 answer;
  answer.listA = std::vector<Dto::PlayerDataRecord751>{
      {coin, std::string(), DemoTexts::kRewardTableTopBalance},
      {std::string(Tarv::Config::ProtocolTexts::kGrantKindB), std::string(), 50},
      {item, std::string(DemoTexts::kTicketGrantId), 5}};
  auto list = [&](int count, int step) {
    std::vector<Dto::PlayerDataRecord751> entries;
    for (int i = 1; i <= count; ++i) {
      if (i % 2 == 0) {
        entries.push_back({item, std::string(DemoTexts::kTicketItemId), 1});
      } else {
        entries.push_back({coin, std::string(), i * step});
      }
    }
    return entries;
  };
  answer.listB = list(DemoTexts::kRewardTableFirstCount, 10);
  answer.listC = list(DemoTexts::kRewardTableSecondCount, 20);
  return Answer(answer);
}

}  // namespace

void AddShopsRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  routes.On("GET", std::string(Paths::kCollectionPanel370), Takes::Entry, Catalogue);
  routes.On("POST", std::string(Paths::kCollectionPanel371), Takes::Entry, Purchase);
  routes.Player("GET", std::string(Paths::kPlayerData752), Tickets);
  routes.Player("POST", std::string(Paths::kPlayerData751), BuyWithTickets);
  routes.Player("GET", std::string(Paths::kPlayerData750), RewardTable);
}

}  // namespace TestSupport::Demo
