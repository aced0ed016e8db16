// The hub's choice screens' demo routes: the part change (OverlayViewApi.Post357, paid in rename
// tickets), the reward records (ActionPopupApiD.Get1190, which the kind shop's notice popup
// counts too), the titles and their pick (BootPrefetchApi.Get1181 and Post1182), the name colour
// (AccountApi.Patch413) and the paid choice (OverlayDetailApi.Post552, paid from the balance).
// Every change is stored on the entry (its profile's parts and choice code, its loadout's title
// and name colour, its tickets and the balance), so a re-read agrees with what the client
// applied. The failure flags refuse every change with its fixed 400 code, or answer 500.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRequest413.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord1190.h"
#include "Tarv.Dto/Endpoints/BootPrefetchRecord1180.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRequest552.h"
#include "Tarv.Dto/Endpoints/OverlayViewRecord357.h"
#include "Tarv.Dto/Endpoints/OverlayViewRequest357.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountKindShop.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
using Fault = DemoAccountSettings::HubChoiceFault;

constexpr std::string_view kPartsShort = "PART_TICKETS_SHORT";
constexpr std::string_view kPartUnknown = "PART_UNKNOWN";
constexpr std::string_view kTitleUnknown = "TITLE_UNKNOWN";
constexpr std::string_view kColourNotOwned = "COLOUR_NOT_OWNED";
constexpr std::string_view kChoiceUnknown = "CHOICE_UNKNOWN";
constexpr std::string_view kBalanceShort = "BALANCE_SHORT";
// Used only for a forced refusal of the part change; the other changes pass one of their own codes
// to Faulted, so there a forced refusal differs from a real one only in its message.
constexpr std::string_view kRefused = "CHOICE_REFUSED";

// The parts an entry starts with when its profile names none.
constexpr std::array<std::string_view, 3> kStartParts = {Keys::kVariant1, Keys::kVariant2, Keys::kVariant3};

struct SeedRecord {
  std::string_view type, id;
  std::int32_t amount;
  std::string_view icon, title;
  std::int32_t number;
  std::string_view date;  // empty: none
};
constexpr SeedRecord kSeedRecords[] = {
    {Keys::kGrantBalance, "", 300, "", "Season reward", 1, "2026-12-21T09:00:00Z"},
    {Keys::kGrantStatusA, Keys::kGrantStatusA, 1, "", "Weekly best", 2, "2026-12-14T09:00:00Z"},
    {Keys::kGrantWalletB, "", 40, "", "First clear", 3, ""},
};
// Adding or removing a seed record stops the build until the shared count is changed too.
static_assert(static_cast<int>(std::size(kSeedRecords)) == kSectionNoticeCount, "the kind shop's notice popup counts these");

struct SeedTitle {
  std::string_view id, name, kind, description;
};
constexpr SeedTitle kSeedTitles[] = {
    {"title-rookie", "Rookie", "gray", "Finished the first battle."},
    {"title-wanderer", "Wanderer", "green", "Visited every spot of the map."},
    {"title-veteran", "Veteran", "blue", "Won a hundred battles."},
    {"title-champion", "Champion", "gold", "First in a season's ranking."},
    {"title-mystic", "Mystic", "purple", "Learned every skill of a companion."},
};
// Must be one of the ids in kSeedTitles, or Titles would mark none as current before the first
// pick.
constexpr std::string_view kStartTitle = "title-veteran";

// The colours the first entry owns besides the default one (the loadout's colour among them).
constexpr std::array<std::string_view, 6> kOwnedColours = {"gold", "red", "green", "blue", "purple", "gray"};

struct ChoiceState {
  bool seeded = false;
  std::string currentTitle;
};

// Both title routes reach the state through here, so the start title is set before either reads or
// writes it. The seeded flag keeps a later call from putting the start title back over a pick.
ChoiceState& StateOf(Entry& entry) {
  ChoiceState& state = entry.Family<ChoiceState>();
  if (!state.seeded) {
    state.seeded = true;
    state.currentTitle = std::string(kStartTitle);
  }
  return state;
}

// An empty result means the change may go on. The handlers that change something call this first,
// so a forced failure leaves the profile, tickets and balance as they were.
std::optional<SessionAnswer> Faulted(const Account& account, std::string_view refusedCode) {
  switch (account.settings.HubChoiceFaults) {
    case Fault::Refused:
      return Refused(400, refusedCode, "the change is refused");
    case Fault::ServerError:
      return Refused(500, "SERVER", "the profile service is down");
    case Fault::None:
      break;
  }
  return std::nullopt;
}

// An entry without a stackables list, or without this item in it, counts as having 0 tickets.
std::int64_t TicketsOf(Entry& entry) {
  const auto& stackables = entry.Inventory().stackables;
  if (!stackables) return 0;
  for (const Dto::InventoryEntryRecord& item : *stackables) {
    if (item.id == Keys::kPartChangeItemId) return item.amount;
  }
  return 0;
}

// Empty pieces are kept: an empty text gives one empty part, and a text ending in the separator
// gives an empty last part, because the loop still runs when start equals the size. The separator
// itself must not be empty, or start would never advance.
std::vector<std::string> Split(const std::string& joined) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    const std::size_t end = joined.find(Keys::kPartChangeSeparator, start);
    parts.push_back(joined.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + Keys::kPartChangeSeparator.size();
  }
  return parts;
}

// Each picked part becomes the next part key (in key order, wrapping) that the entry does not
// hold yet.
SessionAnswer ChangeParts(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto fault = Faulted(account, kRefused)) return *fault;
  Dto::ProfilePartRecord& profile = entry->Profile();
  // These point into the profile itself, so writing through a slot changes the stored part at
  // once.
  std::optional<std::string>* slots[] = {&profile.selectedA, &profile.selectedB, &profile.selectedC};
  // The start parts go in only when all three slots are unset; a profile with even one part keeps
  // its gaps. This comes before the check of the picked ids, so that a first request can name the
  // start parts.
  if (!profile.selectedA && !profile.selectedB && !profile.selectedC) {
    for (std::size_t i = 0; i < 3; ++i) *slots[i] = std::string(kStartParts[i]);
  }
  const std::vector<std::string> picked = Split(Body<Dto::OverlayViewRequest357>(request).text.value_or(std::string()));
  // All the ids are checked before any is replaced, so one unknown id refuses the whole request
  // with no part changed and no ticket taken.
  for (const std::string& id : picked) {
    if (std::none_of(std::begin(slots), std::end(slots), [&id](auto* slot) { return *slot == id; })) {
      return Refused(400, kPartUnknown, "not one of the profile's parts");
    }
  }
  // The price is for the request, not for each part: picking one part or three costs the same 5
  // tickets, or 1 with the status.
  const std::int64_t price = account.settings.HubChoiceStatusA ? 1 : 5;
  if (TicketsOf(*entry) < price) return Refused(400, kPartsShort, "too few rename tickets");
  for (const std::string& id : picked) {
    auto slot = std::find_if(std::begin(slots), std::end(slots), [&id](auto* s) { return *s == id; });
    const auto at = std::find(Keys::kVariants.begin(), Keys::kVariants.end(), id);
    // Starting at step 1 and stopping before a full turn keeps the picked key itself out of the
    // search. With five keys and those at 0, 1 and 4 held, picking the one at 4 tries (4 + 1) % 5
    // = 0, then 1, both held, and takes 2. If no key is free, the slot keeps its part.
    for (std::size_t step = 1; step < Keys::kVariants.size(); ++step) {
      const std::string next(Keys::kVariants[(static_cast<std::size_t>(at - Keys::kVariants.begin()) + step) %
                                             Keys::kVariants.size()]);
      // The slots are read again for each candidate, so a part given to an earlier pick in the
      // same request counts as held and is not handed out twice.
      if (std::none_of(std::begin(slots), std::end(slots), [&next](auto* s) { return *s == next; })) {
        **slot = next;
        // Without this stop the slot would move on to later free keys.
        break;
      }
    }
  }
  AddItem(entry->Inventory().stackables, std::string(Keys::kPartChangeItemId), -price);
  Dto::OverlayViewRecord357 answer;
  // All three parts are returned, including those not picked, so the client can replace its whole
  // set.
  answer.PartA = profile.selectedA;
  answer.PartB = profile.selectedB;
  answer.PartC = profile.selectedC;
  return Answer(answer);
}

SessionAnswer RewardRecords(Account&, const SessionRequest&, Entry*) {
  std::vector<Dto::ActionPopupRecord1190> records;
  for (const SeedRecord& seed : kSeedRecords) {
    Dto::ActionPopupRecord1190 record;
    record.RewardType = std::string(seed.type);
    record.RewardId = std::string(seed.id);
    record.RewardAmount = seed.amount;
    record.IconKey = std::string(seed.icon);
    record.Title = std::string(seed.title);
    record.Number = seed.number;
    // A seed without a date leaves the field unset instead of sending an empty text, as for "First
    // clear".
    if (!seed.date.empty()) record.Date = std::string(seed.date);
    records.push_back(record);
  }
  return Answer(records);
}

SessionAnswer Titles(Account&, const SessionRequest&, Entry* entry) {
  const ChoiceState& state = StateOf(*entry);
  std::vector<Dto::BootPrefetchRecord1180> titles;
  for (const SeedTitle& seed : kSeedTitles) {
    Dto::BootPrefetchRecord1180 title;
    title.key = std::string(seed.id);
    title.title = std::string(seed.name);
    title.value = std::string(seed.kind);
    title.detail = std::string(seed.description);
    // The mark is worked out on each read. Since PickTitle stores only ids from kSeedTitles,
    // exactly one title is current.
    title.current = seed.id == state.currentTitle;
    titles.push_back(title);
  }
  return Answer(titles);
}

SessionAnswer PickTitle(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto fault = Faulted(account, kTitleUnknown)) return *fault;
  const std::string id = Body<Dto::MenuListRequest524>(request).text.value_or(std::string());
  if (std::none_of(std::begin(kSeedTitles), std::end(kSeedTitles), [&id](const SeedTitle& t) { return t.id == id; })) {
    return Refused(400, kTitleUnknown, "no such title");
  }
  // The pick is kept in two places that must change together: the state that Titles reads, and the
  // loadout's label. The entry must have a loadout by now.
  StateOf(*entry).currentTitle = id;
  entry->state.loadout->labelA = id;
  return SessionAnswer::Json("{}");
}

SessionAnswer SetNameColour(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto fault = Faulted(account, kColourNotOwned)) return *fault;
  const std::string colour = Body<Dto::AccountRequest413>(request).text.value_or(std::string());
  const auto& owned = entry->Profile().ownedIds;
  // The default colour is accepted even when it is not in the owned list, so an entry with no list
  // can still go back to it.
  const bool isOwned = colour == Tarv::Config::BattleKeys::DefaultOwnedId ||
                       (owned && std::find(owned->begin(), owned->end(), colour) != owned->end());
  if (!isOwned) return Refused(400, kColourNotOwned, "the colour is not owned");
  entry->state.loadout->labelB = colour;
  return SessionAnswer::Json("{}");
}

SessionAnswer PayChoice(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto fault = Faulted(account, kChoiceUnknown)) return *fault;
  const std::string key = Body<Dto::OverlayDetailRequest552>(request).text.value_or(std::string());
  // The position found here also picks the code stored below, so kPaidChoiceKeys and
  // kPaidChoiceCodes must keep the same order and length.
  const auto at = std::find(Keys::kPaidChoiceKeys.begin(), Keys::kPaidChoiceKeys.end(), key);
  if (at == Keys::kPaidChoiceKeys.end()) return Refused(400, kChoiceUnknown, "no such choice");
  const std::int64_t price = account.settings.HubChoiceStatusA ? 1000 : 2000;
  // Payment comes after the key check, so an unknown choice costs nothing, and before the profile
  // write, so a choice that can't be paid for is not stored.
  if (!account.Pay(price)) return Refused(400, kBalanceShort, "the balance is too small");
  entry->Profile().textC = std::string(Keys::kPaidChoiceCodes[static_cast<std::size_t>(at - Keys::kPaidChoiceKeys.begin())]);
  return SessionAnswer::Json("{}");
}

}  // namespace

// Adds to whatever the profile owns already and does not look for duplicates, so a second call on
// the same state would list each colour twice. The state must have its profile set.
void AddHubChoiceHoldings(Dto::StateRecord& state) {
  auto& owned = state.profile->ownedIds;
  if (!owned) owned.emplace();
  for (std::string_view colour : kOwnedColours) owned->push_back(std::string(colour));
}

// The handlers that use the entry dereference it without a check, so their routes must stay
// registered with Takes::Entry.
void AddHubChoicesRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kOverlayView357), Takes::Entry, ChangeParts);
  routes.On("GET", std::string(Paths::kActionPopupD1190), Takes::Entry, RewardRecords);
  routes.On("GET", std::string(Paths::kBootPrefetch1181), Takes::Entry, Titles);
  routes.On("POST", std::string(Paths::kBootPrefetch1182), Takes::Entry, PickTitle);
  routes.On("PATCH", std::string(Paths::kAccount413), Takes::Entry, SetNameColour);
  routes.On("POST", std::string(Paths::kOverlayDetail552), Takes::Entry, PayChoice);
}

}  // namespace TestSupport::Demo
