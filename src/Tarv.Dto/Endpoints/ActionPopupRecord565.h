#pragma once
// The answer of ActionPopupApiA.Post565: the prize of one draw (kind, id, amount) and how many
// of the board's prizes are drawn after it.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord565 {
  std::int64_t drawnCount = 0;
  std::optional<std::string> kind;
  std::optional<std::string> id;
  std::int32_t amount = 0;
};
ENGINE_RECORD(ActionPopupRecord565, (drawnCount, "ZHJhd25Db3VudDU2NQ==" /* drawnCount565 */),
              (kind, "a2luZDU2NQ==" /* kind565 */), (id, "aWQ1NjU=" /* id565 */),
              (amount, "YW1vdW50NTY1" /* amount565 */));

}  // namespace Tarv::Dto
