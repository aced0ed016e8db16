#pragma once
// The answer of AccountApi.Get398: the player's unlocked item ids and the item counters (an item
// id with its remaining seconds, the third and fourth fields of an entry).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountCounterEntry398 {
  std::optional<std::string> kind;
  std::int32_t amount = 0;
  std::optional<std::string> itemId;
  std::int64_t remainingSeconds = 0;
  // The period the loadout editor's countdown shows (the backend's date-time texts).
  std::optional<std::string> startText;
  std::optional<std::string> endText;
};
ENGINE_RECORD(AccountCounterEntry398,
              (kind, "a2luZDM5OA==" /* kind398 */),
              (amount, "YW1vdW50Mzk4" /* amount398 */),
              (itemId, "aXRlbUlkMzk4" /* itemId398 */),
              (remainingSeconds, "cmVtYWluaW5nMzk4" /* remaining398 */),
              (startText, "c3RhcnQzOTg=" /* start398 */),
              (endText, "ZW5kMzk4" /* end398 */));

struct AccountRecord398 {
  std::optional<std::vector<std::string>> unlockIds;
  std::optional<std::vector<AccountCounterEntry398>> counters;
};
ENGINE_RECORD(AccountRecord398,
              (unlockIds, "dW5sb2NrSWRzMzk4" /* unlockIds398 */),
              (counters, "Y291bnRlcnMzOTg=" /* counters398 */));

}  // namespace Tarv::Dto
