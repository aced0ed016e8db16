#pragma once
// The battle result answer of PlayerDataApi.Post743/771 and PlayerScreenApi.Post1008 (also of
// MarkerPanelApiC.Post1035 and PooledListApi.Post1210): the player state and the backend's
// success flag (the state base part), then what the battle earned: the player's new level and
// progress values, the two wallet amounts and the items granted.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

// One item a battle granted: its id and item category.
struct GrantedItemEntry {
  std::optional<std::string> id;
  std::optional<std::string> category;
};
ENGINE_RECORD(GrantedItemEntry, (id, "aXRlbUlkNzQz" /* itemId743 */),
              (category, "Y2F0ZWdvcnk3NDM=" /* category743 */));

struct PlayerDataRecord743 : StateResult {
  std::int64_t playerValueE = 0;
  std::int64_t playerValueA = 0;
  std::int64_t amountB = 0;
  bool applyValues = false;
  std::int64_t profileValue = 0;
  std::int64_t amountA = 0;
  std::optional<std::vector<GrantedItemEntry>> grantedItems;
};
ENGINE_RECORD(PlayerDataRecord743, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */),
              (playerValueE, "cGxheWVyVmFsdWVFNzQz" /* playerValueE743 */),
              (playerValueA, "cGxheWVyVmFsdWVBNzQz" /* playerValueA743 */),
              (amountB, "YW1vdW50Qjc0Mw==" /* amountB743 */),
              (applyValues, "YXBwbHlWYWx1ZXM3NDM=" /* applyValues743 */),
              (profileValue, "cHJvZmlsZVZhbHVlNzQz" /* profileValue743 */),
              (amountA, "YW1vdW50QTc0Mw==" /* amountA743 */),
              (grantedItems, "Z3JhbnRlZEl0ZW1zNzQz" /* grantedItems743 */));

}  // namespace Tarv::Dto
