#pragma once
// The answer of PlayerDataApi.Get753: one progress track. The keys of the tiers already
// claimed, the tiers in display order (each reached at its threshold, claimed under its key)
// and the player's progress.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ProgressTierRecord753 {
  std::optional<std::string> itemId;
  std::int32_t threshold = 0;
  std::optional<std::string> claimKey;
  std::int32_t amount = 0;
  std::optional<std::string> kind;
};
ENGINE_RECORD(ProgressTierRecord753, (itemId, "aXRlbUlkNzUz" /* itemId753 */),
              (threshold, "dGhyZXNob2xkNzUz" /* threshold753 */),
              (claimKey, "Y2xhaW1LZXk3NTM=" /* claimKey753 */),
              (amount, "YW1vdW50NzUz" /* amount753 */), (kind, "a2luZDc1Mw==" /* kind753 */));

struct PlayerDataRecord753 {
  std::optional<std::vector<std::string>> claimedKeys;
  std::optional<std::vector<ProgressTierRecord753>> tiers;
  std::int32_t progress = 0;
};
ENGINE_RECORD(PlayerDataRecord753, (claimedKeys, "Y2xhaW1lZEtleXM3NTM=" /* claimedKeys753 */),
              (tiers, "dGllcnM3NTM=" /* tiers753 */),
              (progress, "cHJvZ3Jlc3M3NTM=" /* progress753 */));

}  // namespace Tarv::Dto
