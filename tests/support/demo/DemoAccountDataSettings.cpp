// The step reward track's demo routes (AccountApi.Get400 and Post401). The entry stands at step
// 2 of five (DemoAccountSettings::StepRewardStartStep), unclaimed; the steps carry one reward of every kind: balance, wallet B, the
// experience percent (which raises the level), a stackable item and balance again. A claim
// credits the current step's reward on the entry (an item into its stackables) and marks it
// claimed; a second claim is refused with 409 and an error body.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord400.h"
#include "Tarv.Dto/Endpoints/AccountRecord401.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
using Fault = DemoAccountSettings::StepRewardFault;

constexpr std::string_view kAlreadyClaimed = "STEP_REWARD_CLAIMED";
// The experience the next level needs, per level.
constexpr std::int64_t kExperiencePerLevel = 100;

struct SeedStep {
  std::string_view kind;
  std::string_view id;
  std::int32_t amount;
};

constexpr SeedStep kSteps[] = {
    {Keys::kGrantBalance, "", 100},
    {Keys::kGrantWalletB, "", 20},
    {Keys::kStepRewardPercentKind, "", 50},
    {"stackable", Keys::kFeeItemId, 2},
    {Keys::kGrantBalance, "", 500},
};

struct StepState {
  bool seeded = false;
  std::int64_t step = 1;
  bool claimed = false;
};

StepState& StateOf(Account& account, Entry& entry) {
  StepState& state = entry.Family<StepState>();
  if (!state.seeded) {
    state.seeded = true;
    state.step = std::clamp<std::int64_t>(account.settings.StepRewardStartStep, 1, std::size(kSteps));
  }
  return state;
}

SessionAnswer Read(Account& account, const SessionRequest&, Entry* entry) {
  if (account.settings.StepRewardFaults == Fault::ReadServerError) {
    return Refused(500, "SERVER", "the reward service is down");
  }
  const StepState& state = StateOf(account, *entry);
  Dto::AccountRecord400 record;
  record.Step = account.settings.StepRewardFaults == Fault::StepOutOfRange ? 6 : state.step;
  record.Claimed = state.claimed;
  auto& entries = record.Entries.emplace();
  std::int32_t step = 0;
  for (const SeedStep& seed : kSteps) {
    auto out = std::make_shared<Dto::StepRewardEntry400>();
    out->Step = ++step;
    out->Kind = std::string(seed.kind);
    if (!seed.id.empty()) out->Id = std::string(seed.id);
    out->Amount = seed.amount;
    entries.push_back(out);
  }
  return Answer(record);
}

SessionAnswer Claim(Account& account, const SessionRequest&, Entry* entry) {
  if (account.settings.StepRewardFaults == Fault::ClaimServerError) {
    return Refused(500, "SERVER", "the reward service is down");
  }
  StepState& state = StateOf(account, *entry);
  if (state.claimed) return Refused(409, kAlreadyClaimed, "today's reward was claimed already");
  const SeedStep& seed = kSteps[state.step - 1];
  Dto::ProfilePartRecord& profile = entry->Profile();
  Dto::AccountRecord401 record;
  record.Kind = std::string(seed.kind);
  record.Amount = seed.amount;
  if (seed.kind == Keys::kGrantBalance || seed.kind == Keys::kGrantWalletB) {
    account.Grant(*entry, seed.kind, seed.amount);
  } else if (seed.kind == Keys::kStepRewardPercentKind) {
    // A percentage of the experience, rounded up, as the client adds it.
    const std::int64_t gain = (Engine::SaturatingMul(profile.value2, seed.amount) + 99) / 100;
    profile.value2 = Engine::SaturatingAdd(profile.value2, gain);
    // The demo's percent step always raises the level, so that the level-up shows.
    profile.value1 = Engine::SaturatingAdd(profile.value1, 1);
    record.LevelUp = true;
  } else {
    record.Id = std::string(seed.id);
    AddItem(entry->Inventory().stackables, std::string(seed.id), seed.amount);
  }
  record.NewLevel = profile.value1;
  record.NewExperience = profile.value2;
  record.NewExperienceNeeded = Engine::SaturatingMul(profile.value1 + 1, kExperiencePerLevel);
  profile.amount6 = record.NewExperienceNeeded;
  state.claimed = true;
  return Answer(record);
}

}  // namespace

void AddDataSettingsRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kAccount400), Takes::Entry, Read);
  routes.On("POST", std::string(Paths::kAccount400), Takes::Entry, Claim);
}

}  // namespace TestSupport::Demo
