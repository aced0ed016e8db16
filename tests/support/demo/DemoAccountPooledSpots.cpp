// The spot map's demo routes and the own status: the own status (MessageLinkApi.Get882, the
// progress-row layout with the entry's own id and name), the spots (Get885: the entry's own
// spot and a rival's), the visit (Call887, one attempt; the rival's defence lowered), the two
// gauge boosts (Call888/Call889, one special item each, +100 up to the maximum, the owner's
// only) and the special item purchase (Post890, 20 gems each). Every action changes the
// entry (gauges, versions, attempts, special items held as a stackable, balance), so a re-read
// agrees with what the client applied; a request id is taken once (a repeat is refused).

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord882.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord885.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord890.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord891.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest881.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest890.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Format.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Texts = Tarv::UI::PooledListTexts;
namespace Paths = Tarv::Http::EndpointPaths;

// A route for every spot number of a path format.
std::string AnySpot(std::string_view format) { return Engine::Format(format, "*"); }

// One spot as the entry currently sees it: the fixed text (title, owner side, maxima) beside the
// gauges that visits and boosts change.
struct Spot {
  DemoTexts::PooledSpotText text;
  std::int32_t firstValue = 0;
  std::int32_t secondValue = 0;
  // Starts at 1 and goes up by one with each accepted visit or boost; refused actions and reads
  // leave it alone.
  std::int64_t version = 1;
};

// Kept per entry, so two entries never share gauges, attempts or used request ids.
struct SpotsState {
  bool made = false;
  std::map<std::int32_t, Spot> spots;
  std::int32_t attempts = DemoTexts::kPooledStartingAttempts;
  std::set<std::string> requestIds;
};

std::string OwnId(Entry& entry) { return Engine::Format("{0}", entry.PlayerNumber()); }
std::string OwnName(Entry& entry) { return entry.Profile().name.value_or(std::string()); }

// Fills the spots from the demo texts on the first call for an entry and returns the same state
// afterwards. Handlers reach the state through here, so whichever route is called first does the
// seeding.
SpotsState& StateOf(Entry& entry) {
  SpotsState& state = entry.Family<SpotsState>();
  // Without this flag every call would reset the gauges and versions to their starting values.
  if (!state.made) {
    state.made = true;
    for (const DemoTexts::PooledSpotText& text : DemoTexts::kPooledSpots) {
      state.spots[text.id] = Spot{text, text.firstValue, text.secondValue, 1};
    }
  }
  return state;
}

// Creates the list when the inventory has none, so callers can dereference the result without a
// check.
Dto::InventoryPartRecord::Entries& Stackables(Entry& entry) {
  auto& stackables = entry.Inventory().stackables;
  if (!stackables) stackables.emplace();
  return stackables;
}

// The held amount lives in the inventory and not in SpotsState, so boosts and purchases have no
// second counter to keep in step. No matching row counts as 0.
std::int32_t SpecialItems(Entry& entry) {
  for (const auto& item : *Stackables(entry)) {
    if (item.id && *item.id == Texts::kSpecialItemId) return static_cast<std::int32_t>(item.amount);
  }
  return 0;
}

// Reads the attempts and items as they stand at the call, so actions call it after their changes.
std::shared_ptr<Dto::PlayerCounts890> CountsOf(Entry& entry) {
  auto counts = std::make_shared<Dto::PlayerCounts890>();
  counts->AttemptsLeft = StateOf(entry).attempts;
  counts->SpecialItems = SpecialItems(entry);
  return counts;
}

// The spot number at the end of the path ("message-link/885/1"); none when it is not one.
std::optional<std::int32_t> SpotNumber(const SessionRequest& request) {
  const std::size_t slash = request.Path.rfind('/');
  const std::string tail = slash == std::string::npos ? std::string() : request.Path.substr(slash + 1);
  // Nine digits is the limit because 999999999 still fits a 32-bit integer, so stoi cannot
  // overflow. An empty tail, a sign or a letter gives none.
  if (tail.empty() || tail.size() > 9 || !std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(tail);
}

// Null covers both a path without a usable number and a number no spot has; callers answer the two
// alike. The pointer goes into the entry's map, whose elements stay in place, so changes made
// through it persist.
Spot* FindSpot(Entry& entry, const SessionRequest& request) {
  const std::optional<std::int32_t> number = SpotNumber(request);
  if (!number) return nullptr;
  SpotsState& state = StateOf(entry);
  const auto found = state.spots.find(*number);
  return found == state.spots.end() ? nullptr : &found->second;
}

// There are only two possible owners: a spot not marked as own belongs to the one demo rival,
// whatever its number.
std::string OwnerIdOf(Entry& entry, const Spot& spot) {
  return spot.text.own ? OwnId(entry) : std::string(DemoTexts::kPooledRivalId);
}
std::string OwnerNameOf(Entry& entry, const Spot& spot) {
  return spot.text.own ? OwnName(entry) : std::string(DemoTexts::kPooledRivalName);
}

Dto::MessageLinkRecord885 RecordOf(Entry& entry, const Spot& spot) {
  Dto::MessageLinkRecord885 record;
  record.Number = spot.text.id;
  record.RefA = std::string(spot.text.title);
  record.RefC = OwnerIdOf(entry, spot);
  record.OwnerName = OwnerNameOf(entry, spot);
  // Worked out anew for each answer, so the end stays the same distance ahead and the spot does
  // not run out during a run.
  record.EndTime = TimeFromNow(DemoTexts::kPooledSpotEndSeconds);
  auto& entries = record.Entries.emplace();
  for (const DemoTexts::PooledSpotEntryText& text : DemoTexts::kPooledSpotEntries) {
    auto line = std::make_shared<Dto::SpotEntry885>();
    line->First = text.first;
    line->Second = text.second;
    line->Text = std::string(text.text);
    entries.push_back(line);
  }
  // The values come from the changing state, the maxima from the fixed text.
  record.FirstValue = spot.firstValue;
  record.FirstMaximum = spot.text.firstMaximum;
  record.SecondValue = spot.secondValue;
  record.SecondMaximum = spot.text.secondMaximum;
  return record;
}

// The change record a visit or boost answers with. Call it after the gauge and version are
// updated, since it copies both.
std::shared_ptr<Dto::SpotChange891> ChangeOf(Entry& entry, const Spot& spot) {
  auto change = std::make_shared<Dto::SpotChange891>();
  change->OwnerId = OwnerIdOf(entry, spot);
  change->OwnerName = OwnerNameOf(entry, spot);
  change->FirstValue = spot.firstValue;
  change->FirstMaximum = spot.text.firstMaximum;
  change->SecondValue = spot.secondValue;
  change->SecondMaximum = spot.text.secondMaximum;
  change->Version = spot.version;
  change->EndTime = TimeFromNow(DemoTexts::kPooledSpotEndSeconds);
  return change;
}

// The handlers' refusals all share status 400 and are told apart by their code.
SessionAnswer SpotRefusal(std::string_view code) {
  return Refused(400, code, "the spot action was refused: " + std::string(code));
}

// A request id is taken once: the action it names is never done twice.
bool TakeRequestId(Entry& entry, const std::optional<std::string>& id) {
  // A missing or empty id is refused just like a repeated one, so each action needs a real id.
  if (!id || id->empty()) return false;
  // The insert reports false for an id already present. Visits, boosts and purchases share this
  // one set, so an id used for a visit is also refused for a boost.
  return StateOf(entry).requestIds.insert(*id).second;
}

SessionAnswer OwnStatus(Account&, const SessionRequest&, Entry* entry) {
  Dto::MessageLinkRecord882 record;
  record.Mode = 2;
  record.Id = OwnId(*entry);
  record.Name = OwnName(*entry);
  // Counts all spots on the map, the rival's included.
  record.NumberC = static_cast<std::int32_t>(StateOf(*entry).spots.size());
  record.ValueName = std::string(DemoTexts::kPooledStatusValueName);
  record.Value = DemoTexts::kPooledStatusValue;
  auto& rows = record.Rows.emplace();
  for (const DemoTexts::PooledStatusRowText& text : DemoTexts::kPooledStatusRows) {
    auto row = std::make_shared<Dto::OwnStatusRow882>();
    row->Name = std::string(text.name);
    row->FirstCurrent = text.firstCurrent;
    row->FirstTarget = text.firstTarget;
    row->SecondCurrent = text.secondCurrent;
    row->SecondTarget = text.secondTarget;
    rows.push_back(row);
  }
  return Answer(record);
}

SessionAnswer GetSpot(Account&, const SessionRequest& request, Entry* entry) {
  Spot* spot = FindSpot(*entry, request);
  if (!spot) return SpotRefusal(Keys::kPooledErrorSpotGone);
  return Answer(RecordOf(*entry, *spot));
}

SessionAnswer Visit(Account&, const SessionRequest& request, Entry* entry) {
  Spot* spot = FindSpot(*entry, request);
  if (!spot) return SpotRefusal(Keys::kPooledErrorSpotGone);
  if (spot->text.own) return SpotRefusal(Keys::kPooledErrorOwnSpot);
  SpotsState& state = StateOf(*entry);
  if (state.attempts < 1) return SpotRefusal(Keys::kPooledErrorNoAttempts);
  // Taken after the other checks, so a visit refused for its spot or attempts does not use up the
  // id. Nothing below can refuse, so a taken id means a completed visit.
  if (!TakeRequestId(*entry, Body<Dto::MessageLinkRequest881>(request).text)) {
    return SpotRefusal(Keys::kPooledErrorRepeated);
  }
  --state.attempts;
  // Stops at zero: a defence smaller than the loss ends at 0, never below.
  spot->secondValue = std::max(0, spot->secondValue - DemoTexts::kPooledVisitLoss);
  ++spot->version;
  Dto::MessageLinkRecord891 result;
  result.Success = true;
  result.First = DemoTexts::kPooledVisitLoss;
  result.Second = spot->secondValue;
  result.Change = ChangeOf(*entry, *spot);
  result.Counts = CountsOf(*entry);
  return Answer(result);
}

// Serves both boost routes; the flag picks the gauge, and the rest is the same for both.
SessionAnswer Boost(const SessionRequest& request, Entry* entry, bool second) {
  Spot* spot = FindSpot(*entry, request);
  if (!spot) return SpotRefusal(Keys::kPooledErrorSpotGone);
  if (!spot->text.own) return SpotRefusal(Keys::kPooledErrorNotOwner);
  // A reference, so the write below lands in the stored spot and ChangeOf reports the new value.
  std::int32_t& value = second ? spot->secondValue : spot->firstValue;
  const std::int32_t maximum = second ? spot->text.secondMaximum : spot->text.firstMaximum;
  // Checked before the items, so a full gauge never costs one.
  if (value >= maximum) return SpotRefusal(Keys::kPooledErrorGaugeFull);
  if (SpecialItems(*entry) < 1) return SpotRefusal(Keys::kPooledErrorNoSpecialItems);
  if (!TakeRequestId(*entry, Body<Dto::MessageLinkRequest881>(request).text)) {
    return SpotRefusal(Keys::kPooledErrorRepeated);
  }
  // With the step of 100, a gauge at 950 of 1000 ends at 1000, not 1050; the whole item is still
  // spent.
  value = std::min(maximum, value + Tarv::UI::SpotTexts::kSpotBoostStep);
  ++spot->version;
  // The check above guarantees at least one item, so this cannot take the amount below zero.
  AddItem(Stackables(*entry), std::string(Texts::kSpecialItemId), -1);
  Dto::MessageLinkRecord891 result;
  result.Success = true;
  result.Change = ChangeOf(*entry, *spot);
  result.Counts = CountsOf(*entry);
  return Answer(result);
}

SessionAnswer BuySpecialItems(Account& account, const SessionRequest& request, Entry* entry) {
  const Dto::MessageLinkRequest890 body = Body<Dto::MessageLinkRequest890>(request);
  // Keeps zero and negative amounts away from both the payment and the inventory.
  if (body.number < 1) return SpotRefusal(Keys::kPooledErrorBadAmount);
  // Taken before the payment, so a purchase refused for a low balance has used its id and the next
  // try needs a new one.
  if (!TakeRequestId(*entry, body.text)) return SpotRefusal(Keys::kPooledErrorRepeated);
  // The price is per item, so 3 items cost 60 gems. Paying comes first: a refused payment adds no
  // items.
  if (!account.Pay(DemoTexts::kPooledSpecialItemPrice, body.number)) return SpotRefusal(Keys::kPooledErrorBalanceLow);
  AddItem(Stackables(*entry), std::string(Texts::kSpecialItemId), body.number);
  Dto::MessageLinkRecord890 answer;
  answer.Counts = CountsOf(*entry);
  return Answer(answer);
}

}  // namespace

// Adds the starting items under the same id that SpecialItems looks up and boosts spend.
void AddPooledSpotHoldings(Dto::InventoryPartRecord& inventory) {
  AddItem(inventory.stackables, std::string(Texts::kSpecialItemId), DemoTexts::kPooledStartingSpecialItems);
}

void AddPooledSpotsRoutes(Routes& outer) {
  // The family name must match the one in kPooledFaultFamilies, and routes must be added through
  // this wrapper, not the outer table, for the family's fault option to reach them.
  PooledFaultRoutes routes(outer, "spots");
  routes.On("GET", std::string(Paths::kMessageLink882), Takes::Entry, OwnStatus);
  // The wildcard stands where the spot number goes, so unknown numbers also arrive here and
  // FindSpot sorts them out.
  routes.On("GET", AnySpot(Paths::kMessageLink885), Takes::Entry, GetSpot);
  routes.On("POST", AnySpot(Paths::kMessageLink887), Takes::Entry, Visit);
  routes.On("POST", AnySpot(Paths::kMessageLink888), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) { return Boost(request, entry, false); });
  routes.On("POST", AnySpot(Paths::kMessageLink889), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) { return Boost(request, entry, true); });
  routes.On("POST", std::string(Paths::kMessageLink890), Takes::Entry, BuySpecialItems);
}

}  // namespace TestSupport::Demo
