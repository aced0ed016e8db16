#pragma once
// The answer of OverlayStateApi.Get925: the player's own share code and the two counts.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayStateRecord925 {
  std::optional<std::string> ownCode;
  std::int32_t firstCount = 0;
  std::int32_t secondCount = 0;
};
ENGINE_RECORD(OverlayStateRecord925,
              (ownCode, "b3duQ29kZTkyNQ==" /* ownCode925 */),
              (firstCount, "Zmlyc3RDb3VudDkyNQ==" /* firstCount925 */),
              (secondCount, "c2Vjb25kQ291bnQ5MjU=" /* secondCount925 */));

}  // namespace Tarv::Dto
