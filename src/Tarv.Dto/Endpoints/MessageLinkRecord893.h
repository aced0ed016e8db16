#pragma once
// The answer of MessageLinkApi.Post893 (a submitted stage result): the player state and the
// backend's success flag (the state base part), then what the stage earned: the two wallet
// gains, the two reward counts the popup shows, the key of the second reward's picture and the
// items granted (id and item category each).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord893 : StateResult {
  std::int64_t walletBGain = 0;
  std::int64_t walletAGain = 0;
  std::int32_t rewardCountOne = 0;
  std::int32_t rewardCountTwo = 0;
  std::optional<std::string> rewardVisualKey;
  std::optional<std::vector<GrantedItemEntry>> grantedItems;
};
ENGINE_RECORD(MessageLinkRecord893, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */),
              (walletBGain, "d2FsbGV0QkdhaW44OTM=" /* walletBGain893 */),
              (walletAGain, "d2FsbGV0QUdhaW44OTM=" /* walletAGain893 */),
              (rewardCountOne, "cmV3YXJkQ291bnRPbmU4OTM=" /* rewardCountOne893 */),
              (rewardCountTwo, "cmV3YXJkQ291bnRUd284OTM=" /* rewardCountTwo893 */),
              (rewardVisualKey, "cmV3YXJkVmlzdWFsS2V5ODkz" /* rewardVisualKey893 */),
              (grantedItems, "Z3JhbnRlZEl0ZW1zODkz" /* grantedItems893 */));

}  // namespace Tarv::Dto
