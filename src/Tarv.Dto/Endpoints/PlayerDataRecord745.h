#pragma once
// An element of the lists of PlayerDataApi.Get745 and PooledListApi.Get1214: one entry of a
// reward track (the claim number sent back to claim it, the reward's kind, item id and amount,
// and two flags).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord745 {
  std::int32_t number = 0;
  std::optional<std::string> kind;
  std::optional<std::string> itemId;
  std::int32_t amount = 0;
  bool flagA = false;
  bool flagB = false;
};
ENGINE_RECORD(PlayerDataRecord745, (number, "bnVtYmVyNzQ1" /* number745 */),
              (kind, "a2luZDc0NQ==" /* kind745 */), (itemId, "aXRlbUlkNzQ1" /* itemId745 */),
              (amount, "YW1vdW50NzQ1" /* amount745 */), (flagA, "ZmxhZ0E3NDU=" /* flagA745 */),
              (flagB, "ZmxhZ0I3NDU=" /* flagB745 */));

}  // namespace Tarv::Dto
