// The mode lobby's and the upgrade screen's routes. The lobby: each variant's standing
// (MenuPanelApi Post502), its ranking (Post503: the rivals and the entry, by score), an attempt
// purchase (Post504: the first variant takes a ticket when the entry holds one, else 30 of the
// balance; the second 25000 of wallet value B; refused at the maximum, 5 or 10) and an
// instant run (Post505: one attempt for the next of the fixed point gains, which the answer's
// score carries). The upgrade screen: the four offers (AccountApi Get418) and their purchase
// (Post419: the base gear given up for the new one, paid with the balance or with wallet B and
// the materials). Every action changes the entry, so a re-read agrees with the screens.
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord418.h"
#include "Tarv.Dto/Endpoints/AccountRequest419.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord503.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest503.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Texts = DemoTexts;
namespace Keys = Tarv::Config::KeyTexts;

// Lobby requests find one of these by its mode key, read or change it in place and answer from it,
// so a bought attempt or an instant run shows in the next status or ranking. A purchase raises
// remaining; an instant run lowers it and raises score. The upgrade routes do not touch the
// standings. They check an offer against the entry's gear, take the payment and then swap the base
// item for the new one, sharing only the entry's wallet and inventory and the account's balance
// with the lobby.
struct Standing {
  std::int32_t score = 0;
  std::int32_t remaining = 0;
  std::int32_t counterB = 0;
  std::int32_t counterA = 0;
};

struct ModeLobbyState {
  std::map<std::string, Standing> standings;
  std::size_t instantRuns = 0;
  bool seeded = false;
};

// Seeds the standings from the fixed table on first use. The flag keeps later calls from writing
// the starting numbers over bought attempts and gained scores. Code that needs the standings must
// come through here, since a state taken straight from Family is still empty before the first
// lobby request.
ModeLobbyState& StateOf(Entry& entry) {
  ModeLobbyState& state = entry.Family<ModeLobbyState>();
  if (!state.seeded) {
    for (const Texts::ModeStanding& standing : Texts::kModeStandings) {
      state.standings[std::string(standing.key)] =
          Standing{standing.score, standing.remaining, standing.counterB, standing.counterA};
    }
    state.seeded = true;
  }
  return state;
}

// The entry's place among the rivals: one above every rival it does not score below.
std::int32_t Position(const Standing& standing) {
  std::int32_t position = 1;
  for (const Texts::ModeRival& rival : Texts::kModeRivals) {
    // Only rivals strictly ahead are counted, so the table needs no particular order. With rivals
    // at 300, 200 and 100, a score of 200 gives position 2.
    if (rival.score > standing.score) ++position;
  }
  return position;
}

// The score to show is passed apart from the standing because an instant run answers its gain
// there, while the position still comes from the standing's total. Callers change the standing
// first, or the answer would carry the old numbers.
SessionAnswer StatusAnswer(Entry& entry, const Standing& standing, std::int32_t score) {
  Dto::MenuPanelRecord502 answer;
  answer.name = entry.Profile().name;
  answer.reference = std::string("demo");
  answer.score = score;
  answer.remaining = standing.remaining;
  answer.counterB = standing.counterB;
  answer.position = Position(standing);
  answer.counterA = standing.counterA;
  answer.cooldownEnd = std::string();
  return Answer(answer);
}

// A request without a key is looked up as empty text and, like an unknown key, yields null, which
// the callers turn into a not-found answer. The pointer leads into the map itself, so a change
// made through it is kept.
Standing* Find(Entry& entry, const std::optional<std::string>& key) {
  ModeLobbyState& state = StateOf(entry);
  const auto found = state.standings.find(key.value_or(std::string()));
  return found == state.standings.end() ? nullptr : &found->second;
}

// The account's status as the client reads it: status A raises the first variant's maximum.
bool HasStatusA() { return Texts::kAccountStatus == Tarv::Config::ProtocolTexts::kAccountStatusA; }

SessionAnswer Status(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::MenuPanelRequest502>(request);
  Standing* standing = Find(*entry, body.text);
  if (!standing) return NotFound(Texts::kModeUnknown, "mode");
  return StatusAnswer(*entry, *standing, standing->score);
}

SessionAnswer Ranking(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::MenuPanelRequest503>(request);
  Standing* standing = Find(*entry, body.text);
  if (!standing) return NotFound(Texts::kModeUnknown, "mode");
  struct Row {
    std::string name;
    std::int32_t score;
  };
  std::vector<Row> rows;
  for (const Texts::ModeRival& rival : Texts::kModeRivals) rows.push_back({std::string(rival.name), rival.score});
  rows.push_back({entry->Profile().name.value_or(std::string()), standing->score});
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
  Dto::MenuPanelRecord503 answer;
  answer.rows.emplace();
  std::int32_t position = 0;
  for (const Row& row : rows) answer.rows->push_back({++position, row.name, row.score});
  return Answer(answer);
}

SessionAnswer BuyAttempt(Account& account, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::MenuPanelRequest502>(request);
  Standing* standing = Find(*entry, body.text);
  if (!standing) return NotFound(Texts::kModeUnknown, "mode");
  const bool second = body.text == std::string(Keys::kModeKeySecond);
  // The conditional takes the whole or-expression as its test: the second variant has 10 whatever
  // the account's status, the first has 10 with status A and 5 without. The check comes before any
  // payment, so a full standing costs nothing.
  const std::int32_t maximum = second || HasStatusA() ? 10 : 5;
  if (standing->remaining >= maximum) return Refused(409, Texts::kModeAttemptsFull, "no room for another attempt");
  Dto::InventoryPartRecord& inventory = entry->Inventory();
  if (second) {
    if (entry->Profile().amount1 < Texts::kModeSecondPrice) {
      return Refused(409, "INSUFFICIENT_FUNDS", "wallet B does not pay for it");
    }
    entry->Profile().amount1 -= Texts::kModeSecondPrice;
  } else {
    const auto held = [&](std::string_view id) {
      for (const auto& item : *inventory.stackables) {
        if (item.id == std::string(id)) return item.amount;
      }
      return std::int64_t{0};
    };
    // Tickets go before the balance, one kind after the other, and a single one pays for the
    // attempt. Pay is reached only when neither kind is held, and its failure returns before the
    // attempt is counted.
    if (held(Texts::kModeTicketFirst) > 0) {
      AddItem(inventory.stackables, std::string(Texts::kModeTicketFirst), -1);
    } else if (held(Texts::kModeTicketSecond) > 0) {
      AddItem(inventory.stackables, std::string(Texts::kModeTicketSecond), -1);
    } else if (!account.Pay(Texts::kModeFirstPrice)) {
      return Refused(409, "INSUFFICIENT_FUNDS", "the balance does not pay for it");
    }
  }
  ++standing->remaining;
  if (second && standing->counterB > 0) --standing->counterB;
  return StatusAnswer(*entry, *standing, standing->score);
}

SessionAnswer InstantRun(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::MenuPanelRequest502>(request);
  Standing* standing = Find(*entry, body.text);
  if (!standing) return NotFound(Texts::kModeUnknown, "mode");
  if (standing->remaining <= 0) return Refused(409, Texts::kModeNoAttempts, "no attempts left");
  ModeLobbyState& state = StateOf(*entry);
  // The counter's old value picks the gain and the remainder wraps it round: in a table of three
  // gains, runs 1, 2 and 3 take places 0, 1 and 2, and run 4 takes place 0 again. Both variants
  // share the counter, and refused runs have returned by now without using up a gain.
  const std::int32_t gained = Texts::kInstantRunPoints[state.instantRuns++ % Texts::kInstantRunPoints.size()];
  --standing->remaining;
  // With a total of 100 and a gain of 20, the standing becomes 120 and decides the position, while
  // the answer's score reads 20.
  standing->score += gained;
  // The answer's score is what this run gained; the standing keeps the total.
  return StatusAnswer(*entry, *standing, gained);
}

SessionAnswer UpgradeOffers(Account&, const SessionRequest&, Entry*) {
  Dto::AccountRecord418 answer;
  answer.offers.emplace();
  for (const Texts::UpgradeOfferText& offer : Texts::kUpgradeOffers) {
    Dto::UpgradeOfferEntry418 entry;
    entry.itemId = std::string(offer.itemId);
    entry.walletCost = offer.walletCost;
    entry.balanceCost = offer.balanceCost;
    entry.baseItemId = std::string(offer.baseItemId);
    entry.materials.emplace();
    for (std::string_view material : offer.materials) {
      if (!material.empty()) entry.materials->push_back(std::string(material));
    }
    answer.offers->push_back(std::move(entry));
  }
  return Answer(answer);
}

// The first entry with the id decides. An absent item counts as zero held: asking for 1 of it
// gives false, asking for 0 gives true.
bool Holds(const Dto::InventoryPartRecord::Entries& array, const std::string& id, std::int64_t amount) {
  for (const auto& item : *array) {
    if (item.id == id) return item.amount >= amount;
  }
  return amount <= 0;
}

// The checks all come before the item swap at the end, so a refusal leaves gear, wallet B and
// materials as they were. Their order also picks the answer: an owned upgrade is reported before a
// missing base, and both before a wrong payment kind.
SessionAnswer PurchaseUpgrade(Account& account, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::AccountRequest419>(request);
  const std::string id = body.a.value_or(std::string());
  const std::string kind = body.b.value_or(std::string());
  const auto offer = std::find_if(Texts::kUpgradeOffers.begin(), Texts::kUpgradeOffers.end(),
                                  [&](const Texts::UpgradeOfferText& o) { return o.itemId == id; });
  if (offer == Texts::kUpgradeOffers.end()) return NotFound(Texts::kUpgradeUnknown, "upgrade");
  Dto::InventoryPartRecord& inventory = entry->Inventory();
  if (Holds(inventory.categoryE, id, 1)) return Refused(409, Texts::kUpgradeOwned, "the upgrade is owned already");
  const std::string base(offer->baseItemId);
  if (!Holds(inventory.categoryE, base, 1)) return Refused(409, Texts::kUpgradeBaseMissing, "the base item is not owned");
  // The materials by their ids, as the offer names them by code.
  std::vector<std::pair<std::string, std::int64_t>> materials;
  // Each filled slot reads as code, colon, amount: a text of "x:3" looks for the material whose
  // code is x and needs 3 of its id. The digits after the colon are required, since stoll throws
  // when it finds no number.
  for (std::string_view text : offer->materials) {
    if (text.empty()) continue;
    const std::size_t colon = text.find(':');
    const std::string_view code = text.substr(0, colon);
    for (const Texts::UpgradeMaterialText& material : Texts::kUpgradeMaterials) {
      if (material.code == code) materials.emplace_back(std::string(material.id), std::stoll(std::string(text.substr(colon + 1))));
    }
  }
  if (kind == Keys::kGrantBalance) {
    if (!account.Pay(offer->balanceCost)) return Refused(409, Texts::kUpgradeFunds, "the balance does not pay for it");
  } else if (kind == Keys::kGrantWalletB) {
    if (entry->Profile().amount1 < offer->walletCost) return Refused(409, Texts::kUpgradeFunds, "wallet B does not pay for it");
    // The whole list is checked before the wallet or a stack is touched, so a shortage of the last
    // material does not leave the earlier ones spent. Payment from the balance asks for no
    // materials.
    for (const auto& [material, amount] : materials) {
      if (!Holds(inventory.stackables, material, amount)) {
        return Refused(409, Texts::kUpgradeFunds, "the materials are missing");
      }
    }
    entry->Profile().amount1 -= offer->walletCost;
    for (const auto& [material, amount] : materials) AddItem(inventory.stackables, material, -amount);
  } else {
    return Refused(400, Texts::kUpgradeKind, "no such payment kind");
  }
  AddItem(inventory.categoryE, base, -1);
  AddItem(inventory.categoryE, id, 1);
  return SessionAnswer::Json("{}");
}

}  // namespace

// The first entry's gear to upgrade and its materials.
void AddUpgradeHoldings(Dto::InventoryPartRecord& inventory) {
  for (std::string_view gear : Texts::kUpgradeOwnedGear) AddItem(inventory.categoryE, std::string(gear), 1);
  for (const Texts::UpgradeMaterialText& material : Texts::kUpgradeMaterials) {
    if (material.held > 0) AddItem(inventory.stackables, std::string(material.id), material.held);
  }
  // With a ticket of the first kind in the inventory, BuyAttempt takes it before it charges the
  // balance.
  AddItem(inventory.stackables, std::string(Texts::kModeTicketFirst), 1);
}

// The handlers use their entry pointer without a null check, so each of these routes has to stay
// registered as one that takes an entry.
void AddModeLobbyRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  routes.On("POST", std::string(Paths::kMenuPanel502), Takes::Entry, Status);
  routes.On("POST", std::string(Paths::kMenuPanel503), Takes::Entry, Ranking);
  routes.On("POST", std::string(Paths::kMenuPanel504), Takes::Entry, BuyAttempt);
  routes.On("POST", std::string(Paths::kMenuPanel505), Takes::Entry, InstantRun);
  routes.On("GET", std::string(Paths::kAccount418), Takes::Entry, UpgradeOffers);
  routes.On("POST", std::string(Paths::kAccount419), Takes::Entry, PurchaseUpgrade);
}

}  // namespace TestSupport::Demo
