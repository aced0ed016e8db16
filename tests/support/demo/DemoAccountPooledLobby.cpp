// The message lists' and the opponent lobby's demo routes: the timed rows (PooledListApi.Get1201),
// the hub's result record and the spot's entry list (MessageLinkApi.Get883, one answer for its
// readers, in the entry's result mode), the attempts refill (Post881) and the lobby
// (MessageScreenApi.Get857, Post858 find, Post859 item use, Post860 purchase, Post862 claim;
// the entry itself, Post861, is the live session road's route). Every action changes the entry
// (balance, attempts, special items, the opponent, candidates, points), so a re-read agrees
// with what the client applied.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord883.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest881.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord857.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord858.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord859.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord860.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord862.h"
#include "Tarv.Dto/Endpoints/MessageScreenRequest859.h"
#include "Tarv.Dto/Endpoints/MessageScreenRequest860.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1201.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Live/OpponentLobbyTexts.h"
#include "engine/runtime/Guid.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountLive.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = Tarv::UI::OpponentLobbyTexts;

constexpr std::int32_t kStartingAttempts = 3;
constexpr std::int32_t kStartingItems = 4;
// Items one find takes. Requirement reports the same constant, so the number the screen shows is
// the number Find charges.
constexpr std::int32_t kFindNeeds = 1;
constexpr std::int32_t kItemUseCost = 2;
constexpr std::int32_t kUnitPrice = 20;
constexpr std::int32_t kClaimPoints = 40;

// What the lobby's handlers share for one entry. The refill sets the attempts; finding, using and
// buying move the items; using and claiming move the candidates. Each handler checks before it
// changes anything, so neither the items nor the candidates drop below zero through a refused
// request.
struct LobbyState {
  std::int32_t attempts = kStartingAttempts;
  std::int32_t items = kStartingItems;
  // Set by the first successful Find. From then on LobbyStateAnswer reports the matched status and
  // includes the opponent.
  bool opponent = false;
  std::int32_t finds = 0;
  // Starts above zero, so a claim succeeds on a fresh entry without using items first.
  std::int32_t candidates = 2;
  // Successful claims, not candidates claimed. It raises both the wins in the lobby's answer and
  // the position in the hub's result record.
  std::int32_t claimed = 0;
};

// Returned by reference, as the handlers write through it; a copy would lose their changes before
// the next read.
LobbyState& StateOf(Entry& entry) { return entry.Family<LobbyState>(); }

// Builds a snapshot, not a live view: a handler that changes the state has to call this after the
// change, or its answer would carry the old numbers.
std::shared_ptr<Dto::PlayerCounts857> Counts(const LobbyState& state) {
  auto counts = std::make_shared<Dto::PlayerCounts857>();
  counts->AttemptsLeft = state.attempts;
  counts->SpecialItems = state.items;
  return counts;
}

// The same opponent on each call, so the one Find answers with is the one a later read of the
// lobby shows.
std::shared_ptr<Dto::LobbyOpponent857> Opponent() {
  auto opponent = std::make_shared<Dto::LobbyOpponent857>();
  opponent->Id = std::string(DemoTexts::kLobbyOpponentId);
  opponent->Name = std::string(DemoTexts::kLobbyOpponentName);
  opponent->Level = 12;
  opponent->Colour = std::string(DemoTexts::kLobbyOpponentColour);
  return opponent;
}

std::shared_ptr<Dto::LobbyRequirement857> Requirement() {
  auto requirement = std::make_shared<Dto::LobbyRequirement857>();
  requirement->Level = 1;
  requirement->Needed = kFindNeeds;
  return requirement;
}

std::shared_ptr<Dto::LobbyCandidates857> Candidates(const LobbyState& state) {
  auto candidates = std::make_shared<Dto::LobbyCandidates857>();
  candidates->Count = state.candidates;
  return candidates;
}

SessionAnswer TimedRows(Account&, const SessionRequest&, Entry*) {
  Dto::PooledListRecord1201 record;
  auto& rows = record.Rows.emplace();
  std::int32_t value = 300;
  for (std::size_t i = 0; i < DemoTexts::kTimedRowNames.size(); ++i) {
    auto row = std::make_shared<Dto::TimedRow1201>();
    row->Name = std::string(DemoTexts::kTimedRowNames[i]);
    row->StyleKey = std::string();
    // Falls by 50 a row from 300: 300, 250, 200. Extra counts the rows from 1, and the first row
    // alone is marked.
    row->Value = value - static_cast<std::int32_t>(i) * 50;
    row->Extra = static_cast<std::int32_t>(i) + 1;
    row->Second = std::string("Round ") + std::to_string(i + 1);
    row->Marker = i == 0;
    rows.push_back(row);
  }
  record.Summary = std::make_shared<Dto::TimedSummary1201>();
  record.Summary->First = 3;
  record.Summary->Second = 12;
  return Answer(record);
}

// The result record in mode 1 (stat lists) with the entry list's total and position.
SessionAnswer HubResults(Account&, const SessionRequest&, Entry* entry) {
  const LobbyState& state = StateOf(*entry);
  Dto::MessageLinkRecord883 record;
  record.Mode = 1;
  record.Total = 120;
  // Moves with the claims, so an entry with two claims stands at position 7.
  record.Position = 5 + state.claimed;
  record.HeaderFirst = 3;
  record.HeaderSecond = 12;
  // Worked out anew for each answer and not kept in the state, unlike the season's end in the
  // ranking routes.
  record.EndTime = TimeFromNow(DemoTexts::kTimedRowsEndSeconds);
  auto& entries = record.Entries.emplace();
  for (std::size_t i = 0; i < DemoTexts::kHubEntryNames.size(); ++i) {
    auto item = std::make_shared<Dto::ResultEntry883>();
    item->First = static_cast<std::int32_t>(i) + 1;
    // The first entry has 900 and each further one 100 less, in step with its number counted from
    // 1.
    item->Second = 900 - static_cast<std::int32_t>(i) * 100;
    item->Name = std::string(DemoTexts::kHubEntryNames[i]);
    item->Marked = i == 0;
    item->Text = std::string("Best of the week");
    auto& stats = item->Stats.emplace();
    for (std::int32_t s = 0; s < 2; ++s) {
      auto stat = std::make_shared<Dto::EntryStat883>();
      stat->Extra = s + 1;
      // The tens come from the stat and the units from the entry, so the values tell where they
      // belong: the second entry has 11 for Wins and 21 for Streak.
      stat->Value = (s + 1) * 10 + static_cast<std::int32_t>(i);
      stat->Name = s == 0 ? std::string("Wins") : std::string("Streak");
      stats.push_back(stat);
    }
    item->FirstCurrent = 3;
    item->FirstMaximum = 5;
    item->SecondCurrent = 1;
    item->SecondMaximum = 4;
    entries.push_back(item);
  }
  return Answer(record);
}

SessionAnswer Refill(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string id = Body<Dto::MessageLinkRequest881>(request).text.value_or(std::string());
  // Checked before the payment, so a malformed or missing request id costs nothing.
  if (!Engine::Guid::TryParse(id)) return Refused(400, DemoTexts::kBadRequest, "the request id is no GUID");
  if (!account.Pay(Texts::kLobbyRefillPrice)) return Refused(409, Keys::kLobbyErrorBalanceLow, "not enough gems");
  // Set, not added: an entry with 3 attempts left and one with none end up with the same number.
  StateOf(*entry).attempts = Texts::kLobbyRefillAttempts;
  return SessionAnswer::Empty();
}

SessionAnswer LobbyStateAnswer(Account&, const SessionRequest&, Entry* entry) {
  const LobbyState& state = StateOf(*entry);
  Dto::MessageScreenRecord857 record;
  // The status and the opponent below hang on the same flag, so a matched status comes with an
  // opponent and an open one without.
  record.StatusCode = std::string(state.opponent ? Keys::kLobbyStatusMatched : std::string_view("OPEN"));
  record.AttemptsLeft = state.attempts;
  if (state.opponent) record.Opponent = Opponent();
  record.Requirement = Requirement();
  // Present but left at its defaults: no session is filled in here.
  record.PendingSession = std::make_shared<Dto::LobbySession857>();
  // Carries the attempts a second time beside the record's own field; both come from the same
  // state and so agree.
  record.Counts = Counts(state);
  record.Price = std::make_shared<Dto::LobbyPrice857>();
  record.Price->Value = kUnitPrice;
  record.Candidates = Candidates(state);
  // The entry's ranked record is only read here. Claims are added to the wins in the answer alone,
  // so 4 ranked wins and 2 claims show as 6 while the record keeps its 4.
  const RankedRecord& ranked = entry->Family<RankedRecord>();
  record.Wins = ranked.wins + state.claimed;
  record.Losses = ranked.losses;
  record.Rating = ranked.rating;
  auto cost = std::make_shared<Dto::LobbyCost857>();
  cost->Key = Texts::kLobbyItemUseCostKey;
  cost->Value = kItemUseCost;
  record.Costs.emplace().push_back(cost);
  return Answer(record);
}

SessionAnswer Find(Account&, const SessionRequest&, Entry* entry) {
  LobbyState& state = StateOf(*entry);
  // With the 4 starting items four finds succeed and the fifth is refused, unless items are bought
  // in between.
  if (state.items < kFindNeeds) return Refused(409, Keys::kLobbyErrorNoItems, "no boost charms");
  state.items -= kFindNeeds;
  state.opponent = true;
  ++state.finds;
  Dto::MessageScreenRecord858 record;
  // Built after the item was taken, so the counts and the remaining items below agree.
  record.Counts = Counts(state);
  record.First = state.finds;
  record.Second = state.items;
  record.Opponent = Opponent();
  record.Requirement = Requirement();
  return Answer(record);
}

SessionAnswer UseItems(Account&, const SessionRequest& request, Entry* entry) {
  LobbyState& state = StateOf(*entry);
  const std::int32_t uses = Body<Dto::MessageScreenRequest859>(request).number;
  // Has to precede the item check: -1 use would cost -2 items, pass that check, and add two items
  // while taking a candidate away.
  if (uses < 1) return Refused(400, Keys::kPooledErrorBadAmount, "no uses");
  // Each use takes 2 items and adds one candidate. From the start, 2 uses take all 4 items and
  // raise the candidates from 2 to 4, while 3 uses would need 6 and are refused.
  if (state.items < kItemUseCost * uses) return Refused(409, Keys::kLobbyErrorNoItems, "no boost charms");
  state.items -= kItemUseCost * uses;
  state.candidates += uses;
  Dto::MessageScreenRecord859 record;
  record.Counts = Counts(state);
  record.First = uses;
  record.Second = state.items;
  return Answer(record);
}

SessionAnswer BuyItems(Account& account, const SessionRequest& request, Entry* entry) {
  LobbyState& state = StateOf(*entry);
  const std::int32_t amount = Body<Dto::MessageScreenRequest860>(request).number;
  // Keeps zero and negative amounts away from both the payment and the item count.
  if (amount < 1) return Refused(400, Keys::kPooledErrorBadAmount, "nothing to buy");
  // The items are added only once this has succeeded. An amount of 3 at the unit price of 20 takes
  // a fresh entry from 4 items to 7.
  if (!account.Pay(kUnitPrice, amount)) return Refused(409, Keys::kLobbyErrorBalanceLow, "not enough gems");
  state.items += amount;
  Dto::MessageScreenRecord860 record;
  record.Counts = Counts(state);
  return Answer(record);
}

SessionAnswer Claim(Account&, const SessionRequest&, Entry* entry) {
  LobbyState& state = StateOf(*entry);
  if (state.candidates < 1) return Refused(409, Keys::kLobbyErrorNoCandidates, "nothing to claim");
  // One claim takes all the candidates together and counts once, with the same points for 1
  // candidate as for 4. The next claim is refused until UseItems adds a candidate.
  state.candidates = 0;
  ++state.claimed;
  Dto::MessageScreenRecord862 record;
  // Read after the reset, so the answer reports a count of 0.
  record.Candidates = Candidates(state);
  record.Points = kClaimPoints;
  return Answer(record);
}

}  // namespace

void AddPooledLobbyRoutes(Routes& outer) {
  // The name is what a fault's family is compared with. The wrapper may be a local, since the
  // handlers it registers carry their own copies of what they need.
  PooledFaultRoutes routes(outer, "lobby");
  routes.On("GET", std::string(Paths::kPooledList1201), Takes::Entry, TimedRows);
  routes.On("GET", std::string(Paths::kMessageLink883), Takes::Entry, HubResults);
  routes.On("POST", std::string(Paths::kMessageLink881), Takes::Entry, Refill);
  routes.On("GET", std::string(Paths::kMessageScreen857), Takes::Entry, LobbyStateAnswer);
  routes.On("POST", std::string(Paths::kMessageScreen858), Takes::Entry, Find);
  routes.On("POST", std::string(Paths::kMessageScreen859), Takes::Entry, UseItems);
  routes.On("POST", std::string(Paths::kMessageScreen860), Takes::Entry, BuyItems);
  routes.On("POST", std::string(Paths::kMessageScreen862), Takes::Entry, Claim);
}

}  // namespace TestSupport::Demo
