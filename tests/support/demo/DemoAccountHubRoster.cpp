// The roster's demo routes: the roster of four companions (BattleFlowApi.Get1097), making one
// active (Post1098), standing it down (Post1099), releasing it (Post1100), renaming it
// (Post1101, paid with rename tickets) and teaching it a skill (Post1102, paid with the
// balance, or with wallet B and the skill's materials). The roster is kept for the entry, so
// every re-read agrees with what the client changed locally. The prices here are the ones the
// roster definitions under content/UI/Roster ship.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/BattleFlowRecord1097.h"
#include "Tarv.Dto/Endpoints/BattleFlowRecord1098.h"
#include "Tarv.Dto/Endpoints/BattleFlowRecord1102.h"
#include "Tarv.Dto/Endpoints/BattleFlowRequest1100.h"
#include "Tarv.Dto/Endpoints/BattleFlowRequest1101.h"
#include "Tarv.Dto/Endpoints/BattleFlowRequest1102.h"
#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;

// Answers both an entry that is not in the roster and a skill that has no price.
constexpr std::string_view kUnknownCode = "ROSTER_UNKNOWN";
constexpr std::string_view kPriceCode = "ROSTER_PRICE";
constexpr std::string_view kServerCode = "ROSTER_FAILED";

// A skill's two prices: the balance, or wallet B with up to five materials.
struct SkillPrice {
  // Matched against the skill key of the request in Learn; a skill without a row here cannot be
  // learned.
  std::string_view key;
  std::int64_t balance;
  std::int64_t walletB;
  // By position the same materials as Keys::kSkillMaterialIds, where zero means none is needed.
  // The row of stage_3 asks for two of the first, two of the second and one of the third.
  std::array<std::int64_t, 5> materials;
};
// The skills by their keys (the numbered entry keys of skills 1 to 3).
constexpr std::array<SkillPrice, 3> kSkillPrices = {{{"stage_1", 30, 200, {2, 0, 0, 0, 0}},
                                                     {"stage_2", 60, 400, {0, 3, 0, 0, 0}},
                                                     {"stage_3", 90, 800, {2, 2, 1, 0, 0}}}};

// The parts of a companion that differ by hand; Record derives the other numbers from its
// position. An empty name means it has none of its own.
struct Seeded {
  std::string_view key;
  std::string_view name;
  std::int64_t level;
  std::int64_t progress;
  std::optional<std::int64_t> progressMax;
  bool active;
  std::vector<std::string_view> skills;
};

// The values grow with n, so each companion shows different ones. For n = 2 ValueA is 100 + 40 =
// 140, ValueB 80 + 30 = 110, ValueC 12 and ValueD 9.
Dto::DataModel Record(const Seeded& seed, std::int64_t n) {
  Dto::DataModel record;
  record.Id = std::string(seed.key);
  // Left unset, not set to an empty text, when the companion has no name of its own.
  if (!seed.name.empty()) record.Variant = std::string(seed.name);
  record.Level = seed.level;
  record.Progress = seed.progress;
  record.ProgressMax = seed.progressMax;
  record.ValueA = 100 + 20 * n;
  record.ValueB = 80 + 15 * n;
  record.ValueC = 10 + n;
  record.ValueC2 = n;
  record.ValueD = 5 + 2 * n;
  record.ValueD2 = 2 * n;
  record.Selected = seed.active;
  std::vector<std::optional<std::string>> skills;
  for (std::string_view skill : seed.skills) skills.emplace_back(std::string(skill));
  record.ListA = std::move(skills);
  record.ListB = std::vector<std::optional<std::string>>{std::string("starter")};
  return record;
}

// Kept per entry. Read the companions through Entries() or Find(), because the bare vector is
// empty until one of them has run.
struct RosterState {
  bool seeded = false;
  std::vector<Dto::DataModel> entries;

  // Seeds on first use. The flag and not the empty vector decides, so an entry that has released
  // all four companions keeps an empty roster.
  std::vector<Dto::DataModel>& Entries() {
    if (!seeded) {
      seeded = true;
      // The rows differ in the cases a client has to show: with and without a name, a progress
      // maximum that is set, absent or zero, and no, one or two skills. One companion starts as
      // active.
      const Seeded seeds[] = {{"ember", "", 12, 340, 500, true, {"stage_1"}},
                              {"tide", "Wave", 8, 120, 300, false, {}},
                              {"grove", "", 20, 900, std::nullopt, false, {"stage_1", "stage_2"}},
                              {"flint", "", 3, 10, 0, false, {}}};
      std::int64_t n = 0;
      for (const Seeded& seed : seeds) entries.push_back(Record(seed, n++));
    }
    return entries;
  }
  // The pointer leads into the vector and holds until a companion is erased. An absent key finds
  // nothing, so the handlers answer it like an unknown one.
  Dto::DataModel* Find(const std::optional<std::string>& key) {
    if (!key) return nullptr;
    for (Dto::DataModel& entry : Entries()) {
      if (entry.Id == key) return &entry;
    }
    return nullptr;
  }
};

RosterState& StateOf(Entry& entry) { return entry.Family<RosterState>(); }

// The changing handlers ask this first and return its answer if there is one, so the configured
// failure leaves roster, tickets and wallets untouched. An empty result means go on.
std::optional<SessionAnswer> Failed(const Account& account) {
  if (account.settings.RosterFails) {
    return Refused(500, kServerCode, "the roster could not be changed");
  }
  return std::nullopt;
}

SessionAnswer Unknown(const std::optional<std::string>& key) {
  return Refused(400, kUnknownCode, "no roster entry " + key.value_or(std::string()));
}

// An absent list and an absent item both count as zero, so callers can compare with a price
// directly.
std::int64_t Owned(Entry& entry, std::string_view id) {
  const auto& items = entry.Inventory().stackables;
  if (!items) return 0;
  for (const Dto::InventoryEntryRecord& item : *items) {
    if (item.id == id) return item.amount;
  }
  return 0;
}

SessionAnswer List(Account& account, const SessionRequest&, Entry* entry) {
  if (account.settings.RosterFails) return Refused(500, kServerCode, "the roster did not load");
  Dto::BattleFlowRecord1097 record;
  auto& states = record.States.emplace();
  for (const Dto::DataModel& state : StateOf(*entry).Entries()) {
    // The answer holds copies, so building it shares nothing with the kept roster.
    states.push_back(std::make_shared<Dto::DataModel>(state));
  }
  return Answer(record);
}

SessionAnswer Activate(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto failed = Failed(account)) return *failed;
  const auto body = Body<Dto::BattleFlowRequest1100>(request);
  RosterState& state = StateOf(*entry);
  Dto::DataModel* target = state.Find(body.key);
  if (!target) return Unknown(body.key);
  // Clears every companion, the target included, and only then sets the target; the other way
  // round none would be active. Since the target is looked up first, an unknown key leaves the
  // active one in place.
  for (Dto::DataModel& other : state.Entries()) other.Selected = false;
  target->Selected = true;
  Dto::BattleFlowRecord1098 answer;
  // A copy, so the fault below changes the id in the answer only and the roster keeps the right
  // one.
  answer.State = std::make_shared<Dto::DataModel>(*target);
  // The fault that answers another entry's record than the one asked for.
  if (account.settings.RosterAnswersOtherKey) answer.State->Id = std::string("other");
  answer.Success = true;
  return Answer(answer);
}

// Leaves the other companions alone, so none may be active afterwards. Standing down one that is
// not active succeeds too.
SessionAnswer Deactivate(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto failed = Failed(account)) return *failed;
  const auto body = Body<Dto::BattleFlowRequest1100>(request);
  Dto::DataModel* target = StateOf(*entry).Find(body.key);
  if (!target) return Unknown(body.key);
  target->Selected = false;
  return SessionAnswer::Empty();
}

SessionAnswer Release(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto failed = Failed(account)) return *failed;
  const auto body = Body<Dto::BattleFlowRequest1100>(request);
  RosterState& state = StateOf(*entry);
  // Find also seeds the roster. The erase below works on the bare vector, which would still be
  // empty if this were the entry's first roster request.
  if (!state.Find(body.key)) return Unknown(body.key);
  std::erase_if(state.entries, [&](const Dto::DataModel& e) { return e.Id == body.key; });
  return SessionAnswer::Empty();
}

SessionAnswer Rename(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto failed = Failed(account)) return *failed;
  const auto body = Body<Dto::BattleFlowRequest1101>(request);
  Dto::DataModel* target = StateOf(*entry).Find(body.key);
  if (!target) return Unknown(body.key);
  // The price the client charges: 3 tickets with status A, else 5.
  const bool statusA = DemoTexts::kAccountStatus == Tarv::Config::ProtocolTexts::kAccountStatusA;
  // Of the six tickets from AddHubRosterHoldings, a price of 3 pays for two renames and a price of
  // 5 for one.
  const std::int64_t price = statusA ? 3 : 5;
  const std::string ticket(Keys::kRenameItemId);
  // Checked before anything is taken, so a refusal costs no tickets and keeps the old name.
  if (Owned(*entry, ticket) < price) return Refused(400, kPriceCode, "not enough rename tickets");
  AddItem(entry->Inventory().stackables, ticket, -price);
  target->Variant = body.text;
  return SessionAnswer::Empty();
}

SessionAnswer Learn(Account& account, const SessionRequest& request, Entry* entry) {
  if (auto failed = Failed(account)) return *failed;
  const auto body = Body<Dto::BattleFlowRequest1102>(request);
  Dto::DataModel* target = StateOf(*entry).Find(body.key);
  if (!target) return Unknown(body.key);
  // An absent skill key equals no row, so it ends in the refusal below. That is why body.second
  // can be read without a further check once a price was found.
  const auto price = std::find_if(kSkillPrices.begin(), kSkillPrices.end(),
                                  [&](const SkillPrice& p) { return body.second == p.key; });
  if (price == kSkillPrices.end()) return Unknown(body.second);
  // Only this mode pays with the balance; any other value, or none, takes the wallet and
  // materials.
  if (body.third == Keys::kSkillModeBalance) {
    if (!account.Pay(price->balance)) return Refused(400, kPriceCode, "not enough balance");
  } else {
    // A reference into the profile, so the subtraction further down changes the entry itself.
    auto& wallet = entry->Profile().amount1;
    if (wallet < price->walletB) return Refused(400, kPriceCode, "not enough of wallet B");
    // All materials are checked before the wallet or any item is touched. Taking them in this loop
    // would leave a half-paid price when a later one is short. A price of zero passes even if the
    // material is not owned.
    for (std::size_t n = 0; n < price->materials.size(); ++n) {
      if (Owned(*entry, Keys::kSkillMaterialIds[n]) < price->materials[n]) {
        return Refused(400, kPriceCode, "not enough materials");
      }
    }
    wallet -= price->walletB;
    for (std::size_t n = 0; n < price->materials.size(); ++n) {
      // Skips the materials the skill does not need, so no zero change is booked for them.
      if (price->materials[n] > 0) {
        AddItem(entry->Inventory().stackables, std::string(Keys::kSkillMaterialIds[n]),
                -price->materials[n]);
      }
    }
  }
  auto& skills = target->ListA;
  if (!skills) skills.emplace();
  const std::string skill = *body.second;
  // The list holds a skill once, even if it is learned again; the answer carries the full list
  // either way.
  if (std::find(skills->begin(), skills->end(), skill) == skills->end()) skills->push_back(skill);
  Dto::BattleFlowRecord1102 answer;
  answer.Key = target->Id;
  answer.List = skills;
  return Answer(answer);
}

}  // namespace

// Covers the prices only in part: after stage_2 takes three of the second material one is left,
// and stage_3, which needs two, is refused unless more is added.
void AddHubRosterHoldings(Dto::InventoryPartRecord& inventory) {
  AddItem(inventory.stackables, std::string(Keys::kRenameItemId), 6);
  // By position the amounts of Keys::kSkillMaterialIds, whose size bounds the loop, so there must
  // be a number here for each id. Materials with zero are not added at all.
  const std::int64_t materials[] = {6, 4, 2, 0, 0};
  for (std::size_t n = 0; n < Keys::kSkillMaterialIds.size(); ++n) {
    if (materials[n] > 0) {
      AddItem(inventory.stackables, std::string(Keys::kSkillMaterialIds[n]), materials[n]);
    }
  }
}

// Reading the roster is the one GET; the changes are POSTs that name the companion in the body.
void AddHubRosterRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kBattleFlow1097), Takes::Entry, List);
  routes.On("POST", std::string(Paths::kBattleFlow1098), Takes::Entry, Activate);
  routes.On("POST", std::string(Paths::kBattleFlow1099), Takes::Entry, Deactivate);
  routes.On("POST", std::string(Paths::kBattleFlow1100), Takes::Entry, Release);
  routes.On("POST", std::string(Paths::kBattleFlow1101), Takes::Entry, Rename);
  routes.On("POST", std::string(Paths::kBattleFlow1102), Takes::Entry, Learn);
}

}  // namespace TestSupport::Demo
