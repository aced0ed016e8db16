// The demo account's prize popups: the draw board of 25 prizes (the first three drawn at the
// start) with its draw, which takes the first prize not drawn yet, credits it to the entry and
// answers how many are drawn after it; and the tickets (three at the start), their prize list
// and the use, which spends one and grants the next prize of the list in turn. A re-read of
// the board or the count agrees with what the client shows. The arena event runs, with two
// entries; the milestone has two tiers reached of three, each claimed once.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord416.h"
#include "Tarv.Dto/Endpoints/AccountRecord417.h"
#include "Tarv.Dto/Endpoints/AccountRequest417.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord1259.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord1260.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord564.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord565.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord501.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"

namespace TestSupport::Demo {
// Named rather than anonymous: the demo account's files may share a unity batch.
namespace HubPrizeDemo {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Protocol = Tarv::Config::ProtocolTexts;

// Shared by the board, the tickets and the milestone tiers, so that GrantPrize can credit all
// three. The kind decides how a prize is credited; the id is empty for currencies and names the
// stackable for items.
struct BoardPrize {
  std::string_view kind;
  std::string_view id;
  std::int64_t amount;
};

// The board in its order: balance, wallet B and two stackable items that the content ships.
constexpr std::string_view kItemKind = Tarv::Data::DataTexts::kCategoryDefault;
// The position in this table is the only link between a prize and its flag in
// HubPrizeFamily::drawn, which has the same 25 places. It is also the draw order, so moving a row
// changes both what starts as drawn and what comes next.
constexpr std::array<BoardPrize, 25> kBoard{{
    {Protocol::kGrantKindA, "", 50},  {Protocol::kGrantKindB, "", 5},
    {kItemKind, "material_shard", 2}, {Protocol::kGrantKindA, "", 80},
    {Protocol::kGrantKindB, "", 10},  {kItemKind, "material_core", 1},
    {Protocol::kGrantKindA, "", 100}, {Protocol::kGrantKindB, "", 15},
    {kItemKind, "material_shard", 3}, {Protocol::kGrantKindA, "", 120},
    {Protocol::kGrantKindB, "", 20},  {kItemKind, "material_core", 2},
    {Protocol::kGrantKindA, "", 150}, {Protocol::kGrantKindB, "", 25},
    {kItemKind, "material_shard", 4}, {Protocol::kGrantKindA, "", 180},
    {Protocol::kGrantKindB, "", 30},  {kItemKind, "material_core", 3},
    {Protocol::kGrantKindA, "", 200}, {Protocol::kGrantKindB, "", 40},
    {kItemKind, "material_shard", 5}, {Protocol::kGrantKindA, "", 250},
    {Protocol::kGrantKindB, "", 50},  {kItemKind, "material_core", 4},
    {Protocol::kGrantKindA, "", 300},
}};
// Seed only marks these cells; their prizes are not credited to the entry.
constexpr std::size_t kStartDrawn = 3;

// The ticket prizes in the order the uses grant them (and the list shows them).
constexpr std::array<BoardPrize, 3> kTicketPrizes{{{Protocol::kGrantKindA, "", 100},
                                                   {Protocol::kGrantKindB, "", 20},
                                                   {kItemKind, "material_shard", 1}}};
// Both the starting stock of tickets and the fixed second number that TicketCount answers.
constexpr std::int32_t kStartTickets = 3;

// What one entry has drawn, used and claimed. Tickets, uses and tiers start right from their
// initialisers; only the marks on the board need Seed.
struct HubPrizeFamily {
  bool seeded = false;
  // One flag for each cell of kBoard, by index. The two sizes must stay equal, as Board and
  // DrawOne walk kBoard and index this array with the same number.
  std::array<bool, 25> drawn{};
  std::int32_t tickets = kStartTickets;
  // By index into kTiers, so tier number 1 is kept at index 0.
  std::array<bool, 3> tiersClaimed{};
  // Counts up with each ticket spent and never goes back; UseTicket derives the next prize from
  // it.
  std::size_t ticketUses = 0;

  void Seed() {
    if (seeded) return;
    seeded = true;
    for (std::size_t i = 0; i < kStartDrawn; ++i) drawn[i] = true;
  }
  // Counted from the flags on each call, so there is no second number that could disagree with
  // them.
  std::int64_t DrawnCount() const {
    std::int64_t count = 0;
    for (bool d : drawn) count += d ? 1 : 0;
    return count;
  }
};

// Handlers take the state from here and not from the entry directly, so the first three cells are
// marked whichever route is called first.
HubPrizeFamily& Family(Entry& entry) {
  HubPrizeFamily& family = entry.Family<HubPrizeFamily>();
  family.Seed();
  return family;
}

// Credits a prize to the entry: the currencies by kind, an item into the stackables.
void GrantPrize(Account& account, Entry& entry, const BoardPrize& prize) {
  if (prize.kind == kItemKind) {
    auto& stackables = entry.Inventory().stackables;
    // The list of stackables may be absent; it is created before the item is added.
    if (!stackables) stackables.emplace();
    AddItem(stackables, std::string(prize.id), prize.amount);
  } else {
    account.Grant(entry, prize.kind, prize.amount);
  }
}

// Sends all 25 cells, drawn or not, in table order, so a cell's place in the answer is its place
// in kBoard.
SessionAnswer Board(Account&, const SessionRequest&, Entry* entry) {
  HubPrizeFamily& family = Family(*entry);
  Tarv::Dto::ActionPopupRecord564 board;
  board.entries.emplace();
  for (std::size_t i = 0; i < kBoard.size(); ++i) {
    auto cell = std::make_shared<Tarv::Dto::DrawBoardEntry564>();
    cell->kind = std::string(kBoard[i].kind);
    cell->id = std::string(kBoard[i].id);
    cell->amount = kBoard[i].amount;
    cell->drawn = family.drawn[i];
    board.entries->push_back(std::move(cell));
  }
  // True at the start, with 3 of 25 drawn, and false once the last cell is drawn. That is the same
  // condition under which DrawOne answers 409.
  board.canDraw = family.DrawnCount() < static_cast<std::int64_t>(kBoard.size());
  return Answer(board);
}

SessionAnswer DrawOne(Account& account, const SessionRequest&, Entry* entry) {
  // Refuses before any flag changes, so a retry after the fault draws the very prize that was due.
  if (account.settings.HubDrawFails) return Refused(500, "DRAW_UNAVAILABLE", "the draw failed");
  HubPrizeFamily& family = Family(*entry);
  // The draw is not random: it takes the lowest index still open. The first draw of a fresh entry
  // skips cells 0 to 2 and takes cell 3, which is 80 of kGrantKindA.
  for (std::size_t i = 0; i < kBoard.size(); ++i) {
    if (family.drawn[i]) continue;
    // Marked before the counts below, since both include this draw. The first draw answers a
    // drawnCount of 4, and the draw of the last cell sees 25 and adds the bonus.
    family.drawn[i] = true;
    const BoardPrize& prize = kBoard[i];
    GrantPrize(account, *entry, prize);
    // The last prize brings the bonus of the board.
    if (family.DrawnCount() == static_cast<std::int64_t>(kBoard.size())) {
      // Comes on top of the last cell's own 300, so that draw credits 500 in all. The answer names
      // only the cell's prize.
      account.Grant(*entry, Protocol::kGrantKindA, 200);
    }
    Tarv::Dto::ActionPopupRecord565 answer;
    answer.drawnCount = family.DrawnCount();
    answer.kind = std::string(prize.kind);
    answer.id = std::string(prize.id);
    // The table holds 64-bit amounts and the answer a 32-bit one; the largest amount on the board
    // is 300, so nothing is cut off.
    answer.amount = static_cast<std::int32_t>(prize.amount);
    return Answer(answer);
  }
  // Reached only when the loop found no open cell. Nothing is credited then.
  return Refused(409, "BOARD_DRAWN", "every prize of the board is drawn");
}

SessionAnswer TicketCount(Account&, const SessionRequest&, Entry* entry) {
  Tarv::Dto::ActionPopupRecord1259 answer;
  // Falls by one with each use, while the second number stays at the starting three.
  answer.count = Family(*entry).tickets;
  answer.second = kStartTickets;
  return Answer(answer);
}

// The same table that UseTicket grants from, so the list shown and the prizes given cannot drift
// apart. Only id and kind are filled in, not the amount.
SessionAnswer TicketPrizes(Account&, const SessionRequest&, Entry*) {
  std::vector<Tarv::Dto::ActionPopupRecord1260> list;
  for (const BoardPrize& prize : kTicketPrizes) {
    Tarv::Dto::ActionPopupRecord1260 record;
    record.id = std::string(prize.id);
    record.kind = std::string(prize.kind);
    list.push_back(std::move(record));
  }
  return Answer(list);
}

SessionAnswer UseTicket(Account& account, const SessionRequest&, Entry* entry) {
  HubPrizeFamily& family = Family(*entry);
  // Checked before ticketUses moves, so a refused use does not skip a prize in the turn.
  if (family.tickets < 1) return Refused(409, "NO_TICKETS", "no tickets left");
  family.tickets -= 1;
  // The index is taken before the counter goes up: uses 0, 1 and 2 give 100 of kGrantKindA, 20 of
  // kGrantKindB and one shard. The remainder starts the list over from use 3, which keeps the
  // index in range if the starting stock is raised.
  const BoardPrize& prize = kTicketPrizes[family.ticketUses++ % kTicketPrizes.size()];
  GrantPrize(account, *entry, prize);
  Tarv::Dto::PlayerDataRecord751 granted;
  granted.Kind = std::string(prize.kind);
  granted.Id = std::string(prize.id);
  granted.Amount = static_cast<std::int32_t>(prize.amount);
  return Answer(granted);
}

// The arena event: begun two days ago, running twelve more, two entries for its scene.
SessionAnswer Event(Account&, const SessionRequest&, Entry*) {
  Tarv::Dto::MenuPanelRecord501 event;
  event.id = "arena-event";
  // Both ends are set relative to the time of the request, so the event is under way whenever it
  // is read.
  event.startTime = TimeFromNow(-2 * DemoTexts::kDay);
  event.endTime = TimeFromNow(12 * DemoTexts::kDay);
  event.running = true;
  event.entries = std::vector<std::string>{"arena-1", "arena-2"};
  return Answer(event);
}

// The running milestone: progress 12; tier 1 (5: 100 of the balance and two shards) and tier 2
// (10: 20 of wallet B) reached, tier 3 (30: 500 of the balance) not.
constexpr std::string_view kMilestoneId = "spring-run";
// A constant, so no route moves it and tier 3 stays out of reach. That keeps the not-reached
// refusal of ClaimTier available at all times.
constexpr std::int32_t kMilestoneProgress = 12;
// The rewards array has a fixed size of two, so rewardCount says how many places are filled. Loops
// must stop there, or a tier with one reward would send and grant a blank second one.
struct TierSeed {
  std::int32_t requirement;
  std::array<BoardPrize, 2> rewards;
  std::size_t rewardCount;
};
// Kept in ascending order; the tier number sent to the client is the index plus one.
constexpr std::array<TierSeed, 3> kTiers{{
    {5, {{{Protocol::kGrantKindA, "", 100}, {kItemKind, "material_shard", 2}}}, 2},
    {10, {{{Protocol::kGrantKindB, "", 20}, {}}}, 1},
    {30, {{{Protocol::kGrantKindA, "", 500}, {}}}, 1},
}};

SessionAnswer Milestone(Account&, const SessionRequest&, Entry* entry) {
  HubPrizeFamily& family = Family(*entry);
  Tarv::Dto::AccountRecord416 answer;
  answer.milestone = std::make_shared<Tarv::Dto::Milestone416>();
  answer.milestone->id = std::string(kMilestoneId);
  answer.milestone->text = "Spring run";
  answer.milestone->progress = kMilestoneProgress;
  answer.milestone->endTime = TimeFromNow(10 * DemoTexts::kDay + 9 * 3600);
  answer.milestone->tiers.emplace();
  // Created even when no tier is claimed, so the client gets an empty list and not an absent one.
  answer.claims.emplace();
  for (std::size_t i = 0; i < kTiers.size(); ++i) {
    auto tier = std::make_shared<Tarv::Dto::MilestoneTier416>();
    tier->tier = static_cast<std::int32_t>(i + 1);
    tier->requirement = kTiers[i].requirement;
    // With progress 12 this holds for the requirements 5 and 10 and fails for 30. A requirement
    // equal to the progress counts as reached.
    tier->reached = kMilestoneProgress >= kTiers[i].requirement;
    tier->rewards.emplace();
    for (std::size_t r = 0; r < kTiers[i].rewardCount; ++r) {
      auto reward = std::make_shared<Tarv::Dto::MilestoneReward416>();
      reward->Kind = std::string(kTiers[i].rewards[r].kind);
      reward->Id = std::string(kTiers[i].rewards[r].id);
      reward->Amount = static_cast<std::int32_t>(kTiers[i].rewards[r].amount);
      tier->rewards->push_back(std::move(reward));
    }
    answer.milestone->tiers->push_back(std::move(tier));
    // A claimed tier stays in the tier list and is also named here, with the milestone id and the
    // number counted from 1.
    if (family.tiersClaimed[i]) {
      auto claim = std::make_shared<Tarv::Dto::MilestoneClaim416>();
      claim->milestoneId = std::string(kMilestoneId);
      claim->tier = static_cast<std::int32_t>(i + 1);
      answer.claims->push_back(std::move(claim));
    }
  }
  return Answer(answer);
}

SessionAnswer ClaimTier(Account& account, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Tarv::Dto::AccountRequest417>(request);
  HubPrizeFamily& family = Family(*entry);
  // Has to come before the subtraction below, which turns the tier number into an index. With
  // three tiers, 0 and 4 both answer 404 and never reach the table.
  if (body.text.value_or(std::string()) != kMilestoneId || body.number < 1 ||
      body.number > static_cast<std::int32_t>(kTiers.size())) {
    return Refused(404, "MILESTONE_NOT_FOUND", "no such milestone tier");
  }
  const auto index = static_cast<std::size_t>(body.number - 1);
  // The same comparison that Milestone shows as reached: claiming tier 3 compares 12 with 30 and
  // answers 400.
  if (kMilestoneProgress < kTiers[index].requirement) {
    return Refused(400, Tarv::Config::KeyTexts::kMilestoneClaimRefusedCode,
                   "the tier is not reached");
  }
  if (family.tiersClaimed[index])
    return Refused(409, "TIER_CLAIMED", "the tier was claimed before");
  // Set after all checks and before the rewards, so a refused claim leaves the tier open and a
  // second successful one cannot happen.
  family.tiersClaimed[index] = true;
  std::vector<Tarv::Dto::AccountRecord417> granted;
  // Credits and reports in one pass, so the answer lists what was granted: two records for tier 1,
  // one for tier 2.
  for (std::size_t r = 0; r < kTiers[index].rewardCount; ++r) {
    const BoardPrize& reward = kTiers[index].rewards[r];
    GrantPrize(account, *entry, reward);
    Tarv::Dto::AccountRecord417 record;
    record.Kind = std::string(reward.kind);
    record.Id = std::string(reward.id);
    record.Amount = static_cast<std::int32_t>(reward.amount);
    granted.push_back(std::move(record));
  }
  return Answer(granted);
}

}  // namespace HubPrizeDemo

// The 1259 and 416 paths each carry two routes: GET reads the state, POST spends a ticket or
// claims a tier.
void AddHubPrizeRoutes(Routes& routes) {
  routes.On("GET", std::string(HubPrizeDemo::Paths::kActionPopupA564), Takes::Entry,
            &HubPrizeDemo::Board);
  routes.On("POST", std::string(HubPrizeDemo::Paths::kActionPopupA565), Takes::Entry,
            &HubPrizeDemo::DrawOne);
  routes.On("GET", std::string(HubPrizeDemo::Paths::kActionPopupF1259), Takes::Entry,
            &HubPrizeDemo::TicketCount);
  routes.On("GET", std::string(HubPrizeDemo::Paths::kActionPopupF1260), Takes::Entry,
            &HubPrizeDemo::TicketPrizes);
  routes.On("POST", std::string(HubPrizeDemo::Paths::kActionPopupF1259), Takes::Entry,
            &HubPrizeDemo::UseTicket);
  routes.On("GET", std::string(HubPrizeDemo::Paths::kMenuPanel501), Takes::Entry,
            &HubPrizeDemo::Event);
  routes.On("GET", std::string(HubPrizeDemo::Paths::kAccount416), Takes::Entry,
            &HubPrizeDemo::Milestone);
  routes.On("POST", std::string(HubPrizeDemo::Paths::kAccount416), Takes::Entry,
            &HubPrizeDemo::ClaimTier);
}

}  // namespace TestSupport::Demo
