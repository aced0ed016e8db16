// The live session family's routes: the slot selection (nine slots and the owned ids; a save
// changes the next read), the session ticket and result of the flow (the first two results of
// a ticket answer 409, the third wins and credits the entry once), and the mode's ticket and
// match status (finished on the third poll of a ticket).
// Thread: the routes run on the backend's thread, one at a time.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord861.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord863.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRecord553.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRequest554.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest742.h"
#include "Tarv.Dto/Endpoints/SessionViewRecord1129.h"
#include "Tarv.Dto/Endpoints/SessionViewRequest1130.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountLive.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;
using Fault = DemoAccountSettings::LiveFault;

// The live state of one entry, shared by all routes below through Entry::Family. The slot routes
// use only slots; the ticket routes share the counter and keep their own maps.
struct LiveFamily {
  // Nine slots without an id. SaveSelection accepts only lists of nine, so the size holds for each
  // later read.
  Dto::TextArray slots = Dto::TextArray(std::vector<std::optional<std::string>>(9));
  // One counter for session and mode tickets: a session ticket followed by a mode ticket get the
  // numbers 1 and 2. It is raised before use, so no number is given twice within an entry.
  std::int32_t tickets = 0;
  // Per session ticket: the result requests seen; a ticket is spent once it won.
  std::map<std::string, std::int32_t> resultRequests;
  std::set<std::string> spent;
  // Per mode ticket: the status polls seen, and the rating change of its finished match.
  std::map<std::string, std::int32_t> polls;
  // Filled on the first finished poll. An entry here also marks the match as already counted.
  std::map<std::string, Dto::ValueChange863> ratingChanges;
};

// True for a missing text, an empty one and one of only spaces, tabs or line breaks. The null test
// must come first, since the search reads the value.
bool Blank(const std::optional<std::string>& text) {
  return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}

// Used by both the read and the save, so the answer to a save has the same form and content as the
// next read.
Dto::OverlayDetailRecord553 Selection(LiveFamily& family) {
  Dto::OverlayDetailRecord553 record;
  std::vector<std::optional<std::string>> owned;
  for (std::string_view id : DemoLive::kOwnedSlotIds) owned.emplace_back(std::string(id));
  record.OwnedIds = std::move(owned);
  record.Slots = family.slots;
  return record;
}

// Checks the whole list before storing it: one bad slot refuses the save and leaves the earlier
// selection as it was.
SessionAnswer SaveSelection(Account& account, const SessionRequest& request, Entry& entry) {
  if (account.settings.LiveFaults == Fault::SlotsServerError) {
    return Refused(500, DemoLive::kServerError, "the slot selection is not available");
  }
  const auto body = Body<Dto::OverlayDetailRequest554>(request);
  if (!body.texts || body.texts->size() != 9) {
    return Refused(400, DemoLive::kBadSlots, "the selection must hold nine slots");
  }
  std::set<std::string> seen;
  for (const std::optional<std::string>& id : *body.texts) {
    // A slot without an id is an empty slot. It is allowed, and any number of slots may be empty,
    // so it skips the duplicate test.
    if (!id) continue;
    bool owned = false;
    for (std::string_view known : DemoLive::kOwnedSlotIds) owned = owned || known == *id;
    // The insert runs only for an id that passed the first two tests, and its false result reveals
    // a repeat. The same id in slots 1 and 4 is refused at slot 4.
    if (Blank(id) || !owned || !seen.insert(*id).second) {
      return Refused(400, DemoLive::kBadSlots, "a slot names an id that is blank, not owned or twice");
    }
  }
  LiveFamily& family = entry.Family<LiveFamily>();
  // Replaces all nine slots, including those the client left empty; nothing is merged with the
  // earlier selection.
  family.slots = body.texts;
  return Answer(Selection(family));
}

SessionAnswer SessionTicket(const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::PlayerDataRequest742>(request);
  Dto::SessionViewRecord1129 answer;
  // A blank code is reported in the Error field of a normal answer, not through Refused. It
  // returns before the counter is raised, so it uses up no ticket number.
  if (Blank(body.text)) {
    answer.Error = std::string(DemoLive::kNoCode);
    return Answer(answer);
  }
  LiveFamily& family = entry.Family<LiveFamily>();
  answer.Result = std::string(DemoLive::kSessionTicketPrefix) + std::to_string(++family.tickets);
  return Answer(answer);
}

// Takes a ticket through three stages: counted but not ready, won and credited, then spent. Only
// the pass that reaches the spent insert changes the profile.
SessionAnswer SessionResult(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::SessionViewRequest1130>(request);
  const std::string ticket = body.text.value_or(std::string());
  LiveFamily& family = entry.Family<LiveFamily>();
  // rfind with position 0 can match only at the start, which makes it a prefix test. A spent
  // ticket stops here, before its request count is raised.
  if (ticket.rfind(DemoLive::kSessionTicketPrefix, 0) != 0 || family.spent.count(ticket) != 0) {
    return Refused(409, DemoLive::kUnknownTicket, "no such ticket, or its result was taken");
  }
  // operator[] starts a new ticket at 0, so its first request sees 1. Counting comes before the
  // fault test, so requests made while that fault is set also use up the not-ready answers.
  const std::int32_t seen = ++family.resultRequests[ticket];
  if (account.settings.LiveFaults == Fault::ResultAlwaysUnavailable) {
    return Refused(503, DemoLive::kServerBusy, "the result service is down");
  }
  // Not a server error: the client's own retries of 5xx answers would hide it.
  if (seen <= DemoLive::kResultFailures) {
    return Refused(409, DemoLive::kServerBusy, "the result is not ready");
  }
  // From here on a repeated request gets the 409 above, which keeps the credit to one per ticket.
  family.spent.insert(ticket);
  // The account keeps the credit; the client adds the three amounts to its own wallets once.
  Dto::ProfilePartRecord& profile = entry.Profile();
  // The same three constants are credited here and reported below. They must stay paired, or the
  // client's wallets would drift from the account's.
  profile.value2 = Engine::SaturatingAdd(profile.value2, DemoLive::kRewardA);
  profile.amount1 = Engine::SaturatingAdd(profile.amount1, DemoLive::kRewardB);
  profile.amount4 = Engine::SaturatingAdd(profile.amount4, DemoLive::kRewardD);
  Dto::AccountRecord415 answer;
  // State is a shared pointer and has to be created before its fields are set.
  answer.State = std::make_shared<Dto::DataModel>();
  answer.State->Id = std::to_string(entry.PlayerNumber());
  answer.State->Variant = profile.variant;
  answer.State->Selected = true;
  answer.Success = true;
  answer.AmountA = DemoLive::kRewardA;
  answer.AmountB = DemoLive::kRewardB;
  answer.AmountD = DemoLive::kRewardD;
  return Answer(answer);
}

// Registers the ticket with 0 polls. ModeStatus knows a ticket only through this map, so a made-up
// one is not found.
SessionAnswer ModeTicket(Entry& entry) {
  LiveFamily& family = entry.Family<LiveFamily>();
  Dto::MessageScreenRecord861 answer;
  answer.Ticket = std::string(DemoLive::kModeTicketPrefix) + std::to_string(++family.tickets);
  family.polls[*answer.Ticket] = 0;
  return Answer(answer);
}

SessionAnswer ModeStatus(const SessionRequest& request, Entry& entry) {
    const std::string_view path = request.Path;
  const std::string ticket =
      path.starts_with(Paths::kMessageScreen863) ? std::string(path.substr(Paths::kMessageScreen863.size()))
                                                 : std::string();
  LiveFamily& family = entry.Family<LiveFamily>();
  const auto found = family.polls.find(ticket);
  if (found == family.polls.end()) return NotFound(DemoLive::kUnknownTicket, "ticket");
  Dto::MessageScreenRecord863 answer;
  // Raised before the comparison: with a limit of 3, polls 1 and 2 answer running and poll 3
  // finishes. Later polls keep counting up, so the ticket stays finished.
  if (++found->second < DemoLive::kPollsToFinish) {
    answer.Status = std::string(DemoLive::kStatusRunning);
    return Answer(answer);
  }
  answer.Status = std::string(DemoLive::kStatusFinished);
  answer.Outcome = std::string(DemoLive::kOutcomeWin);
  // The match counts once, however often its finished status is read again.
  auto change = family.ratingChanges.find(ticket);
  if (change == family.ratingChanges.end()) {
    RankedRecord& ranked = entry.Family<RankedRecord>();
    // Read before the win is added, as the answer needs both the old and the new rating.
    const std::int32_t before = ranked.rating;
    ranked.rating += kRatingPerWin;
    ++ranked.wins;
    // Keeps the pair for later reads and points change at it, so the code below works the same on
    // first and repeated reads.
    change = family.ratingChanges.emplace(ticket, Dto::ValueChange863{before, ranked.rating}).first;
  }
  // Taken from the stored pair, not the current rating. If a second match was won in between, the
  // first ticket still reports its own change.
  answer.Rating = std::make_shared<Dto::ValueChange863>(change->second);
  // Tier, bonus and grants are fixed and the same for each ticket; only the rating pair depends on
  // the entry.
  answer.Tier = std::make_shared<Dto::ValueChange863>(Dto::ValueChange863{2, 3});
  answer.Bonus = std::make_shared<Dto::MatchBonus863>(
      Dto::MatchBonus863{std::string(DemoLive::kBonusLabel), 2});
  std::vector<std::shared_ptr<Dto::MatchGrant863>> grants;
  // The first two grants share kind and name and are sent apart, as 30 and 20, so a client has to
  // cope with a repeated kind.
  grants.push_back(std::make_shared<Dto::MatchGrant863>(Dto::MatchGrant863{
      std::string(DemoLive::kCurrencyKind), std::string(DemoLive::kCurrencyName), 30}));
  grants.push_back(std::make_shared<Dto::MatchGrant863>(Dto::MatchGrant863{
      std::string(DemoLive::kCurrencyKind), std::string(DemoLive::kCurrencyName), 20}));
  grants.push_back(std::make_shared<Dto::MatchGrant863>(Dto::MatchGrant863{
      std::string(DemoLive::kItemKind), std::string(DemoLive::kItemName), 1}));
  answer.Grants = std::move(grants);
  return Answer(answer);
}

}  // namespace

void AddLiveRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kOverlayDetail553), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) {
              // The same fault and answer as in SaveSelection, so reading and saving fail together
              // while it is set.
              if (account.settings.LiveFaults == Fault::SlotsServerError) {
                return Refused(500, DemoLive::kServerError, "the slot selection is not available");
              }
              return Answer(Selection(entry->Family<LiveFamily>()));
            });
  routes.On("PATCH", std::string(Paths::kOverlayDetail554), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return SaveSelection(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kSessionViewB1129), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return SessionTicket(request, *entry);
            });
  routes.On("POST", std::string(Paths::kSessionViewB1130), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return SessionResult(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kMessageScreen861), Takes::Entry,
            [](Account&, const SessionRequest&, Entry* entry) { return ModeTicket(*entry); });
  // The wildcard takes any ticket; ModeStatus cuts it off using the same path constant, so the two
  // must stay the same.
  routes.On("GET", std::string(Paths::kMessageScreen863) + "*", Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return ModeStatus(request, *entry);
            });
}

}  // namespace TestSupport::Demo
