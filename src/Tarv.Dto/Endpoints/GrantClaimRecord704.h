#pragma once
// The answer of GrantClaimApi.GetGrants: a grant track. The progress part (the player's
// progress and the keys of the tiers claimed, an absent list read as empty by the screen) and
// the tiers (kind, id, amount, the key the claim sends, the progress needed).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct GrantProgressRecord704 {
  std::int32_t progress = 0;
  std::optional<std::vector<std::string>> claimedKeys;
};
ENGINE_RECORD(GrantProgressRecord704, (progress, "cHJvZ3Jlc3M=" /* progress */),
              (claimedKeys, "Y2xhaW1lZEtleXM=" /* claimedKeys */));

struct GrantTierRecord704 {
  std::optional<std::string> kind;
  std::optional<std::string> id;
  std::int32_t amount = 0;
  std::optional<std::string> key;
  std::int32_t threshold = 0;
};
ENGINE_RECORD(GrantTierRecord704, (kind, "a2luZA==" /* kind */), (id, "aWQ=" /* id */),
              (amount, "YW1vdW50" /* amount */), (key, "a2V5" /* key */),
              (threshold, "dGhyZXNob2xk" /* threshold */));

struct GrantClaimRecord704 {
  std::optional<GrantProgressRecord704> progressRecord;
  std::optional<std::vector<GrantTierRecord704>> tiers;
};
ENGINE_RECORD(GrantClaimRecord704, (progressRecord, "cHJvZ3Jlc3NSZWNvcmQ=" /* progressRecord */),
              (tiers, "dGllcnM=" /* tiers */));

}  // namespace Tarv::Dto
