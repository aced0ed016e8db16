// The demo account's candidate hub: each entry's own candidate pool (pages of 8, then 5),
// its two-slot pick list (select, buy and commit move it as the client does), its summaries
// (confirmations raise the profile's value F by what they confirmed), the priced fixed
// candidates (bought from the balance) and the ids the id entry accepts once each. Refusals
// the client translates are 400 error records with the client's own codes.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord943.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord945.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord949.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord951.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest946.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest954.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest718.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Character/Candidates/CandidateTexts.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = DemoTexts;
namespace Client = Tarv::UI::Panels::CandidateTexts;

// One entry's side of the hub, reached through StateOf, which fills it on first use. Handlers
// change these lists in place, so a dismissed candidate or a closed summary stays gone on later
// requests.
struct CandidatesState {
  // Tells "not filled yet" apart from "emptied by the player": without it, a pool or summary list
  // that ran out would be filled again from the tables.
  bool made = false;
  // The order matters, because CandidatePage cuts pages by index. Dismissing one candidate moves
  // the later ones up: with a first page of 8, removing index 3 brings the former index 8 onto
  // page 1.
  std::vector<Texts::DemoCandidate> pool;
  std::vector<Texts::DemoSummary> summaries;
  // Holds accepted ids only, and its size is what EnteredId measures against the limit.
  std::vector<std::int32_t> usedIds;
  std::vector<std::int64_t> committed;
};

// Returns a reference into the entry's family storage, so what a handler changes through it is
// still there at the next request. Handlers that need this state should come through here, since
// reading the family directly could find the lists unfilled.
CandidatesState& StateOf(Entry& entry) {
  CandidatesState& state = entry.Family<CandidatesState>();
  if (!state.made) {
    state.made = true;
    state.pool.assign(std::begin(Texts::kCandidates), std::end(Texts::kCandidates));
    state.summaries.assign(std::begin(Texts::kSummaries), std::end(Texts::kSummaries));
  }
  return state;
}

// The list lives in entry.state rather than in CandidatesState. It is created empty on first
// access, so even a check that ends in a refusal leaves a present, empty list behind.
std::vector<std::int64_t>& PickList(Entry& entry) {
  if (!entry.state.pickList) entry.state.pickList.emplace();
  return *entry.state.pickList;
}

// The profile's value1 is the number that a candidate's required level is compared with.
std::int64_t Level(Entry& entry) { return entry.Profile().value1; }

// For the refusals whose codes come from the client's own CandidateTexts; the others in this file
// call Refused or NotFound with codes from DemoTexts.
SessionAnswer Rejected(std::string_view code, std::string_view message) {
  return Refused(400, code, std::string(message));
}

// The pick list's checks, as the client makes them before it asks.
std::optional<SessionAnswer> CannotList(Entry& entry, std::int64_t id, std::int32_t required) {
  // A level equal to the requirement passes. An empty optional at the end means the id may be
  // listed; the caller does the adding, so these checks leave the list's contents alone.
  if (Level(entry) < required) {
    return Refused(409, Texts::kCandidateLocked, "the level is below the candidate's");
  }
  const std::vector<std::int64_t>& list = PickList(entry);
  // Fullness is tested before duplicates: with 11 and 12 listed, asking for 11 again answers
  // kCandidateFull, not kCandidateListed.
  if (list.size() >= 2) return Refused(409, Texts::kCandidateFull, "the list holds two already");
  if (std::find(list.begin(), list.end(), id) != list.end()) {
    return Refused(409, Texts::kCandidateListed, "the candidate is listed already");
  }
  return std::nullopt;
}

// Pages count from 1. A page below 1 or past the end of the pool answers an empty array, not a
// refusal.
SessionAnswer CandidatePage(Account&, const SessionRequest& request, Entry* entry) {
  const std::int32_t page = Body<Tarv::Dto::ActionPopupRequest718>(request).number;
  const CandidatesState& state = StateOf(*entry);
  std::vector<Tarv::Dto::ActionPanelRecord943> answer;
  if (page >= 1) {
    // The first page has its own size, so later pages start after it: with sizes 8 and 5, page 2
    // starts at 8 and page 3 at 8 + 1 * 5 = 13. The cast comes before the multiplication so that a
    // large page number is multiplied in 64 bits.
    const std::int64_t first =
        page == 1 ? 0
                  : Texts::kCandidateFirstPage +
                        static_cast<std::int64_t>(page - 2) * Texts::kCandidatePage;
    const std::int64_t size = page == 1 ? Texts::kCandidateFirstPage : Texts::kCandidatePage;
    // The second bound shortens the last page: with 10 candidates left, page 2 holds only indexes
    // 8 and 9.
    for (std::int64_t i = first;
         i < first + size && i < static_cast<std::int64_t>(state.pool.size()); ++i) {
      const Texts::DemoCandidate& c = state.pool[static_cast<std::size_t>(i)];
      Tarv::Dto::ActionPanelRecord943 record;
      record.id = c.id;
      record.required = c.required;
      record.name = std::string(c.name);
      record.tier = c.tier;
      record.selectGate = c.selectGate;
      record.detailGate = c.detailGate;
      answer.push_back(std::move(record));
    }
  }
  return SessionAnswer::Json(Engine::ToJson(answer));
}

// The pointer leads into the pool itself and is good only until the pool changes, as it does when
// DismissCandidate erases from it. Null means that no candidate has the id.
const Texts::DemoCandidate* FindCandidate(const CandidatesState& state, std::int64_t id) {
  const auto it = std::find_if(state.pool.begin(), state.pool.end(),
                               [id](const Texts::DemoCandidate& c) { return c.id == id; });
  return it == state.pool.end() ? nullptr : &*it;
}

// A selected candidate stays in the pool and on its page; only the pick list grows. All refusals
// come before the push, so a refused request adds nothing.
SessionAnswer SelectCandidate(Account&, const SessionRequest& request, Entry* entry) {
  const std::int64_t id = Body<Tarv::Dto::AccountRequest397>(request).value;
  const Texts::DemoCandidate* candidate = FindCandidate(StateOf(*entry), id);
  if (!candidate) return NotFound(Texts::kCandidateUnknown, "candidate");
  // A positive gate blocks selection whatever the player's level. It shares its code with the
  // level refusal in CannotList, so only the message tells the two apart.
  if (candidate->selectGate > 0) return Refused(409, Texts::kCandidateLocked, "not selectable");
  if (auto refusal = CannotList(*entry, id, candidate->required)) return *refusal;
  PickList(*entry).push_back(id);
  return SessionAnswer::Empty();
}

// Works on the pool alone: an id that is already on the pick list stays there after its candidate
// is dismissed.
SessionAnswer DismissCandidate(Account&, const SessionRequest& request, Entry* entry) {
  const std::int64_t id = Body<Tarv::Dto::ActionPanelRequest954>(request).id;
  CandidatesState& state = StateOf(*entry);
  const auto gone = std::remove_if(state.pool.begin(), state.pool.end(),
                                   [id](const Texts::DemoCandidate& c) { return c.id == id; });
  // remove_if returns the end when nothing matched, and in that case the pool is unchanged.
  if (gone == state.pool.end()) return NotFound(Texts::kCandidateUnknown, "candidate");
  state.pool.erase(gone, state.pool.end());
  return SessionAnswer::Empty();
}

// Read straight from the constant table, so the answer is the same for each entry and a purchase
// does not take the candidate off it.
SessionAnswer FixedCandidates(Account&, const SessionRequest&, Entry*) {
  std::vector<Tarv::Dto::ActionPanelRecord945> answer;
  for (const Texts::DemoFixedCandidate& c : Texts::kFixedCandidates) {
    Tarv::Dto::ActionPanelRecord945 record;
    record.id = c.id;
    record.required = c.required;
    record.price = c.price;
    answer.push_back(record);
  }
  return SessionAnswer::Json(Engine::ToJson(answer));
}

// The candidate's id arrives in the request's amount member; the price is taken from the table,
// not from the client.
SessionAnswer BuyFixedCandidate(Account& account, const SessionRequest& request, Entry* entry) {
  const std::int64_t id = Body<Tarv::Dto::ActionPanelRequest946>(request).amount;
  const auto fixed =
      std::find_if(std::begin(Texts::kFixedCandidates), std::end(Texts::kFixedCandidates),
                   [id](const Texts::DemoFixedCandidate& c) { return c.id == id; });
  if (fixed == std::end(Texts::kFixedCandidates)) {
    return NotFound(Texts::kCandidateUnknown, "fixed candidate");
  }
  // The list checks must come before Pay: the other way round, a full list or a low level would be
  // refused after the price was taken. Nothing after a successful Pay can refuse.
  if (auto refusal = CannotList(*entry, id, fixed->required)) return *refusal;
  if (!account.Pay(fixed->price)) {
    return Refused(409, Texts::kInsufficientFunds, "the balance does not cover the candidate");
  }
  PickList(*entry).push_back(id);
  return SessionAnswer::Empty();
}

// Moves the picks to the end of committed and frees both slots. An empty list is accepted too and
// changes nothing.
SessionAnswer CommitCandidates(Account&, const SessionRequest&, Entry* entry) {
  std::vector<std::int64_t>& list = PickList(*entry);
  CandidatesState& state = StateOf(*entry);
  // The copy has to precede the clear, since list refers to the entry's stored pick list and is
  // not a copy of it.
  state.committed.insert(state.committed.end(), list.begin(), list.end());
  list.clear();
  return SessionAnswer::Empty();
}

// An accepted id is only recorded; neither the pool nor the pick list changes. The order of the
// checks decides the code: an id used before answers kErrorCodeW even when the limit is reached as
// well.
SessionAnswer EnteredId(Account&, const SessionRequest& request, Entry* entry) {
  // The id travels in the 64-bit member; the client sends 32 bits.
  const std::int64_t value = Body<Tarv::Dto::AccountRequest397>(request).value;
  CandidatesState& state = StateOf(*entry);
  // Compared as the full 64-bit value, so a number outside the 32-bit range cannot be cut down to
  // match a known id.
  const auto known = std::find(std::begin(Texts::kKnownIds), std::end(Texts::kKnownIds), value);
  if (known == std::end(Texts::kKnownIds)) {
    return Rejected(Client::kErrorCodeX, "no candidate has that id");
  }
  if (std::find(state.usedIds.begin(), state.usedIds.end(), *known) != state.usedIds.end()) {
    return Rejected(Client::kErrorCodeW, "that id was used already");
  }
  // Refused attempts do not count. With a limit of 2, the second id passes at size 1 and a third
  // is refused at size 2.
  if (static_cast<std::int32_t>(state.usedIds.size()) >= Texts::kIdLimit) {
    return Rejected(Client::kErrorCodeY, "the limit of ids is reached");
  }
  state.usedIds.push_back(*known);
  return SessionAnswer::Empty();
}

// Unlike the candidate pages, these all have one size, so page n starts at (n - 1) * kSummaryPage.
SessionAnswer SummaryPage(Account&, const SessionRequest& request, Entry* entry) {
  const std::int32_t page = Body<Tarv::Dto::ActionPopupRequest718>(request).number;
  const CandidatesState& state = StateOf(*entry);
  Tarv::Dto::ActionPanelRecord949 answer;
  // Counts all summaries still open, not those on this page, so it shrinks with each confirmation
  // or refusal.
  answer.total = static_cast<std::int64_t>(state.summaries.size());
  // Created before the page check, so that a page out of range carries an empty list instead of
  // none.
  answer.records.emplace();
  if (page >= 1) {
    const std::int64_t first = static_cast<std::int64_t>(page - 1) * Texts::kSummaryPage;
    for (std::int64_t i = first;
         i < first + Texts::kSummaryPage && i < static_cast<std::int64_t>(state.summaries.size());
         ++i) {
      const Texts::DemoSummary& s = state.summaries[static_cast<std::size_t>(i)];
      Tarv::Dto::SummaryRecord949 record;
      record.id = s.id;
      record.name = std::string(s.name);
      record.number = s.number;
      record.flag.emplace().value = s.flag;
      answer.records->push_back(std::move(record));
    }
  }
  return Answer(answer);
}

// Takes the summary out; none when it is not (or no longer) there.
bool TakeSummary(CandidatesState& state, std::int64_t id) {
  // Shared by ConfirmSummary and DeclineSummary; the result tells them whether this request was
  // the one that closed the summary.
  const auto gone = std::remove_if(state.summaries.begin(), state.summaries.end(),
                                   [id](const Texts::DemoSummary& s) { return s.id == id; });
  if (gone == state.summaries.end()) return false;
  state.summaries.erase(gone, state.summaries.end());
  return true;
}

// Taking the summary out first is what makes it count once: a repeated confirmation finds nothing,
// is refused and leaves value3 alone.
SessionAnswer ConfirmSummary(Account&, const SessionRequest& request, Entry* entry) {
  if (!TakeSummary(StateOf(*entry), Body<Tarv::Dto::AccountRequest397>(request).value)) {
    return Rejected(Client::kErrorCodeZ, "that summary is closed");
  }
  entry->Profile().value3 = Engine::SaturatingAdd(entry->Profile().value3, std::int64_t{1});
  return SessionAnswer::Empty();
}

SessionAnswer ConfirmAllSummaries(Account&, const SessionRequest&, Entry* entry) {
  CandidatesState& state = StateOf(*entry);
  // kErrorCodeY also stands for the reached limit in EnteredId, so its meaning depends on the
  // route that answers it.
  if (state.summaries.empty()) return Rejected(Client::kErrorCodeY, "nothing is left to confirm");
  Tarv::Dto::ActionPanelRecord951 answer;
  // The count must be read before the clear. Three open summaries answer 3 and raise value3 by 3,
  // the same as three single confirmations.
  answer.count = static_cast<std::int32_t>(state.summaries.size());
  state.summaries.clear();
  entry->Profile().value3 =
      Engine::SaturatingAdd(entry->Profile().value3, static_cast<std::int64_t>(answer.count));
  return Answer(answer);
}

// Closes the summary as ConfirmSummary does, but leaves the profile's value3 as it is.
SessionAnswer DeclineSummary(Account&, const SessionRequest& request, Entry* entry) {
  if (!TakeSummary(StateOf(*entry), Body<Tarv::Dto::AccountRequest397>(request).value)) {
    return Rejected(Client::kErrorCodeZ, "that summary is closed");
  }
  return SessionAnswer::Empty();
}

// Refuses an empty list like ConfirmAllSummaries, but reports no count and credits nothing.
SessionAnswer DeclineAllSummaries(Account&, const SessionRequest&, Entry* entry) {
  CandidatesState& state = StateOf(*entry);
  if (state.summaries.empty()) return Rejected(Client::kErrorCodeY, "nothing is left to decline");
  state.summaries.clear();
  return SessionAnswer::Empty();
}

}  // namespace

void AddCandidatesRoutes(Routes& routes) {
  // Gives each route Takes::Entry, which the handlers count on: all but FixedCandidates
  // dereference the entry pointer directly. Capturing routes by reference is fine because the
  // helper is used only within this function.
  const auto on = [&routes](std::string method, std::string_view path, Handler handler) {
    routes.On(std::move(method), std::string(path), Takes::Entry, std::move(handler));
  };
  on("POST", Paths::kActionPanel943, CandidatePage);
  on("POST", Paths::kActionPanel944, SelectCandidate);
  on("GET", Paths::kActionPanel945, FixedCandidates);
  on("POST", Paths::kActionPanel946, BuyFixedCandidate);
  on("POST", Paths::kActionPanel947, CommitCandidates);
  on("POST", Paths::kActionPanel948, EnteredId);
  on("POST", Paths::kActionPanel949, SummaryPage);
  on("POST", Paths::kActionPanel950, ConfirmSummary);
  on("POST", Paths::kActionPanel951, ConfirmAllSummaries);
  on("POST", Paths::kActionPanel952, DeclineSummary);
  on("POST", Paths::kActionPanel953, DeclineAllSummaries);
  on("POST", Paths::kActionPanel954, DismissCandidate);
}

}  // namespace TestSupport::Demo
