// The demo account's progress track, pick screen, pick pool and grant track: each entry's own
// claimed keys, free picks and pick count, credited as the client credits them (kinds A to C
// to the counters, items into the stackables), so a re-read agrees with the client's change.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest719.h"
#include "Tarv.Dto/Endpoints/GrantClaimRecord704.h"
#include "Tarv.Dto/Endpoints/GrantClaimRequest.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord753.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord755.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest757.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Rewards/Picks/PickTexts.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Keys = Tarv::Config::KeyTexts;
namespace Texts = DemoTexts;
using Tarv::Dto::PlayerDataRecord751;

struct PicksState {
  std::vector<std::string> claimedProgress;
  std::vector<std::string> claimedGrants;
  std::int32_t freePicks = Texts::kPickFreeCount;
  std::int32_t picks = 0;
};

struct Reward {
  std::string_view kind;
  std::string_view id;
  std::int32_t amount;
  std::string_view key;
  std::int32_t threshold;
};

PlayerDataRecord751 Granted(std::string_view kind, std::string_view id, std::int32_t amount) {
  PlayerDataRecord751 record;
  record.Kind = std::string(kind);
  record.Id = std::string(id);
  record.Amount = amount;
  return record;
}

// Credits as the client does: the counters by kind, every other kind an item in the
// stackables (the demo grants only stackable items).
void Credit(Account& account, Entry& entry, std::string_view kind, std::string_view id,
            std::int32_t amount) {
  if (kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB || kind == Keys::kGrantWalletC) {
    account.Grant(entry, kind, amount);
    return;
  }
  AddItem(entry.Inventory().stackables, std::string(id), amount);
}

bool IsTrack(const SessionRequest& request) {
  return PlayerKey(request) == Tarv::UI::PickTexts::kTrackId;
}

SessionAnswer ProgressTrack(Account&, const SessionRequest& request, Entry* entry) {
  if (!IsTrack(request)) return NotFound(Texts::kUnknownOffer, "progress track");
  Tarv::Dto::PlayerDataRecord753 answer;
  answer.progress = Texts::kProgressValue;
  answer.claimedKeys = entry->Family<PicksState>().claimedProgress;
  answer.tiers.emplace();
  for (const Texts::PickReward& tier : Texts::kProgressTiers) {
    Tarv::Dto::ProgressTierRecord753 record;
    record.itemId = std::string(tier.id);
    record.threshold = tier.threshold;
    record.claimKey = std::string(tier.key);
    record.amount = tier.amount;
    record.kind = std::string(tier.kind);
    answer.tiers->push_back(std::move(record));
  }
  return Answer(answer);
}

SessionAnswer ClaimProgress(Account& account, const SessionRequest& request, Entry* entry) {
  if (!IsTrack(request)) return NotFound(Texts::kUnknownOffer, "progress track");
  const std::string key =
      Body<Tarv::Dto::ActionPopupRequest719>(request).text.value_or(std::string());
  const auto tier = std::find_if(Texts::kProgressTiers.begin(), Texts::kProgressTiers.end(),
                                 [&](const Texts::PickReward& t) { return t.key == key; });
  if (tier == Texts::kProgressTiers.end()) return NotFound(Texts::kUnknownOffer, "progress tier");
  if (Texts::kProgressValue < tier->threshold) {
    return Refused(409, Texts::kNotReached, "that tier is not reached yet");
  }
  std::vector<std::string>& claimed = entry->Family<PicksState>().claimedProgress;
  if (std::find(claimed.begin(), claimed.end(), key) != claimed.end()) {
    return Refused(409, Texts::kAlreadyClaimed, "that reward was claimed already");
  }
  claimed.push_back(key);
  Credit(account, *entry, tier->kind, tier->id, tier->amount);
  return Answer(Granted(tier->kind, tier->id, tier->amount));
}

SessionAnswer PickState(Account&, const SessionRequest& request, Entry* entry) {
  if (!IsTrack(request)) return NotFound(Texts::kUnknownOffer, "pick");
  Tarv::Dto::PlayerDataRecord755 answer;
  answer.featured =
      Granted(Texts::kPickFeatured.kind, Texts::kPickFeatured.id, Texts::kPickFeatured.amount);
  answer.stepProgress = Texts::kPickStepProgress;
  answer.freeCount = entry->Family<PicksState>().freePicks;
  return Answer(answer);
}

SessionAnswer Pick(Account& account, const SessionRequest& request, Entry* entry) {
  if (!IsTrack(request)) return NotFound(Texts::kUnknownOffer, "pick");
  const std::string mode =
      Body<Tarv::Dto::PlayerDataRequest757>(request).text.value_or(std::string());
  PicksState& state = entry->Family<PicksState>();
  if (mode == Tarv::UI::PickTexts::kFreePickMode) {
    if (state.freePicks < 1) return Refused(409, Texts::kNoFreePicks, "no free pick is left");
    --state.freePicks;
  } else if (mode == Keys::kGrantBalance) {
    if (!account.Pay(Tarv::UI::PickTexts::kPickCost)) {
      return Refused(409, Texts::kInsufficientFunds, "the balance does not cover the pick");
    }
  } else {
    return Refused(400, Texts::kBadRequest, "unknown pick mode");
  }
  // The rewards come round in a fixed order, so a run knows what each pick gives.
  const Texts::PickReward& reward =
      Texts::kPickRewards[static_cast<std::size_t>(state.picks) % Texts::kPickRewards.size()];
  ++state.picks;
  Credit(account, *entry, reward.kind, reward.id, reward.amount);
  return Answer(Granted(reward.kind, reward.id, reward.amount));
}

template <std::size_t N>
std::vector<PlayerDataRecord751> ListOf(const std::array<Texts::PickReward, N>& rewards) {
  std::vector<PlayerDataRecord751> list;
  for (const Texts::PickReward& reward : rewards)
    list.push_back(Granted(reward.kind, reward.id, reward.amount));
  return list;
}

SessionAnswer PickPool(Account&, const SessionRequest& request, Entry*) {
  if (!IsTrack(request)) return NotFound(Texts::kUnknownOffer, "pick pool");
  Tarv::Dto::PlayerDataRecord750 answer;
  answer.listA = ListOf(Texts::kPoolHeader);
  // Pool A: the pick's own rewards and a page more of shards.
  std::vector<PlayerDataRecord751> poolA = ListOf(Texts::kPickRewards);
  for (std::int32_t i = 1; poolA.size() < Texts::kPoolASize; ++i) {
    poolA.push_back(Granted(Keys::kGrantBalance, Keys::kGrantBalance, 5 * i));
  }
  answer.listB = std::move(poolA);
  answer.listC = ListOf(Texts::kPoolB);
  return Answer(answer);
}

SessionAnswer GrantTrack(Account&, const SessionRequest&, Entry* entry) {
  Tarv::Dto::GrantClaimRecord704 answer;
  answer.progressRecord.emplace();
  answer.progressRecord->progress = Texts::kGrantProgress;
  answer.progressRecord->claimedKeys = entry->Family<PicksState>().claimedGrants;
  answer.tiers.emplace();
  for (const Texts::PickReward& tier : Texts::kGrantTiers) {
    Tarv::Dto::GrantTierRecord704 record;
    record.kind = std::string(tier.kind);
    record.id = std::string(tier.id);
    record.amount = tier.amount;
    record.key = std::string(tier.key);
    record.threshold = tier.threshold;
    answer.tiers->push_back(std::move(record));
  }
  return Answer(answer);
}

SessionAnswer ClaimGrant(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string key =
      Body<Tarv::Dto::GrantClaimRequest>(request).entryId.value_or(std::string());
  const auto tier = std::find_if(Texts::kGrantTiers.begin(), Texts::kGrantTiers.end(),
                                 [&](const Texts::PickReward& t) { return t.key == key; });
  if (tier == Texts::kGrantTiers.end()) return NotFound(Texts::kUnknownOffer, "grant tier");
  if (Texts::kGrantProgress < tier->threshold) {
    return Refused(409, Texts::kNotReached, "that tier is not reached yet");
  }
  std::vector<std::string>& claimed = entry->Family<PicksState>().claimedGrants;
  if (std::find(claimed.begin(), claimed.end(), key) != claimed.end()) {
    return Refused(409, Texts::kAlreadyClaimed, "that reward was claimed already");
  }
  claimed.push_back(key);
  // The client adds every kind but A and B by id: wallet C too, so the backend does both.
  account.Grant(*entry, tier->kind, tier->amount);
  if (tier->kind != Keys::kGrantBalance && tier->kind != Keys::kGrantWalletB &&
      tier->kind != Keys::kGrantWalletC) {
    AddItem(entry->Inventory().stackables, std::string(tier->id), tier->amount);
  }
  return SessionAnswer::Empty();
}

}  // namespace

void AddPicksRoutes(Routes& routes) {
  routes.Player("GET", std::string(Paths::kPlayerData753), ProgressTrack);
  routes.Player("POST", std::string(Paths::kPlayerData754), ClaimProgress);
  routes.Player("GET", std::string(Paths::kPlayerData755), PickState);
  routes.Player("GET", std::string(Paths::kPlayerData756), PickPool);
  routes.Player("POST", std::string(Paths::kPlayerData757), Pick);
  routes.On("GET", std::string(Paths::kGrantClaimGrants), Takes::Entry, GrantTrack);
  routes.On("POST", std::string(Paths::kGrantClaimClaim), Takes::Entry, ClaimGrant);
}

}  // namespace TestSupport::Demo
